/*
 * Builds a panel with one zone-index list. updateAllElementStates binds that list to the current
 * element's grid attributes, and resized lays out the column.
 */
#include "APIZoneMidiPanel.h"

#include "MidiPanelBinding.h"
#include "model/APIZoneAttributesInterface.h"

APIZoneMidiPanel::APIZoneMidiPanel()
    : SettingsPanel ("API Zone")
{
    setRoundedCorner (TopRight | BottomLeft | BottomRight);
    zoneIndex.setPropertyAndName ("Zone Index", &APIZoneAttributesInterface::propZoneIndex, ItemComponent::Default);
    column.add (zoneIndex);
}

void APIZoneMidiPanel::updateAllElementStates()
{
    zoneIndex.setPropertyCallback (MidiPanelBinding::getGridElementAttributes (elementTree), undoManager);
}

void APIZoneMidiPanel::resized()
{
    SettingsPanel::resized();
    column.layout();
}
