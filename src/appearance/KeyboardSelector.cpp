/*
 * One octave of twelve key cells whose clicks pass through the KeySelection rules into
 * selectedKeys. After every change the cells are redrawn from the selection and each listener is
 * told. resized lays the seven natural keys side by side across the width and centres each
 * accidental on the seam before it, half as tall and in front.
 */
#include "appearance/KeyboardSelector.h"
#include "appearance/KeySelection.h"

#include <cmath>

namespace
{
constexpr bool isBlackKey (int value)
{
    // Pitch classes counted from C: C#, D#, F#, G# and A#.
    return value == 1 || value == 3 || value == 6 || value == 8 || value == 10;
}
} // namespace

KeyboardSelector::KeyboardSelector()
{
    // Cells are added in value order, and resized relies on that order to count the white keys
    // placed before each black one.
    for (int value = 0; value < 12; ++value)
    {
        auto* cell = keys.add (new KeySelector (value, {}));
        cell->onKeyClicked = [this] (KeySelector* clicked) { keySelectedChanged (clicked); };
        addAndMakeVisible (cell);
    }
}

void KeyboardSelector::keySelectedChanged (KeySelector* cell)
{
    KeySelection::click (selectedKeys, *cell, KeySelection::isCommandDown());
    showSelectionAndTell();
}

void KeyboardSelector::setKeySelect (Note::Root const& key, bool select)
{
    // Selecting replaces the whole selection with this one key.
    if (select)
        selectedKeys.assign (1, key);
    else
        KeySelection::removeKeepingOne (selectedKeys, (int) key);

    showSelectionAndTell();
}

void KeyboardSelector::showSelectionAndTell()
{
    KeySelection::showOnCells (keys, selectedKeys);

    // On a copy: a listener may add or remove listeners while it is told.
    const auto listeners = selectorListeners;
    for (auto* listener : listeners)
        listener->keysSelectedChanged (selectedKeys);
}

void KeyboardSelector::addListener (KeyboardSelectorListener* listener)
{
    selectorListeners.push_back (listener);
}

void KeyboardSelector::removeListener (KeyboardSelectorListener* listener)
{
    selectorListeners.erase (std::remove (selectorListeners.begin(), selectorListeners.end(), listener),
                             selectorListeners.end());
}

void KeyboardSelector::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    // Worked numbers at 300 × 90: keyWidth = 280 / 7 = 40, so white key n sits at 10 + 40n and is
    // 40 wide and 70 tall. C#, with one white key placed, sits at 10 + 40 − 20 = 30, spans the C–D
    // seam at 50, and is 35 tall.
    const auto keyWidth = (float) (width - 20) / 7.0f;
    const auto d = (int) keyWidth;
    int whitePlaced = 0;

    for (auto* cell : keys)
    {
        const auto value = cell->getKeyValue();
        const auto black = isBlackKey (value);
        const auto left = black ? (int) (10.0f + (float) whitePlaced * keyWidth - std::floor ((float) d / 2.0f))
                                : (int) (10.0f + (float) whitePlaced * keyWidth);
        // Right edges are clipped to 10 px inside the component, and widths and heights are
        // clamped at zero for tiny sizes.
        const auto cellWidth = juce::jmin (left + d, width - 10) - left;
        const auto cellHeight = black ? (int) ((float) (height - 20) * 0.5f) : height - 20;
        cell->setBounds (left, 10, juce::jmax (0, cellWidth), juce::jmax (0, cellHeight));

        if (!black)
            ++whitePlaced;
    }

    // Black keys are brought forward after all keys are placed, so they paint over, and take
    // clicks over, the white keys they overlap.
    for (auto* cell : keys)
        if (isBlackKey (cell->getKeyValue()))
            cell->toFront (false);
}
