#pragma once

#include "model/GridElement.h"
#include "model/Keyboard.h"

#include <juce_data_structures/juce_data_structures.h>
#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

class BaseElement;

/**
    The keys a keyboard element shows, computed from the keyboard's packed record: how many there are, the private
    GridElement tree (a single key) that each one is drawn from, and the key components themselves. Shared by every
    keyboard kind, the sequencer included; each keyboard element holds one, which remembers the record every key
    was last built from, so that a rebuild only rebinds the keys that change.
*/
class KeyboardKeys
{
public:
    KeyboardKeys() = default;

    /** Key numbers are bytes on the device: a keyboard never has more keys than this. */
    static constexpr int kMaxKeys = 256;

    /** The packed record of a Keyboard node, made fresh: 0xFF everywhere, then the node's values. */
    static Keyboard makePackedKeyboard (const juce::ValueTree& keyboardNode);

    /** How many keys the keyboard shows: whole and partly covered key columns and rows (white keys with the black
        keys that follow them for a piano), 0 when a key size is 0, and never more than kMaxKeys. */
    static int getNumKeys (const Keyboard& keyboard) noexcept;

    /** The record of key `index`: a new key's attributes with the keyboard's channel and group and the key's
        note, the key's geometry on the whole pad, no animations and the key's style. */
    static GridElement makeKeyRecord (const Keyboard& keyboard, int index) noexcept;

    /** The private tree of key `index` (not part of the layout). */
    static juce::ValueTree makeKeyTree (const Keyboard& keyboard, int index);

    /** A key cut away at the keyboard's edge (width or height 0) covers no pad cell. */
    static bool coversCells (const Geometry& keyGeometry) noexcept;

    /**
        Rebuilds the key components of `owner` from the keyboard node: surplus keys are deleted, existing ones are
        rebound to their new trees (unless their record did not change), missing ones are made with `addKey`. Keys that
       cover no cell are hidden, so they are neither drawn nor hit. Keys are stacked by priority (piano black keys above
       white keys), with the owner's selection frame and resizable border above them all. Nothing here takes the
       keyboard focus.
    */
    void populate (BaseElement& owner,
                   const juce::ValueTree& keyboardNode,
                   const std::function<void (juce::ValueTree)>& addKey);

    /** Makes a key component over a private key tree, set up as an inner key of `owner`, and places it. */
    static void addKeyComponent (BaseElement& owner, juce::ValueTree keyTree);

    /** True when a property change below a keyboard node alters its keys: key size, shown notes, scale, root
        note, a note style's type or properties. */
    static bool changeAffectsKeys (const juce::ValueTree& tree, const juce::Identifier& property);

    /** True when a new child below a keyboard node alters its keys (a note style or its properties replaced). */
    static bool childAffectsKeys (const juce::ValueTree& parent, const juce::ValueTree& child);

private:
    /** The record each key component was last built from, by key number. */
    std::vector<GridElement> builtRecords;
};
