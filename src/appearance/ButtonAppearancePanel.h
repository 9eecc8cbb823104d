#pragma once

#include "appearance/StyleAppearancePanel.h"

/** The "STYLE" panel of the note, control-change and program-change buttons; one instance per kind. */
class ButtonAppearancePanel final : public StyleAppearancePanel
{
public:
    ButtonAppearancePanel (juce::String title, SwatchManager* swatches);

    static const StyleList buttonStyles;
};
