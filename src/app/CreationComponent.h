#pragma once

#include "app/BottomPanel.h"
#include "app/CenterPanel.h"
#include "app/ComposePanel.h"
#include "app/LayoutSelectorPanel.h"
#include "app/SettingsColumnPlaceholder.h"
#include "app/ToolCreationBar.h"
#include "app/TopCreationBar.h"
#include "app/TopModeBar.h"
#include "model/Layout.h"
#include "model/Version.h"
#include "widgets/SideInfoPanel.h"

#include <functional>

class MidiSysexInterface;
class ZentUpdatePopUpContainer;

/** The editor screen below the top bar: palette and help on the left, the tool bar and the canvas in the
    middle, the element settings on the right, the bottom bar below. It connects the bars to the canvas and
    hands the canvas what the device link delivers. */
class CreationComponent : public juce::Component, public juce::Button::Listener
{
public:
    static constexpr int stripHeight = 50;
    static constexpr int columnWidth = 250;
    static constexpr int columnInset = 10;

    CreationComponent (TopModeBar& topModeBar, MidiSysexInterface* deviceLink, ZentUpdatePopUpContainer* updatePopUp);
    ~CreationComponent() override;

    PadLayout* getPadLayout() noexcept;
    /** The device's data format version, for the canvas's version gate. */
    void dispatchTouchDataVersion (Version version);
    /** Hands a layout record received from the device to the canvas. */
    std::function<void (const Layout&)> getReceiveFromPadLayoutCB();

    /** Where received layouts and device data versions go; the canvas by default. */
    void setLayoutReceiver (std::function<void (const Layout&)> receiver) { layoutReceiver = std::move (receiver); }
    void setDataVersionReceiver (std::function<void (Version)> receiver) { dataVersionReceiver = std::move (receiver); }

    void buttonClicked (juce::Button* button) override;

    TopCreationBar& getTopCreationBar() noexcept { return topCreationBar; }
    SideInfoPanel& getSideInfoPanel() noexcept { return sideInfoPanel; }
    juce::Component& getSettingsPanel() noexcept { return settingsPanel; }
    ComposePanel& getComposePanel() noexcept { return composePanel; }
    LayoutSelectorPanel& getLayoutSelectorPanel() noexcept { return layoutSelectorPanel; }
    BottomPanel& getBottomPanel() noexcept { return bottomPanel; }
    CenterPanel& getCenterPanel() noexcept { return centerPanel; }
    ToolCreationBar& getToolCreationBar() noexcept { return toolCreationBar; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    /** Connects the bars' file and device controls and the device link's deliveries to the canvas. */
    void wirePadLayoutActions();

    TopModeBar& topModeBar;
    TopCreationBar topCreationBar;
    SideInfoPanel sideInfoPanel;
    SettingsColumnPlaceholder settingsPanel;
    ComposePanel composePanel{sideInfoPanel};
    LayoutSelectorPanel layoutSelectorPanel;
    BottomPanel bottomPanel;
    CenterPanel centerPanel{sideInfoPanel};
    ToolCreationBar toolCreationBar{centerPanel.getPadLayout(), sideInfoPanel};
    MidiSysexInterface* midiSysexInterface;
    std::function<void (const Layout&)> layoutReceiver;
    std::function<void (Version)> dataVersionReceiver;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CreationComponent)
};
