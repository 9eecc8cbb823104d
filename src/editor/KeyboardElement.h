#pragma once

#include "editor/BaseElement.h"
#include "editor/KeyboardKeys.h"
#include "model/KeyboardInterface.h"
#include "model/PropertyHolder.h"

#include <juce_events/juce_events.h>

/**
    The base of the piano and the key grids: a frame around one KeyElement per key, rebuilt from the keyboard's
    packed record.

    Edits from the settings panels are coalesced: every change that alters the keys marks a rebuild as pending for
    200 ms (timer 1), and while it is pending the keys are rebuilt on every 50 ms tick (timer 0); a change that no
    tick has shown yet when the window closes is rebuilt then. Geometry changes rebuild at once. A plain border drag
   adds or removes whole keys; with Shift it changes the key size and keeps the number of key columns and rows.
*/
class KeyboardElement : public BaseElement, public juce::MultiTimer
{
public:
    static constexpr int kRebuildTickTimerId = 0;
    static constexpr int kRebuildWindowTimerId = 1;
    static constexpr int kRebuildTickMs = 50;
    static constexpr int kRebuildWindowMs = 200;

    KeyboardElement (PadLayout* padLayout, juce::ValueTree keyboard, juce::UndoManager* undoManager);
    ~KeyboardElement() override;

    /** Shift-drag: new key size, same number of key columns and rows. r becomes the rectangle taken. */
    virtual bool tryResizeElementRectangleUnits (juce::Rectangle<int>& r) = 0;
    /** Plain drag: whole keys added or removed. r becomes the rectangle taken. */
    virtual bool tryAddElementRectangleUnits (juce::Rectangle<int>& r) = 0;
    /** Creates a key component over a private key tree and places it. */
    virtual void addKey3DElementGraphic (juce::ValueTree keyTree);
    /** Rebuilds the keys from the keyboard node. */
    virtual void populateKey();

    void paintInnerElement (juce::Graphics& g) override;
    /** A move is taken as it is; a resize goes to the add rule, or with Shift to the key-size rule. */
    bool setElementRectangleUnits (juce::Rectangle<int>& r) override;
    void setPositionCallback (juce::Rectangle<int> const& r) override;
    void valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;

    void timerCallback (int timerID) override;

    /** Schedules a rebuild: pending now, and for another 200 ms. */
    void keyboardChanged();
    bool isRebuildPending() const noexcept { return rebuildPending; }

    /**
        A rectangle of width and height (p, q) anchored at the corner that the current rectangle C and the
        requested one R share: R itself when it has C's size, (0, 0, 0, 0) when they share no corner.
    */
    static juce::Rectangle<int> makeLargestGoodRectangle (juce::Rectangle<int> const& current,
                                                          juce::Rectangle<int> const& requested,
                                                          int const& width,
                                                          int const& height);

protected:
    /** The keyboard's rectangle, key size and the whole key columns and rows it holds now. */
    struct KeySizes
    {
        juce::Rectangle<int> current;
        int keyWidth = 0, keyHeight = 0, columns = 0, rows = 0;
    };
    KeySizes readKeySizes() const;

    /** Takes the rectangle (width, height) anchored at the kept corner; false when it is empty or unchanged. */
    static bool
    takeAnchoredRectangle (juce::Rectangle<int> const& current, juce::Rectangle<int>& r, int width, int height);

    /** Writes keyWidth or keyHeight (clamped to the descriptor's range) through the element's undo manager, so it
        joins the Geometry write that follows in one undo step. */
    void writeKeySize (PropertyHolder<unsigned char> const& descriptor, int value);

    KeyboardKeys keys;
    KeyboardInterface keyboardView;
    juce::ValueTree keyboardAttributes;
    bool rebuildPending = false;
    /** A change arrived that no rebuild has shown yet. */
    bool changedSinceRebuild = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyboardElement)
};
