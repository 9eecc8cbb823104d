#pragma once

#include "BaseTreeInterface.h"
#include "GeometryInterface.h"
#include "Keyboard.h"
#include "KeyboardAttributesInterface.h"
#include "PropertyHolder.h"

/** One keyboard with its kind, geometry, key settings and note styles. */
class KeyboardInterface : public BaseTreeInterface<KeyboardInterface, BaseTreeType::Record>
{
public:
    KeyboardInterface() = default;
    /** Looks up the children this view hands out once, as the first child of each type. */
    explicit KeyboardInterface (juce::ValueTree node);

    static constexpr const char* typeName = "Keyboard";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<Keyboard::Type> propType;

    KeyboardAttributesInterface getKeyboardAttributes() const { return keyboardAttributes; }
    GeometryInterface getGeometry() const { return geometry; }

    /** A new node from the record: every field clamped to its descriptor's range, set without undo. */
    static juce::ValueTree createTreeFromDataStruct (const Keyboard& record);
    /** Writes the record's fields from the node, cut to their width; other bits and bytes keep their value. */
    static void createDataStruct (const juce::ValueTree& tree, Keyboard& record);

    /** Child number index of the node's first "ChromaNoteStyles" child (an invalid tree when either is missing). */
    static juce::ValueTree getTreeChromaNoteStyles (const juce::ValueTree& tree, const int& index);
    /** Child number index of the node's first "ScaleNoteStyles" child (an invalid tree when either is missing). */
    static juce::ValueTree getTreeScaleNoteStyles (const juce::ValueTree& tree, const int& index);
    /** Child 0 of the node's first "OffScaleNoteStyle" child. */
    static juce::ValueTree getTreeOffScaleNoteStyle (const juce::ValueTree& tree);

private:
    KeyboardAttributesInterface keyboardAttributes;
    GeometryInterface geometry;
};
