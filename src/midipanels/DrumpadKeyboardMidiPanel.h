#pragma once

#include "IsoKeyboardMidiPanel.h"

/** The isomorphic keyboard's panel for the drum pad, without a scale list (its pads are chromatic). */
class DrumpadKeyboardMidiPanel : public IsoKeyboardMidiPanel
{
public:
    DrumpadKeyboardMidiPanel();
};
