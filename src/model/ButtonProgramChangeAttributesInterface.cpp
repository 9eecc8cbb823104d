/*
 * Converts program change button attributes to a flat "ButtonProgramChangeAttributes" node and
 * back. Besides channel, group and latch, there are six flag-and-value fields: bank MSB, bank LSB
 * and program, for A and then B. Both directions walk one local table of these fields, so they
 * handle the same fields in the same order.
 */
#include "ButtonProgramChangeAttributesInterface.h"
#include "RecordConversion.h"

namespace
{
using ProgramField = GridElement::ButtonProgramChangeAttributes::Field;

/** The flag and value descriptors of each flag-and-value byte, in the order of the bytes. */
struct ProgramFieldDescriptors
{
    // The selector passed to the record's isDisabled, getValue, setDisabled and setValue.
    ProgramField field;
    // Points at one of the class's static descriptors, which have static storage, so the pointer
    // stays valid while the program runs.
    PropertyHolder<bool>* disabled;
    PropertyHolder<unsigned char>* value;
};

// Returns a new six-entry vector on each call. Six entries times two properties, plus channel,
// group and latch, give the fifteen descriptors the class declares.
std::vector<ProgramFieldDescriptors> programFieldDescriptors()
{
    using I = ButtonProgramChangeAttributesInterface;
    return {{ProgramField::BankMSB_A, &I::propBankMSB_A_disabled, &I::propBankMSB_A},
            {ProgramField::BankLSB_A, &I::propBankLSB_A_disabled, &I::propBankLSB_A},
            {ProgramField::Program_A, &I::propProgram_A_disabled, &I::propProgram_A},
            {ProgramField::BankMSB_B, &I::propBankMSB_B_disabled, &I::propBankMSB_B},
            {ProgramField::BankLSB_B, &I::propBankLSB_B_disabled, &I::propBankLSB_B},
            {ProgramField::Program_B, &I::propProgram_B_disabled, &I::propProgram_B}};
}
} // namespace

juce::ValueTree ButtonProgramChangeAttributesInterface::createTreeFromDataStruct (
    const GridElement::ButtonProgramChangeAttributes& record)
{
    auto node = conversion::makeNode<ButtonProgramChangeAttributesInterface>();
    conversion::setField (node, propMidiChannel, record.getMidiChannel());
    conversion::setField (node, propMidiGroup, record.getMidiGroup());
    conversion::setField (node, propLatched, record.getLatched());
    for (const auto& descriptors : programFieldDescriptors())
    {
        // The flag goes in as 1 or 0, the same way as in the other button attribute conversions.
        conversion::setField (node, *descriptors.disabled, record.isDisabled (descriptors.field) ? 1 : 0);
        conversion::setField (node, *descriptors.value, record.getValue (descriptors.field));
    }
    return node;
}

void ButtonProgramChangeAttributesInterface::createDataStruct (const juce::ValueTree& tree,
                                                               GridElement::ButtonProgramChangeAttributes& record)
{
    record.setMidiChannel (conversion::readByte (tree, propMidiChannel));
    record.setMidiGroup (conversion::readByte (tree, propMidiGroup));
    record.setLatched (conversion::readFlag (tree, propLatched));
    for (const auto& descriptors : programFieldDescriptors())
    {
        record.setDisabled (descriptors.field, conversion::readFlag (tree, *descriptors.disabled));
        record.setValue (descriptors.field, conversion::readByte (tree, *descriptors.value));
    }
}
