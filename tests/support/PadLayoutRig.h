#pragma once

#include "editor/PadLayout.h"

#include <vector>

namespace testsupport
{
/** A pad canvas on a new empty layout, sized so that one pad unit is 20 x 20 pixels (840 x 480), with helpers that
    add default elements and read the shown half back as rectangles. No window: tests that need real events put
    the canvas on the desktop themselves. */
struct PadLayoutRig
{
    explicit PadLayoutRig (int width = 840, int height = 480);

    /** Builds the default element of the kind at the rectangle and offers it to the canvas (pad, overlap and budget
        checks, undoable append to the shown half). */
    bool add (ElementType type, juce::Rectangle<int> rectangle);

    /** The Geometry of every element tree of the shown half, in tree order. */
    std::vector<juce::Rectangle<int>> shownRectangles() const;
    /** The component whose rectangle in pad units is the given one, or null. */
    BaseElement* componentAt (juce::Rectangle<int> rectangle) const;
    /** Ends the current undo step as the canvas's 500 ms timer does. */
    void closeUndoStep();

    SideInfoPanel sideInfoPanel;
    PadLayout pad{sideInfoPanel};
};

/** Ends a canvas's current undo step as its 500 ms timer does, without waiting for the timer. */
void closeUndoStep (PadLayout& pad);

/** The grid kinds, in palette order. */
inline constexpr ElementType gridElementKinds[] = {ElementType::Fader1D,
                                                   ElementType::Fader2D,
                                                   ElementType::Key,
                                                   ElementType::ButtonNote,
                                                   ElementType::ButtonControlChange,
                                                   ElementType::ButtonProgramChange,
                                                   ElementType::AbletonLaunchPad,
                                                   ElementType::APIZone};

/** Fills the shown half as fully as a device allows: 48 grid elements of 7 x 2 units in rows 0 to 15 (keys,
    buttons, faders and API zones in turn), then, with keyboards, 4 keyboards of 20 x 4 in rows 16 to 23. */
void fillShownHalf (PadLayoutRig& rig, bool withKeyboards = true);
} // namespace testsupport
