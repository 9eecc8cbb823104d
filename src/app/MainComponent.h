#pragma once

#include "app/CreationComponent.h"
#include "app/TopModeBar.h"
#include "app/ZentUpdatePopUpContainer.h"
#include "device/MidiSysexInterface.h"
#include "device/RuviTouchOwner.h"
#include "device/RuviUpdatePopUpContainer.h"

#include <functional>
#include <vector>

/** The window's content: the top bar, the editor screen, the two pop-ups and the device link. The device link
    reports to it what it learns about the device, and layouts received from the device pass through it to the
    editor. Palette drags start from it. */
class MainComponent : public juce::Component, public juce::DragAndDropContainer, public RuviTouchOwner
{
public:
    static constexpr int startWidth = 1200;
    static constexpr int startHeight = 800;

    MainComponent();
    ~MainComponent() override;

    // What the device link reports.
    halvane::FileTransferManager* getFileTransferMgr() override;
    void setRuviTouchVersion (juce::String text) override;
    void dispatchTouchDataVersion (Version version) override;
    bool isStatusKnown() override;
    void setStatusKnown (bool known, juce::String mode) override;
    void askVersion() override;
    void setRuviTouchConnected (bool connected) override;

    PadLayout* getPadLayout();

    /** True when the program may close: the layout has no unsaved changes, or the user agreed to lose them. */
    bool confirmClose();

    /** The callback that turns a file received from the device into a layout record for the editor. */
    static std::function<void (halvane::TransferInfo, std::vector<std::uint8_t>&&)>
    receiveFileTransferLambdaGen (MainComponent* mainComponent);

    RuviUpdatePopUpContainer& getFirmwareUpdatePopUp() noexcept { return firmwareUpdatePopUp; }
    ZentUpdatePopUpContainer& getZentUpdatePopUp() noexcept { return zentUpdatePopUp; }
    TopModeBar& getTopModeBar() noexcept { return topModeBar; }
    MidiSysexInterface& getMidiSysexInterface() noexcept { return midiSysexInterface; }
    CreationComponent& getCreationComponent() noexcept { return creationComponent; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    RuviUpdatePopUpContainer firmwareUpdatePopUp{&midiSysexInterface};
    ZentUpdatePopUpContainer zentUpdatePopUp;
    TopModeBar topModeBar{&firmwareUpdatePopUp};
    MidiSysexInterface midiSysexInterface;
    CreationComponent creationComponent{topModeBar, &midiSysexInterface, &zentUpdatePopUp};
    int topBarHeight = 50;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComponent)
};
