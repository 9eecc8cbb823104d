/*
 * The window's content. It sets shared look-and-feel colours, adds the top bar and the editor, and
 * adds the two pop-ups hidden. As the device link's owner, it forwards each report to the top bar,
 * the editor or the link. The link is built with the firmware pop-up's MIDI input callback, this
 * component as owner, and a file-transfer callback. That callback turns received layout files into
 * records for the editor and drops any file that is not exactly one whole record.
 */
#include "app/MainComponent.h"

#include "device/UZip.h"
#include "editor/PadLayout.h"
#include "model/PackedRecord.h"

// `firmwareUpdatePopUp` is declared before `midiSysexInterface`, so it already exists when its
// callback is taken here.
MainComponent::MainComponent()
    : midiSysexInterface (firmwareUpdatePopUp.getMidiInputCallback(), this, receiveFileTransferLambdaGen (this))
{
    // These colours change the default look-and-feel, so they apply to every component that uses
    // it, not just this one.
    auto& look = juce::LookAndFeel::getDefaultLookAndFeel();
    look.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff323238));
    look.setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff323238));
    look.setColour (juce::ResizableWindow::backgroundColourId, juce::Colour (0xff242428));

    // The destructor removes the top bar from the listeners again.
    midiSysexInterface.addRuviTouchListener (&topModeBar);

    addAndMakeVisible (topModeBar);
    addAndMakeVisible (creationComponent);
    // addChildComponent keeps both pop-ups hidden until something makes them visible.
    addChildComponent (firmwareUpdatePopUp);
    addChildComponent (zentUpdatePopUp);

    // Setting the size triggers the first resized.
    setSize (startWidth, startHeight);
}

MainComponent::~MainComponent()
{
    midiSysexInterface.removeRuviTouchListener (&topModeBar);
}

halvane::FileTransferManager* MainComponent::getFileTransferMgr()
{
    return midiSysexInterface.getFileTransferMgr();
}

void MainComponent::setRuviTouchVersion (juce::String text)
{
    topModeBar.setRuviTouchVersion (text);
}

void MainComponent::dispatchTouchDataVersion (Version version)
{
    creationComponent.dispatchTouchDataVersion (version);
}

bool MainComponent::isStatusKnown()
{
    return midiSysexInterface.isStatusKnown();
}

void MainComponent::setStatusKnown (bool known, juce::String mode)
{
    midiSysexInterface.setStatusKnown (known, mode);
}

void MainComponent::askVersion()
{
    midiSysexInterface.fetchRuviVersion();
}

void MainComponent::setRuviTouchConnected (bool connected)
{
    topModeBar.setRuviTouchConnected (connected);
}

PadLayout* MainComponent::getPadLayout()
{
    return creationComponent.getPadLayout();
}

bool MainComponent::confirmClose()
{
    auto* pad = getPadLayout();
    // With no canvas there is nothing to lose; otherwise the canvas decides, asking the user if
    // needed.
    return pad == nullptr || pad->alertLayoutNeedSaveBeforeExit();
}

std::function<void (halvane::TransferInfo, std::vector<std::uint8_t>&&)>
MainComponent::receiveFileTransferLambdaGen (MainComponent* mainComponent)
{
    // The component is captured as a raw pointer; only a null pointer is screened out.
    return [mainComponent] (halvane::TransferInfo info, std::vector<std::uint8_t>&& bytes)
    {
        if (mainComponent == nullptr)
            return;

        constexpr auto layoutSize = sizeof (Layout);

        switch (info.kind)
        {
            case halvane::TransferInfo::LayoutCompressed:
            {
                auto layout = std::make_unique<Layout> (packed::filled<Layout>());
                // Decompression writes at most one record's worth of bytes into the record and
                // returns how many it produced.
                const auto size = uzip::decompress (
                    bytes.data(), bytes.size(), reinterpret_cast<std::uint8_t*> (layout.get()), layoutSize);
                // Anything but a whole record is dropped: the open layout stays as it is.
                if (size == layoutSize)
                    mainComponent->creationComponent.getReceiveFromPadLayoutCB() (*layout);
                break;
            }
            case halvane::TransferInfo::LayoutRaw:
            {
                // A raw layout must be exactly one record long; any other length is ignored.
                if (bytes.size() != layoutSize)
                    break;
                auto layout = std::make_unique<Layout> (packed::fromBytes<Layout> (bytes.data()));
                mainComponent->creationComponent.getReceiveFromPadLayoutCB() (*layout);
                break;
            }
            default:
                break; // project files are not for the editor
        }
    };
}

void MainComponent::paint (juce::Graphics& g)
{
    g.fillAll (getLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId));
}

void MainComponent::resized()
{
    auto area = getLocalBounds();
    // The top bar takes up to topBarHeight; the editor gets the rest.
    topModeBar.setBounds (area.removeFromTop (juce::jmin (topBarHeight, getHeight())));
    creationComponent.setBounds (area);
    // The firmware pop-up covers only the editor area, while the other pop-up covers the whole
    // window, including the top bar.
    firmwareUpdatePopUp.setBounds (area);
    zentUpdatePopUp.setBounds (getLocalBounds());
}
