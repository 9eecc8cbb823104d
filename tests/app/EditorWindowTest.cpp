/*
 * Drives the editor through its own window with simulated pointer and key input, and checks what a
 * user would see. Each palette button dragged onto the canvas creates an element of the right node
 * and stored type under the release point, and the undo button removes it. Hovering a control puts
 * that control's help text in the side panel, and moving back to the settings panel empties it.
 * After a palette drop or a paste the canvas holds the keyboard focus, so Delete, Backspace,
 * Ctrl+Z, Ctrl+D and Ctrl+C then Ctrl+V act on the new element.
 */
#include "app/MainComponent.h"
#include "editor/PadLayout.h"
#include "model/GridElementInterface.h"
#include "model/KeyboardInterface.h"
#include "resources/HelperText.h"
#include "support/EditorInWindow.h"
#include "support/PadLayoutRig.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
/** The program's main content at its smallest size. */
struct EditorWindow : testsupport::EditorInWindow
{
    PadLayout& canvas() { return *window->getPadLayout(); }
};

/** The node type and the stored type of an element tree. */
std::pair<juce::Identifier, int> kindOf (const juce::ValueTree& element)
{
    // Keyboards keep their type on the element node itself, while grid elements keep it on their
    // attribute child, so the stored type is read from whichever node holds it.
    if (element.hasType (KeyboardInterface::getTreeIdentifier()))
        return {element.getType(), (int) KeyboardInterface::propType.getValueIntFromTree (element)};
    const auto attribute = GridElementInterface::getGridElementAttributeTree (element);
    return {element.getType(), (int) GridElementAttributeInterface::propType.getValueIntFromTree (attribute)};
}
} // namespace

// Each case is dropped on an empty canvas and undone before the next one, so the counts of one
// element after the drop and none after the undo test one kind at a time.
TEST_F (EditorWindow, EachPaletteButtonDropsItsElementWhereItLandsAndUndoTakesItAway)
{
    const auto grid = GridElementInterface::getTreeIdentifier();
    const auto keyboard = KeyboardInterface::getTreeIdentifier();
    struct Case
    {
        const char* label;
        juce::Identifier node;
        int storedType;
        // Grid units, with y counted up from the bottom of the canvas.
        juce::Point<int> dropUnits; // x from the left, y from the bottom
    };
    const Case cases[] = {
        {"Key", grid, 0, {5, 5}},
        {"Keygrid", keyboard, 1, {20, 12}},
        {"Keyboard", keyboard, 0, {21, 6}},
        {"Drumpad", keyboard, 3, {10, 16}},
        {"Fader 1D", grid, 20, {3, 12}},
        {"Fader 2D", grid, 21, {35, 18}},
        {"LivePad", grid, 100, {30, 12}},
        {"Sequencer", keyboard, 2, {21, 12}},
        {"Button", grid, 10, {40, 2}},
        {"API zone", grid, 200, {12, 20}},
    };

    auto& pad = canvas();
    auto& palette = window->getCreationComponent().getComposePanel();
    auto& undo = window->getCreationComponent().getToolCreationBar().getUndoButton();
    ASSERT_EQ (pad.getElements().size(), 0);

    for (const auto& c : cases)
    {
        auto* button = palette.findButton (c.label);
        ASSERT_NE (button, nullptr) << c.label;
        // Scroll the palette to the button if the window is too low to show it whole.
        palette.getViewport().setViewPosition (0,
                                               juce::jmax (0, button->getBottom() - palette.getViewport().getHeight()));
        // Lets the scroll settle before the drag reads the button's position on screen.
        pump();

        // Converts units to pixels, with y flipped on a canvas 24 units high: Key at {5, 5} is
        // aimed at x = round(5 * unit width), y = round(19 * unit height).
        const auto target = juce::Point<int> ((int) std::round (c.dropUnits.x * pad.getSizeUnitWidth()),
                                              (int) std::round ((24 - c.dropUnits.y) * pad.getSizeUnitHeight()));
        drag (*button, pad, target);

        ASSERT_EQ (pad.getElements().size(), 1) << c.label << ": one element after the drop";
        // The new element is the first child of the half on show.
        auto tree = pad.getShownHalf().getChild (0);
        const auto [node, stored] = kindOf (tree);
        EXPECT_EQ (node, c.node) << c.label;
        EXPECT_EQ (stored, c.storedType) << c.label;
        // The placed rectangle, in grid units, must contain the drop point with its edges
        // included, so any placement that still covers the release point passes.
        const auto r = PadLayout::getOccupiedRectangle (tree);
        EXPECT_TRUE (r.getX() <= c.dropUnits.x && c.dropUnits.x <= r.getRight() && r.getY() <= c.dropUnits.y &&
                     c.dropUnits.y <= r.getBottom())
            << c.label << ": dropped at " << c.dropUnits.toString() << ", placed at " << r.toString();
        // A drop marks the layout as having unsaved changes.
        EXPECT_TRUE (pad.getLayoutManager().layoutNeedSave) << c.label;

        // The toolbar's undo button, not a shortcut, takes the drop back here, and both the
        // component list and the tree must be empty afterwards.
        click (undo);
        EXPECT_EQ (pad.getElements().size(), 0) << c.label << ": undo takes it away";
        EXPECT_EQ (pad.getShownHalf().getNumChildren(), 0) << c.label;
    }

    // Letting go outside the canvas creates nothing; a plain click neither.
    auto& key = *palette.findButton ("Key");
    // Scrolled to the top so that the Key button is on show before it is dragged off to the side
    // help panel.
    palette.getViewport().setViewPosition (0, 0);
    drag (key, window->getCreationComponent().getSideInfoPanel(), {50, 50});
    click (key);
    EXPECT_EQ (pad.getElements().size(), 0);
    // Neither the stray release nor the plain click may raise a native dialog.
    EXPECT_TRUE (dialogs.getCalls().empty());
}

TEST_F (EditorWindow, HoveringAControlShowsItsHelpText)
{
    auto& editor = window->getCreationComponent();
    auto& help = editor.getSideInfoPanel();
    auto& bar = window->getTopModeBar();
    auto& tools = editor.getToolCreationBar();

    struct Case
    {
        juce::Component* control;
        juce::String text;
    };
    const Case cases[] = {
        {editor.getComposePanel().findButton ("Fader 2D"), HelperText::fader2DHelpText},
        {&bar.getFileButton (TopModeBar::saveAsButton), HelperText::saveAsButtonHelpText},
        {&bar.getNameLabel(), HelperText::layoutNameHelpText},
        {&bar.getVersionButton(), HelperText::ruviTouchVersionButtonHelpText},
        {&tools.getRedoButton(), HelperText::redoButtonHelpText},
        {&tools.getPullButton(), HelperText::pullButtonHelpText},
        {&tools.getSlotSelector(), HelperText::layoutIdSelectorHelpText},
        {window->getPadLayout(), HelperText::generallLayoutHelpText},
    };
    // Before each hover the pointer rests on the settings panel, where the help must be empty, so
    // a text left over from the previous control cannot pass as this one's.
    for (const auto& c : cases)
    {
        mouseAt (editor.getSettingsPanel(), {20, 20});
        EXPECT_TRUE (help.getText().isEmpty());
        // Aimed 5 pixels below the control's centre.
        mouseAt (*c.control, c.control->getLocalBounds().getCentre() + juce::Point<int> (0, 5));
        EXPECT_EQ (help.getText(), c.text) << c.control->getName();
    }
    mouseAt (editor.getSettingsPanel(), {20, 20});
    EXPECT_TRUE (help.getText().isEmpty());
}

TEST_F (EditorWindow, AfterAPaletteDropAndAPasteTheNextShortcutActsOnTheNewElement)
{
    using R = juce::Rectangle<int>;
    using Rects = std::vector<R>;
    auto& pad = canvas();
    // The history is cleared between cases, so Ctrl+Z can only take back that case's drop.
    auto& undo = pad.getLayoutManager().undoManager;
    auto& palette = window->getCreationComponent().getComposePanel();
    auto* keyButton = palette.findButton ("Key");
    ASSERT_NE (keyButton, nullptr);
    palette.getViewport().setViewPosition (0, 0);
    pump();

    // Collects the occupied rectangles of the shown half in child order, so one comparison checks
    // both the count and the positions.
    const auto shown = [&pad]
    {
        Rects rectangles;
        for (auto child : pad.getShownHalf())
            rectangles.push_back (PadLayout::getOccupiedRectangle (child));
        return rectangles;
    };
    // 5 units in from the left and 5 units up from the bottom of the 24-unit canvas.
    const juce::Point<int> dropAt ((int) std::round (5 * pad.getSizeUnitWidth()),
                                   (int) std::round ((24 - 5) * pad.getSizeUnitHeight()));

    // The palette button takes the keyboard focus when it is pressed, as any button does; the drop hands it on.
    const auto dropAKey = [&]
    {
        const auto start = keyButton->getLocalBounds().getCentre();
        mouseAt (*keyButton, start);
        // A press, eight held moves toward the drop point, then a move without the button held as
        // the release, so the drag starts and travels as a real one does.
        mouseAt (*keyButton, start, juce::ModifierKeys::leftButtonModifier);
        EXPECT_TRUE (keyButton->hasKeyboardFocus (false)) << "the press focuses the palette button";
        const auto startInPad = pad.getLocalPoint (keyButton, start);
        // At step 8 the whole offset is added, so the last held move lands exactly on dropAt.
        for (int step = 1; step <= 8; ++step)
            mouseAt (pad, startInPad + (dropAt - startInPad) * step / 8, juce::ModifierKeys::leftButtonModifier);
        mouseAt (pad, dropAt);
        pump (20);
        // Waits up to 100 further pumps of 10 for the drag-and-drop to end, so the checks that
        // follow see the finished drop.
        for (int i = 0; i < 100 && window->isDragAndDropActive(); ++i)
            pump (10);
    };

    const int command = juce::ModifierKeys::commandModifier;
    struct Key
    {
        int code, modifiers;
        juce::juce_wchar text;
    };
    struct Case
    {
        const char* shortcut;
        std::vector<Key> keys;
        std::size_t elementsAfter;
    };
    // Delete, Backspace and Ctrl+Z each leave no element, because the only undo step is the drop;
    // Ctrl+D and a copy followed by a paste each leave two.
    const Case cases[] = {
        {"Delete", {{juce::KeyPress::deleteKey, 0, 0}}, 0},
        {"Backspace", {{juce::KeyPress::backspaceKey, 0, 0}}, 0},
        {"Ctrl+Z", {{'z', command, 'z'}}, 0},
        {"Ctrl+D", {{'d', command, 'd'}}, 2},
        {"Ctrl+C, Ctrl+V", {{'c', command, 'c'}, {'v', command, 'v'}}, 2},
    };
    for (const auto& c : cases)
    {
        // Removing with a null undo manager records nothing, and closing the step and clearing the
        // history then leaves nothing from the previous case to undo.
        pad.getShownHalf().removeAllChildren (nullptr);
        testsupport::closeUndoStep (pad);
        undo.clearUndoHistory();

        dropAKey();
        ASSERT_EQ (shown().size(), 1u) << c.shortcut;
        EXPECT_TRUE (pad.hasKeyboardFocus (true)) << c.shortcut << ": the canvas has the focus after the drop";
        // Closing the drop as a step of its own means Ctrl+Z takes back just the drop.
        testsupport::closeUndoStep (pad); // the drop is one step of its own

        // key() reports whether the canvas consumed the key; this is checked for every key of the
        // case.
        for (const auto& k : c.keys)
            EXPECT_TRUE (key (k.code, k.modifiers, k.text)) << c.shortcut << ": the canvas takes the key";
        EXPECT_EQ (shown().size(), c.elementsAfter) << c.shortcut;
    }

    // A paste: Ctrl+V, then Delete takes the pasted key away and leaves the copied one.
    pad.getShownHalf().removeAllChildren (nullptr);
    undo.clearUndoHistory();
    dropAKey();
    const auto dropped = shown();
    ASSERT_EQ (dropped.size(), 1u);
    const auto original = dropped[0];
    // The paste is expected directly to the right of the copied key, with the same size and row.
    const R besideIt (original.getRight(), original.getY(), original.getWidth(), original.getHeight());
    EXPECT_TRUE (key ('c', command, 'c'));
    EXPECT_TRUE (key ('v', command, 'v'));
    EXPECT_EQ (shown(), Rects ({original, besideIt}));
    // Delete removes the pasted key, the newer one, and leaves the original where it was.
    EXPECT_TRUE (key (juce::KeyPress::deleteKey));
    EXPECT_EQ (shown(), Rects ({original}));

    // A paste made while another control has the focus (a click on a palette button) hands it to the canvas too.
    click (*keyButton);
    // The click on the palette button has moved the focus off the canvas.
    ASSERT_FALSE (pad.hasKeyboardFocus (true));
    // A paste called directly with the canvas's own clipboard tree must also hand the focus back
    // to the canvas, so Backspace then reaches it.
    ASSERT_TRUE (pad.tryPasteElement (pad.getClipboardTree()));
    EXPECT_TRUE (pad.hasKeyboardFocus (true));
    EXPECT_TRUE (key (juce::KeyPress::backspaceKey));
    EXPECT_EQ (shown(), Rects ({original}));
    EXPECT_TRUE (dialogs.getCalls().empty());
}
