/*
 * Holds the machinery shared by keyboards: timers that coalesce rebuilds, the drag dispatch
 * between adding keys and resizing them, and corner-anchoring maths for subclasses. Tree changes
 * that affect keys call keyboardChanged, which marks a rebuild pending and restarts the 200 ms
 * window. The 50 ms tick rebuilds while a rebuild is pending. When the window ends, it rebuilds
 * any change still unshown and clears the pending flag. populateKey clears changedSinceRebuild and
 * rebuilds through keys.populate, which calls addKey3DElementGraphic for each key.
 */
#include "editor/KeyboardElement.h"

#include "editor/KeyboardKeys.h"
#include "model/KeyboardAttributesInterface.h"
#include "model/LayoutUtils.h"

KeyboardElement::KeyboardElement (PadLayout* padLayoutToUse, juce::ValueTree keyboard, juce::UndoManager* um)
    : BaseElement (padLayoutToUse, keyboard, um)
    , keyboardView (keyboard)
    , keyboardAttributes (keyboardView.getKeyboardAttributes().getValueTree())
{
    rebuildPending = false;
    // The tick runs for the element's whole life, but does nothing unless a rebuild is pending.
    startTimer (kRebuildTickTimerId, kRebuildTickMs);
}

KeyboardElement::~KeyboardElement()
{
    // Both timers are stopped so that no callback runs on an element being destroyed.
    stopTimer (kRebuildTickTimerId);
    stopTimer (kRebuildWindowTimerId);
}

void KeyboardElement::addKey3DElementGraphic (juce::ValueTree keyTree)
{
    KeyboardKeys::addKeyComponent (*this, keyTree);
}

void KeyboardElement::populateKey()
{
    // Cleared here so the window's end skips a rebuild that a tick has already done.
    changedSinceRebuild = false;
    keys.populate (*this, elementTree, [this] (juce::ValueTree keyTree) { addKey3DElementGraphic (keyTree); });
}

void KeyboardElement::paintInnerElement (juce::Graphics&)
{
    // The keys draw their own LEDs.
}

bool KeyboardElement::setElementRectangleUnits (juce::Rectangle<int>& r)
{
    // An equal size means a move, which needs no key rule.
    if (r.getWidth() == rectangleUnits.getWidth() && r.getHeight() == rectangleUnits.getHeight())
        return true;

    // The Shift state is read at the moment of the drag, not stored.
    if (juce::ModifierKeys::currentModifiers.isShiftDown())
        return tryResizeElementRectangleUnits (r);
    return tryAddElementRectangleUnits (r);
}

void KeyboardElement::setPositionCallback (juce::Rectangle<int> const& r)
{
    BaseElement::setPositionCallback (r);
    // Position changes rebuild at once instead of waiting for the timers.
    populateKey();
}

void KeyboardElement::valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property)
{
    if (KeyboardKeys::changeAffectsKeys (tree, property))
        keyboardChanged();
}

void KeyboardElement::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    if (KeyboardKeys::childAffectsKeys (parent, child))
        keyboardChanged();
}

void KeyboardElement::timerCallback (int timerID)
{
    if (timerID == kRebuildTickTimerId)
    {
        if (rebuildPending)
            populateKey();
    }
    else if (timerID == kRebuildWindowTimerId)
    {
        // When the message thread was held up, the window can close before any tick ran: the last change must
        // still show.
        if (changedSinceRebuild)
            populateKey();
        // This ends the pending state; a later change must call keyboardChanged again to restart
        // ticking.
        rebuildPending = false;
    }
}

void KeyboardElement::keyboardChanged()
{
    rebuildPending = true;
    changedSinceRebuild = true;
    // Restarting the window on each change keeps the ticks rebuilding until 200 ms after the last
    // change.
    startTimer (kRebuildWindowTimerId, kRebuildWindowMs);
}

juce::Rectangle<int> KeyboardElement::makeLargestGoodRectangle (juce::Rectangle<int> const& current,
                                                                juce::Rectangle<int> const& requested,
                                                                int const& width,
                                                                int const& height)
{
    const auto& c = current;
    const auto& r = requested;
    // y counts from the bottom, so a rectangle's top in pad units is y + height (JUCE's getBottom()).
    const auto top = [] (juce::Rectangle<int> const& rect) { return rect.getY() + rect.getHeight(); };

    if (r.getWidth() == c.getWidth() && r.getHeight() == c.getHeight())
        return r;
    // A shared bottom-left corner means the drag moved the top-right. With C (0,0,6,6), R
    // (0,0,9,9) and size 8 x 8, the result is (0,0,8,8).
    if (r.getX() == c.getX() && r.getY() == c.getY())
        return {c.getX(), c.getY(), width, height};
    // A shared top-right corner means the left and bottom edges moved. The new left is right minus
    // width, and the new y is top minus height.
    if (r.getRight() == c.getRight() && top (r) == top (c))
        return {c.getRight() - width, top (c) - height, width, height};
    if (r.getRight() == c.getRight() && r.getY() == c.getY())
        return {c.getRight() - width, c.getY(), width, height};
    if (r.getX() == c.getX() && top (r) == top (c))
        return {c.getX(), top (c) - height, width, height};
    // When no corner is shared, two opposite corners moved, and no corner can anchor the result.
    return {};
}

KeyboardElement::KeySizes KeyboardElement::readKeySizes() const
{
    const auto keyboard = KeyboardKeys::makePackedKeyboard (elementTree);
    KeySizes sizes;
    sizes.current = LayoutUtils::geometryToRect (keyboard.getGeometry());
    sizes.keyWidth = keyboard.getAttributes().getKeyWidth();
    sizes.keyHeight = keyboard.getAttributes().getKeyHeight();
    // A zero key size leaves columns and rows at 0 instead of dividing by zero; callers test for
    // that.
    if (sizes.keyWidth > 0)
        sizes.columns = sizes.current.getWidth() / sizes.keyWidth;
    if (sizes.keyHeight > 0)
        sizes.rows = sizes.current.getHeight() / sizes.keyHeight;
    return sizes;
}

bool KeyboardElement::takeAnchoredRectangle (juce::Rectangle<int> const& current,
                                             juce::Rectangle<int>& r,
                                             int width,
                                             int height)
{
    const auto taken = makeLargestGoodRectangle (current, r, width, height);
    // An unchanged rectangle also counts as failure, so callers write no key sizes for a drag that
    // changed nothing.
    if (taken.getWidth() <= 0 || taken.getHeight() <= 0 || taken == current)
        return false;
    r = taken;
    return true;
}

void KeyboardElement::writeKeySize (PropertyHolder<unsigned char> const& descriptor, int value)
{
    // The write is made through a copy, since the descriptor arrives as a const reference.
    auto copy = descriptor;
    copy.setValueIntToTree (keyboardAttributes, value, undoManager, false);
}
