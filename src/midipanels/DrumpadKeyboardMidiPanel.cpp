/*
 * Reuses the isomorphic keyboard panel, retitled, with its scale row hidden.
 */
#include "DrumpadKeyboardMidiPanel.h"

DrumpadKeyboardMidiPanel::DrumpadKeyboardMidiPanel()
{
    setTitle ("Drumpad");
    rows.scale.showItemComponent (false);
}
