/*
 * Tests the KeyboardElement family against a KeyboardCanvas. ElementFactory::getLargestRectAtPoint
 * sizes drops of each keyboard kind, and the factory builds the matching subclass. Tree edits mark
 * a rebuild pending, and two timer ids drive it: each tick within the open window rebuilds the
 * keys, and the window timer rebuilds once more and ends the pending state. Geometry writes
 * rebuild at once, makeLargestGoodRectangle keeps the shared corner, and palette drops select the
 * new element. The helpers read style properties from the keyboard's tree and a key's edge colour
 * from the key's own tree, so a test can tell whether a rebuild has happened.
 */
#include "editor/KeyboardElement.h"
#include "editor/ChromaKeyboardElement.h"
#include "editor/DrumpadKeyboardElement.h"
#include "editor/IsoKeyboardElement.h"

#include "editor/ElementFactory.h"
#include "editor/KeyboardCanvas.h"
#include "editor/KeyboardKeys.h"
#include "model/StyleAttributesInterface.h"
#include "model/StyleEdgeColorInterface.h"
#include "model/StyleInterface.h"
#include "support/FakeNativeDialogs.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
using Rect = juce::Rectangle<int>;

/** The properties of the style of scale degree 0, which key 0 of a new key grid or piano shows. */
juce::ValueTree rootStyleProperties (BaseElement& keyboard)
{
    // Scale degree 0's style node is the one whose properties the rebuild tests edit.
    const auto style = KeyboardInterface::getTreeScaleNoteStyles (keyboard.getElementTree(), 0);
    // Walks from the style to its attributes and then to the properties node where the edge colour
    // lives.
    return StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (style));
}

/** The colour byte triple (0x00RRGGBB) of key i's edge, as its private tree holds it. */
juce::int64 keyEdgeColour (BaseElement& keyboard, int i)
{
    auto* key = keysOf (keyboard)[(size_t) i];
    // Reads the key's own Style child rather than the keyboard's, so the value only changes when a
    // rebuild writes it.
    const auto style = key->getElementTree().getChildWithName (StyleInterface::getTreeIdentifier());
    const auto properties =
        StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (style));
    return StyleEdgeColorInterface::propEdgeColor.getValueIntFromTree (properties);
}
} // namespace

TEST (KeyboardDropSize, EachKindAtTheCornersAndInTheMiddleOfAnEmptyPad)
{
    struct Case
    {
        ElementType type;
        juce::Point<int> corner;
        std::optional<Rect> expected;
    };
    // An empty expectation means the kind does not fit at that point. In the cases, an IsoKeyboard
    // at (20, 12) is centred as 20 - 6 = 14 and 12 - 6 = 6. Near a side or corner its width, or
    // both sides, drop to 4 inside the pad. A piano needs at least 6 x 10 and fits at none of the
    // corners or the top edge. A Sequencer always takes the whole 42 x 24 pad.
    const Case cases[] = {
        {ElementType::IsoKeyboard, {20, 12}, Rect (14, 6, 12, 12)},
        {ElementType::IsoKeyboard, {21, 12}, Rect (15, 6, 12, 12)},
        {ElementType::IsoKeyboard, {0, 12}, Rect (0, 6, 4, 12)},
        {ElementType::IsoKeyboard, {0, 0}, Rect (0, 0, 4, 4)},
        {ElementType::IsoKeyboard, {42, 0}, Rect (38, 0, 4, 4)},
        {ElementType::IsoKeyboard, {0, 24}, Rect (0, 20, 4, 4)},
        {ElementType::IsoKeyboard, {42, 24}, Rect (38, 20, 4, 4)},
        {ElementType::DrumpadKeyboard, {20, 12}, Rect (14, 6, 12, 12)},
        {ElementType::DrumpadKeyboard, {0, 12}, Rect (0, 6, 4, 12)},
        {ElementType::DrumpadKeyboard, {42, 24}, Rect (38, 20, 4, 4)},
        {ElementType::ChromaKeyboard, {20, 12}, Rect (14, 7, 12, 10)},
        {ElementType::ChromaKeyboard, {21, 12}, Rect (15, 7, 12, 10)},
        {ElementType::ChromaKeyboard, {0, 12}, Rect (0, 7, 6, 10)},
        {ElementType::ChromaKeyboard, {42, 12}, Rect (36, 7, 6, 10)},
        {ElementType::ChromaKeyboard, {20, 24}, std::nullopt},
        {ElementType::ChromaKeyboard, {0, 0}, std::nullopt},
        {ElementType::ChromaKeyboard, {42, 0}, std::nullopt},
        {ElementType::ChromaKeyboard, {0, 24}, std::nullopt},
        {ElementType::ChromaKeyboard, {42, 24}, std::nullopt},
        {ElementType::Sequencer, {20, 12}, Rect (0, 0, 42, 24)},
        {ElementType::Sequencer, {0, 0}, Rect (0, 0, 42, 24)},
        {ElementType::Sequencer, {42, 24}, Rect (0, 0, 42, 24)},
    };

    KeyboardCanvas canvas;
    for (const auto& c : cases)
    {
        // A sentinel the factory must not overwrite when it reports no fit; the second check
        // compares against it.
        Rect result (-1, -1, -1, -1);
        const auto found = ElementFactory::getLargestRectAtPoint (c.type, &canvas.pad, c.corner, result);
        EXPECT_EQ (found, c.expected.has_value()) << "kind " << (int) c.type << " at " << c.corner.toString();
        EXPECT_EQ (result, c.expected.value_or (Rect (-1, -1, -1, -1)))
            << "kind " << (int) c.type << " at " << c.corner.toString();
    }
}

TEST (KeyboardDropSize, OtherElementsLimitTheSizeAndASequencerNeedsAnEmptyHalf)
{
    KeyboardCanvas canvas;
    // The button's left side at x = 24 is what caps the grid's width in the checks that follow.
    ASSERT_NE (canvas.addElement (ElementType::ButtonNote, {24, 12, 3, 3}), nullptr);

    Rect result;
    ASSERT_TRUE (ElementFactory::getLargestRectAtPoint (ElementType::IsoKeyboard, &canvas.pad, {20, 12}, result));
    EXPECT_EQ (result, Rect (16, 6, 8, 12)) << "the 12 wide grid would overlap the button; 8 touches it";

    ASSERT_TRUE (ElementFactory::getLargestRectAtPoint (ElementType::ChromaKeyboard, &canvas.pad, {20, 12}, result));
    // The piano's 6 x 10 rectangle is centred on x = 20 as 17 to 23, clear of the button.
    EXPECT_EQ (result, Rect (17, 7, 6, 10));

    // Resetting to empty shows that the refused sequencer drop leaves the result untouched.
    result = {};
    // The button already sits on the pad, so the sequencer finds no empty half and is refused.
    EXPECT_FALSE (ElementFactory::getLargestRectAtPoint (ElementType::Sequencer, &canvas.pad, {2, 2}, result));
    EXPECT_EQ (result, Rect());
}

TEST (KeyboardElement, TheFactoryBuildsTheClassOfEachKeyboardType)
{
    KeyboardCanvas canvas;
    auto* piano = canvas.addElement (ElementType::ChromaKeyboard, {0, 0, 12, 10});
    auto* grid = canvas.addElement (ElementType::IsoKeyboard, {12, 0, 12, 12});
    auto* drums = canvas.addElement (ElementType::DrumpadKeyboard, {24, 0, 12, 12});
    ASSERT_NE (piano, nullptr);
    ASSERT_NE (grid, nullptr);
    ASSERT_NE (drums, nullptr);

    EXPECT_NE (dynamic_cast<ChromaKeyboardElement*> (piano), nullptr);
    EXPECT_NE (dynamic_cast<IsoKeyboardElement*> (grid), nullptr);
    // The IsoKeyboardElement is not also a DrumpadKeyboardElement, so each kind has its own class.
    EXPECT_EQ (dynamic_cast<DrumpadKeyboardElement*> (grid), nullptr);
    EXPECT_NE (dynamic_cast<DrumpadKeyboardElement*> (drums), nullptr);

    EXPECT_EQ (keysOf (*piano).size(), 7u) << "4 white keys from C (C, D, E, F) bring C#, D#";
    EXPECT_EQ (keysOf (*grid).size(), 9u);
    EXPECT_EQ (keysOf (*drums).size(), 9u);
    // The piano keeps the rectangle it was added with.
    EXPECT_EQ (piano->getRectangleUnits(), Rect (0, 0, 12, 10));
}

TEST (KeyboardElement, AStyleEditRebuildsOnTheNextTicksUntil200MsAfterTheLastChange)
{
    KeyboardCanvas canvas;
    auto* grid = dynamic_cast<KeyboardElement*> (canvas.addElement (ElementType::IsoKeyboard, {0, 0, 12, 12}));
    ASSERT_NE (grid, nullptr);
    grid->stopTimer (KeyboardElement::kRebuildTickTimerId); // the test drives the ticks itself

    ASSERT_FALSE (grid->isRebuildPending());
    auto properties = rootStyleProperties (*grid);

    // This edit goes through the tree's listeners, so it only marks the rebuild pending and does
    // not rebuild.
    StyleEdgeColorInterface::propEdgeColor.setValueIntToTree (properties, 0x123456, &canvas.undo(), false);
    EXPECT_TRUE (grid->isRebuildPending());
    EXPECT_NE (keyEdgeColour (*grid, 0), 0x123456) << "nothing is rebuilt before the tick";

    // Calling the tick id by hand stands in for the stopped timer.
    grid->timerCallback (KeyboardElement::kRebuildTickTimerId);
    EXPECT_EQ (keyEdgeColour (*grid, 0), 0x123456);

    // Every tick within the window rebuilds: a change that comes without a notice of its own (the style tree
    // swapped out silently) still shows at the next tick.
    StyleEdgeColorInterface::propEdgeColor.setValueIntToTree (properties, 0x654321, &canvas.undo(), false);
    grid->timerCallback (KeyboardElement::kRebuildTickTimerId);
    EXPECT_EQ (keyEdgeColour (*grid, 0), 0x654321);
    // The copy refers to the same tree node, so edits through it reach the keyboard's style.
    auto quietly = properties;
    // Excluding the grid as a listener sends it no notice; only the fact that the window is still
    // open makes the next tick rebuild.
    quietly.setPropertyExcludingListener (
        grid, StyleEdgeColorInterface::propEdgeColor.getProperty(), 0x0000FF, nullptr);
    grid->timerCallback (KeyboardElement::kRebuildTickTimerId);
    EXPECT_EQ (keyEdgeColour (*grid, 0), 0x0000FF);

    // The window closes: later ticks leave the keys alone.
    grid->timerCallback (KeyboardElement::kRebuildWindowTimerId);
    EXPECT_FALSE (grid->isRebuildPending());
    quietly.setPropertyExcludingListener (
        grid, StyleEdgeColorInterface::propEdgeColor.getProperty(), 0x00FF00, nullptr);
    // A tick after the window has closed does not rebuild, so the silent edit stays hidden.
    grid->timerCallback (KeyboardElement::kRebuildTickTimerId);
    EXPECT_EQ (keyEdgeColour (*grid, 0), 0x0000FF);
}

TEST (KeyboardElement, AnEditIsShownEvenWhenTheWindowClosesBeforeAnyTick)
{
    KeyboardCanvas canvas;
    auto* grid = dynamic_cast<KeyboardElement*> (canvas.addElement (ElementType::IsoKeyboard, {0, 0, 12, 12}));
    ASSERT_NE (grid, nullptr);
    grid->stopTimer (KeyboardElement::kRebuildTickTimerId);

    // The message thread was busy for longer than the window: its timer comes first.
    auto properties = rootStyleProperties (*grid);
    StyleEdgeColorInterface::propEdgeColor.setValueIntToTree (properties, 0x123456, &canvas.undo(), false);
    // The window callback rebuilds on its own, so an edit shows even when it arrived before any
    // tick.
    grid->timerCallback (KeyboardElement::kRebuildWindowTimerId);
    EXPECT_FALSE (grid->isRebuildPending());
    EXPECT_EQ (keyEdgeColour (*grid, 0), 0x123456);
}

TEST (KeyboardElement, TheMessageLoopDeliversTheRebuildAndThenStops)
{
    KeyboardCanvas canvas;
    auto* piano = dynamic_cast<KeyboardElement*> (canvas.addElement (ElementType::ChromaKeyboard, {0, 0, 21, 10}));
    ASSERT_NE (piano, nullptr);

    auto properties = rootStyleProperties (*piano);
    StyleEdgeColorInterface::propEdgeColor.setValueIntToTree (properties, 0xABCDEF, &canvas.undo(), false);
    ASSERT_TRUE (piano->isRebuildPending());

    // Pumped until it shows (or 2 s pass): a loaded machine may deliver the ticks late, never not at all.
    for (int i = 0; i < 100 && keyEdgeColour (*piano, 0) != 0xABCDEF; ++i)
        testsupport::pumpMessageLoop (20);
    EXPECT_EQ (keyEdgeColour (*piano, 0), 0xABCDEF);

    // Waits for the window timer to end the pending state before the silent edit below.
    for (int i = 0; i < 100 && piano->isRebuildPending(); ++i)
        testsupport::pumpMessageLoop (20);
    ASSERT_FALSE (piano->isRebuildPending());
    auto quietly = properties;
    quietly.setPropertyExcludingListener (
        piano, StyleEdgeColorInterface::propEdgeColor.getProperty(), 0x00FF00, nullptr);
    // 150 ms of real ticks without a notice or an open window leave the keys as they were.
    testsupport::pumpMessageLoop (150);
    EXPECT_EQ (keyEdgeColour (*piano, 0), 0xABCDEF) << "no rebuild once the window has closed";
}

TEST (KeyboardElement, RebuildTriggers)
{
    KeyboardCanvas canvas;
    auto* grid = dynamic_cast<KeyboardElement*> (canvas.addElement (ElementType::IsoKeyboard, {0, 0, 12, 12}));
    ASSERT_NE (grid, nullptr);
    grid->stopTimer (KeyboardElement::kRebuildTickTimerId);

    auto tree = grid->getElementTree();
    // Nodes are found by type name; the assertion below stops the test if any lookup came back
    // invalid.
    auto scale = tree.getChildWithName (KeyboardAttributesInterface::getTreeIdentifier()).getChildWithName ("Scale");
    auto note = tree.getChildWithName ("KeyAttributes").getChildWithName ("Note");
    auto velocity = tree.getChildWithName ("KeyAttributes").getChildWithName ("VelocityTune");
    auto offScale = KeyboardInterface::getTreeOffScaleNoteStyle (tree);
    auto offScaleProperties =
        StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (offScale));
    ASSERT_TRUE (scale.isValid() && note.isValid() && velocity.isValid() && offScaleProperties.isValid());

    struct Case
    {
        juce::ValueTree node;
        const char* property;
        int value;
        bool rebuilds;
    };
    // Key size, shown chroma notes, scale start, note root, and off-scale style properties or type
    // all mark a rebuild. The velocity intensity and the mpeEnabled flag do not.
    const Case cases[] = {
        {keyboardAttributesOf (*grid), "keyWidth", 3, true},
        {keyboardAttributesOf (*grid), "keyHeight", 3, true},
        {keyboardAttributesOf (*grid), "chromaNotesShown", 1, true},
        {scale, "startNote", 2, true},
        {note, "root", 5, true},
        {offScaleProperties, "backgroundColor", 0x010203, true},
        {offScaleProperties.getParent(), "type", 0, true},
        {velocity, "intensity", 3, false},
        {keyboardAttributesOf (*grid), "mpeEnabled", 1, false},
    };
    for (const auto& c : cases)
    {
        // Closing the window before each case means the pending flag reflects only that case's
        // edit.
        grid->timerCallback (KeyboardElement::kRebuildWindowTimerId);
        ASSERT_FALSE (grid->isRebuildPending());
        auto node = c.node;
        node.setProperty (c.property, c.value, nullptr);
        EXPECT_EQ (grid->isRebuildPending(), c.rebuilds) << c.property;
    }

    // A note style replaced by another one.
    grid->timerCallback (KeyboardElement::kRebuildWindowTimerId);
    auto chroma = tree.getChildWithName ("ChromaNoteStyles");
    auto replacement = ElementDefaults::createDefaultStyleTree (Style::Type::SolidColor);
    chroma.removeChild (3, nullptr);
    // Removing and inserting at index 3 replaces a chroma note style, and that alone marks a
    // rebuild.
    chroma.addChild (replacement, 3, nullptr);
    EXPECT_TRUE (grid->isRebuildPending());

    // Every style type's properties count, rectangular gradients included.
    chroma.removeChild (4, nullptr);
    chroma.addChild (ElementDefaults::createDefaultStyleTree (Style::Type::RectangularGradient), 4, nullptr);
    // Closes the window after the replacement, so the next check sees only the property edit on
    // the new style.
    grid->timerCallback (KeyboardElement::kRebuildWindowTimerId);
    auto rectangular =
        StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (chroma.getChild (4)));
    ASSERT_TRUE (rectangular.hasType ("RectangularGradientProperties"));
    // An edit inside a style added after construction still marks a rebuild.
    rectangular.setProperty ("centerColor", 0x102030, nullptr);
    EXPECT_TRUE (grid->isRebuildPending());
}

TEST (KeyboardElement, GeometryWritesRebuildTheKeysAtOnce)
{
    KeyboardCanvas canvas;
    auto* grid = canvas.addKeyboard (ElementType::IsoKeyboard, {0, 0, 8, 8}, 4, 4);
    ASSERT_NE (grid, nullptr);
    // An 8 x 8 grid of 4 x 4 keys gives 2 x 2 keys. The order runs along the bottom row first,
    // then up.
    EXPECT_EQ (shownKeyRectangles (*grid), (std::vector<Rect>{{0, 0, 4, 4}, {4, 0, 4, 4}, {0, 4, 4, 4}, {4, 4, 4, 4}}));

    LayoutUtils::getGeometryInterfaceFromElementTree (grid->getElementTree())
        .setPosition ({10, 2, 8, 4}, &canvas.undo());
    EXPECT_EQ (grid->getRectangleUnits(), Rect (10, 2, 8, 4));
    // The new 8 x 4 rectangle holds only one row, and the keys follow without any timer tick.
    EXPECT_EQ (shownKeyRectangles (*grid), (std::vector<Rect>{{10, 2, 4, 4}, {14, 2, 4, 4}}));
    // At 20 pixels per unit, key 1 sits 4 units = 80 pixels from the keyboard's left and measures
    // 80 x 80.
    EXPECT_EQ (keysOf (*grid)[1]->getBounds(), juce::Rectangle<int> (80, 0, 80, 80)) << "relative to the keyboard";
}

TEST (KeyboardElement, MakeLargestGoodRectangleKeepsTheSharedCorner)
{
    const Rect current (10, 4, 12, 12);
    struct Case
    {
        Rect requested;
        int p, q;
        Rect expected;
    };
    // A request of current's size returns itself. Otherwise a p x q rectangle is anchored at the
    // corner the request shares with current. In the third case the request's right 22 and top 16
    // match current, so the result is (22 - 12, 16 - 12) = (10, 4). With no shared corner, the
    // result is empty.
    const Case cases[] = {
        {{10, 4, 12, 12}, 8, 8, {10, 4, 12, 12}},   // the same size: the request itself
        {{10, 4, 16, 14}, 16, 12, {10, 4, 16, 12}}, // right and top edges moved: bottom-left kept
        {{7, 2, 15, 14}, 12, 12, {10, 4, 12, 12}},  // left and bottom moved: top-right kept
        {{7, 4, 15, 10}, 12, 8, {10, 4, 12, 8}},    // left and top moved: bottom-right kept
        {{10, 1, 13, 15}, 12, 12, {10, 4, 12, 12}}, // right and bottom moved: top-left kept
        {{8, 2, 10, 10}, 4, 4, {}},                 // no corner shared
    };
    for (const auto& c : cases)
        EXPECT_EQ (KeyboardElement::makeLargestGoodRectangle (current, c.requested, c.p, c.q), c.expected)
            << c.requested.toString();
}

TEST (KeyboardElement, APaletteDropBuildsEachKeyboardKindAtItsDropSize)
{
    struct Case
    {
        ElementType type;
        juce::Point<int> corner;
        Rect node;
        size_t keys;
    };
    const Case cases[] = {
        {ElementType::IsoKeyboard, {20, 12}, {14, 6, 12, 12}, 9},
        {ElementType::DrumpadKeyboard, {20, 12}, {14, 6, 12, 12}, 9},
        {ElementType::ChromaKeyboard, {20, 12}, {14, 7, 12, 10}, 7}, // C to F with C#, D# and F#
        {ElementType::Sequencer, {20, 12}, {0, 0, 6, 21}, 7},
    };
    for (const auto& c : cases)
    {
        // Each drop gets its own dialogs and canvas, so earlier elements do not limit later drops.
        testsupport::FakeNativeDialogs dialogs;
        KeyboardCanvas canvas;
        ASSERT_TRUE (canvas.pad.createElementAtLocation (c.corner, c.type)) << (int) c.type;
        auto* element = canvas.pad.getElements().getLast();
        // A palette drop selects the element it created.
        EXPECT_EQ (canvas.pad.getSelection().getFirst(), element);
        // Geometry is read from the element's node. For the sequencer, the node holds 6 x 21 with
        // 7 keys rather than its 42 x 24 drop rectangle.
        EXPECT_EQ (geometryOf (*element), c.node) << (int) c.type;
        EXPECT_EQ (keysOf (*element).size(), c.keys) << (int) c.type;
    }

    // The piano's keys take the height it was dropped with.
    KeyboardCanvas canvas;
    ASSERT_TRUE (canvas.pad.createElementAtLocation ({20, 12}, ElementType::ChromaKeyboard));
    // The dropped piano's key height is set to the drop rectangle's height of 10.
    EXPECT_EQ (KeyboardAttributesInterface::propKeyHeight.getValueIntFromTree (
                   keyboardAttributesOf (*canvas.pad.getElements().getLast())),
               10);
}
