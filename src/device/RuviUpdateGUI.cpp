/*
 * Runs the firmware update panel. The user picks or drops a .syx file, and a RuviUpdater made from
 * it must report isValid. Start arms the watch timer, which follows the link's mode text: on
 * "master" it sends the reboot request, and on "boot" it hands over to the stream timer. The
 * stream timer sends one file message per tick. The flags running, rebootSent, streamingStarted,
 * finished and awaitingDevice mark the phase. stopWithError drops the file, while stopForRetry
 * keeps it and waits for the device's status before enabling Start again.
 */
#include "device/RuviUpdateGUI.h"

#include "device/MidiSysexInterface.h"
#include "device/RuviProtocol.h"
#include "platform/NativeDialogs.h"
#include "resources/HelperText.h"

#include <BinaryData.h>

const juce::String RuviUpdateGUI::kFileButtonEmptyText = "Drag & Drop or Select an Update File";
const juce::String RuviUpdateGUI::kDeviceLostText =
    "The update did not finish. Reconnect the Ruvi Touch and start the update again.";
const juce::String RuviUpdateGUI::kNoUpdateModeText =
    "The Ruvi Touch did not enter its update mode. Start the update again.";

namespace
{
const juce::String kFileTextPrefix = "File: ";
const juce::String kUpdateFileExtension = ".syx";

constexpr juce::uint32 kPanelColour = 0xff323238;
constexpr juce::uint32 kLinkColour = 0xffc1c1c8;

template<std::size_t N>
juce::MidiMessage toMessage (const std::array<std::uint8_t, N>& bytes)
{
    return juce::MidiMessage (bytes.data(), (int) N, 0.0);
}

// Joining every edge squares all four corners, and the outline takes the panel colour, so the
// border blends in.
void connectAllEdges (juce::TextButton& button)
{
    button.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight |
                              juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
    button.setColour (juce::ComboBox::outlineColourId, juce::Colour (kPanelColour));
}

// This is a substring test, not a suffix test; a path such as a.syx.zip passes here and is then
// judged by the updater's isValid.
bool isUpdateFilePath (const juce::String& path)
{
    // Letter case counts, as the device's own tools name the files.
    return path.contains (kUpdateFileExtension);
}
} // namespace

RuviUpdateGUI::RuviUpdateGUI (MidiSysexInterface* deviceLink, juce::Component* parentContainer)
    : parent (parentContainer)
    , link ("Click here to download latest Ruvi Touch firmware",
            juce::URL (HelperText::downloadLatestTouchFirmwareLink))
    , midi (deviceLink)
{
    label.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (label);

    connectAllEdges (resetButton);
    resetButton.onClick = [this] { resetFactoryLayouts(); };
    addAndMakeVisible (resetButton);

    connectAllEdges (startButton);
    startButton.onClick = [this] { startUpdate(); };
    startButton.setEnabled (false);
    addAndMakeVisible (startButton);

    fileButton.onClick = [this] { chooseFile(); };
    addAndMakeVisible (fileButton);

    // If the image data cannot be parsed, the cross button is left without images.
    if (auto cross = juce::Drawable::createFromImageData (BinaryData::delete_svg, BinaryData::delete_svgSize))
        closeButton.setImages (cross.get());
    closeButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00ffffff));
    closeButton.setColour (juce::ComboBox::outlineColourId, juce::Colour (0x00ffffff));
    closeButton.onClick = [this]
    {
        if (parent != nullptr)
            parent->setVisible (false);
    };
    addAndMakeVisible (closeButton);

    progressBar.setTextToDisplay ("Update Progress");
    progressBar.setPercentageDisplay (false);
    progressBar.setColour (juce::ProgressBar::backgroundColourId, juce::Colour (0xff242428));
    progressBar.setColour (juce::ProgressBar::foregroundColourId, juce::Colour (0xffc4c4c4));
    addAndMakeVisible (progressBar);

    link.setColour (juce::HyperlinkButton::textColourId, juce::Colour (kLinkColour));
    link.setFont (label.getFont(), false, juce::Justification::centred);
    addAndMakeVisible (link);
}

// Both timers are stopped, so no tick reaches a destroyed panel.
RuviUpdateGUI::~RuviUpdateGUI()
{
    stopTimer (watchTimer);
    stopTimer (streamTimer);
}

void RuviUpdateGUI::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (kPanelColour));
}

void RuviUpdateGUI::resized()
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    // The arguments are fractions of the panel's width and height; for example, 0.3 of an 800-wide
    // panel is x = 240.
    const auto place = [w, h] (juce::Component& c, float x, float y, float cw, float ch)
    { c.setBounds (juce::Rectangle<float> (x * w, y * h, cw * w, ch * h).toNearestInt()); };

    // The cross and its inset shrink to fit a small panel. For example, a 30 by 100 panel gives
    // crossSize 25 and inset min(15, 5, 75) = 5, so the cross sits at x = 0.
    const auto crossSize = juce::jmin (25, getWidth(), getHeight());
    const auto inset = juce::jmin (15, juce::jmax (0, getWidth() - crossSize), juce::jmax (0, getHeight() - crossSize));
    closeButton.setBounds (getWidth() - inset - crossSize, inset, crossSize, crossSize);

    place (label, 0.15f, 0.05f, 0.7f, 0.1f);
    place (fileButton, 0.3f, 0.2f, 0.4f, 0.15f);
    place (link, 0.05f, 0.4f, 0.9f, 0.1f);
    place (progressBar, 0.1f, 0.55f, 0.8f, 0.05f);
    place (startButton, 0.3f, 0.7f, 0.4f, 0.1f);
    place (resetButton, 0.3f, 0.85f, 0.4f, 0.1f);
}

//==============================================================================================================
void RuviUpdateGUI::updateFileText (const juce::String& name)
{
    // A non-empty name leaves the Start button as it is; the callers decide whether it is enabled.
    if (name.isNotEmpty())
    {
        fileButton.setButtonText (kFileTextPrefix + name);
        return;
    }
    fileButton.setButtonText (kFileButtonEmptyText);
    startButton.setEnabled (false);
    // Nothing is chosen any more, so nothing to offer again once the device is back.
    awaitingDevice = false;
}

void RuviUpdateGUI::chooseFile()
{
    // The whole panel is disabled while the chooser call runs, so no button can be used until it
    // returns.
    setEnabled (false);
    const auto chosen = NativeDialogs::get().chooseFileToOpen ("Pick an update file", juce::File(), juce::String());
    // A result that is not an existing file, such as an empty File, clears the choice.
    onFilePicked (chosen);
    setEnabled (true);
}

void RuviUpdateGUI::onFilePicked (const juce::File& file)
{
    // A running update keeps its updater; replacing it would change the source of the messages
    // being streamed.
    if (running)
        return;
    if (!file.existsAsFile())
    {
        updateFileText ({});
        return;
    }

    updater = std::make_unique<RuviUpdater> (file);
    // The updater writes its progress into this panel's value, which the progress bar shows.
    updater->setProgressValue (&progress);
    label.setText ({}, juce::dontSendNotification);

    if (updater->isValid())
    {
        updateFileText (file.getFileName());
        // Start stays off while no output port is open; the file stays chosen.
        if (midi != nullptr && midi->isConnected())
            startButton.setEnabled (true);
        return;
    }
    updateFileText ({});
    startButton.setEnabled (false);
}

bool RuviUpdateGUI::isInterestedInFileDrag (const juce::StringArray& files)
{
    if (running)
        return false;
    for (const auto& path : files)
        if (isUpdateFilePath (path))
            return true;
    return false;
}

void RuviUpdateGUI::filesDropped (const juce::StringArray& files, int, int)
{
    // A drop must not replace the file whose messages are on their way.
    if (running)
        return;
    // Each matching path is loaded in turn, so the last one decides what stays chosen.
    for (const auto& path : files)
        if (isUpdateFilePath (path))
            onFilePicked (juce::File (path));
}

//==============================================================================================================
void RuviUpdateGUI::startUpdate()
{
    // Every precondition is checked again, because the button may have been enabled before the
    // device disconnected.
    if (midi == nullptr || !midi->isConnected() || updater == nullptr || !updater->isValid() || running)
        return;

    startButton.setEnabled (false);
    fileButton.setEnabled (false);
    label.setText ({}, juce::dontSendNotification);
    // A new update starts from the beginning, also after one that never saw the device come back.
    clearUpdateFlags();
    awaitingDevice = false;
    running = true;
    // This marks the start of the bootloader time-out checked in the watch timer.
    startedMs = midi->nowMs();
    updater->startSending();
    startTimer (watchTimer, kWatchIntervalMs);
}

void RuviUpdateGUI::resetFactoryLayouts()
{
    if (midi == nullptr)
        return;
    if (!NativeDialogs::get().askOkCancel ("Reset Factory Layouts",
                                           "This replaces the 16 layouts stored on the Ruvi Touch with its factory "
                                           "layouts. Do you want to continue?"))
        return;
    // This is sent even when no port is open; sendToOutputs then drops it without telling the
    // user.
    midi->sendToOutputs (toMessage (RuviProtocol::kReloadFactoryProject));
}

void RuviUpdateGUI::timerCallback (int timerID)
{
    if (timerID == watchTimer)
    {
        // Idle and not finished means either waiting for the device after a retry, or nothing left
        // to watch.
        if (!running && !finished)
        {
            waitForDevice();
            return;
        }
        // Also while the device is away: one that never comes back must not keep the panel waiting. One that has
        // just reported its bootloader made it in time and is streamed to.
        if (running && !streamingStarted && midi != nullptr && midi->nowMs() - startedMs >= kBootloaderTimeoutMs &&
            !(midi->isConnected() && midi->getModeText() == "boot"))
        {
            stopForRetry (kNoUpdateModeText, false);
            return;
        }
        // Without a connected device there is no mode text to act on, so the tick waits.
        if (midi == nullptr || !midi->isConnected())
            return;
        status = midi->getModeText();
        setRightStatus();
    }
    else if (timerID == streamTimer)
    {
        continueUpdate();
    }
}

void RuviUpdateGUI::waitForDevice()
{
    // After stopForRetry, Start comes back only once the device is connected, its status is
    // answered and the file is still valid. Until then, the watch timer keeps ticking.
    if (awaitingDevice)
    {
        if (midi == nullptr || !midi->isConnected() || !midi->isStatusKnown() || updater == nullptr ||
            !updater->isValid())
            return;
        startButton.setEnabled (true);
    }
    awaitingDevice = false;
    stopTimer (watchTimer);
}

void RuviUpdateGUI::setRightStatus()
{
    if (midi == nullptr)
        return;
    if (status == "boot" && !streamingStarted)
    {
        // rebootSent is also set here, so that when the device reports "master" again after
        // streaming, no second reboot is sent.
        rebootSent = true;
        streamingStarted = true;
        stopTimer (watchTimer);
        startTimer (streamTimer, kStreamIntervalMs);
    }
    else if (status == "master")
    {
        if (!rebootSent)
        {
            rebootSent = true;
            midi->sendToOutputs (toMessage (RuviProtocol::kRebootForUpdate));
            // The device answers the next status request from its bootloader.
            midi->setStatusKnown (false, "master");
        }
        // After streaming, the device's "master" report ends the update: the flags are cleared,
        // watching stops, and the ports are closed so the next poll reopens them fresh.
        if (finished)
        {
            clearUpdateFlags();
            stopTimer (watchTimer);
            midi->resetMidiConnections();
        }
    }
}

void RuviUpdateGUI::continueUpdate()
{
    if (updater == nullptr)
    {
        stopWithError ("The update stopped: no update file is loaded");
        return;
    }

    switch (updater->getStatus())
    {
        case RuviUpdater::sending:
        {
            // The bar's value is saved before getNextMessage, which may move the bar through the
            // pointer given in onFilePicked.
            const auto delivered = progress;
            const auto message = updater->getNextMessage();
            if (!message.has_value())
            {
                stopWithError ("The update stopped: the file holds no further complete message");
                return;
            }
            // The stored message's first and last bytes are skipped, because createSysExMessage
            // adds the F0 and F7 frame itself. A 10-byte message therefore passes 8 bytes.
            const auto sysEx = juce::MidiMessage::createSysExMessage (message->data + 1, (int) message->size - 2);
            // A message that cannot reach the device (its port closed or gone) leaves it with part of its
            // firmware: stop at once.
            if (midi == nullptr || !midi->sendToOutputs (sysEx))
            {
                progress = delivered; // the bar shows what reached the device
                stopForRetry (kDeviceLostText, true);
                return;
            }
            break;
        }
        case RuviUpdater::done:
            stopTimer (streamTimer);
            updateFileText ({});
            fileButton.setEnabled (true);
            running = false;
            finished = true;
            // With finished set, the watch timer's next ticks wait for "master" and then reset the
            // connections.
            startTimer (watchTimer, kWatchIntervalMs);
            break;
        default:
            break;
    }
}

// This gives up on the file: the choice is cleared, and Start only returns once a new file is
// picked.
void RuviUpdateGUI::stopWithError (const juce::String& message)
{
    stopTimer (streamTimer);
    stopTimer (watchTimer);
    clearUpdateFlags();
    running = false;
    label.setText (message, juce::dontSendNotification);
    updateFileText ({});
    fileButton.setEnabled (true);
}

// This keeps the file chosen, leaves Start disabled, and sets awaitingDevice so that waitForDevice
// re-enables Start.
void RuviUpdateGUI::stopForRetry (const juce::String& message, bool deviceLost)
{
    stopTimer (streamTimer);
    clearUpdateFlags();
    running = false;
    label.setText (message, juce::dontSendNotification);
    fileButton.setEnabled (true);
    startButton.setEnabled (false);
    if (updater == nullptr || midi == nullptr)
    {
        updateFileText ({});
        return;
    }
    updateFileText (updater->getFile().getFileName());
    // After a lost device the poll asks for its status again; Start waits for the answer, so it follows a device
    // that is really back, and a late "boot" is only acted on after a new Start. After a time-out the status is
    // already being asked (since the reboot request) or freshly answered: asking again would only repeat the
    // version check and its box.
    if (deviceLost)
        midi->setStatusKnown (false, midi->getModeText());
    awaitingDevice = true;
    startTimer (watchTimer, kWatchIntervalMs);
}

// Each phase flag is cleared, so the next watch tick treats the device as not yet asked to reboot.
void RuviUpdateGUI::clearUpdateFlags() noexcept
{
    rebootSent = false;
    streamingStarted = false;
    finished = false;
}
