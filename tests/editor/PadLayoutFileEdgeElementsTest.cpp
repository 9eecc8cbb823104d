// Elements that only a file can hold (no size, partly off the pad, over another element, in an overfull half):
// a press on them copies nothing, and a button kind change keeps the button where it is.
#include "editor/ElementDefaults.h"
#include "model/GridElementAttributeInterface.h"
#include "model/GridElementInterface.h"
#include "model/LayoutUtils.h"
#include "support/FakeNativeDialogs.h"
#include "support/MouseEvents.h"
#include "support/PadLayoutRig.h"

#include <gtest/gtest.h>

using testsupport::FakeNativeDialogs;
using testsupport::PadLayoutRig;

namespace
{
using R = juce::Rectangle<int>;

/** An element placed exactly at the rectangle, whatever it is, as a file may hold it. */
struct Placed
{
    // The kind handed to ElementDefaults, which builds the element's default tree for it.
    ElementType type;
    R rectangle;
};

// Builds the tree at a small rectangle the kind accepts, then overwrites its geometry through
// setPosition with no undo manager and no pad check, so a zero-size, off-pad or overlapping
// rectangle reaches the tree as given.
juce::ValueTree makeElement (const Placed& placed)
{
    // Built where the kind accepts it, then moved as it is.
    auto tree = ElementDefaults::createElementTree (placed.type, {0, 0, 4, 4});
    // EXPECT rather than ASSERT because gtest's fatal assertions can only be used in functions
    // returning void, and this one returns the tree.
    EXPECT_TRUE (tree.isValid());
    LayoutUtils::getGeometryInterfaceFromElementTree (tree).setPosition (placed.rectangle, nullptr);
    return tree;
}

/** Opens a layout file whose main half holds the elements as they are, without any check. */
void openFileHolding (PadLayoutRig& rig, const std::vector<Placed>& elements, const juce::File& file)
{
    // A separate LayoutManager writes the file, so none of the elements passes through the pad's
    // own placement checks before it is loaded.
    LayoutManager writer;
    auto half = writer.currentLayout.getMainLayoutTree();
    for (const auto& element : elements)
        half.appendChild (makeElement (element), nullptr);
    // A fatal failure here returns only from this helper; the caller's ASSERT_NE on the found
    // component then stops the case.
    ASSERT_TRUE (writer.saveLayout (file.getFullPathName().toStdString()));
    ASSERT_TRUE (rig.pad.loadLayoutFile (file));
    // The count proves the load kept every element, including ones the pad would refuse to place
    // itself.
    ASSERT_EQ (rig.pad.getShownHalf().getNumChildren(), (int) elements.size());
}

// Finds the component whose tree is the same shared ValueTree object as the given one; nullptr
// when the pad built no component for it.
BaseElement* componentOf (PadLayout& pad, const juce::ValueTree& tree)
{
    for (auto* element : pad.getElements())
        if (element->getElementTree() == tree)
            return element;
    return nullptr;
}

// Reads the stored numeric kind from the grid attribute subtree; the button test compares it with
// 10, 11 and 12 from its changes table.
int kindOf (const juce::ValueTree& element)
{
    return (int) GridElementAttributeInterface::propType.getValueIntFromTree (
        GridElementInterface::getGridElementAttributeTree (element));
}

/** A press and release on the element, by its own mouse handlers, dragged by the given units. */
void pressAndRelease (PadLayout& pad, BaseElement& element, juce::Point<int> unitsMoved)
{
    const auto left = juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier);
    const auto start = juce::Point<int> (0, 0);
    // Pad units count y from the bottom, so a move up is a negative pixel offset: {0, 3} at 20
    // pixels per unit ends at (0, -60).
    const auto end = start + juce::Point<int> ((int) (unitsMoved.x * pad.getSizeUnitWidth()),
                                               (int) (-unitsMoved.y * pad.getSizeUnitHeight()));
    // The element's handlers are called directly with positions relative to the element; no real
    // mouse or hit test is involved.
    element.mouseDown (testsupport::mouseEventAt (element, start, left));
    element.mouseDrag (testsupport::mouseEventAt (element, end, left));
    element.mouseUp (testsupport::mouseEventAt (element, end, left));
}

struct EdgeElements : ::testing::Test
{
    // Resets the process-wide modifier state, so an Alt left set by a case that stopped on an
    // ASSERT does not leak into the next test.
    void TearDown() override { juce::ModifierKeys::currentModifiers = {}; }

    // Records every native dialog; each test expects none to be shown.
    FakeNativeDialogs dialogs;
    // One temporary file for the fixture; each case overwrites it before loading.
    juce::TemporaryFile file{".rvl"};
};

using PadLayoutFileEdgeElements = EdgeElements;
} // namespace

TEST_F (PadLayoutFileEdgeElements, APressOnAnElementWithoutWidthOrHeightCopiesNothing)
{
    struct Case
    {
        ElementType type;
        R rectangle;
        // The last case has a real size, so an Alt-drag there must copy; this shows the zero
        // counts of the other cases come from the missing size rather than from the drags failing.
        bool copied; // an Alt-drag of a whole element to a free place copies it: the harness sees copies
    };
    const Case cases[] = {
        {ElementType::ButtonNote, {5, 5, 0, 3}, false},
        {ElementType::ButtonNote, {5, 5, 3, 0}, false},
        {ElementType::ButtonNote, {5, 5, 0, 0}, false},
        {ElementType::Key, {5, 5, 0, 2}, false},
        {ElementType::Fader1D, {5, 5, 2, 0}, false},
        {ElementType::Fader2D, {0, 0, 0, 4}, false},
        {ElementType::APIZone, {41, 23, 0, 0}, false},
        {ElementType::ChromaKeyboard, {2, 10, 0, 4}, false},
        {ElementType::IsoKeyboard, {2, 10, 12, 0}, false},
        {ElementType::ButtonNote, {5, 5, 3, 3}, true},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.rectangle.toString() + " of kind " + juce::String ((int) c.type));
        // A fresh rig per case, so the half starts with exactly the one element from the file.
        PadLayoutRig canvas;
        openFileHolding (canvas, {{c.type, c.rectangle}}, file.getFile());
        auto* element = componentOf (canvas.pad, canvas.pad.getShownHalf().getChild (0));
        ASSERT_NE (element, nullptr);

        // A click, and Alt-drags to free places on the pad.
        pressAndRelease (canvas.pad, *element, {0, 0});
        EXPECT_EQ (canvas.pad.getShownHalf().getNumChildren(), 1) << "a click copies nothing";
        {
            // Alt is set on the global modifier state; the events themselves carry only the left
            // button.
            juce::ModifierKeys::currentModifiers = juce::ModifierKeys (juce::ModifierKeys::altModifier);
            // For the 3 x 3 button at {5, 5} the two drags land at {15, 5} and {5, 8}, both free,
            // so the copy case ends with 3 children.
            pressAndRelease (canvas.pad, *element, {10, 0});
            pressAndRelease (canvas.pad, *element, {0, 3});
            juce::ModifierKeys::currentModifiers = {};
        }
        EXPECT_EQ (canvas.pad.getShownHalf().getNumChildren(), c.copied ? 3 : 1);
        // Neither a refused copy nor a made one may show a dialog.
        EXPECT_TRUE (dialogs.getCalls().empty());
    }
}

TEST_F (PadLayoutFileEdgeElements, AButtonKindChangeKeepsTheButtonWhereTheFileHasItAndOneUndoBringsTheOldKindBack)
{
    struct Case
    {
        const char* what;
        std::vector<Placed> elements;
        // Index into both the case's element list and the loaded half, which keep the same order.
        int button; // index of the button in the half
    };

    // Fifty 2 x 2 elements at a 3-unit pitch, 14 to a row, so none touch: index 7 is the button at
    // (21, 0) and index 49 a key at (21, 9).
    std::vector<Placed> overfull;
    for (int i = 0; i < 50; ++i)
        overfull.push_back ({i == 7 ? ElementType::ButtonNote : ElementType::Key, {(i % 14) * 3, (i / 14) * 3, 2, 2}});
    auto overfullLast = overfull;
    // Swapping whole entries moves the button, with its rectangle (21, 0), to the last child and
    // puts the key from (21, 9) at index 7.
    std::swap (overfullLast[7], overfullLast[49]);

    const Case cases[] = {
        {"alone on the pad", {{ElementType::ButtonNote, {4, 4, 3, 3}}}, 0},
        {"partly off the right edge", {{ElementType::ButtonNote, {40, 4, 4, 3}}}, 0},
        {"partly off the top edge", {{ElementType::Key, {0, 0, 2, 2}}, {ElementType::ButtonNote, {10, 22, 3, 5}}}, 1},
        {"over another element",
         {{ElementType::Key, {10, 10, 4, 4}},
          {ElementType::ButtonNote, {12, 12, 3, 3}},
          {ElementType::Key, {0, 0, 2, 2}}},
         1},
        {"under another element", {{ElementType::ButtonNote, {12, 12, 3, 3}}, {ElementType::Key, {10, 10, 4, 4}}}, 0},
        {"in a half of 50 grid elements", overfull, 7},
        {"last in a half of 50 grid elements", overfullLast, 49},
    };
    // Each step pairs the kind requested with the number it must store; the last step returns to
    // the file's ButtonNote, stored as 10.
    const std::pair<GridElement::Type, int> changes[] = {{GridElement::Type::ButtonControlChange, 11},
                                                         {GridElement::Type::ButtonProgramChange, 12},
                                                         {GridElement::Type::ButtonNote, 10}};

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        PadLayoutRig canvas;
        auto& padOfCase = canvas.pad;
        openFileHolding (canvas, c.elements, file.getFile());
        auto half = padOfCase.getShownHalf();
        // The rectangle exactly as the file holds it, even when it is off the pad or overlaps
        // another element.
        const auto rectangle = c.elements[(std::size_t) c.button].rectangle;
        padOfCase.selectElement (componentOf (padOfCase, half.getChild (c.button)));
        // Closes the step holding the load and selection, so the single undo below reverts only
        // the kind change.
        canvas.closeUndoStep();

        // The number stored before the current change, which undo must bring back; starts at the
        // file's ButtonNote.
        int kind = 10;
        for (const auto& [type, stored] : changes)
        {
            SCOPED_TRACE (stored);
            // createCopy makes a deep copy, so later edits to the half do not reach it.
            const auto before = half.createCopy();
            padOfCase.changeButtonType (type);

            // The change must not add, drop or reorder children, even in the half of 50.
            ASSERT_EQ (half.getNumChildren(), (int) c.elements.size());
            const auto button = half.getChild (c.button);
            EXPECT_EQ (kindOf (button), stored);
            EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (button).getPosition(), rectangle);
            // Every sibling must be unchanged property by property, not only in count.
            for (int i = 0; i < half.getNumChildren(); ++i)
                if (i != c.button)
                    EXPECT_TRUE (half.getChild (i).isEquivalentTo (before.getChild (i))) << i;
            // The selection must follow the button's replaced tree rather than keep a stale
            // component.
            ASSERT_EQ (padOfCase.getSelection().size(), 1);
            EXPECT_EQ (padOfCase.getSelection().getFirst()->getElementTree(), button);
            EXPECT_EQ (padOfCase.getElements().size(), (int) c.elements.size());
            // Ends the change as its own undo step.
            canvas.closeUndoStep();

            // One undo: the old kind at the same place; redo: the new one again.
            padOfCase.buttonUndoClicked();
            // The whole half must match the copy taken before the change, so position and siblings
            // come back along with the kind.
            EXPECT_TRUE (half.isEquivalentTo (before));
            EXPECT_EQ (kindOf (half.getChild (c.button)), kind);
            padOfCase.buttonRedoClicked();
            EXPECT_EQ (kindOf (half.getChild (c.button)), stored);
            EXPECT_EQ (half.getNumChildren(), (int) c.elements.size());
            canvas.closeUndoStep();

            // Selects the button by its index again, so the next change acts on it after the undo
            // and redo.
            padOfCase.selectElement (componentOf (padOfCase, half.getChild (c.button)));
            kind = stored;
        }
        EXPECT_TRUE (dialogs.getCalls().empty());
    }
}
