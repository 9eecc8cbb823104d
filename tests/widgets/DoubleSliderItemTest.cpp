/*
 * Tests for the two-thumb slider row bound to a pressure node's minimum and maximum. Binding shows
 * the stored pair and the value labels without writing or reporting anything. Moving a thumb
 * writes both values, as the slider shows them, in one undo step. Each value is clamped by its own
 * descriptor, and undo and redo move the thumbs back and forth. Descriptors can also be given
 * after construction, and many checks drain the message loop first so that anything posted to it
 * has run before values are read.
 */
#include "widgets/DoubleSliderItem.h"
#include "model/PressureTuneInterface.h"
#include "support/LayoutTreeFactory.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
PropertyHolderBase* const minDescriptor = &PressureTuneInterface::propMinValue;
PropertyHolderBase* const maxDescriptor = &PressureTuneInterface::propMaxValue;

// Sets the minimum, then the maximum, with no undo manager, so building a node leaves no undo
// history.
juce::ValueTree pressureNode (int minValue, int maxValue)
{
    auto node = testsupport::makeValidNode (PressureTuneInterface::treeIdentifer);
    node.setProperty (minDescriptor->getProperty(), minValue, nullptr);
    node.setProperty (maxDescriptor->getProperty(), maxValue, nullptr);
    return node;
}

// Reads both values back through the descriptors as 64-bit integers.
std::pair<juce::int64, juce::int64> stored (const juce::ValueTree& node)
{
    return {minDescriptor->getValueIntFromTree (node), maxDescriptor->getValueIntFromTree (node)};
}

std::pair<double, double> shown (DoubleSliderItem& row)
{
    return {row.getSlider().getMinValue(), row.getSlider().getMaxValue()};
}

using Pair = std::pair<juce::int64, juce::int64>;
using Shown = std::pair<double, double>;
} // namespace

TEST (DoubleSliderItem, BindingShowsBothStoredValuesAndWritesNothing)
{
    auto node = pressureNode (10, 100);
    juce::UndoManager undo;
    DoubleSliderItem row ("Range", minDescriptor, maxDescriptor, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    // Before any binding, a fresh row's slider shows 0 for both thumbs.
    ASSERT_EQ (shown (row), Shown (0.0, 0.0));

    std::vector<juce::Identifier> keys;
    row.onPropertyChanging = [&] (juce::ValueTree&, const juce::Identifier& key) { keys.push_back (key); };

    row.setPropertyCallback (node, &undo);
    EXPECT_EQ (shown (row), Shown (10.0, 100.0));
    testsupport::drainMessageLoop();

    EXPECT_TRUE (keys.empty()) << "showing the values is no edit";
    EXPECT_EQ (stored (node), Pair (10, 100));
    EXPECT_FALSE (undo.canUndo());
    EXPECT_EQ (row.getMinValueLabel().getText(), "10");
    EXPECT_EQ (row.getMaxValueLabel().getText(), "100");
    EXPECT_EQ (row.getMinValueLabel().getY(), 10) << "the minimum's number sits below the track";
    EXPECT_EQ (row.getMaxValueLabel().getY(), -5) << "the maximum's number sits above it";
}

TEST (DoubleSliderItem, AnUnorderedStoredPairStaysUntilTheUserMovesAThumb)
{
    struct Case
    {
        Pair storedPair;
        Shown shownBefore;
        Shown shownAfter;
    };
    // Whatever the slider showed before: a fresh row, one that showed a wide pair, one that showed a high pair.
    const Case cases[] = {{{30, 20}, {0.0, 0.0}, {30.0, 30.0}},
                          {{30, 20}, {0.0, 127.0}, {30.0, 30.0}},
                          {{127, 0}, {90.0, 100.0}, {127.0, 127.0}},
                          {{100, 20}, {5.0, 10.0}, {100.0, 100.0}}};

    // Both thumbs land on the stored minimum, since the slider cannot show a minimum above its
    // maximum: {30, 20} shows as {30, 30} and {127, 0} as {127, 127}. The labels still show the
    // stored numbers.
    for (const auto& c : cases)
    {
        auto shownFirst = pressureNode ((int) c.shownBefore.first, (int) c.shownBefore.second);
        auto node = pressureNode ((int) c.storedPair.first, (int) c.storedPair.second);
        juce::UndoManager undo;
        DoubleSliderItem row ("Range", minDescriptor, maxDescriptor, ItemComponent::Default);
        row.setBounds (0, 0, 300, 30);
        int changes = 0;
        row.onPropertyChanging = [&] (juce::ValueTree&, const juce::Identifier&) { ++changes; };

        // Binding another node first sets the slider state that the second binding starts from.
        row.setPropertyCallback (shownFirst, &undo);
        ASSERT_EQ (shown (row), c.shownBefore);
        row.setPropertyCallback (node, &undo);
        EXPECT_EQ (shown (row), c.shownAfter) << "as near as the slider can";
        EXPECT_EQ (row.getMinValueLabel().getText(), juce::String (c.storedPair.first));
        EXPECT_EQ (row.getMaxValueLabel().getText(), juce::String (c.storedPair.second));
        testsupport::drainMessageLoop();
        EXPECT_EQ (stored (node), c.storedPair);
        // The first node keeps its values too: rebinding writes to neither node.
        EXPECT_EQ (stored (shownFirst), Pair (c.shownBefore.first, c.shownBefore.second));
        EXPECT_EQ (changes, 0);
        EXPECT_FALSE (undo.canUndo());

        // The user moves the minimum's thumb: both values are written as the slider then shows them, in one step.
        undo.beginNewTransaction();
        // Moving the minimum 10 below what is shown writes it together with the maximum as shown:
        // stored {30, 20} becomes {20, 30}, with two reports in one undo step.
        row.getSlider().setMinValue (c.shownAfter.first - 10.0, juce::sendNotificationSync);
        EXPECT_EQ (stored (node), Pair ((juce::int64) c.shownAfter.first - 10, (juce::int64) c.shownAfter.second));
        EXPECT_EQ (changes, 2);
        ASSERT_TRUE (undo.undo());
        EXPECT_FALSE (undo.canUndo());
        EXPECT_EQ (stored (node), c.storedPair);
        // After the undo the node holds the unordered pair again, and the slider shows it as
        // before, {30, 30}.
        EXPECT_EQ (shown (row), c.shownAfter);
    }
}

TEST (DoubleSliderItem, TheMaximumIsClampedByItsOwnDescriptor)
{
    // A descriptor for the same key whose writes are clamped: the slider still runs to 127, but
    // its 120 is stored as 100.
    PropertyHolder<unsigned char> narrowMax ("maxValue", 0, 100, "maxValue");
    auto node = pressureNode (10, 50);
    juce::UndoManager undo;
    DoubleSliderItem row ("Range", minDescriptor, &narrowMax, ItemComponent::Default);
    row.setPropertyCallback (node, &undo);
    testsupport::drainMessageLoop();
    EXPECT_EQ (row.getSlider().getMaximum(), 127.0);

    row.getSlider().setMaxValue (120.0, juce::sendNotificationSync);
    EXPECT_EQ (stored (node), Pair (10, 100));
    testsupport::drainMessageLoop();
    // The slider then follows the clamped stored value, not the 120 it was set to.
    EXPECT_EQ (shown (row), Shown (10.0, 100.0));
}

TEST (DoubleSliderItem, EditsRoundTripWithUndo)
{
    auto node = pressureNode (10, 100);
    juce::UndoManager undo;
    DoubleSliderItem row ("Range", minDescriptor, maxDescriptor, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    row.setPropertyCallback (node, &undo);
    testsupport::drainMessageLoop();

    undo.beginNewTransaction();
    // Values are cut, not rounded: 25.8 stores 25, and below 60.2 stores 60.
    row.getSlider().setMinValue (25.8, juce::sendNotificationSync);
    EXPECT_EQ (stored (node), Pair (25, 100));
    // Each thumb move gets its own transaction, so two undos are needed to return to {10, 100}.
    undo.beginNewTransaction();
    row.getSlider().setMaxValue (60.2, juce::sendNotificationSync);
    EXPECT_EQ (stored (node), Pair (25, 60));

    ASSERT_TRUE (undo.undo());
    testsupport::drainMessageLoop();
    // After the first undo the slider shows the stored 25, not the 25.8 it was once set to.
    EXPECT_EQ (shown (row), Shown (25.0, 100.0));
    ASSERT_TRUE (undo.undo());
    testsupport::drainMessageLoop();
    EXPECT_EQ (shown (row), Shown (10.0, 100.0));
    EXPECT_EQ (stored (node), Pair (10, 100));
    EXPECT_TRUE (undo.canRedo());

    ASSERT_TRUE (undo.redo());
    ASSERT_TRUE (undo.redo());
    testsupport::drainMessageLoop();
    EXPECT_EQ (shown (row), Shown (25.0, 60.0));
}

TEST (DoubleSliderItem, RedoOfAStepThatRaisedBothKeepsTheStoredPairAndTheRedoHistory)
{
    // Redo of the first step goes from {10, 20} to {30, 40}. The new minimum 30 lies above the
    // maximum 20 still stored at that moment, so setting it alone against the old maximum would
    // cut it.
    auto node = pressureNode (10, 20);
    juce::UndoManager undo;
    DoubleSliderItem row ("Range", minDescriptor, maxDescriptor, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    row.setPropertyCallback (node, &undo);
    testsupport::drainMessageLoop();

    // Two steps that each move both values past the other one's old place.
    undo.beginNewTransaction();
    row.getSlider().setMinAndMaxValues (30.0, 40.0, juce::sendNotificationSync);
    ASSERT_EQ (stored (node), Pair (30, 40));
    testsupport::drainMessageLoop();
    undo.beginNewTransaction();
    row.getSlider().setMinAndMaxValues (50.0, 60.0, juce::sendNotificationSync);
    ASSERT_EQ (stored (node), Pair (50, 60));
    testsupport::drainMessageLoop();
    // Closes the second step, so the undos below see two separate steps.
    undo.beginNewTransaction();

    ASSERT_TRUE (undo.undo());
    testsupport::drainMessageLoop();
    ASSERT_TRUE (undo.undo());
    testsupport::drainMessageLoop();
    EXPECT_EQ (stored (node), Pair (10, 20));
    EXPECT_EQ (shown (row), Shown (10.0, 20.0));

    ASSERT_TRUE (undo.redo());
    testsupport::drainMessageLoop();
    EXPECT_EQ (stored (node), Pair (30, 40)) << "the minimum must not be cut to the old maximum";
    EXPECT_EQ (shown (row), Shown (30.0, 40.0));
    EXPECT_TRUE (undo.canRedo()) << "the second step must still be there";

    ASSERT_TRUE (undo.redo());
    testsupport::drainMessageLoop();
    EXPECT_EQ (stored (node), Pair (50, 60));
    EXPECT_EQ (shown (row), Shown (50.0, 60.0));

    // And back down again past both old places.
    ASSERT_TRUE (undo.undo());
    ASSERT_TRUE (undo.undo());
    testsupport::drainMessageLoop();
    EXPECT_EQ (stored (node), Pair (10, 20));
    EXPECT_EQ (shown (row), Shown (10.0, 20.0));
    EXPECT_TRUE (undo.canRedo());
}

TEST (DoubleSliderItem, DescriptorsGivenLaterConfigureTheRow)
{
    auto node = pressureNode (5, 7);
    juce::UndoManager undo;
    // An empty name and no descriptors; setPropertyAndName supplies them afterwards.
    DoubleSliderItem row ({}, nullptr, nullptr, ItemComponent::Default);
    row.setPropertyAndName ("Range", minDescriptor, maxDescriptor, ItemComponent::Default);
    EXPECT_EQ (row.getMaxPropertyHolder(), maxDescriptor);
    // The slider's range up to 127 is in place as soon as the descriptors are given.
    EXPECT_EQ (row.getSlider().getMaximum(), 127.0);

    // Bound through the base class, as a panel holding rows of several kinds would do.
    ItemComponent& base = row;
    base.setPropertyCallback (node, &undo);
    EXPECT_EQ (shown (row), Shown (5.0, 7.0));

    // The row follows changes made straight on the node. The maximum is raised first, so the
    // minimum of 80 never passes it.
    node.setProperty (maxDescriptor->getProperty(), 90, nullptr);
    EXPECT_EQ (shown (row), Shown (5.0, 90.0));
    node.setProperty (minDescriptor->getProperty(), 80, nullptr);
    EXPECT_EQ (shown (row), Shown (80.0, 90.0));
}
