/*
 * Builds the key components of a keyboard element from its node. The node becomes a packed
 * Keyboard record, and each key becomes a GridElement record that is turned into a tree, which a
 * KeyElement component displays. populate compares each new record with the one stored in
 * builtRecords, and only rebinds keys whose bytes changed. It then hides keys that cover no cell
 * and stacks the keys by priority. The two change predicates let the owner decide whether a tree
 * edit needs a rebuild at all.
 */
#include "editor/KeyboardKeys.h"

#include "editor/BaseElement.h"
#include "editor/ElementDefaults.h"
#include "editor/KeyElement.h"
#include "model/GridElementInterface.h"
#include "model/KeyboardAttributesInterface.h"
#include "model/KeyboardInterface.h"
#include "model/NoteInterface.h"
#include "model/ScaleInterface.h"
#include "model/StyleAttributesInterface.h"
#include "model/StyleInterface.h"

#include <algorithm>
#include <vector>

Keyboard KeyboardKeys::makePackedKeyboard (const juce::ValueTree& keyboardNode)
{
    // The record is filled first, so any field that createDataStruct does not write keeps the fill
    // value rather than stack garbage.
    auto keyboard = packed::filled<Keyboard>();
    KeyboardInterface::createDataStruct (keyboardNode, keyboard);
    return keyboard;
}

int KeyboardKeys::getNumKeys (const Keyboard& keyboard) noexcept
{
    // A corrupt or oversized count is pinned to the range 0..kMaxKeys, so 300 becomes 256 and -1
    // becomes 0.
    return std::clamp (keyboard.getNumKeys(), 0, kMaxKeys);
}

GridElement KeyboardKeys::makeKeyRecord (const Keyboard& keyboard, int index) noexcept
{
    // The byte cast is lossless because populate only passes indices below getNumKeys, which is at
    // most 256, so the largest index is 255.
    const auto keyIndex = static_cast<unsigned char> (index);
    const auto& geometry = keyboard.getGeometry();

    auto record = packed::filled<GridElement>();
    // The default Key record provides every field that is not overwritten below. Its 1x1 geometry
    // at the keyboard's origin is replaced at the geometry step.
    ElementDefaults::createGridElementRecord (ElementType::Key, {geometry.getXPos(), geometry.getYPos(), 1, 1}, record);

    // `auto` makes a local copy of the attributes, so the setAttributes call below is what writes
    // the channel, group and note back into the record.
    auto attributes = record.getAttributes<GridElement::KeyAttributes>();
    attributes.setMidiChannel (keyboard.getKeyAttributes().getMidiChannel());
    attributes.setMidiGroup (keyboard.getKeyAttributes().getMidiGroup());
    attributes.getNote() = keyboard.GetMidiNote (keyIndex);
    record.setAttributes (attributes);

    record.setType (GridElement::Type::Key);
    record.getGeometry() = keyboard.GetKeyGeometry (keyIndex);
    record.getAnimations() = packed::filled<Animations>();
    record.getStyle() = *keyboard.GetKeyStyle (keyIndex);
    return record;
}

juce::ValueTree KeyboardKeys::makeKeyTree (const Keyboard& keyboard, int index)
{
    return GridElementInterface::createTreeFromDataStruct (makeKeyRecord (keyboard, index));
}

bool KeyboardKeys::coversCells (const Geometry& keyGeometry) noexcept
{
    // A key counts as covering cells only when both sides are positive, so a key 3 wide and 0 high
    // is hidden.
    return keyGeometry.getWidth() > 0 && keyGeometry.getHeight() > 0;
}

void KeyboardKeys::populate (BaseElement& owner,
                             const juce::ValueTree& keyboardNode,
                             const std::function<void (juce::ValueTree)>& addKey)
{
    const auto keyboard = makePackedKeyboard (keyboardNode);
    const auto numKeys = getNumKeys (keyboard);
    auto& keys = owner.getInnerElements();

    // Trailing components are deleted first, and builtRecords is resized to match. From here on,
    // entry i of builtRecords belongs to component i.
    while (keys.size() > numKeys)
        keys.removeLast();
    builtRecords.resize ((size_t) keys.size());

    std::vector<int> priorities ((size_t) numKeys, 0);
    int greatestPriority = 0;
    for (int i = 0; i < numKeys; ++i)
    {
        const auto record = makeKeyRecord (keyboard, i);

        // Building key trees is most of a rebuild's cost: keys whose record did not change keep theirs.
        if (i >= keys.size())
        {
            addKey (GridElementInterface::createTreeFromDataStruct (record));
            // This assumes addKey appended exactly one component, which keeps builtRecords aligned
            // with the components by index.
            builtRecords.push_back (record);
        }
        else if (!packed::sameBytes (builtRecords[(size_t) i], record))
        {
            static_cast<KeyElement*> (keys[i])->UpdateElement (GridElementInterface::createTreeFromDataStruct (record),
                                                               nullptr);
            builtRecords[(size_t) i] = record;
        }

        // The null check covers the case where addKey added no component at this index.
        if (auto* key = keys[i])
            key->setVisible (coversCells (record.getGeometry()));
        // For the stacking below, each priority level from 0 up to the greatest brings its keys to
        // the front in index order. For priorities {0,1,0}, the front-to-back order ends up as key
        // 1, then key 2, then key 0.
        priorities[(size_t) i] = record.getGeometry().getPriority();
        greatestPriority = std::max (greatestPriority, priorities[(size_t) i]);
    }

    // Higher priorities end up in front. Focus stays where it is: a rebuild runs while the user edits in the
    // settings panels, and must not pull the keyboard focus away from them.
    for (int priority = 0; priority <= greatestPriority; ++priority)
        for (int i = 0; i < numKeys; ++i)
            if (priorities[(size_t) i] == priority)
                keys[i]->toFront (false);

    // The selection frame and resizer are raised after the keys, so no key can cover them.
    owner.getSelectBorder().toFront (false);
    owner.getResizer().toFront (false);
    owner.repaint();
}

void KeyboardKeys::addKeyComponent (BaseElement& owner, juce::ValueTree keyTree)
{
    // The owner's inner-element array takes ownership of the new KeyElement.
    auto* key = owner.getInnerElements().add (new KeyElement (owner.getPadLayout(), keyTree, nullptr));
    key->configureAsInnerElement();
    owner.addAndMakeVisible (key);
    // Raising the frame and resizer after adding each key keeps them above keys that are added one
    // at a time.
    owner.getSelectBorder().toFront (false);
    owner.getResizer().toFront (false);
    key->setPositionCallback();
}

bool KeyboardKeys::changeAffectsKeys (const juce::ValueTree& tree, const juce::Identifier& property)
{
    // Key size and the shown-notes setting change how many keys exist and where they sit, whatever
    // node they are on.
    if (property == KeyboardAttributesInterface::propKeyWidth.getProperty() ||
        property == KeyboardAttributesInterface::propKeyHeight.getProperty() ||
        property == KeyboardAttributesInterface::propChromaNotesShown.getProperty())
        return true;

    // Any property of a Scale or Note node counts, because those nodes decide each key's note.
    if (tree.hasType (ScaleInterface::getTreeIdentifier()) || tree.hasType (NoteInterface::getTreeIdentifier()))
        return true;

    // The type of a note style, and any properties node of a style (every style type draws from its own).
    static const juce::Identifier typeProperty ("type");
    // Example: a change to "type" on any node returns true, and so does a change to any property
    // of a node whose parent is a style-attributes node.
    return property == typeProperty || tree.getParent().hasType (StyleAttributesInterface::getTreeIdentifier());
}

bool KeyboardKeys::childAffectsKeys (const juce::ValueTree& parent, const juce::ValueTree& child)
{
    // Adding a whole Style child, or any child under a style-attributes node, means key styles
    // must be rebuilt.
    return child.hasType (StyleInterface::getTreeIdentifier()) ||
           parent.hasType (StyleAttributesInterface::getTreeIdentifier());
}
