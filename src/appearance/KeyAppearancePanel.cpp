/*
 * Gives the single-key panel its title and the styles it offers.
 */
#include "appearance/KeyAppearancePanel.h"

// The second number is the style's id, not its position: "Circular Gradient" is listed third with
// id 3.
const StyleAppearancePanel::StyleList KeyAppearancePanel::keyStyles{{"Solid Color", 0},
                                                                    {"Linear Gradient", 1},
                                                                    {"Circular Gradient", 3},
                                                                    {"Rectangular Gradient", 2},
                                                                    {"Edge Color", 4}};

KeyAppearancePanel::KeyAppearancePanel (SwatchManager* swatches)
    : StyleAppearancePanel ("Key", swatches, keyStyles)
{
}
