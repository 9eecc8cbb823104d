/*
 * Builds the program-change button panel: a type row, channel and latch rows, then six value pairs
 * split into program changes A and B. Each pair is an enabled box and a list. A static table gives
 * each value its name, disabled flag and value property, in the same order as the values array.
 * The constructor, valueTreePropertyChanged and updateHideShowItems all index the table alongside
 * that array. Each value's list shows only while its own flag allows it.
 */
#include "ButtonProgramChangeMidiPanel.h"

#include "MidiPanelBinding.h"
#include "SettingsPanelUtils.h"
#include "model/ButtonProgramChangeAttributesInterface.h"

namespace
{
using Attributes = ButtonProgramChangeAttributesInterface;

// The references bind to static property holders of the attributes interface.
struct ValueInfo
{
    const char* name;
    PropertyHolderBase& disabled;
    PropertyHolderBase& value;
};

const std::array<ValueInfo, 6>& valueInfos()
{
    // The table is built on the first call. Its order must match values and the A-then-B grouping
    // that the constructor's i % 3 test assumes.
    static const std::array<ValueInfo, 6> infos{{
        {"Bank MSB A", Attributes::propBankMSB_A_disabled, Attributes::propBankMSB_A},
        {"Bank LSB A", Attributes::propBankLSB_A_disabled, Attributes::propBankLSB_A},
        {"Program A", Attributes::propProgram_A_disabled, Attributes::propProgram_A},
        {"Bank MSB B", Attributes::propBankMSB_B_disabled, Attributes::propBankMSB_B},
        {"Bank LSB B", Attributes::propBankLSB_B_disabled, Attributes::propBankLSB_B},
        {"Program B", Attributes::propProgram_B_disabled, Attributes::propProgram_B},
    }};
    return infos;
}
} // namespace

ButtonProgramChangeMidiPanel::ButtonProgramChangeMidiPanel (juce::Component& canvas)
    : SettingsPanel ("Button Program Change")
    , type (canvas, GridElement::Type::ButtonProgramChange)
{
    setRoundedCorner (TopRight | BottomLeft | BottomRight);

    type.list.onItemSelected = [this] (const juce::String& text, const int& value) { buttonTypeChanged (text, value); };
    column.add (type.list);

    midiTitle.setTitle ("Midi");
    column.add (midiTitle);
    channel.setPropertyAndName ("Channel", &Attributes::propMidiChannel, ItemComponent::Default);
    channel.addItems (SettingsPanelUtils::midiChannelListItems);
    column.add (channel);
    latched.setPropertyAndName ("Latched", &Attributes::propLatched, ItemComponent::Default);
    column.add (latched);

    for (size_t i = 0; i < values.size(); ++i)
    {
        // Every third value opens a section: i = 0 opens A and i = 3 opens B, so indices 0 to 2
        // belong to A and 3 to 5 to B.
        if (i % 3 == 0)
        {
            auto& separator = i == 0 ? separatorA : separatorB;
            auto& title = i == 0 ? titleA : titleB;
            separator.setTyle (SeperatorSection::Plain);
            column.add (separator);
            title.setTitle (i == 0 ? "Program Change A" : "Program Change B");
            column.add (title);
        }

        const auto& info = valueInfos()[i];
        // The box and the list share the same name, for example "Program A".
        values[i].enabled.setPropertyAndName (info.name, &info.disabled, ItemComponent::Default);
        // The box is bound to the disabled flag, so it is inverted to read as enabled.
        values[i].enabled.inverted = true;
        column.add (values[i].enabled);
        values[i].value.setPropertyAndName (info.name, &info.value, ItemComponent::Default);
        column.add (values[i].value);
    }
}

void ButtonProgramChangeMidiPanel::updateAllElementStates()
{
    attributes = MidiPanelBinding::getGridElementAttributes (elementTree);
    channel.setPropertyCallback (attributes, undoManager);
    latched.setPropertyCallback (attributes, undoManager);
    for (auto& v : values)
    {
        v.enabled.setPropertyCallback (attributes, undoManager);
        v.value.setPropertyCallback (attributes, undoManager);
    }

    type.showOwnKind();
    updateHideShowItems();
}

void ButtonProgramChangeMidiPanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& key)
{
    // Returns at the first matching flag; any other property leaves visibility alone.
    for (const auto& info : valueInfos())
        if (key == info.disabled.getProperty())
            return updateHideShowItems();
}

void ButtonProgramChangeMidiPanel::updateHideShowItems()
{
    for (size_t i = 0; i < values.size(); ++i)
        values[i].value.showItemComponent (MidiPanelBinding::isEnabled (attributes, valueInfos()[i].disabled));
    resized();
}

void ButtonProgramChangeMidiPanel::buttonTypeChanged (const juce::String&, const int& value)
{
    type.switchTo (value);
}

void ButtonProgramChangeMidiPanel::resized()
{
    SettingsPanel::resized();
    column.layout();
}
