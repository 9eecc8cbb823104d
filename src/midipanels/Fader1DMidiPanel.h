/*
 * Declares the one-dimensional fader panel: its rows and two controller groups as public members,
 * the pages and bar that show the groups, and the private column and cached attributes node.
 */
#pragma once

#include "CCControllerItemStruct.h"
#include "PanelColumn.h"
#include "widgets/NonNumericSliderItem.h"
#include "widgets/SeperatorSection.h"

/** The MIDI settings of a one-dimensional fader: channel, initial position, its pressure and Y controllers. */
class Fader1DMidiPanel : public SettingsPanel
{
public:
    Fader1DMidiPanel();

    void resized() override;
    void updateAllElementStates() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;
    void updateHideShowItems() override;

    TitleSection midiTitle{{}, false, false};
    ListSelectorItem channel{{}, nullptr, ItemComponent::Default};
    NonNumericSliderItem initialY{{}, {}, {}, nullptr, ItemComponent::Default};
    SeperatorSection controlChangeSeparator;
    TitleSection controlChangeTitle{{}, false, false};
    CCPressureItemStruct ccPressure;
    CCYAbsoluteItemStruct ccYAbsolute;

    /* Declared before the bar, so C++ destroys these pages after the bar that shows them. */
    ItemPanel ccPressurePage, ccYAbsolutePage;
    ToggleButtonsBar controlChangeBar;

private:
    PanelColumn column{*this};
    /* The element's attributes node from the last updateAllElementStates; an invalid tree until
       then. */
    juce::ValueTree attributes;
};
