/*
 * Pairs each button style's display name with its style number and passes the list to the shared
 * style panel base.
 */
#include "appearance/ButtonAppearancePanel.h"

const StyleAppearancePanel::StyleList ButtonAppearancePanel::buttonStyles{
    {"Solid Color", 0}, {"Dual Intensity", 30}, {"Dual Color", 31}, {"Center Fill", 32}};

ButtonAppearancePanel::ButtonAppearancePanel (juce::String title, SwatchManager* swatches)
    : StyleAppearancePanel (std::move (title), swatches, buttonStyles)
{
}
