/*
 * Builds the control-change button panel: a type row, channel and latch rows, then two identical
 * controller-message sections, A and B. updateAllElementStates binds every property row to the
 * element's grid attributes and stores that tree. It then resets the type list and refreshes
 * visibility. valueTreePropertyChanged and updateHideShowItems both read the stored tree. A
 * message's controller and value rows show only while that message is enabled.
 */
#include "ButtonControlChangeMidiPanel.h"

#include "MidiPanelBinding.h"
#include "SettingsPanelUtils.h"
#include "model/ButtonControlChangeAttributesInterface.h"

namespace
{
using Attributes = ButtonControlChangeAttributesInterface;
}

ButtonControlChangeMidiPanel::ButtonControlChangeMidiPanel (juce::Component& canvas)
    : SettingsPanel ("Button Control Change")
    , type (canvas, GridElement::Type::ButtonControlChange)
{
    setRoundedCorner (TopRight | BottomLeft | BottomRight);

    // The type list has no property, so a pick is routed to buttonTypeChanged, which asks the
    // canvas to switch the button's kind.
    type.list.onItemSelected = [this] (const juce::String& text, const int& value) { buttonTypeChanged (text, value); };
    column.add (type.list);

    midiTitle.setTitle ("Midi");
    column.add (midiTitle);
    channel.setPropertyAndName ("Channel", &Attributes::propMidiChannel, ItemComponent::Default);
    channel.addItems (SettingsPanelUtils::midiChannelListItems);
    column.add (channel);
    latched.setPropertyAndName ("Latched", &Attributes::propLatched, ItemComponent::Default);
    column.add (latched);

    // Adds one message section in column order: separator, title, box, controller, value. Row
    // names take the suffix, for example "Controller A".
    auto build = [this] (Message& m,
                         const juce::String& name,
                         PropertyHolderBase& disabled,
                         PropertyHolderBase& controller,
                         PropertyHolderBase& value)
    {
        m.separator.setTyle (SeperatorSection::Plain);
        column.add (m.separator);
        m.title.setTitle ("Control Change " + name);
        column.add (m.title);
        m.enabled.setPropertyAndName ("Enabled", &disabled, ItemComponent::Default);
        // The box is bound to the disabled flag, so it is inverted to read as enabled.
        m.enabled.inverted = true;
        column.add (m.enabled);
        m.controller.setPropertyAndName ("Controller " + name, &controller, ItemComponent::Default);
        column.add (m.controller);
        m.value.setPropertyAndName ("Value " + name, &value, ItemComponent::Default);
        column.add (m.value);
    };
    build (messageA, "A", Attributes::propController_A_disabled, Attributes::propController_A, Attributes::propValue_A);
    build (messageB, "B", Attributes::propController_B_disabled, Attributes::propController_B, Attributes::propValue_B);
}

void ButtonControlChangeMidiPanel::updateAllElementStates()
{
    attributes = MidiPanelBinding::getGridElementAttributes (elementTree);
    // The type list is left out because it has no property to bind.
    for (auto* row : std::initializer_list<ItemComponent*>{&channel,
                                                           &latched,
                                                           &messageA.enabled,
                                                           &messageA.controller,
                                                           &messageA.value,
                                                           &messageB.enabled,
                                                           &messageB.controller,
                                                           &messageB.value})
        row->setPropertyCallback (attributes, undoManager);

    // The type list goes back to this panel's kind before visibility is recomputed from the new
    // attributes.
    type.showOwnKind();
    updateHideShowItems();
}

void ButtonControlChangeMidiPanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& key)
{
    // Only the two disabled flags affect which rows show; other edits need no relayout.
    if (key == Attributes::propController_A_disabled.property || key == Attributes::propController_B_disabled.property)
        updateHideShowItems();
}

void ButtonControlChangeMidiPanel::updateHideShowItems()
{
    for (auto* m : {&messageA, &messageB})
    {
        // The flag is read from the stored attributes through the holder that is bound to the
        // message's box.
        const auto on = MidiPanelBinding::isEnabled (attributes, *m->enabled.getPropertyHolder());
        m->controller.showItemComponent (on);
        m->value.showItemComponent (on);
    }
    // Hiding rows changes the column's height, so the layout is redone.
    resized();
}

void ButtonControlChangeMidiPanel::buttonTypeChanged (const juce::String&, const int& value)
{
    type.switchTo (value);
}

void ButtonControlChangeMidiPanel::resized()
{
    SettingsPanel::resized();
    column.layout();
}
