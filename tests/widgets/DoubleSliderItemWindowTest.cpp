// A minimum above its maximum, shown in a real window: looking keeps it, a mouse drag on a thumb writes the pair.
#include "model/PressureTuneInterface.h"
#include "support/LayoutTreeFactory.h"
#include "support/MessageLoop.h"
#include "support/MouseEvents.h"
#include "support/Snapshot.h"
#include "widgets/DoubleSliderItem.h"

#include <gtest/gtest.h>

TEST (DoubleSliderItemWindow, AnInvertedPairStaysUntilTheMouseDragsAThumb)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    auto& minimum = PressureTuneInterface::propMinValue;
    auto& maximum = PressureTuneInterface::propMaxValue;
    auto node = testsupport::makeValidNode (PressureTuneInterface::treeIdentifer);
    node.setProperty (minimum.property, 100, nullptr);
    node.setProperty (maximum.property, 20, nullptr);

    juce::UndoManager undo;
    DoubleSliderItem row ("Min/Max", &minimum, &maximum, ItemComponent::Default);
    row.setSize (300, 30);
    int reports = 0;
    row.onPropertyChanging = [&] (juce::ValueTree&, const juce::Identifier&) { ++reports; };
    row.setPropertyCallback (node, &undo);

    testsupport::MouseWindow window (row, "Min/Max");
    testsupport::pumpMessageLoop (50);
    EXPECT_EQ (minimum.getValueIntFromTree (node), 100);
    EXPECT_EQ (maximum.getValueIntFromTree (node), 20);
    EXPECT_EQ (reports, 0);
    EXPECT_FALSE (undo.canUndo());

    // Both thumbs sit at 100; the mouse takes the maximum's and drags it to the right.
    auto& slider = row.getSlider();
    const auto y = slider.getBounds().getCentreY();
    const auto x = slider.getX() + juce::roundToInt (slider.getPositionOfValue (100.0));
    undo.beginNewTransaction();
    window.move ({x, y});
    window.press ({x, y});
    for (int step = 1; step <= 5; ++step)
        window.drag ({x + step * 6, y});
    window.release ({x + 30, y});
    testsupport::pumpMessageLoop (50);

    EXPECT_EQ (minimum.getValueIntFromTree (node), 100);
    const auto dragged = maximum.getValueIntFromTree (node);
    EXPECT_GT (dragged, 100);
    EXPECT_EQ (dragged, (juce::int64) slider.getMaxValue());
    EXPECT_GT (reports, 0);

    ASSERT_TRUE (undo.undo());
    EXPECT_FALSE (undo.canUndo()) << "the drag was one step";
    EXPECT_EQ (minimum.getValueIntFromTree (node), 100);
    EXPECT_EQ (maximum.getValueIntFromTree (node), 20);
}
