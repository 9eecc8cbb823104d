/*
 * Builds and drives the one-dimensional fader's MIDI panel. The constructor lays out a column: a
 * Midi title, channel and initial Y rows, then a Control Change bar with Pressure and Y-absolute
 * pages. updateAllElementStates caches the element's attributes node, binds every row and group to
 * it, then runs the hide rule, which reads that cached node.
 */
#include "Fader1DMidiPanel.h"

#include "MidiPanelBinding.h"
#include "SettingsPanelUtils.h"
#include "model/CCPressureInterface.h"
#include "model/CCYAbsoluteInterface.h"
#include "model/Fader1DAttributesInterface.h"

Fader1DMidiPanel::Fader1DMidiPanel()
    : SettingsPanel ("Fader1D")
{
    setRoundedCorner (TopRight | BottomLeft | BottomRight);

    midiTitle.setTitle ("Midi");
    column.add (midiTitle);
    channel.setPropertyAndName ("Channel", &Fader1DAttributesInterface::propMidiChannel, ItemComponent::Default);
    channel.addItems (SettingsPanelUtils::midiChannelListItems);
    column.add (channel);
    initialY.setPropertyAndName ("Initial Y", &Fader1DAttributesInterface::propInitialYValue, ItemComponent::Default);
    initialY.SetMinAndMaxLabels ("Min", "Max");
    column.add (initialY);

    controlChangeSeparator.setTyle (SeperatorSection::Plain);
    column.add (controlChangeSeparator);
    controlChangeTitle.setTitle ("Control Change");
    column.add (controlChangeTitle);
    // Each page shows one controller group; startBar comes after both pages, and its callback
    // reruns the hide rule when the shown page changes.
    PanelColumn::addPage (controlChangeBar, "Pressure", ccPressurePage, ccPressure);
    PanelColumn::addPage (controlChangeBar, "Y abs", ccYAbsolutePage, ccYAbsolute);
    PanelColumn::startBar (controlChangeBar, [this] { updateHideShowItems(); });
    column.add (controlChangeBar);
}

void Fader1DMidiPanel::updateAllElementStates()
{
    using namespace MidiPanelBinding;
    // Cached because updateHideShowItems and the disabled listener read it later.
    attributes = getGridElementAttributes (elementTree);
    channel.setPropertyCallback (attributes, undoManager);
    initialY.setPropertyCallback (attributes, undoManager);
    // Each group is given the attributes node and the identifier of its own child.
    bindGroup (ccYAbsolute, attributes, CCYAbsoluteInterface::treeIdentifer, undoManager);
    bindGroup (ccPressure, attributes, CCPressureInterface::treeIdentifer, undoManager);
    updateHideShowItems();
}

void Fader1DMidiPanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& key)
{
    // The tree argument is ignored, so a disabled change in any tree triggers this; other keys
    // change no visibility.
    if (key == MidiPanelBinding::disabledKey)
        updateHideShowItems();
}

void Fader1DMidiPanel::updateHideShowItems()
{
    using namespace MidiPanelBinding;
    applyEnabledRule (ccPressure, attributes, CCPressureInterface::treeIdentifer);
    applyEnabledRule (ccYAbsolute, attributes, CCYAbsoluteInterface::treeIdentifer);
    // Visibility changed, so the column must lay out again.
    resized();
}

void Fader1DMidiPanel::resized()
{
    SettingsPanel::resized();
    column.layout();
}
