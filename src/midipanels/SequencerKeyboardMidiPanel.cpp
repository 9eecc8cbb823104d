/*
 * Narrows the isomorphic keyboard panel to sequencer scales and hides its line-offset and MPE
 * rows.
 */
#include "SequencerKeyboardMidiPanel.h"

SequencerKeyboardMidiPanel::SequencerKeyboardMidiPanel()
{
    setTitle ("Sequencer");
    rows.scale.addItems (SettingsPanelUtils::makeScaleListItems (SettingsPanelUtils::ScaleList::Sequencer));
    rows.lineOffset.showItemComponent (false);
    rows.mpe.showItemComponent (false);
}
