/*
 * Declares the two-dimensional fader panel: channel and initial X and Y rows, three controller
 * groups, their pages and bar, and the private column and cached attributes node.
 */
#pragma once

#include "CCControllerItemStruct.h"
#include "PanelColumn.h"
#include "widgets/NonNumericSliderItem.h"
#include "widgets/SeperatorSection.h"

/** The MIDI settings of a two-dimensional fader: channel, initial position, its pressure, X and Y controllers. */
class Fader2DMidiPanel : public SettingsPanel
{
public:
    Fader2DMidiPanel();

    void resized() override;
    void updateAllElementStates() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;
    void updateHideShowItems() override;

    TitleSection midiTitle{{}, false, false};
    ListSelectorItem channel{{}, nullptr, ItemComponent::Default};
    NonNumericSliderItem initialX{{}, {}, {}, nullptr, ItemComponent::Default};
    NonNumericSliderItem initialY{{}, {}, {}, nullptr, ItemComponent::Default};
    SeperatorSection controlChangeSeparator;
    TitleSection controlChangeTitle{{}, false, false};
    CCPressureItemStruct ccPressure;
    CCXAbsoluteItemStruct ccXAbsolute;
    CCYAbsoluteItemStruct ccYAbsolute;

    /* Declared before the bar, so C++ destroys these pages after the bar that shows them. */
    ItemPanel ccPressurePage, ccXAbsolutePage, ccYAbsolutePage;
    ToggleButtonsBar controlChangeBar;

private:
    PanelColumn column{*this};
    /* The element's attributes node from the last updateAllElementStates; an invalid tree until
       then. */
    juce::ValueTree attributes;
};
