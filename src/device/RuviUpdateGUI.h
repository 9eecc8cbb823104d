#pragma once

#include "device/RuviUpdater.h"

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiSysexInterface;

/** The firmware update panel: pick or drop a ".syx" file, then Start restarts the device into its bootloader,
    streams the file's messages one per millisecond and resets the device ports once the device runs its
    application again. It also restores the device's factory layouts on request.

    Timer 0 (500 ms) watches the device's mode while an update waits for the bootloader or for the restart, and
    after an update that stopped on the device's account waits for the device to answer again; timer 1 (1 ms)
    streams. An update whose device goes away while streaming, or never reaches its bootloader, stops with an
    error and keeps its file for another Start, which streams the whole file again. */
class RuviUpdateGUI : public juce::Component,
                      public juce::MidiInputCallback,
                      public juce::MultiTimer,
                      public juce::FileDragAndDropTarget
{
public:
    enum TimerId
    {
        watchTimer = 0,
        streamTimer = 1
    };
    static constexpr int kWatchIntervalMs = 500;
    static constexpr int kStreamIntervalMs = 1;
    /** How long Start waits for the device to report its bootloader (on the device link's clock). */
    static constexpr std::uint32_t kBootloaderTimeoutMs = 10000;

    /** The device link may not be constructed yet; it is only stored. */
    RuviUpdateGUI (MidiSysexInterface* deviceLink, juce::Component* parentContainer);
    ~RuviUpdateGUI() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override {}
    void handlePartialSysexMessage (juce::MidiInput*, const juce::uint8*, int, double) override {}
    void timerCallback (int timerID) override;
    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    /** A name shows "File: " and the name on the file button; an empty text asks for a file and disables
        start. */
    void updateFileText (const juce::String& name);
    /** Loads the file as the one to send; a missing or malformed file leaves nothing to start. */
    void onFilePicked (const juce::File& file);
    /** Timer 0: reads the device's mode and moves the update on. */
    void setRightStatus();
    /** Timer 1: sends the next message. */
    void continueUpdate();

    /** True from Start until the last message went out (or the stream stopped). */
    bool isUpdateRunning() const noexcept { return running; }
    /** True from the end of a complete stream until the device runs its application again. */
    bool isUpdateFinished() const noexcept { return finished; }
    double getProgress() const noexcept { return progress; }
    const RuviUpdater* getUpdater() const noexcept { return updater.get(); }
    /** What the panel says about the last update (an error), empty when nothing. */
    juce::String getMessageText() const { return label.getText(); }
    const juce::Label& getMessageLabel() const noexcept { return label; }

    juce::Button& getFileButton() noexcept { return fileButton; }
    juce::Button& getStartButton() noexcept { return startButton; }
    juce::Button& getResetButton() noexcept { return resetButton; }
    juce::Button& getCloseButton() noexcept { return closeButton; }
    juce::HyperlinkButton& getLink() noexcept { return link; }

    static const juce::String kFileButtonEmptyText;
    /** Shown when the device went away before every message reached it. */
    static const juce::String kDeviceLostText;
    /** Shown when the device did not report its bootloader within kBootloaderTimeoutMs. */
    static const juce::String kNoUpdateModeText;

private:
    void chooseFile();
    void startUpdate();
    void resetFactoryLayouts();
    /** Ends a stream that found no further message: says so and returns to idle. */
    void stopWithError (const juce::String& message);
    /** Ends an update that the device did not follow: says so and keeps the file for another Start, which is
        enabled once the device answers again. */
    void stopForRetry (const juce::String& message, bool deviceLost);
    /** Timer 0 after stopForRetry. */
    void waitForDevice();
    void clearUpdateFlags() noexcept;

    juce::Label label;
    juce::Component* parent;
    juce::TextButton resetButton{"Reset Factory Layouts"};
    juce::TextButton startButton{"Start Update"};
    juce::TextButton fileButton{kFileButtonEmptyText};
    juce::DrawableButton closeButton{"crossbutton", juce::DrawableButton::ImageOnButtonBackground};
    double progress = 0.0;
    juce::ProgressBar progressBar{progress};
    juce::HyperlinkButton link;
    std::unique_ptr<RuviUpdater> updater;
    MidiSysexInterface* midi;
    juce::String status{"master"};
    bool rebootSent = false;
    bool streamingStarted = false;
    bool finished = false;
    bool running = false;
    bool awaitingDevice = false;
    std::uint32_t startedMs = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RuviUpdateGUI)
};
