/*
 * Helpers around a bare pad canvas: adding default elements, reading the shown half back as
 * pad-unit rectangles, finding the component for a rectangle and closing an undo step.
 * fillShownHalf builds a full half through add, so each element passes the same checks as one a
 * user adds.
 */
#include "support/PadLayoutRig.h"

#include "editor/ElementDefaults.h"
#include "model/LayoutUtils.h"

namespace testsupport
{
PadLayoutRig::PadLayoutRig (int width, int height)
{
    pad.setSize (width, height);
}

bool PadLayoutRig::add (ElementType type, juce::Rectangle<int> rectangle)
{
    auto tree = ElementDefaults::createElementTree (type, rectangle);
    // An invalid tree returns false without being offered to the canvas.
    return tree.isValid() && pad.addElementToLayout (tree);
}

std::vector<juce::Rectangle<int>> PadLayoutRig::shownRectangles() const
{
    std::vector<juce::Rectangle<int>> rectangles;
    for (const auto& child : pad.getShownHalf())
        rectangles.push_back (LayoutUtils::getGeometryInterfaceFromElementTree (child).getPosition());
    return rectangles;
}

BaseElement* PadLayoutRig::componentAt (juce::Rectangle<int> rectangle) const
{
    // Returns the first element in the canvas's order with exactly that rectangle, or null when
    // none matches.
    for (auto* element : pad.getElements())
        if (element->getRectangleUnits() == rectangle)
            return element;
    return nullptr;
}

void PadLayoutRig::closeUndoStep()
{
    testsupport::closeUndoStep (pad);
}

void closeUndoStep (PadLayout& pad)
{
    // Calling the callback with the edit-grouping id does at once what that timer's tick would do.
    pad.timerCallback (PadLayout::kEditGroupingTimerId);
}

void fillShownHalf (PadLayoutRig& rig, bool withKeyboards)
{
    const ElementType kinds[] = {ElementType::Key,
                                 ElementType::ButtonNote,
                                 ElementType::Fader2D,
                                 ElementType::ButtonControlChange,
                                 ElementType::Fader1D,
                                 ElementType::ButtonProgramChange,
                                 ElementType::APIZone};
    for (int i = 0; i < 48; ++i)
        rig.add (kinds[i % 7], {(i % 6) * 7, (i / 6) * 2, 7, 2});

    if (withKeyboards)
    {
        const ElementType keyboards[] = {ElementType::IsoKeyboard,
                                         ElementType::ChromaKeyboard,
                                         ElementType::DrumpadKeyboard,
                                         ElementType::IsoKeyboard};
        for (int k = 0; k < 4; ++k)
            rig.add (keyboards[k], {(k % 2) * 21, 16 + (k / 2) * 4, 20, 4});
    }
}
} // namespace testsupport
