/*
 * Maps control change button attributes to a flat "ButtonControlChangeAttributes" node and back.
 * The node holds the MIDI channel, group and latch, then for each of controllers A and B a
 * disabled flag, a controller number and a value. That makes nine properties and no children.
 */
#include "ButtonControlChangeAttributesInterface.h"
#include "RecordConversion.h"

juce::ValueTree ButtonControlChangeAttributesInterface::createTreeFromDataStruct (
    const GridElement::ButtonControlChangeAttributes& record)
{
    using Controller = GridElement::ButtonControlChangeAttributes::Controller;
    auto node = conversion::makeNode<ButtonControlChangeAttributesInterface>();
    conversion::setField (node, propMidiChannel, record.getMidiChannel());
    conversion::setField (node, propMidiGroup, record.getMidiGroup());
    conversion::setField (node, propLatched, record.getLatched());
    // The disabled state is written as the integer 1 or 0 rather than as the bool.
    conversion::setField (node, propController_A_disabled, record.isControllerDisabled (Controller::A) ? 1 : 0);
    conversion::setField (node, propController_A, record.getController (Controller::A));
    conversion::setField (node, propValue_A, record.getValue (Controller::A));
    // Controller B repeats the A triple with the B selector, and no descriptor is shared between
    // the two.
    conversion::setField (node, propController_B_disabled, record.isControllerDisabled (Controller::B) ? 1 : 0);
    conversion::setField (node, propController_B, record.getController (Controller::B));
    conversion::setField (node, propValue_B, record.getValue (Controller::B));
    return node;
}

void ButtonControlChangeAttributesInterface::createDataStruct (const juce::ValueTree& tree,
                                                               GridElement::ButtonControlChangeAttributes& record)
{
    using Controller = GridElement::ButtonControlChangeAttributes::Controller;
    // To add a field, add a descriptor in the header, a setField line above and a setter line
    // here. Without the setter line, reading leaves that field of the record unchanged.
    record.setMidiChannel (conversion::readByte (tree, propMidiChannel));
    record.setMidiGroup (conversion::readByte (tree, propMidiGroup));
    record.setLatched (conversion::readFlag (tree, propLatched));
    // Flags are read with readFlag and numbers with readByte, matching the bool and unsigned char
    // types of their descriptors.
    record.setControllerDisabled (Controller::A, conversion::readFlag (tree, propController_A_disabled));
    record.setController (Controller::A, conversion::readByte (tree, propController_A));
    record.setValue (Controller::A, conversion::readByte (tree, propValue_A));
    record.setControllerDisabled (Controller::B, conversion::readFlag (tree, propController_B_disabled));
    record.setController (Controller::B, conversion::readByte (tree, propController_B));
    record.setValue (Controller::B, conversion::readByte (tree, propValue_B));
}
