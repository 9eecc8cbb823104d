/*
 * Builds a panel with one zoom list holding Small and Large. Each entry's value is the zoom enum
 * cast to int. updateAllElementStates binds the list to the element's grid attributes with the
 * undo manager, and resized lays out the column after the base layout.
 */
#include "AbletonLaunchPadMidiPanel.h"

#include "MidiPanelBinding.h"
#include "model/AbletonLaunchPadAttributesInterface.h"

AbletonLaunchPadMidiPanel::AbletonLaunchPadMidiPanel()
    : SettingsPanel ("Ableton LivePad")
{
    setRoundedCorner (TopRight | BottomLeft | BottomRight);

    using Zoom = GridElement::AbletonLaunchPadAttributes::ZoomLevel;
    zoom.setPropertyAndName ("Zoom", &AbletonLaunchPadAttributesInterface::propZoomLevel, ItemComponent::Default);
    zoom.addItems ({{"Small", static_cast<int> (Zoom::Small)}, {"Large", static_cast<int> (Zoom::Large)}});
    column.add (zoom);
}

void AbletonLaunchPadMidiPanel::updateAllElementStates()
{
    zoom.setPropertyCallback (MidiPanelBinding::getGridElementAttributes (elementTree), undoManager);
}

void AbletonLaunchPadMidiPanel::resized()
{
    SettingsPanel::resized();
    column.layout();
}
