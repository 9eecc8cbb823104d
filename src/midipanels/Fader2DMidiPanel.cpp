/*
 * Builds and drives the two-dimensional fader's MIDI panel. The constructor lays out a column: a
 * Midi title, channel, initial X and Y rows, then a Control Change bar with Pressure, X-absolute
 * and Y-absolute pages. updateAllElementStates caches the element's attributes node, binds the
 * rows and all three controller groups to it, then runs the hide rule. The rule reads the cached
 * node again whenever a page or a disabled flag changes.
 */
#include "Fader2DMidiPanel.h"

#include "MidiPanelBinding.h"
#include "SettingsPanelUtils.h"
#include "model/CCPressureInterface.h"
#include "model/CCXAbsoluteInterface.h"
#include "model/CCYAbsoluteInterface.h"
#include "model/Fader2DAttributesInterface.h"

Fader2DMidiPanel::Fader2DMidiPanel()
    : SettingsPanel ("Fader2D")
{
    setRoundedCorner (TopRight | BottomLeft | BottomRight);

    midiTitle.setTitle ("Midi");
    column.add (midiTitle);
    channel.setPropertyAndName ("Channel", &Fader2DAttributesInterface::propMidiChannel, ItemComponent::Default);
    channel.addItems (SettingsPanelUtils::midiChannelListItems);
    column.add (channel);
    initialX.setPropertyAndName ("Initial X", &Fader2DAttributesInterface::propInitialXValue, ItemComponent::Default);
    initialX.SetMinAndMaxLabels ("Min", "Max");
    column.add (initialX);
    initialY.setPropertyAndName ("Initial Y", &Fader2DAttributesInterface::propInitialYValue, ItemComponent::Default);
    initialY.SetMinAndMaxLabels ("Min", "Max");
    column.add (initialY);

    controlChangeSeparator.setTyle (SeperatorSection::Plain);
    column.add (controlChangeSeparator);
    controlChangeTitle.setTitle ("Control Change");
    column.add (controlChangeTitle);
    // One page per controller group; startBar follows all three, and its callback reruns the hide
    // rule when the shown page changes.
    PanelColumn::addPage (controlChangeBar, "Pressure", ccPressurePage, ccPressure);
    PanelColumn::addPage (controlChangeBar, "X abs", ccXAbsolutePage, ccXAbsolute);
    PanelColumn::addPage (controlChangeBar, "Y abs", ccYAbsolutePage, ccYAbsolute);
    PanelColumn::startBar (controlChangeBar, [this] { updateHideShowItems(); });
    column.add (controlChangeBar);
}

void Fader2DMidiPanel::updateAllElementStates()
{
    using namespace MidiPanelBinding;
    // Cached because updateHideShowItems and the disabled listener read it later.
    attributes = getGridElementAttributes (elementTree);
    channel.setPropertyCallback (attributes, undoManager);
    initialX.setPropertyCallback (attributes, undoManager);
    initialY.setPropertyCallback (attributes, undoManager);
    // Each group is given the same attributes node and the identifier of its own child.
    bindGroup (ccXAbsolute, attributes, CCXAbsoluteInterface::treeIdentifer, undoManager);
    bindGroup (ccYAbsolute, attributes, CCYAbsoluteInterface::treeIdentifer, undoManager);
    bindGroup (ccPressure, attributes, CCPressureInterface::treeIdentifer, undoManager);
    // Run after binding so the rule reads the node just cached.
    updateHideShowItems();
}

void Fader2DMidiPanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& key)
{
    // The tree argument is ignored, so a disabled change in any tree triggers this; other keys
    // leave visibility alone.
    if (key == MidiPanelBinding::disabledKey)
        updateHideShowItems();
}

void Fader2DMidiPanel::updateHideShowItems()
{
    using namespace MidiPanelBinding;
    // Each controller group shows the rows after its Enabled row only while its own disabled is 0.
    applyEnabledRule (ccPressure, attributes, CCPressureInterface::treeIdentifer);
    applyEnabledRule (ccXAbsolute, attributes, CCXAbsoluteInterface::treeIdentifer);
    applyEnabledRule (ccYAbsolute, attributes, CCYAbsoluteInterface::treeIdentifer);
    // Visibility changed, so the column must lay out again.
    resized();
}

void Fader2DMidiPanel::resized()
{
    SettingsPanel::resized();
    column.layout();
}
