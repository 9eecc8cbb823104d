#pragma once

#include "device/MidiSysexInterface.h"
#include "device/RuviTouchOwner.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

namespace testsupport
{
/** A stand-in for the main component: records every report of the device link in order, as text, and passes
    on to the link what the main component passes on (status, version requests, the transfer manager). Without
    a link it keeps the status flag itself and hands out the transfer manager it was given. */
class RecordingOwner : public juce::Component, public RuviTouchOwner, public RuviTouchListener
{
public:
    RecordingOwner() = default;

    void attach (MidiSysexInterface& link) { device = &link; }
    void setTransferManager (halvane::FileTransferManager* manager) { ownManager = manager; }

    void setRuviTouchVersion (juce::String text) override;
    void setStatusKnown (bool known, juce::String mode) override;
    bool isStatusKnown() override;
    void askVersion() override;
    void dispatchTouchDataVersion (Version version) override;
    halvane::FileTransferManager* getFileTransferMgr() override;
    void setRuviTouchConnected (bool connected) override;

    // As a listener of the link (the top bar's part).
    void ruviTouchConnected (bool connected) override;
    void ruviTouchVersion (const VersionInquiry& version) override;

    /** Entries such as "version V.1.2.3", "status 1 master", "ask", "data V.2.0.1", "connected 1",
        "listener 0". */
    std::vector<std::string> log;
    std::vector<Version> dataVersions;
    std::string lastVersionText;
    bool connected = false;
    std::string mode = "master";

private:
    MidiSysexInterface* device = nullptr;
    halvane::FileTransferManager* ownManager = nullptr;
    bool statusKnown = false;
};
} // namespace testsupport
