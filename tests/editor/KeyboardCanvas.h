#pragma once

#include "editor/BaseElement.h"
#include "editor/ElementDefaults.h"
#include "editor/KeyElement.h"
#include "editor/KeyboardElement.h"
#include "model/KeyboardAttributesInterface.h"
#include "model/KeyboardInterface.h"
#include "model/LayoutUtils.h"
#include "support/PadLayoutRig.h"

#include <vector>

/** The shared canvas rig (840 x 480, 20 pixels per pad unit), made visible for hit tests, with helpers that return
    the component of what they add. */
struct KeyboardCanvas : testsupport::PadLayoutRig
{
    KeyboardCanvas() { pad.setVisible (true); }

    /** Adds the default element of the kind at the rectangle to the shown half; its component, or null. */
    BaseElement* addElement (ElementType type, juce::Rectangle<int> rectangle)
    {
        return addTree (ElementDefaults::createElementTree (type, rectangle));
    }

    BaseElement* addTree (juce::ValueTree tree)
    {
        if (!pad.addElementToLayout (tree))
            return nullptr;
        return pad.getElements().getLast();
    }

    /** A key grid, drum pad grid or piano at the rectangle with the given key size. */
    KeyboardElement* addKeyboard (ElementType type, juce::Rectangle<int> rectangle, int keyWidth, int keyHeight)
    {
        auto tree = ElementDefaults::createElementTree (type, rectangle);
        auto attributes = tree.getChildWithName (KeyboardAttributesInterface::getTreeIdentifier());
        KeyboardAttributesInterface::propKeyWidth.setValueIntToTree (attributes, keyWidth, nullptr, false);
        KeyboardAttributesInterface::propKeyHeight.setValueIntToTree (attributes, keyHeight, nullptr, false);
        return dynamic_cast<KeyboardElement*> (addTree (tree));
    }

    juce::UndoManager& undo() { return pad.getUndoManager(); }
};

/** The keys of a keyboard element, in key order. */
inline std::vector<KeyElement*> keysOf (BaseElement& keyboard)
{
    std::vector<KeyElement*> keys;
    for (auto* key : keyboard.getInnerElements())
        keys.push_back (dynamic_cast<KeyElement*> (key));
    return keys;
}

/** The rectangles in pad units of the keys that are shown, in key order. */
inline std::vector<juce::Rectangle<int>> shownKeyRectangles (BaseElement& keyboard)
{
    std::vector<juce::Rectangle<int>> rectangles;
    for (auto* key : keyboard.getInnerElements())
        if (key->isVisible())
            rectangles.push_back (key->getRectangleUnits());
    return rectangles;
}

inline juce::ValueTree keyboardAttributesOf (BaseElement& keyboard)
{
    return keyboard.getElementTree().getChildWithName (KeyboardAttributesInterface::getTreeIdentifier());
}

/** Sets a property of the keyboard's KeyboardAttributes node, without undo. */
inline void setKeyboardAttribute (BaseElement& keyboard, PropertyHolderBase& descriptor, int value)
{
    auto attributes = keyboardAttributesOf (keyboard);
    descriptor.setValueIntToTree (attributes, value, nullptr, false);
}

inline juce::Rectangle<int> geometryOf (BaseElement& element)
{
    return LayoutUtils::getGeometryInterfaceFromElementTree (element.getElementTree()).getPosition();
}

/** Holds the given modifier keys as the current ones while it lives. */
struct HeldModifiers
{
    explicit HeldModifiers (juce::ModifierKeys mods)
        : saved (juce::ModifierKeys::currentModifiers)
    {
        juce::ModifierKeys::currentModifiers = mods;
    }
    ~HeldModifiers() { juce::ModifierKeys::currentModifiers = saved; }

    juce::ModifierKeys saved;
};
