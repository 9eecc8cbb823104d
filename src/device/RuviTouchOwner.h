#pragma once

#include "model/Version.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace halvane
{
class FileTransferManager;
}

/** What the device link and the System Exclusive parser ask of the component that owns the link (the main
    component). Everything is called on the message thread. The link holds the owner as a juce::Component and
    reaches these operations through from(); a component that does not implement them gets no reports. */
class RuviTouchOwner
{
public:
    virtual ~RuviTouchOwner() = default;

    /** A version or status text for the top bar: "T" (input port not available), "B" (bootloader) or the
        device's identity such as "V.1.2.3". */
    virtual void setRuviTouchVersion (juce::String text) = 0;
    /** Stores the status-known flag and the mode text ("master" or "boot") in the device link. */
    virtual void setStatusKnown (bool known, juce::String mode) = 0;
    /** The device link's status-known flag. */
    virtual bool isStatusKnown() = 0;
    /** Asks the device for its identity and data version (MidiSysexInterface::fetchRuviVersion). */
    virtual void askVersion() = 0;
    /** The device's layout data format version, for the editor's version gate. */
    virtual void dispatchTouchDataVersion (Version version) = 0;
    /** The device link's transfer manager. */
    virtual halvane::FileTransferManager* getFileTransferMgr() = 0;
    /** The top bar's connection indicator: true once the device has answered a status request. */
    virtual void setRuviTouchConnected (bool connected) = 0;

    /** The owner's reports, or nullptr when the component is missing or does not take them. */
    static RuviTouchOwner* from (juce::Component* owner) noexcept;
};
