/*
 * Schema of the "ButtonNoteAttributes" node: three properties of its own and one listed child
 * type.
 */
#pragma once

#include "BaseTreeInterface.h"
#include "PropertyHolder.h"

/** Node type "ButtonNoteAttributes" of the layout tree. */
class ButtonNoteAttributesInterface : public BaseTreeInterface<ButtonNoteAttributesInterface, BaseTreeType::Record>
{
public:
    using BaseTreeInterface::BaseTreeInterface;

    /* getTreeIdentifier builds the node type from this name once, and checkTreeValid rejects nodes
       of any other type. */
    static constexpr const char* typeName = "ButtonNoteAttributes";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<unsigned char> propMidiChannel;
    static PropertyHolder<unsigned char> propMidiGroup;
    static PropertyHolder<bool> propLatched;
};
