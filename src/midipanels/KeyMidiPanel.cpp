/*
 * Builds the single key's MIDI panel as one column: Midi title and channel, a Note group, an
 * Expressivity bar with Pressure and Vibrato pages, and two Control Change bars, absolute and
 * relative. updateAllElementStates caches the key's attributes node, binds the channel and every
 * group to it and runs the hide rule. That rule reruns later on page changes and on any disabled
 * change.
 */
#include "KeyMidiPanel.h"

#include "MidiPanelBinding.h"
#include "SettingsPanelUtils.h"
#include "model/CCPressureInterface.h"
#include "model/CCXAbsoluteInterface.h"
#include "model/CCXRelativeInterface.h"
#include "model/CCYAbsoluteInterface.h"
#include "model/CCYRelativeInterface.h"
#include "model/KeyAttributesInterface.h"
#include "model/NoteInterface.h"
#include "model/PressureTuneInterface.h"
#include "model/VibratoTuneInterface.h"

KeyMidiPanel::KeyMidiPanel()
    : SettingsPanel ("Key")
{
    setRoundedCorner (TopRight | BottomLeft | BottomRight);

    midiTitle.setTitle ("Midi");
    column.add (midiTitle);
    channel.setPropertyAndName ("Channel", &KeyAttributesInterface::propMidiChannel, ItemComponent::Default);
    channel.addItems (SettingsPanelUtils::midiChannelListItems);
    column.add (channel);
    noteTitle.setTitle ("Note");
    column.add (noteTitle);
    // addGroup places the note group's rows straight in the column, not on a page.
    column.addGroup (note);

    expressivitySeparator.setTyle (SeperatorSection::Plain);
    column.add (expressivitySeparator);
    expressivityTitle.setTitle ("Expressivity Tune");
    column.add (expressivityTitle);
    PanelColumn::addPage (expressivityBar, "Pressure", pressurePage, pressure);
    PanelColumn::addPage (expressivityBar, "Vibrato", vibratoPage, vibrato);
    // Each bar is started after its own pages; its callback reruns the hide rule when the shown
    // page changes.
    PanelColumn::startBar (expressivityBar, [this] { updateHideShowItems(); });
    column.add (expressivityBar);

    controlChangeSeparator.setTyle (SeperatorSection::Plain);
    column.add (controlChangeSeparator);
    controlChangeTitle.setTitle ("Control Change");
    column.add (controlChangeTitle);
    PanelColumn::addPage (ccAbsoluteBar, "Pressure", ccPressurePage, ccPressure);
    PanelColumn::addPage (ccAbsoluteBar, "X abs", ccXAbsolutePage, ccXAbsolute);
    PanelColumn::addPage (ccAbsoluteBar, "Y abs", ccYAbsolutePage, ccYAbsolute);
    PanelColumn::startBar (ccAbsoluteBar, [this] { updateHideShowItems(); });
    column.add (ccAbsoluteBar);
    // The relative controllers get a second bar under the absolute one.
    PanelColumn::addPage (ccRelativeBar, "X rel", ccXRelativePage, ccXRelative);
    PanelColumn::addPage (ccRelativeBar, "Y rel", ccYRelativePage, ccYRelative);
    PanelColumn::startBar (ccRelativeBar, [this] { updateHideShowItems(); });
    column.add (ccRelativeBar);
}

void KeyMidiPanel::updateAllElementStates()
{
    using namespace MidiPanelBinding;
    // Cached for updateHideShowItems, which reads it whenever a page or disabled flag changes.
    attributes = getGridElementAttributes (elementTree);
    channel.setPropertyCallback (attributes, undoManager);

    // Every group is given the same attributes node and the identifier of its own child.
    bindGroup (note, attributes, NoteInterface::treeIdentifer, undoManager);
    bindGroup (pressure, attributes, PressureTuneInterface::treeIdentifer, undoManager);
    bindGroup (vibrato, attributes, VibratoTuneInterface::treeIdentifer, undoManager);
    bindGroup (ccXAbsolute, attributes, CCXAbsoluteInterface::treeIdentifer, undoManager);
    bindGroup (ccYAbsolute, attributes, CCYAbsoluteInterface::treeIdentifer, undoManager);
    bindGroup (ccPressure, attributes, CCPressureInterface::treeIdentifer, undoManager);
    bindGroup (ccXRelative, attributes, CCXRelativeInterface::treeIdentifer, undoManager);
    bindGroup (ccYRelative, attributes, CCYRelativeInterface::treeIdentifer, undoManager);

    // Run after binding, since the rule reads the node just cached.
    updateHideShowItems();
}

void KeyMidiPanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& key)
{
    // The changed tree is ignored, so a disabled change anywhere reaches this; other keys never
    // alter visibility.
    if (key == MidiPanelBinding::disabledKey)
        updateHideShowItems();
}

void KeyMidiPanel::updateHideShowItems()
{
    using namespace MidiPanelBinding;
    // The note group has no Enabled row and is left out; the other seven groups follow the
    // disabled rule.
    applyEnabledRule (pressure, attributes, PressureTuneInterface::treeIdentifer);
    applyEnabledRule (vibrato, attributes, VibratoTuneInterface::treeIdentifer);
    applyEnabledRule (ccPressure, attributes, CCPressureInterface::treeIdentifer);
    applyEnabledRule (ccXAbsolute, attributes, CCXAbsoluteInterface::treeIdentifer);
    applyEnabledRule (ccYAbsolute, attributes, CCYAbsoluteInterface::treeIdentifer);
    applyEnabledRule (ccXRelative, attributes, CCXRelativeInterface::treeIdentifer);
    applyEnabledRule (ccYRelative, attributes, CCYRelativeInterface::treeIdentifer);
    // Row visibility changed, so the column is laid out again.
    resized();
}

void KeyMidiPanel::resized()
{
    SettingsPanel::resized();
    column.layout();
}
