#pragma once

#include "appearance/StyleAppearancePanel.h"

/** The "STYLE" panel of a single key. */
class KeyAppearancePanel final : public StyleAppearancePanel
{
public:
    explicit KeyAppearancePanel (SwatchManager* swatches);

    /** The styles a key offers, in display order. */
    static const StyleList keyStyles;
};
