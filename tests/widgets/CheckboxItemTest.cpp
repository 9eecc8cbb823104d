/*
 * Tests for the checkbox row bound to a pressure node's disabled property. The toggle shows the
 * stored value, flipped when inverted. A click writes the opposite value through the undo manager
 * and then calls onPropertyChanging. Binding alone writes and reports nothing, and an invalid node
 * or a missing descriptor turns clicks into no-ops.
 */
#include "widgets/CheckboxItem.h"
#include "model/PressureTuneInterface.h"
#include "support/LayoutTreeFactory.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
const juce::Identifier& disabledKey()
{
    return PressureTuneInterface::propDisabled.property;
}

// Stores whatever var it is given, so tests can put values other than 0 and 1 in the node.
juce::ValueTree pressureNode (const juce::var& disabled)
{
    auto node = testsupport::makeValidNode (PressureTuneInterface::treeIdentifer);
    node.setProperty (disabledKey(), disabled, nullptr);
    return node;
}

/** Clicks the toggle the way a mouse click does (a posted click message), and waits for it. */
void click (CheckboxItem& row)
{
    row.getToggleButton().triggerClick();
    testsupport::drainMessageLoop();
}
} // namespace

TEST (CheckboxItem, ShowsAndWritesTheValueXorInverted)
{
    struct Case
    {
        bool inverted;
        int stored;
        bool shownOn;
        int writtenByClick;
    };
    // Shown is (stored == 1) xor inverted, and the click writes the value that gives the flipped
    // toggle: inverted with stored 0 shows on, and the click writes 1.
    const Case cases[] = {
        {false, 1, true, 0},
        {false, 0, false, 1},
        {true, 1, false, 0},
        {true, 0, true, 1},
    };

    for (const auto& c : cases)
    {
        auto node = pressureNode (c.stored);
        juce::UndoManager undo;
        CheckboxItem row ("Enabled", &PressureTuneInterface::propDisabled, ItemComponent::Default);
        row.inverted = c.inverted;
        int changes = 0;
        juce::int64 seenByCallback = -1;
        row.onPropertyChanging = [&] (juce::ValueTree& changed, const juce::Identifier& key)
        {
            EXPECT_EQ (changed, node);
            EXPECT_EQ (key, disabledKey());
            // Read inside the callback, so it proves the tree already holds the new value when the
            // report comes.
            seenByCallback = PressureTuneInterface::propDisabled.getValueIntFromTree (changed);
            ++changes;
        };

        row.setPropertyCallback (node, &undo);
        EXPECT_EQ (row.getToggleButton().getToggleState(), c.shownOn) << c.inverted << c.stored;
        // Counting from here leaves out whatever binding did, so the check below sees exactly one
        // report per click.
        const auto changesFromBinding = changes;

        // A fresh transaction makes the click its own undo step, so the single undo below reverts
        // only the click.
        undo.beginNewTransaction();
        click (row);
        EXPECT_EQ (PressureTuneInterface::propDisabled.getValueIntFromTree (node), c.writtenByClick);
        EXPECT_EQ (changes, changesFromBinding + 1);
        EXPECT_EQ (seenByCallback, c.writtenByClick) << "the callback runs after the write";
        EXPECT_EQ (row.getToggleButton().getToggleState(), !c.shownOn);

        // Undo brings back the stored value and the toggle follows.
        ASSERT_TRUE (undo.undo());
        EXPECT_EQ (PressureTuneInterface::propDisabled.getValueIntFromTree (node), c.stored);
        EXPECT_EQ (row.getToggleButton().getToggleState(), c.shownOn);
        ASSERT_TRUE (undo.redo());
        EXPECT_EQ (row.getToggleButton().getToggleState(), !c.shownOn);
        EXPECT_EQ (PressureTuneInterface::propDisabled.getValueIntFromTree (node), c.writtenByClick);
    }
}

TEST (CheckboxItem, BindingOnlyShowsTheValue)
{
    juce::UndoManager undo;
    CheckboxItem row ("Disabled", &PressureTuneInterface::propDisabled, ItemComponent::Default);
    int changes = 0;
    row.onPropertyChanging = [&] (juce::ValueTree&, const juce::Identifier&) { ++changes; };

    auto off = pressureNode (0);
    row.setPropertyCallback (off, &undo);
    // Binding a second node replaces the first, and its stored 1 turns the toggle on.
    auto on = pressureNode (1);
    row.setPropertyCallback (on, &undo);
    EXPECT_TRUE (row.getToggleButton().getToggleState());
    testsupport::drainMessageLoop();
    EXPECT_EQ (changes, 0) << "a flip that shows a value is no click";
    EXPECT_FALSE (undo.canUndo());

    // A change made elsewhere, and its undo, flip the toggle without a report either.
    off.setProperty (disabledKey(), 1, &undo);
    row.setPropertyCallback (off, &undo);
    ASSERT_TRUE (undo.undo());
    EXPECT_FALSE (row.getToggleButton().getToggleState());
    EXPECT_EQ (changes, 0);
    EXPECT_TRUE (undo.canRedo());
}

TEST (CheckboxItem, AStoredValueOtherThanOneIsKeptUntilAClick)
{
    juce::UndoManager undo;
    CheckboxItem row ("Disabled", &PressureTuneInterface::propDisabled, ItemComponent::Default);
    auto node = pressureNode (5);
    row.setPropertyCallback (node, &undo);
    // 5 is not 1, yet the toggle shows on, and binding leaves the 5 in the node.
    EXPECT_TRUE (row.getToggleButton().getToggleState());
    testsupport::drainMessageLoop();
    EXPECT_EQ (node[disabledKey()], juce::var (5));
    EXPECT_FALSE (undo.canUndo());

    click (row);
    // The click writes 0, held as a 64-bit integer var.
    EXPECT_EQ (node[disabledKey()], juce::var (juce::int64{0}));
}

TEST (CheckboxItem, AnInvalidNodeShowsOnExactlyWhenInvertedAndTakesNoEdits)
{
    for (const auto inverted : {false, true})
    {
        juce::UndoManager undo;
        CheckboxItem row ("Enabled", &PressureTuneInterface::propDisabled, ItemComponent::Default);
        row.inverted = inverted;
        // An invalid tree shows the toggle as a stored 0 would, which is on only when inverted.
        row.setPropertyCallback ({}, &undo);
        EXPECT_EQ (row.getToggleButton().getToggleState(), inverted);
        click (row);
        EXPECT_FALSE (undo.canUndo());
    }
}

TEST (CheckboxItem, WithoutADescriptorAClickWritesNothing)
{
    auto node = pressureNode (0);
    juce::UndoManager undo;
    // Without a descriptor, the row has no property to write or report.
    CheckboxItem row ("Enabled", nullptr, ItemComponent::Default);
    bool called = false;
    row.onPropertyChanging = [&] (juce::ValueTree&, const juce::Identifier&) { called = true; };
    row.setPropertyCallback (node, &undo);
    click (row);
    EXPECT_FALSE (called);
    EXPECT_FALSE (undo.canUndo());
}
