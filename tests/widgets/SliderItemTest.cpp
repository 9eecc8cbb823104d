/*
 * Tests SliderItem and NonNumericSliderItem bound to a node through setPropertyCallback. The
 * slider takes its range from the PropertyHolder and shows the stored value without writing or
 * reporting it. A user change writes the integer part into the node through the undo manager and
 * calls onPropertyChanging. Changes made elsewhere, including undo and redo, are shown without a
 * report or a new undo step, and the value label follows the thumb, above or below it.
 */
#include "widgets/SliderItem.h"
#include "model/PressureTuneInterface.h"
#include "support/LayoutTreeFactory.h"
#include "support/MessageLoop.h"
#include "widgets/NonNumericSliderItem.h"

#include <gtest/gtest.h>

namespace
{
// Gives every test the same key that the slider binds to, for both reading and writing the node.
const juce::Identifier& minKey()
{
    return PressureTuneInterface::propMinValue.property;
}

juce::ValueTree pressureNode (int minValue)
{
    auto node = testsupport::makeValidNode (PressureTuneInterface::treeIdentifer);
    node.setProperty (minKey(), minValue, nullptr);
    return node;
}
} // namespace

TEST (SliderItem, ShowsTheStoredValueAtOnceAndNeverReportsIt)
{
    auto node = pressureNode (64);
    juce::UndoManager undo;
    SliderItem row ("Min", &PressureTuneInterface::propMinValue, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    // The slider's range comes from the PropertyHolder, which is 0 to 127 for propMinValue.
    EXPECT_EQ (row.getSlider().getMinimum(), 0.0);
    EXPECT_EQ (row.getSlider().getMaximum(), 127.0);

    int changes = 0;
    // The callback is set before binding, so any report made during setPropertyCallback would be
    // counted.
    row.onPropertyChanging = [&] (juce::ValueTree&, const juce::Identifier&) { ++changes; };

    row.setPropertyCallback (node, &undo);
    EXPECT_EQ (row.getSlider().getValue(), 64.0);
    EXPECT_EQ (row.getValueLabel().getText(), "64");
    // The label is centred on the thumb: 95 is the slider's x within the row, and the label is 50
    // wide, so it starts 25 pixels left of the thumb, at y -5 above the row.
    const auto thumb = static_cast<int> (row.getSlider().getPositionOfValue (64.0) + 95.0f);
    EXPECT_EQ (row.getValueLabel().getBounds(), juce::Rectangle<int> (thumb - 25, -5, 50, 20));

    // Draining the message loop would catch any deferred write caused by showing the value.
    testsupport::drainMessageLoop();
    EXPECT_EQ (changes, 0) << "showing a value is no edit";
    EXPECT_FALSE (undo.canUndo());
}

TEST (SliderItem, WritesTheIntegerPartOfEveryChangeAndRoundTripsWithUndo)
{
    auto node = pressureNode (64);
    juce::UndoManager undo;
    SliderItem row ("Min", &PressureTuneInterface::propMinValue, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    row.setPropertyCallback (node, &undo);
    testsupport::drainMessageLoop();

    int changes = 0;
    row.onPropertyChanging = [&] (juce::ValueTree&, const juce::Identifier&) { ++changes; };

    undo.beginNewTransaction();
    // Each setValue is one user change, and all four land in the single transaction opened above.
    for (const auto value : {64.6, 65.2, 65.9, 70.7}) // a drag
        row.getSlider().setValue (value, juce::sendNotificationSync);

    // The last value, 70.7, is stored as 70.
    EXPECT_EQ (PressureTuneInterface::propMinValue.getValueIntFromTree (node), 70);
    EXPECT_EQ (changes, 4) << "called on every change report, also when the integer stayed";
    EXPECT_EQ (row.getValueLabel().getText(), "70");

    // A single undo restores 64 because the four writes share one transaction.
    ASSERT_TRUE (undo.undo());
    EXPECT_FALSE (undo.canUndo()) << "the drag was grouped into one transaction by the caller";
    EXPECT_EQ (PressureTuneInterface::propMinValue.getValueIntFromTree (node), 64);
    testsupport::drainMessageLoop();
    // The slider is checked only after draining, so the undone value may reach it asynchronously.
    EXPECT_EQ (row.getSlider().getValue(), 64.0);
    EXPECT_EQ (row.getValueLabel().getText(), "64");
    EXPECT_TRUE (undo.canRedo()) << "showing the undone value must not write a new step";

    ASSERT_TRUE (undo.redo());
    testsupport::drainMessageLoop();
    EXPECT_EQ (row.getSlider().getValue(), 70.0);
}

TEST (SliderItem, TruncatesTowardsZero)
{
    // The range is signed, from -90 to 90, so negative values can be written; the node starts with
    // no property, and the first write creates it.
    PropertyHolder<signed char> offset ("offset", -90, 90, "offset");
    juce::ValueTree node ("Offset");
    juce::UndoManager undo;
    SliderItem row ("Offset", &offset, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    row.setPropertyCallback (node, &undo);

    // The fraction is dropped towards zero, so 3.7 becomes 3, -0.5 becomes 0, and -3.7 becomes -3,
    // where flooring would give -4.
    for (const auto& [value, stored] : {std::pair{3.7, 3}, {-0.5, 0}, {-3.7, -3}})
    {
        row.getSlider().setValue (value, juce::sendNotificationSync);
        EXPECT_EQ (offset.getValueIntFromTree (node), stored) << value;
    }

    // The label text truncates the same way, so 12.9 shows as 12.
    row.setValueLabel (12.9f, row.getValueLabel(), false);
    EXPECT_EQ (row.getValueLabel().getText(), "12");
}

TEST (SliderItem, PlacesTheValueLabelAboveOrBelowTheThumb)
{
    SliderItem row ("Min", &PressureTuneInterface::propMinValue, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    // A 300 by 30 row puts the slider at x 95 with width 200, leaving 5 pixels at the top, the
    // bottom and the right.
    ASSERT_EQ (row.getSlider().getBounds(), juce::Rectangle<int> (95, 5, 200, 20));

    const auto p = row.getSlider().getPositionOfValue (100.0);
    const auto x = static_cast<int> (p + 95.0f) - 25;
    // With false the label sits at y -5, above the slider; with true it moves to y 10, below it,
    // at the same x.
    row.setValueLabel (100.0f, row.getValueLabel(), false);
    EXPECT_EQ (row.getValueLabel().getBounds(), juce::Rectangle<int> (x, -5, 50, 20));
    row.setValueLabel (100.0f, row.getValueLabel(), true);
    EXPECT_EQ (row.getValueLabel().getBounds(), juce::Rectangle<int> (x, 10, 50, 20));
    bool self = true, children = true;
    // The label takes no mouse clicks, so a press on it still starts a drag on the slider
    // underneath.
    row.getValueLabel().getInterceptsMouseClicks (self, children);
    EXPECT_FALSE (self || children) << "drags must reach the slider";
}

TEST (SliderItem, AStoredValueOutsideTheRangeIsShownAtTheEndAndKeptUntilTheUserMovesTheSlider)
{
    // The narrow range of 10 to 20 meets a stored 64, so the slider clamps to its end at 20 while
    // the label shows 64.
    PropertyHolder<unsigned char> narrow ("minValue", 10, 20, "minValue");
    auto node = pressureNode (64);
    juce::UndoManager undo;
    SliderItem row ("Min", &narrow, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    row.setPropertyCallback (node, &undo);
    EXPECT_EQ (row.getSlider().getValue(), 20.0);
    EXPECT_EQ (row.getValueLabel().getText(), "64") << "the number tells the stored value";
    testsupport::drainMessageLoop();
    // Showing the clamped position neither writes 20 back nor adds an undo step.
    EXPECT_EQ (node[minKey()], juce::var (64));
    EXPECT_FALSE (undo.canUndo());

    // Only a user move writes, and it stores the new in-range value with an undo step.
    row.getSlider().setValue (15.0, juce::sendNotificationSync);
    EXPECT_EQ (narrow.getValueIntFromTree (node), 15);
    EXPECT_TRUE (undo.canUndo());
}

TEST (NonNumericSliderItem, PutsItsEndTextsAboveTheSliderAndWritesWithoutANumber)
{
    auto node = pressureNode (10);
    juce::UndoManager undo;
    NonNumericSliderItem row ("Intensity", "Low", "High", &PressureTuneInterface::propMinValue, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    // Both end labels take the slider's box moved up to y -5; the max label is right-justified, so
    // its text sits over the slider's right end.
    EXPECT_EQ (row.getMinLabel().getBounds(), juce::Rectangle<int> (95, -5, 200, 20));
    EXPECT_EQ (row.getMaxLabel().getBounds(), juce::Rectangle<int> (95, -5, 200, 20));
    EXPECT_EQ (row.getMinLabel().getText(), "Low");
    EXPECT_EQ (row.getMaxLabel().getJustificationType(), juce::Justification::right);

    row.SetMinAndMaxLabels ("Min", "Max");
    EXPECT_EQ (row.getMinLabel().getText(), "Min");
    EXPECT_EQ (row.getMaxLabel().getText(), "Max");

    row.setPropertyCallback (node, &undo);
    testsupport::drainMessageLoop();
    EXPECT_EQ (row.getSlider().getValue(), 10.0);

    int changes = 0;
    row.onPropertyChanging = [&] (juce::ValueTree&, const juce::Identifier&) { ++changes; };
    // 33.3 is written as 33 with exactly one report.
    row.getSlider().setValue (33.3, juce::sendNotificationSync);
    EXPECT_EQ (PressureTuneInterface::propMinValue.getValueIntFromTree (node), 33);
    EXPECT_EQ (changes, 1);
    // Undo puts back 10, and the slider follows once the message loop is drained.
    ASSERT_TRUE (undo.undo());
    testsupport::drainMessageLoop();
    EXPECT_EQ (row.getSlider().getValue(), 10.0);
}

TEST (SliderItem, ChangesMadeElsewhereAreShownWithoutAReport)
{
    auto node = pressureNode (64);
    juce::UndoManager undo;
    SliderItem row ("Min", &PressureTuneInterface::propMinValue, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    row.setPropertyCallback (node, &undo);
    testsupport::drainMessageLoop();

    int changes = 0;
    row.onPropertyChanging = [&] (juce::ValueTree&, const juce::Identifier&) { ++changes; };

    // No transaction is begun between these writes, so they share one step and a single undo takes
    // all three back to 64. The slider shows 30 without draining the message loop.
    node.setProperty (minKey(), 10, &undo);
    node.setProperty (minKey(), 20, &undo);
    node.setProperty (minKey(), 30, &undo);
    EXPECT_EQ (row.getSlider().getValue(), 30.0);
    EXPECT_EQ (row.getValueLabel().getText(), "30");
    ASSERT_TRUE (undo.undo());
    testsupport::drainMessageLoop();
    EXPECT_EQ (row.getSlider().getValue(), 64.0);
    // Neither the outside writes nor the undo called onPropertyChanging.
    EXPECT_EQ (changes, 0);
    EXPECT_TRUE (undo.canRedo()) << "showing the undone value must not write a new step";
}
