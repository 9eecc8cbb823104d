/*
 * Tests the group of CC74 tune rows. It checks the row labels and the gesture list, which rows
 * show for each gesture and visibility flag, and how a stored gesture with no list entry is shown
 * and kept. The group is bound with updateAllElementStates and then filtered with
 * updateHideShowItems, in that order. Neither call writes to the node; only a pick does.
 */
#include "midipanels/CC74TuneItemStruct.h"
#include "MidiPanelTestSupport.h"
#include "model/CC74TuneInterface.h"
#include "support/LayoutTreeFactory.h"

using namespace midipaneltest;

namespace
{
// Builds a valid CC74 tune node with the given gesture, written without an undo manager so the
// test's own undo history starts empty.
juce::ValueTree cc74Node (int gesture)
{
    auto node = testsupport::makeValidNode (CC74TuneInterface::treeIdentifer);
    node.setProperty (CC74TuneInterface::propGesture.property, gesture, nullptr);
    return node;
}
} // namespace

TEST (CC74TuneItemStruct, RowsAndTheGestureListWithNoneFirst)
{
    CC74TuneItemStruct group;
    const std::vector<juce::String> labels{"Gesture", "Initial value", "Min/Max"};
    EXPECT_EQ (allLabels (group), labels);

    std::vector<std::pair<std::string, int>> entries;
    for (const auto& item : group.gesture.getItems())
        entries.emplace_back (item.itemText, item.itemValue);
    // "None" is stored as 7 and comes first, ahead of the entries stored as 0 to 4.
    const std::vector<std::pair<std::string, int>> expected{
        {"None", 7}, {"Pressure", 0}, {"X Absolute", 1}, {"Y Absolute", 2}, {"X Relative", 3}, {"Y Relative", 4}};
    EXPECT_EQ (entries, expected);
}

TEST (CC74TuneItemStruct, WhichRowsShowForEachGestureAndFlag)
{
    struct Case
    {
        int gesture;
        bool shown;
        std::vector<juce::String> rows;
    };
    const std::vector<juce::String> none;
    const std::vector<juce::String> gestureOnly{"Gesture"};
    const std::vector<juce::String> withRange{"Gesture", "Min/Max"};
    const std::vector<juce::String> all{"Gesture", "Initial value", "Min/Max"};
    // With the flag off, no row shows. Gesture 7 shows only "Gesture", 3 and 4 show every row, and
    // any other value adds "Min/Max".
    const Case cases[] = {
        {0, false, none},
        {3, false, none},
        {7, false, none},
        {7, true, gestureOnly},
        {0, true, withRange},
        {1, true, withRange},
        {2, true, withRange},
        {3, true, all},
        {4, true, all},
        {5, true, withRange},
        {6, true, withRange}, // no entry of the list, but not "None"
    };

    CC74TuneItemStruct group;
    juce::UndoManager undo;
    for (const auto& c : cases)
    {
        auto node = cc74Node (c.gesture);
        // Binds first and applies the hide rules second, on the same group each round, so a stale
        // row from the previous case would show up in the check.
        group.updateAllElementStates (node, &undo);
        group.updateHideShowItems (node, c.shown);
        EXPECT_EQ (shownLabels (group), c.rows) << c.gesture << " " << c.shown;
    }
    EXPECT_FALSE (undo.canUndo()) << "binding and hiding write nothing";
}

TEST (CC74TuneItemStruct, AGestureWithoutAnEntryShowsNoEntryAndKeepsItsValue)
{
    CC74TuneItemStruct group;
    juce::UndoManager undo;
    auto first = cc74Node (2);
    group.updateAllElementStates (first, &undo);
    EXPECT_EQ (group.gesture.getComboBox().getText(), "Y Absolute");

    // The first element's gesture must not stay on show for one that no entry stands for.
    auto odd = cc74Node (5);
    group.updateAllElementStates (odd, &undo);
    // Selected id 0 means the combo box shows no item, rather than keeping "Y Absolute" from the
    // previous node.
    EXPECT_EQ (group.gesture.getComboBox().getSelectedId(), 0);
    EXPECT_EQ (static_cast<int> (odd[CC74TuneInterface::propGesture.property]), 5) << "nothing written";

    // Picking "None" writes its stored value 7 over the unlisted 5.
    pick (group.gesture, 7);
    EXPECT_EQ (static_cast<int> (odd[CC74TuneInterface::propGesture.property]), 7);
}
