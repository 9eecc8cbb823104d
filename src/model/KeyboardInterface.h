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

private:
    KeyboardAttributesInterface keyboardAttributes;
    GeometryInterface geometry;
};
