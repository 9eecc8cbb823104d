#pragma once

#include "device/FileTransferManager.h"
#include "device/RuviTouchListener.h"
#include "platform/MidiPorts.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

/** The program's one connection to the Ruvi Touch.

    Every 200 ms it looks for the device's input and output ports by name ("Ruvi Touch" in any letter case),
    opens them, asks for the device's status until the device answers, and closes them when they disappear.
    Incoming MIDI is queued on the MIDI input thread and handed, System Exclusive only, to the parser on the
    message thread. It owns the file transfer manager and sends whatever the program sends to the device. */
class MidiSysexInterface : public juce::Timer, public juce::MidiInputCallback, public juce::AsyncUpdater
{
public:
    using FileReceivedCallback = halvane::FileTransferManager::FileReceivedCallback;
    using ClockCallback = halvane::FileTransferManager::ClockCallback;

    static constexpr int kPollIntervalMs = 200;
    static constexpr std::uint8_t kProgramDeviceId = 0x40;

    /** Starts the poll; opens no port yet. The MIDI callback (the firmware update panel's) is stored, never
        called. The owner gets the parser's reports when it is a RuviTouchOwner. The clock is the transfer
        manager's; empty means juce::Time::getMillisecondCounter. */
    MidiSysexInterface (juce::MidiInputCallback* updateCallback,
                        juce::Component* owner,
                        FileReceivedCallback onFileReceived,
                        ClockCallback clock = {});
    ~MidiSysexInterface() override;

    /** The poll. */
    void timerCallback() override;
    /** MIDI input thread: queues a copy of the message. */
    void handleIncomingMidiMessage (juce::MidiInput* source, const juce::MidiMessage& message) override;
    /** Message thread: parses every System Exclusive message queued so far, in arrival order. */
    void handleAsyncUpdate() override;

    /** Sends at once when the output port is open and still listed with the same name and identifier; otherwise
        the message is dropped. True when it went out to the device's port. */
    bool sendToOutputs (const juce::MidiMessage& message);
    /** Sends the identity request, then the data-version request. */
    void fetchRuviVersion();
    /** True while the output port is open. */
    bool isConnected() const noexcept { return outputPort != nullptr; }
    /** Forgets the device's status and closes both ports; listeners are not told. The next poll reopens. */
    void resetMidiConnections();

    void addRuviTouchListener (RuviTouchListener* listener);
    void removeRuviTouchListener (RuviTouchListener* listener);

    halvane::FileTransferManager* getFileTransferMgr() noexcept { return &transferManager; }
    /** The link's millisecond clock (the one given to the constructor), for time-outs of its users. */
    std::uint32_t nowMs() const { return transferManager.now(); }

    bool isStatusKnown() const noexcept { return statusKnown; }
    void setStatusKnown (bool known, const juce::String& mode);
    const juce::String& getModeText() const noexcept { return modeText; }
    void setModeText (const juce::String& mode) { modeText = mode; }

    /** The open ports (empty while closed). */
    const juce::MidiDeviceInfo& getInputInfo() const noexcept { return inputInfo; }
    const juce::MidiDeviceInfo& getOutputInfo() const noexcept { return outputInfo; }
    bool isInputOpen() const noexcept { return inputPort != nullptr; }

    /** True when the name is one of the device's ports. */
    static bool isRuviTouchPort (const juce::String& name);

private:
    void sendBytes (const std::uint8_t* bytes, std::size_t length);
    /** Closes both ports and forgets the status; a running send ends as failed. */
    void closePorts();
    /** What the poll does when the device's ports are gone. */
    void portsLost();

    juce::Component* owner;
    [[maybe_unused]] juce::MidiInputCallback* storedCallback; // the firmware update panel's; never called
    juce::Array<RuviTouchListener*> listeners;
    halvane::FileTransferManager transferManager;
    juce::CriticalSection queueLock;
    juce::Array<juce::MidiMessage> pending;
    std::unique_ptr<MidiPorts::Input> inputPort;
    std::unique_ptr<MidiPorts::Output> outputPort;
    juce::MidiDeviceInfo inputInfo;
    juce::MidiDeviceInfo outputInfo;
    bool statusKnown = false;
    juce::String modeText{"master"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiSysexInterface)
};
