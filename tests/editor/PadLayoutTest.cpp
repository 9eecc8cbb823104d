/*
 * Tests the pad canvas through a shared fixture. Each test builds the rig's pad with fake native
 * dialogs and a listener that logs every selection report, then drives it through selection, moves
 * and resizes, copy and paste, element budgets, undo grouping and special elements. Rectangles are
 * in grid units on a 42 x 24 pad, and pixel bounds use 20 pixels per unit with y counted up from
 * the bottom. Modifier keys are simulated by overwriting the global modifier state for a scope,
 * and shortcuts go through keyPressed. Edits are grouped into undo steps by a 500 ms timer, so
 * tests call rig.closeUndoStep to split steps.
 */
#include "editor/ElementDefaults.h"
#include "model/GridElementInterface.h"
#include "model/LayoutUtils.h"
#include "support/FakeNativeDialogs.h"
#include "support/PadLayoutRig.h"

#include <gtest/gtest.h>

using testsupport::FakeNativeDialogs;
using testsupport::PadLayoutRig;

namespace
{
using R = juce::Rectangle<int>;
using Rects = std::vector<R>;

/** Writes down what the canvas tells about the selection. */
struct RecordingListener : ElementActivateListener
{
    // Logs the element's grid rectangle as text, such as "active 0 0 3 3", and keeps the undo
    // manager passed along so a test can check that it is the pad's own.
    void elementActiveChanged (juce::ValueTree tree, juce::UndoManager* um) override
    {
        events.push_back ("active " + LayoutUtils::getGeometryInterfaceFromElementTree (tree).getPosition().toString());
        undoManager = um;
    }
    // Logged when the selection is cleared and, as the selection tests show, when more than one
    // element is selected.
    void noElementActive() override { events.push_back ("none"); }

    std::vector<juce::String> events;
    juce::UndoManager* undoManager = nullptr;
};

/** Holds modifier keys as the platform layer would while a test runs. */
struct HeldModifiers
{
    // Saves the global modifier state and replaces it with the given flags, so pad code run during
    // this object's lifetime sees those keys as held.
    explicit HeldModifiers (int flags)
        : previous (juce::ModifierKeys::currentModifiers)
    {
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys (flags);
    }
    // Restores the saved state, so leaving a scope ends the hold and later checks or tests run
    // without these modifiers.
    ~HeldModifiers() { juce::ModifierKeys::currentModifiers = previous; }
    juce::ModifierKeys previous;
};

// Builds a shortcut for keyPressed from the letter, the command modifier and any extra flags such
// as shift, with no text character.
juce::KeyPress command (char letter, int extra = 0)
{
    return juce::KeyPress (letter, juce::ModifierKeys (juce::ModifierKeys::commandModifier | extra), 0);
}

/** A test canvas with the dialog fake installed and a selection listener. */
struct Canvas : ::testing::Test
{
    // Registered in the body, after every member exists, so the pad reports selection changes from
    // the first add on.
    Canvas() { rig.pad.addElementActivateListener (&listener); }
    // Unregistered in the body, before the members are destroyed in reverse order, so the pad
    // never keeps a pointer to the destroyed listener.
    ~Canvas() override { rig.pad.removeElementActivateListener (&listener); }

    // Adds through the rig and flags a failure with the rectangle in the message, then returns the
    // component the rig finds at that rectangle.
    BaseElement* add (ElementType type, R r)
    {
        EXPECT_TRUE (rig.add (type, r)) << r.toString();
        return rig.componentAt (r);
    }

    // Declared first so the fake dialogs exist before the rig builds the pad, and outlive it.
    FakeNativeDialogs dialogs;
    PadLayoutRig rig;
    // Binds to the rig's pad; this is valid because rig is declared, and so constructed, before
    // this reference.
    PadLayout& pad = rig.pad;
    RecordingListener listener;
};

using PadLayoutSelection = Canvas;
using PadLayoutEditing = Canvas;
using PadLayoutClipboard = Canvas;
using PadLayoutBudget = Canvas;
using PadLayoutUndo = Canvas;
using PadLayoutMends = Canvas;
} // namespace

//==================================================================================================================

TEST_F (PadLayoutSelection, AnAddedElementBecomesTheSelectionAndListenersFollow)
{
    // The first add fires one activation with the new element's rectangle and hands listeners the
    // pad's undo manager.
    auto* first = add (ElementType::Key, {0, 0, 3, 3});
    EXPECT_EQ (listener.events, std::vector<juce::String> ({"active 0 0 3 3"}));
    EXPECT_EQ (listener.undoManager, &pad.getUndoManager());
    // A second add moves the single selection to the new element.
    auto* second = add (ElementType::ButtonNote, {5, 0, 3, 3});
    EXPECT_FALSE (first->isSelected());
    EXPECT_TRUE (second->isSelected());

    listener.events.clear();
    pad.selectElement (second); // already the only selection: nobody is told
    EXPECT_TRUE (listener.events.empty());

    // Moving the single selection to another element reports that element's rectangle.
    pad.selectElement (first);
    EXPECT_EQ (listener.events, std::vector<juce::String> ({"active 0 0 3 3"}));
    EXPECT_EQ (pad.getSelection(), juce::Array<BaseElement*> (first));

    // A click on the empty canvas keeps the selection.
    pad.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(),
                                     {400.0f, 20.0f},
                                     juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                                     1.0f,
                                     0.0f,
                                     0.0f,
                                     0.0f,
                                     0.0f,
                                     &pad,
                                     &pad,
                                     juce::Time::getCurrentTime(),
                                     {400.0f, 20.0f},
                                     juce::Time::getCurrentTime(),
                                     1,
                                     false));
    // Pixel (400, 20) lies 20 units right of the key at columns 0 to 2, so the press hit empty
    // canvas and the selection stayed.
    EXPECT_TRUE (first->isSelected());
}

TEST_F (PadLayoutSelection, TheCommandKeyAddsToTheSelection)
{
    auto* first = add (ElementType::Key, {0, 0, 3, 3});
    auto* second = add (ElementType::Key, {5, 0, 3, 3});
    listener.events.clear();

    // With command held, selecting adds to the selection instead of replacing it, and once two are
    // selected the listener hears "none" rather than an activation.
    HeldModifiers command (juce::ModifierKeys::commandModifier);
    pad.selectElement (first);
    EXPECT_EQ (listener.events, std::vector<juce::String> ({"none"}));
    EXPECT_TRUE (first->isSelected() && second->isSelected());

    listener.events.clear();
    pad.selectElement (second); // already selected: kept, nobody told
    EXPECT_TRUE (listener.events.empty());
    EXPECT_EQ (pad.getSelection().size(), 2);
}

TEST_F (PadLayoutSelection, CommandASelectsEveryElementInOrder)
{
    add (ElementType::Key, {0, 0, 3, 3});
    add (ElementType::Key, {5, 0, 3, 3});
    add (ElementType::Key, {10, 0, 3, 3});
    // Start with nothing selected.
    pad.deselectElement (pad.getSelection().getFirst());
    listener.events.clear();

    // Cmd+A selects in element order: the first selection reports its rectangle, and the second
    // and third each report "none" because the selection is no longer single.
    EXPECT_TRUE (pad.keyPressed (command ('a')));
    EXPECT_EQ (pad.getSelection().size(), 3);
    EXPECT_EQ (listener.events, std::vector<juce::String> ({"active 0 0 3 3", "none", "none"}));
}

TEST_F (PadLayoutSelection, DeletingASelectedElementTellsTheListeners)
{
    add (ElementType::Key, {0, 0, 3, 3});
    add (ElementType::Key, {5, 0, 3, 3});
    listener.events.clear();

    // Delete removes the selected element, which is the last one added at (5, 0); the selection
    // empties and the listener hears "none".
    EXPECT_TRUE (pad.keyPressed (juce::KeyPress (juce::KeyPress::deleteKey)));
    EXPECT_EQ (rig.shownRectangles(), Rects ({{0, 0, 3, 3}}));
    EXPECT_EQ (pad.getElements().size(), 1);
    EXPECT_TRUE (pad.getSelection().isEmpty());
    EXPECT_EQ (listener.events, std::vector<juce::String> ({"none"}));

    // Backspace deletes too; with nothing selected it deletes nothing.
    EXPECT_TRUE (pad.keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey)));
    // Backspace on an empty selection still returns true, while a plain letter without the command
    // modifier is not consumed.
    EXPECT_EQ (rig.shownRectangles().size(), 1u);
    EXPECT_FALSE (pad.keyPressed (juce::KeyPress ('x')));
}

//==================================================================================================================

TEST_F (PadLayoutEditing, MovesAreAcceptedOrRefusedWithTheGreyOutline)
{
    auto* key = add (ElementType::Key, {0, 0, 3, 3});
    add (ElementType::Key, {10, 0, 3, 3});

    // Bounds follow from 20 pixels per unit with y counted up from the 480-pixel bottom: x = 4 *
    // 20 = 80, y = 480 - (2 + 3) * 20 = 380, and 3 units = 60 pixels.
    EXPECT_TRUE (key->trySetRectangleUnits ({4, 2, 3, 3}));
    EXPECT_EQ (rig.shownRectangles()[0], R (4, 2, 3, 3));
    EXPECT_EQ (key->getBounds(), R (80, 380, 60, 60));
    EXPECT_FALSE (pad.getOutline().isVisible());

    // Onto the other key: refused, outline at the refused place.
    EXPECT_FALSE (key->trySetRectangleUnits ({9, 1, 3, 3}));
    EXPECT_EQ (rig.shownRectangles()[0], R (4, 2, 3, 3));
    EXPECT_TRUE (pad.getOutline().isVisible());
    EXPECT_EQ (pad.getOutline().getRectangleUnits(), R (9, 1, 3, 3));

    // Leaving the pad: the size is kept and the key stops at the edge; the outline goes.
    EXPECT_TRUE (key->trySetRectangleUnits ({-4, 30, 3, 3}));
    EXPECT_EQ (rig.shownRectangles()[0], R (0, 21, 3, 3));
    EXPECT_FALSE (pad.getOutline().isVisible());
}

TEST_F (PadLayoutEditing, ResizesClipAtThePadAndRefuseOverlapsAndEmptySizes)
{
    auto* key = add (ElementType::Key, {0, 0, 3, 3});
    add (ElementType::Key, {10, 0, 3, 3});
    auto* positioner = key->getPositioner();
    ASSERT_NE (positioner, nullptr);

    // The resizable border hands pixel bounds to the positioner: 5 x 4 units.
    positioner->applyNewBounds ({0, 400, 100, 80});
    EXPECT_EQ (rig.shownRectangles()[0], R (0, 0, 5, 4));
    EXPECT_EQ (key->getBounds(), R (0, 400, 100, 80));

    // 220 pixels is 11 units wide and reaches into the key at column 10, so the positioner leaves
    // the element unchanged and shows the outline.
    positioner->applyNewBounds ({0, 400, 220, 80}); // onto the other key
    EXPECT_EQ (rig.shownRectangles()[0], R (0, 0, 5, 4));
    EXPECT_TRUE (pad.getOutline().isVisible());

    EXPECT_FALSE (key->trySetRectangleUnits ({0, 0, 0, 4})); // width 0
    EXPECT_EQ (rig.shownRectangles()[0], R (0, 0, 5, 4));

    // Height 8 from y 20 would end at 28, so it is cut to 24 - 20 = 4 and the change is still
    // accepted.
    EXPECT_TRUE (key->trySetRectangleUnits ({0, 20, 5, 8})); // beyond the top: clipped
    EXPECT_EQ (rig.shownRectangles()[0], R (0, 20, 5, 4));
}

TEST_F (PadLayoutEditing, AMoveOntoItsOwnRectangleWritesNothing)
{
    auto* key = add (ElementType::Key, {2, 2, 3, 3});
    // Closing the step and clearing the history means any undo entry after this point can only
    // come from the move below.
    rig.closeUndoStep();
    pad.getUndoManager().clearUndoHistory();

    // Setting the same rectangle still returns true but leaves nothing to undo.
    EXPECT_TRUE (key->trySetRectangleUnits ({2, 2, 3, 3}));
    EXPECT_FALSE (pad.getUndoManager().canUndo());
}

TEST_F (PadLayoutEditing, DraggingMovesEverySelectedElementByTheSameDelta)
{
    auto* a = add (ElementType::Key, {0, 0, 3, 3});
    // Command stays held for the rest of the test, so adding b keeps a selected, and selecting a
    // again leaves both selected.
    HeldModifiers commandHeld (juce::ModifierKeys::commandModifier);
    auto* b = add (ElementType::Key, {5, 0, 3, 3});
    pad.selectElement (a);
    ASSERT_EQ (pad.getSelection().size(), 2);

    // initDragElements records the starting rectangles, and each dragElements call applies its
    // delta to those starts, so the second call moves a from (0, 0) to (2, 4), not to (3, 6).
    pad.initDragElements();
    pad.dragElements ({1, 2, 3, 3}, {1, 2});
    pad.dragElements ({2, 4, 3, 3}, {2, 4}); // deltas are from the start of the drag
    EXPECT_EQ (a->getRectangleUnits(), R (2, 4, 3, 3));
    EXPECT_EQ (b->getRectangleUnits(), R (7, 4, 3, 3));

    // Several selected: the release adds no copy.
    pad.dragEnd ({2, 4, 3, 3});
    // The half still holds exactly the two original elements.
    EXPECT_EQ (pad.getShownHalf().getNumChildren(), 2);
}

TEST_F (PadLayoutEditing, AltDragDuplicatesASingleElementAndLeavesItInPlace)
{
    auto* key = add (ElementType::Key, {0, 0, 3, 3});
    {
        // Alt is held only inside this block, so the checks after it run without modifiers.
        HeldModifiers alt (juce::ModifierKeys::altModifier);
        pad.initDragElements();
        // During an alt drag the original stays at (0, 0), and only the outline shows where the
        // copy would go.
        pad.dragElements ({6, 1, 3, 3}, {6, 1});
        EXPECT_EQ (key->getRectangleUnits(), R (0, 0, 3, 3));
        EXPECT_TRUE (pad.getOutline().isVisible());
        EXPECT_EQ (pad.getOutline().getRectangleUnits(), R (6, 1, 3, 3));
        // Releasing adds the copy at the outline's rectangle and makes it the only selection.
        pad.dragEnd ({6, 1, 3, 3});
    }
    EXPECT_EQ (rig.shownRectangles(), Rects ({{0, 0, 3, 3}, {6, 1, 3, 3}}));
    ASSERT_EQ (pad.getSelection().size(), 1);
    EXPECT_EQ (pad.getSelection().getFirst()->getRectangleUnits(), R (6, 1, 3, 3));

    // A copy onto a taken place or out of the pad is refused without a message.
    HeldModifiers alt (juce::ModifierKeys::altModifier);
    // (1, 1, 3, 3) overlaps the original at (0, 0, 3, 3), and (40, 1, 3, 3) would end at column
    // 43, past the 42-unit width; both copies are refused and no dialog opens.
    pad.dragEnd ({1, 1, 3, 3});
    pad.dragEnd ({40, 1, 3, 3});
    EXPECT_EQ (rig.shownRectangles().size(), 2u);
    EXPECT_TRUE (dialogs.getCalls().empty());
}

TEST_F (PadLayoutEditing, ChangingAButtonKindRebuildsItsAttributesInOneUndoStep)
{
    add (ElementType::ButtonControlChange, {2, 2, 3, 3});
    // The CC button's tree is read straight from the shown half so its click animation can be
    // given non-default values before the change.
    auto tree = pad.getShownHalf().getChild (0);
    auto click = tree.getChildWithName ("Animations").getChildWithName ("AnimationClick").getChild (0);
    click.setProperty ("shape", 1, nullptr);
    click.setProperty ("color", 0x123456, nullptr);
    rig.closeUndoStep();

    // The change replaces the element's tree. The new node holds note attributes with a default
    // channel, keeps the geometry and the customised animations, and the selection points at the
    // new tree.
    pad.changeButtonType (GridElement::Type::ButtonNote);
    ASSERT_EQ (pad.getShownHalf().getNumChildren(), 1);
    auto note = pad.getShownHalf().getChild (0);
    const auto attribute = note.getChildWithName ("GridElementAttribute");
    EXPECT_EQ (attribute["type"], juce::var (10));
    EXPECT_EQ (attribute.getChild (0).getType().toString(), "ButtonNoteAttributes");
    EXPECT_EQ (attribute.getChild (0)["midiChannel"], juce::var (14));
    EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (note).getPosition(), R (2, 2, 3, 3));
    const auto noteClick = note.getChildWithName ("Animations").getChildWithName ("AnimationClick").getChild (0);
    EXPECT_EQ (noteClick["shape"], juce::var (1)) << "a note button keeps the animations";
    EXPECT_EQ (noteClick["color"], juce::var (0x123456));
    ASSERT_EQ (pad.getSelection().size(), 1);
    EXPECT_EQ (pad.getSelection().getFirst()->getElementTree(), note);
    rig.closeUndoStep();

    // A change to a program change button resets every animation to the shape and colour checked
    // below, unlike the note change.
    pad.changeButtonType (GridElement::Type::ButtonProgramChange);
    auto program = pad.getShownHalf().getChild (0);
    for (const auto& animation : program.getChildWithName ("Animations"))
    {
        EXPECT_EQ (animation.getChild (0)["shape"], juce::var (7));
        EXPECT_EQ (animation.getChild (0)["color"], juce::var (0xFFFFFF));
    }
    rig.closeUndoStep();

    // One undo brings back the note button with its attributes; another the CC button.
    pad.buttonUndoClicked();
    EXPECT_EQ (pad.getShownHalf().getChild (0).getChildWithName ("GridElementAttribute")["type"], juce::var (10));
    pad.buttonUndoClicked();
    EXPECT_EQ (pad.getShownHalf().getChild (0).getChildWithName ("GridElementAttribute")["type"], juce::var (11));
    EXPECT_EQ (pad.getShownHalf().getNumChildren(), 1);
    EXPECT_EQ (pad.getElements().size(), 1);
}

TEST_F (PadLayoutEditing, AButtonKindChangeNeedsExactlyOneSelectedButtonOfAnotherKind)
{
    add (ElementType::ButtonNote, {0, 0, 3, 3});
    // A deep copy taken before the refused changes; isEquivalentTo then shows that neither call
    // altered the half.
    const auto before = pad.getShownHalf().createCopy();

    pad.changeButtonType (GridElement::Type::ButtonNote); // the kind it has
    pad.changeButtonType (GridElement::Type::Fader1D);    // no button kind
    EXPECT_TRUE (pad.getShownHalf().isEquivalentTo (before));

    add (ElementType::Key, {5, 0, 3, 3});
    pad.changeButtonType (GridElement::Type::ButtonControlChange); // a key is selected
    {
        // Command is held only while selecting, which leaves both elements selected for the
        // two-selected case.
        HeldModifiers commandHeld (juce::ModifierKeys::commandModifier);
        pad.selectElement (pad.getElements()[0]);
    }
    pad.changeButtonType (GridElement::Type::ButtonControlChange); // two selected
    pad.deselectElement (pad.getElements()[0]);
    pad.deselectElement (pad.getElements()[1]);
    pad.changeButtonType (GridElement::Type::ButtonControlChange); // none selected
    // Every change above was refused, so the first button still has the attribute type it got when
    // it was added.
    EXPECT_EQ (pad.getShownHalf().getChild (0).getChildWithName ("GridElementAttribute")["type"], juce::var (10));
}

//==================================================================================================================

TEST_F (PadLayoutClipboard, PasteWalksRightThenUpInStepsOfTheElementSize)
{
    add (ElementType::ButtonNote, {0, 0, 3, 3});
    // After copy and paste, the copy steps right by the element's width, from x 0 to x 3, and
    // becomes the selection.
    EXPECT_TRUE (pad.keyPressed (command ('c')));
    EXPECT_TRUE (pad.keyPressed (command ('v')));
    EXPECT_EQ (rig.shownRectangles().back(), R (3, 0, 3, 3));
    EXPECT_TRUE (pad.getSelection().getFirst()->getRectangleUnits() == R (3, 0, 3, 3));

    // Rows 0 to 2 taken across the whole width: the copy goes to the next row.
    add (ElementType::Fader2D, {6, 0, 36, 3});
    // An uppercase letter works as the same paste shortcut.
    EXPECT_TRUE (pad.keyPressed (command ('V')));
    // With every column of rows 0 to 2 taken, the walk moves up one element height and lands at
    // (0, 3).
    EXPECT_EQ (rig.shownRectangles().back(), R (0, 3, 3, 3));
}

TEST_F (PadLayoutClipboard, AnElementAsWideAsThePadMovesStraightToTheNextRow)
{
    add (ElementType::Fader2D, {0, 0, 42, 2});
    // A 42-unit-wide element cannot step right, so the duplicate goes straight above it at y 2,
    // its own height.
    EXPECT_TRUE (pad.keyPressed (command ('d')));
    EXPECT_EQ (rig.shownRectangles().back(), R (0, 2, 42, 2));
}

TEST_F (PadLayoutClipboard, APasteOrDuplicateWrapsOnlyWhenItWouldPassTheRightEdge)
{
    struct Case
    {
        const char* what;
        R source;
        char key; // 'v' pastes a copy of the source, 'd' duplicates it
        R placed;
    };
    // A step right fits when x + 2 * width <= 42: 36 + 6 = 42 and 0 + 42 = 42 stay on row 0, while
    // 37 + 6 = 43 wraps to x 0 one height up.
    const Case cases[] = {
        {"Ctrl+D ending at column 42", {36, 0, 3, 3}, 'd', {39, 0, 3, 3}},
        {"Ctrl+V ending at column 42", {36, 0, 3, 3}, 'v', {39, 0, 3, 3}},
        {"Ctrl+D of half the pad's width", {0, 0, 21, 3}, 'd', {21, 0, 21, 3}},
        {"Ctrl+D that would end at 43", {37, 0, 3, 3}, 'd', {0, 3, 3, 3}},
        {"Ctrl+V that would end at 43", {37, 0, 3, 3}, 'v', {0, 3, 3, 3}},
    };
    for (const auto& c : cases)
    {
        // Each case starts from an empty half, cleared without an undo manager.
        pad.getShownHalf().removeAllChildren (nullptr);
        ASSERT_NE (add (ElementType::ButtonNote, c.source), nullptr) << c.what;
        // Ctrl+D needs no earlier copy, so only the paste rows copy first.
        if (c.key == 'v')
            EXPECT_TRUE (pad.keyPressed (command ('c'))) << c.what;
        EXPECT_TRUE (pad.keyPressed (command (c.key))) << c.what;
        EXPECT_EQ (rig.shownRectangles(), Rects ({c.source, c.placed})) << c.what;
    }
}

TEST_F (PadLayoutClipboard, APasteThatFindsNoPlaceAddsNothing)
{
    // A full-width element sends the next place to y 13, which would end at 26, past the 24-unit
    // height, so Ctrl+D returns false and adds nothing.
    add (ElementType::Fader2D, {0, 0, 42, 13});
    EXPECT_FALSE (pad.keyPressed (command ('d'))) << "the next row would leave the pad";
    EXPECT_EQ (pad.getShownHalf().getNumChildren(), 1);
}

TEST_F (PadLayoutClipboard, CopyAndPasteEdgeCases)
{
    // Paste with an empty clipboard: nothing, and the key is not consumed.
    EXPECT_FALSE (pad.keyPressed (command ('v')));
    // Copy with nothing selected: consumed, the clipboard stays as it was.
    EXPECT_TRUE (pad.keyPressed (command ('c')));
    // An invalid tree means the copy stored nothing.
    EXPECT_FALSE (pad.getClipboardTree().isValid());
    // Duplicate with nothing selected is not consumed.
    EXPECT_FALSE (pad.keyPressed (command ('d')));

    // The clipboard is a copy: it survives the deletion of its element and a switch of halves.
    add (ElementType::Key, {4, 4, 2, 2});
    // Copy, delete the original, then switch to the alt half: the paste still lands at the copied
    // (4, 4, 2, 2), and the canvas stays on the alt half.
    pad.keyPressed (command ('c'));
    pad.buttonDeleteClicked();
    pad.switchAltMainLayout (true);
    EXPECT_TRUE (pad.keyPressed (command ('v')));
    EXPECT_EQ (rig.shownRectangles(), Rects ({{4, 4, 2, 2}}));
    EXPECT_TRUE (pad.isAltLayoutShown());
}

//==================================================================================================================

TEST_F (PadLayoutBudget, A49thGridElementIsRefusedWithABoxAndTheOtherHalfStillTakes48)
{
    // The rig helper fills the shown half up to the 48-element limit without opening any dialog.
    testsupport::fillShownHalf (rig, false);
    ASSERT_EQ (pad.getShownHalf().getNumChildren(), 48);
    ASSERT_EQ (dialogs.getCalls().size(), 0u);

    // Rows 16 to 23 are free.
    EXPECT_FALSE (pad.createElementAtLocation ({20, 20}, ElementType::Key));
    EXPECT_EQ (pad.getShownHalf().getNumChildren(), 48);
    ASSERT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 1);
    EXPECT_EQ (dialogs.lastCall().title, "Maximum number of elements reached");
    EXPECT_EQ (dialogs.lastCall().message, "");

    // A paste asks once, not once per free place.
    pad.keyPressed (command ('c'));
    EXPECT_FALSE (pad.keyPressed (command ('v')));
    EXPECT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 2);

    // Keyboards have their own budget.
    EXPECT_TRUE (rig.add (ElementType::IsoKeyboard, {0, 16, 8, 8}));

    // The budget counts per half: the alt half takes 48 more without another box.
    pad.switchAltMainLayout (true);
    testsupport::fillShownHalf (rig, false);
    EXPECT_EQ (pad.getShownHalf().getNumChildren(), 48);
    EXPECT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 2);
}

TEST_F (PadLayoutBudget, AFifthKeyboardIsRefusedWithABox)
{
    // Four 8 x 8 keyboards side by side at x 0, 8, 16 and 24 fill the keyboard budget, so a fifth
    // keyboard of another kind is refused.
    for (int k = 0; k < 4; ++k)
        ASSERT_TRUE (rig.add (ElementType::IsoKeyboard, {k * 8, 0, 8, 8}));
    EXPECT_FALSE (rig.add (ElementType::DrumpadKeyboard, {0, 10, 8, 8}));
    ASSERT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 1);
    EXPECT_EQ (dialogs.lastCall().title, "Maximum number of keyboards reached");
    EXPECT_EQ (dialogs.lastCall().message, "");
    EXPECT_EQ (pad.getShownHalf().getNumChildren(), 4);

    // Grid elements still fit.
    EXPECT_TRUE (rig.add (ElementType::Key, {0, 10, 3, 3}));
}

//==================================================================================================================

TEST_F (PadLayoutUndo, EditsWithin500MsUndoTogetherAndLaterOnesSeparately)
{
    // Both adds fall into one undo step because the grouping timer never gets to fire;
    // rig.closeUndoStep ends the step.
    add (ElementType::Key, {0, 0, 3, 3});
    add (ElementType::Key, {5, 0, 3, 3}); // no timer tick in between: same step
    rig.closeUndoStep();
    add (ElementType::Key, {10, 0, 3, 3});
    rig.closeUndoStep();

    // The first undo removes only the third key; the second removes both grouped keys and their
    // components.
    EXPECT_TRUE (pad.keyPressed (command ('z')));
    EXPECT_EQ (rig.shownRectangles(), Rects ({{0, 0, 3, 3}, {5, 0, 3, 3}}));
    EXPECT_TRUE (pad.keyPressed (command ('z')));
    EXPECT_TRUE (rig.shownRectangles().empty());
    EXPECT_TRUE (pad.getElements().isEmpty());

    // Command+shift+Z redoes, bringing back both grouped keys in one step.
    EXPECT_TRUE (pad.keyPressed (command ('z', juce::ModifierKeys::shiftModifier)));
    EXPECT_EQ (rig.shownRectangles(), Rects ({{0, 0, 3, 3}, {5, 0, 3, 3}}));
    EXPECT_EQ (pad.getElements().size(), 2);

    // Nothing left to redo or undo: still consumed, nothing happens.
    pad.buttonRedoClicked();
    EXPECT_TRUE (pad.keyPressed (command ('z', juce::ModifierKeys::shiftModifier)));
    EXPECT_EQ (rig.shownRectangles().size(), 3u);
}

TEST_F (PadLayoutUndo, EveryTreeChangeMarksTheLayoutUnsavedAndRestartsTheGroupingTimer)
{
    // Clearing the flag and closing the step put the pad in a clean state before the edit.
    pad.getLayoutManager().layoutNeedSave = false;
    rig.closeUndoStep();
    EXPECT_FALSE (pad.isDirty());

    // A single add sets the save flag and starts the grouping timer at 500 ms.
    add (ElementType::Key, {0, 0, 3, 3});
    EXPECT_TRUE (pad.getLayoutManager().layoutNeedSave);
    EXPECT_TRUE (pad.isDirty());
    EXPECT_TRUE (pad.isTimerRunning (PadLayout::kEditGroupingTimerId));
    EXPECT_EQ (pad.getTimerInterval (PadLayout::kEditGroupingTimerId), 500);

    // The real timer closes the step: run the message loop until it has (the guard only stops a timer that never
    // fires from hanging the test).
    for (int i = 0; i < 300 && pad.isDirty(); ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
    EXPECT_FALSE (pad.isDirty());
    // Because the timer closed the first step, this add undoes on its own and leaves the first
    // key.
    add (ElementType::Key, {5, 0, 3, 3});
    rig.closeUndoStep();
    pad.buttonUndoClicked();
    EXPECT_EQ (rig.shownRectangles(), Rects ({{0, 0, 3, 3}}));
}

TEST_F (PadLayoutUndo, UndoIntoTheHiddenHalfSwitchesTheCanvasThere)
{
    // The key is added and deleted on the alt half in two separate steps, then the canvas goes
    // back to the main half.
    pad.switchAltMainLayout (true);
    add (ElementType::Key, {2, 2, 3, 3});
    rig.closeUndoStep();
    pad.buttonDeleteClicked();
    rig.closeUndoStep();
    pad.switchAltMainLayout (false);
    ASSERT_FALSE (pad.isAltLayoutShown());
    EXPECT_FALSE (pad.getAltButton().getToggleState());

    // Undoing the alt-half delete switches the canvas and the alt toggle to the alt half and
    // rebuilds it with one component.
    pad.buttonUndoClicked();
    EXPECT_TRUE (pad.isAltLayoutShown());
    EXPECT_TRUE (pad.getAltButton().getToggleState());
    ASSERT_EQ (pad.getElements().size(), 1) << "the element is shown once";
    EXPECT_EQ (pad.getElements()[0]->getRectangleUnits(), R (2, 2, 3, 3));

    // A redo of the delete from the main half switches back to alt, and a property change there does too.
    pad.switchAltMainLayout (false);
    // The redo changes the alt half as well, so the canvas switches there and the element is gone
    // again.
    pad.buttonRedoClicked();
    EXPECT_TRUE (pad.isAltLayoutShown());
    EXPECT_TRUE (pad.getElements().isEmpty());

    pad.buttonUndoClicked();
    pad.switchAltMainLayout (false);
    // A direct position change on the alt half's tree, with no undo manager, also switches the
    // canvas, so the switch follows tree changes and not only undo calls.
    LayoutUtils::getGeometryInterfaceFromElementTree (
        pad.getLayoutManager().currentLayout.getAltLayoutTree().getChild (0))
        .setPosition ({3, 2, 3, 3}, nullptr);
    EXPECT_TRUE (pad.isAltLayoutShown());
}

TEST_F (PadLayoutUndo, TheAltToggleSwitchesHalvesAndEachHalfKeepsItsElements)
{
    add (ElementType::Key, {0, 0, 3, 3});
    // juce::Button::triggerClick delivers the click asynchronously, so the message loop runs
    // before checking that the still-empty alt half is shown.
    pad.getAltButton().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_TRUE (pad.isAltLayoutShown());
    EXPECT_TRUE (pad.getElements().isEmpty());
    add (ElementType::ButtonNote, {10, 10, 2, 2});

    // buttonAltClicked switches back at once, and the main half is rebuilt with its key, which
    // ends up selected.
    pad.buttonAltClicked();
    EXPECT_FALSE (pad.isAltLayoutShown());
    ASSERT_EQ (pad.getElements().size(), 1);
    EXPECT_EQ (pad.getElements()[0]->getRectangleUnits(), R (0, 0, 3, 3));
    EXPECT_TRUE (pad.getElements()[0]->isSelected()) << "after a rebuild the last element is selected";
}

//==================================================================================================================

TEST_F (PadLayoutMends, ASequencerTakesTheWholeHalfWhateverItsNodeSays)
{
    // On an empty half it fits; its node keeps its own small Geometry.
    ASSERT_TRUE (rig.add (ElementType::Sequencer, {0, 0, 42, 24}));
    EXPECT_EQ (rig.shownRectangles(), Rects ({{0, 0, 6, 21}}));

    // Nothing else lands on that half, far from (0, 0, 6, 21) or not.
    EXPECT_FALSE (pad.checkPositionSize (nullptr, {30, 10, 3, 3}));
    EXPECT_FALSE (rig.add (ElementType::Key, {30, 10, 3, 3}));
    auto key = ElementDefaults::createElementTree (ElementType::Key, {30, 10, 3, 3});
    EXPECT_FALSE (pad.tryPasteElement (key));
    EXPECT_FALSE (pad.tryPasteElement (pad.getShownHalf().getChild (0)));
    EXPECT_EQ (pad.getShownHalf().getNumChildren(), 1);

    // And a sequencer does not land on a half that holds anything.
    pad.switchAltMainLayout (true);
    ASSERT_TRUE (rig.add (ElementType::Key, {30, 10, 3, 3}));
    EXPECT_FALSE (rig.add (ElementType::Sequencer, {0, 0, 42, 24}));
    EXPECT_EQ (pad.getShownHalf().getNumChildren(), 1);
}

TEST_F (PadLayoutMends, AnAltDragCopyOfTheSessionGridFollowsItsOwnRule)
{
    // A session grid on the right half of the pad, columns 21 to 41.
    ASSERT_TRUE (rig.add (ElementType::AbletonLaunchPad, {21, 0, 21, 24}));
    HeldModifiers alt (juce::ModifierKeys::altModifier);

    // Free, but not one of its three rectangles: the original could not move there, and no copy lands there.
    EXPECT_FALSE (rig.componentAt ({21, 0, 21, 24})->trySetRectangleUnits ({0, 0, 21, 24}));
    pad.dragEnd ({0, 0, 21, 24});
    EXPECT_EQ (rig.shownRectangles(), Rects ({{21, 0, 21, 24}}));

    // Its legal rectangles all overlap it (the halves share column 21): no copy either.
    pad.dragEnd ({1, 0, 21, 24});
    EXPECT_EQ (pad.getShownHalf().getNumChildren(), 1);
}

TEST_F (PadLayoutMends, ACopiedSessionGridPastedIntoTheOtherHalfKeepsItsRectangleAndPosition)
{
    ASSERT_TRUE (rig.add (ElementType::AbletonLaunchPad, {21, 0, 21, 24}));
    // Copied on the main half and pasted onto the empty alt half, the grid keeps its rectangle and
    // position 2 instead of stepping right.
    pad.keyPressed (command ('c'));
    pad.switchAltMainLayout (true);
    ASSERT_TRUE (pad.keyPressed (command ('v')));
    const auto copy = pad.getShownHalf().getChild (0);
    EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (copy).getPosition(), R (21, 0, 21, 24));
    EXPECT_EQ (copy.getChildWithName ("GridElementAttribute").getChild (0)["position"], juce::var (2));
}

TEST_F (PadLayoutMends, APasteOfAnElementWithoutWidthOrHeightIsRefused)
{
    // Each pass sets one Geometry dimension of a fresh key tree to 0, and a paste of either tree
    // is refused.
    for (auto property : {"width", "height"})
    {
        auto key = ElementDefaults::createElementTree (ElementType::Key, {0, 0, 3, 3});
        key.getChildWithName ("Geometry").setProperty (property, 0, nullptr);
        EXPECT_FALSE (pad.tryPasteElement (key)) << property;
    }
    EXPECT_EQ (pad.getShownHalf().getNumChildren(), 0);
}

TEST_F (PadLayoutMends, SessionGridMovesTakeOnlyTheLegalRectanglesAndSetThePositionInOneStep)
{
    // The starting rectangle (1, 0, 21, 24) goes with position 1, as the second undo shows.
    auto* grid = add (ElementType::AbletonLaunchPad, {1, 0, 21, 24});
    ASSERT_NE (grid, nullptr);
    rig.closeUndoStep();
    auto attributes = pad.getShownHalf().getChild (0).getChildWithName ("GridElementAttribute").getChild (0);

    // Moving to (21, 0, 21, 24) sets position 2 together with the geometry; (15, 0) is not legal
    // and is refused with the outline; the 41-wide rectangle sets position 0.
    EXPECT_TRUE (grid->trySetRectangleUnits ({21, 0, 21, 24}));
    EXPECT_EQ (attributes["position"], juce::var (2));
    rig.closeUndoStep();
    EXPECT_FALSE (grid->trySetRectangleUnits ({15, 0, 21, 24}));
    EXPECT_TRUE (pad.getOutline().isVisible());
    EXPECT_TRUE (grid->trySetRectangleUnits ({1, 0, 41, 24}));
    EXPECT_EQ (attributes["position"], juce::var (0));
    rig.closeUndoStep();

    // Each undo restores geometry and position together: first back to (21, 0) with 2, then to (1,
    // 0) with 1.
    pad.buttonUndoClicked();
    EXPECT_EQ (attributes["position"], juce::var (2));
    EXPECT_EQ (rig.shownRectangles()[0], R (21, 0, 21, 24));
    pad.buttonUndoClicked();
    EXPECT_EQ (attributes["position"], juce::var (1));
    EXPECT_EQ (rig.shownRectangles()[0], R (1, 0, 21, 24));
}

TEST_F (PadLayoutUndo, TheLayoutNameReachesItsCallbackAtOnceAndOnEveryChange)
{
    std::vector<std::string> names;
    // Setting the callback reports the current name at once.
    pad.setUpdateLayoutNameCb ([&names] (const std::string& name) { names.push_back (name); });
    EXPECT_EQ (names, std::vector<std::string> ({"New Layout"}));

    // A name change made on the root tree through the pad's undo manager reaches the callback.
    pad.getLayoutManager().getRootTree().setProperty ("name", "Song", &pad.getUndoManager());
    EXPECT_EQ (names.back(), "Song");
    // Switching halves rebuilds the canvas, which reports the name again, for three calls in all.
    pad.switchAltMainLayout (true);
    EXPECT_EQ (names.size(), 3u) << "a rebuild tells the name again";
}
