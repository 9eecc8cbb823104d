#include "DefaultMidiPanel.h"

#include <iostream>

DefaultMidiPanel::DefaultMidiPanel()
    : SettingsPanel ({})
{
    setRoundedCorner (TopRight | BottomLeft | BottomRight);
}

void DefaultMidiPanel::updateAllElementStates()
{
    std::cout << "DefaultMidiPanel::updateAllElementStates" << std::endl;
}

void DefaultMidiPanel::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier&)
{
    if (tree == elementTree)
        std::cout << "DefaultMidiPanel::valueTreePropertyChanged" << std::endl;
}

void DefaultMidiPanel::resized()
{
    // Only the empty title gets a place; the viewport stays unsized, so nothing but the background shows.
    const auto w = getWidth();
    titleSection.setBounds (5, 0, juce::jmax (0, w - 10), 30);
}
