#pragma once

#include "IsoKeyboardMidiPanel.h"

/** The isomorphic keyboard's panel for the sequencer: seven-note scales only, no MPE switch, no line offset. */
class SequencerKeyboardMidiPanel : public IsoKeyboardMidiPanel
{
public:
    SequencerKeyboardMidiPanel();
};
