/*
 * Builds an untitled panel with three rounded corners, whose layout holds only a spacer and the
 * title section.
 */
#include "appearance/DefaultAppearancePanel.h"

#include <iostream>

DefaultAppearancePanel::DefaultAppearancePanel()
    : SettingsPanel ("")
{
    setRoundedCorner (TopLeft | BottomLeft | BottomRight);
}

void DefaultAppearancePanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&)
{
    std::cout << "DefaultAppearancePanel::valueTreePropertyChanged" << std::endl;
}

void DefaultAppearancePanel::resized()
{
    SettingsPanel::resized();
    // A null item of height 5 leaves a gap above the title.
    addItemComponentsToContainer ({{nullptr, 5}, {&titleSection, titleSection.getTotalHeight()}});
}
