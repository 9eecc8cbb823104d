/*
 * Tests ListSelectorItem: entries built from a descriptor's range or given as text and value
 * pairs, lookups between ids and values, how a bound node's value is shown, and what a pick writes
 * and reports. Recorder gathers the row's onItemSelected and onPropertyChanging calls into one
 * list. When it is also added as a listener on the node, that list takes the node's change reports
 * too, so the order of all three can be checked. pick selects through the combo box with an
 * asynchronous notification and then drains the message loop, as a menu pick does. Several tests
 * also check that binding, refilling and undo write nothing and call nothing back.
 */
#include "widgets/ListSelectorItem.h"
#include "model/PressureTuneInterface.h"
#include "support/LayoutTreeFactory.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
/** Records the row's callbacks and the node's change reports in the order they happen. */
struct Recorder : juce::ValueTree::Listener
{
    // Every callback and report, in the order it arrived.
    std::vector<juce::String> events;

    void attach (ListSelectorItem& row)
    {
        // Replaces whatever callbacks the row had.
        row.onItemSelected = [this] (const juce::String& text, const int& value)
        { events.push_back ("selected " + text + " " + juce::String (value)); };
        row.onPropertyChanging = [this] (juce::ValueTree& node, const juce::Identifier& key)
        { events.push_back ("changing " + node.getType().toString() + " " + key.toString()); };
    }

    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& key) override
    {
        // Records the key with the node's value at the moment of the report.
        events.push_back ("tree " + key.toString() + "=" + node[key].toString());
    }
};

juce::ValueTree pressureNode (int tracking)
{
    auto node = testsupport::makeValidNode (PressureTuneInterface::treeIdentifer);
    node.setProperty (PressureTuneInterface::propTracking.property, tracking, nullptr);
    return node;
}

/** Picks the entry with the id as the combo box's menu does, and waits for its change report. */
void pick (ListSelectorItem& row, int id)
{
    // Asynchronous, so the row only reacts while the loop below is drained.
    row.getComboBox().setSelectedId (id, juce::sendNotificationAsync);
    testsupport::drainMessageLoop();
}

// The values are not in id order: the first entry, id 1, stands for 15.
const std::vector<std::pair<std::string, int>> noteModes{
    {"None", 15}, {"LastPlayed", 0}, {"Highest", 1}, {"Lowest", 2}};
} // namespace

TEST (ListSelectorItem, FillsOneEntryPerValueOfTheDescriptorsRange)
{
    // The range −2 to 2 gives five entries with ids 1 to 5, so −2 is id 1 and 2 is id 5.
    PropertyHolder<signed char> offset ("offset", -2, 2, "offset");
    ListSelectorItem signedRow ("Offset", &offset, ItemComponent::Default);
    ASSERT_EQ (signedRow.getItems().size(), 5u);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ (signedRow.getItems()[(size_t) i].itemText, std::to_string (i - 2));
        EXPECT_EQ (signedRow.getItems()[(size_t) i].itemValue, i - 2);
        EXPECT_EQ (signedRow.getItems()[(size_t) i].itemId, i + 1);
        EXPECT_EQ (signedRow.getComboBox().getItemText (i), juce::String (i - 2));
    }

    // The range 1 to 16 gives 16 entries: the first has text "1" and the last has id 16.
    PropertyHolder<unsigned char> channel ("midiChannel", 1, 16, "midiChannel");
    ListSelectorItem channelRow ("Channel", &channel, ItemComponent::Default);
    ASSERT_EQ (channelRow.getComboBox().getNumItems(), 16);
    EXPECT_EQ (channelRow.getComboBox().getItemText (0), "1");
    EXPECT_EQ (channelRow.getComboBox().getItemId (15), 16);
    EXPECT_EQ (channelRow.getItems().back().itemValue, 16);
}

TEST (ListSelectorItem, LooksUpIdsAndValuesByTheFirstMatchingEntry)
{
    ListSelectorItem row ("Mode", &PressureTuneInterface::propTracking, ItemComponent::Default);
    // The four pairs replace the 16 entries taken from the descriptor.
    row.addItems (noteModes);
    ASSERT_EQ (row.getComboBox().getNumItems(), 4);
    EXPECT_EQ (row.getComboBox().getItemText (1), "LastPlayed");

    int id = -1, value = -1;
    // Value 0 is LastPlayed, the second entry, so id 2.
    EXPECT_TRUE (row.getIndexFromValue (0, id));
    EXPECT_EQ (id, 2);
    // Given 1, this returns the first entry's value, 15.
    EXPECT_TRUE (row.getValueFromIndex (1, value));
    EXPECT_EQ (value, 15);

    id = 42;
    value = 42;
    // With no match, both lookups return false and leave the out value as it was; 0 matches
    // nothing because ids start at 1.
    EXPECT_FALSE (row.getIndexFromValue (3, id));
    EXPECT_EQ (id, 42);
    EXPECT_FALSE (row.getValueFromIndex (0, value));
    EXPECT_EQ (value, 42);

    // Two entries with value 7: the lookup returns the first one, id 1.
    row.addItems ({{"A", 7}, {"B", 7}});
    EXPECT_TRUE (row.getIndexFromValue (7, id));
    EXPECT_EQ (id, 1);
}

TEST (ListSelectorItem, ShowsTextUpToTheFirstNulByte)
{
    ListSelectorItem row ("Name", &PressureTuneInterface::propTracking, ItemComponent::Default);
    // A 10-byte string with a NUL inside; the shown text ends at the NUL.
    row.addItems ({{std::string ("Major\0junk", 10), 1}});
    EXPECT_EQ (row.getComboBox().getItemText (0), "Major");
}

TEST (ListSelectorItem, FollowsTheTreeWithoutCallingBack)
{
    auto node = pressureNode (2);
    juce::UndoManager undo;
    ListSelectorItem row ("Tracking", &PressureTuneInterface::propTracking, ItemComponent::Default);
    row.addItems ({{"zero", 0}, {"one", 1}, {"two", 2}, {"three", 3}});
    Recorder recorder;
    recorder.attach (row);

    // Binding selects the entry for value 2 without calling back.
    row.setPropertyCallback (node, &undo);
    EXPECT_EQ (row.getComboBox().getText(), "two");

    node.setProperty (PressureTuneInterface::propTracking.property, 3, nullptr);
    EXPECT_EQ (row.getComboBox().getText(), "three");

    // With no entry for 9, the selection is cleared and the tree keeps its 9.
    node.setProperty (PressureTuneInterface::propTracking.property, 9, nullptr); // no entry stands for 9
    EXPECT_EQ (row.getComboBox().getSelectedId(), 0);
    EXPECT_EQ (PressureTuneInterface::propTracking.getValueIntFromTree (node), 9);

    testsupport::drainMessageLoop();
    // Neither binding nor tree changes called back, and nothing was written to the tree.
    EXPECT_TRUE (recorder.events.empty()) << recorder.events.front();
    EXPECT_FALSE (undo.canUndo());
}

TEST (ListSelectorItem, APickWritesOnceThenCallsBackInOrderAndUndoReselectsSilently)
{
    auto node = pressureNode (2);
    juce::UndoManager undo;
    ListSelectorItem row ("Tracking", &PressureTuneInterface::propTracking, ItemComponent::Default);
    row.addItems ({{"zero", 0}, {"one", 1}, {"two", 2}, {"three", 3}});
    row.setPropertyCallback (node, &undo);

    Recorder recorder;
    recorder.attach (row);
    node.addListener (&recorder);

    // One transaction, so the whole pick is a single undo step.
    undo.beginNewTransaction();
    // Id 4 is "three", value 3.
    pick (row, 4);

    // The tree is written first, then onItemSelected runs, then onPropertyChanging.
    const std::vector<juce::String> expected{"tree tracking=3", "selected three 3", "changing PressureTune tracking"};
    EXPECT_EQ (recorder.events, expected);
    EXPECT_EQ (PressureTuneInterface::propTracking.getValueIntFromTree (node), 3);

    recorder.events.clear();
    // Undo writes 2 back and the combo box follows; only the tree report follows, so undo is not
    // treated as a pick.
    ASSERT_TRUE (undo.undo());
    EXPECT_FALSE (undo.canUndo()) << "the pick was a single undo step";
    EXPECT_EQ (PressureTuneInterface::propTracking.getValueIntFromTree (node), 2);
    EXPECT_EQ (row.getComboBox().getText(), "two");
    testsupport::drainMessageLoop();
    const std::vector<juce::String> onlyTheUndo{"tree tracking=2"};
    EXPECT_EQ (recorder.events, onlyTheUndo);

    recorder.events.clear();
    ASSERT_TRUE (undo.redo());
    testsupport::drainMessageLoop();
    EXPECT_EQ (row.getComboBox().getText(), "three");
    const std::vector<juce::String> onlyTheRedo{"tree tracking=3"};
    EXPECT_EQ (recorder.events, onlyTheRedo);

    node.removeListener (&recorder);
}

TEST (ListSelectorItem, WithoutADescriptorAPickOnlyReportsTheSelection)
{
    // With no descriptor there is nothing to write, so only the selection is reported.
    ListSelectorItem row ("Mode", nullptr, ItemComponent::Default);
    row.addItems (noteModes);
    Recorder recorder;
    recorder.attach (row);

    // Id 3 is Highest, value 1.
    pick (row, 3);
    const std::vector<juce::String> expected{"selected Highest 1"};
    EXPECT_EQ (recorder.events, expected);
}

TEST (ListSelectorItem, AnEntryOutsideTheRangeIsWrittenClampedAndTheClampedEntryShown)
{
    auto node = testsupport::makeValidNode (PressureTuneInterface::treeIdentifer);
    node.setProperty (PressureTuneInterface::propFilter.property, 0, nullptr);
    juce::UndoManager undo;
    ListSelectorItem row ("Filter", &PressureTuneInterface::propFilter, ItemComponent::Default);
    // The third entry's value 5 lies outside the filter range.
    row.addItems ({{"off", 0}, {"on", 1}, {"way out", 5}});
    row.setPropertyCallback (node, &undo);

    // Picking it writes 1, a 64-bit integer, and the combo box then shows "on", the entry for 1.
    pick (row, 3);
    EXPECT_EQ (node[PressureTuneInterface::propFilter.property], juce::var (juce::int64{1}));
    EXPECT_EQ (row.getComboBox().getText(), "on");
}

TEST (ListSelectorItem, SetValueSelectsOnlyExistingValues)
{
    ListSelectorItem row ("Mode", nullptr, ItemComponent::Default);
    row.addItems (noteModes);
    Recorder recorder;
    recorder.attach (row);

    // Value 2 is Lowest, id 4.
    EXPECT_TRUE (row.setValue (2, juce::dontSendNotification));
    EXPECT_EQ (row.getComboBox().getSelectedId(), 4);
    // No entry stands for 3: false, and the selection stays at id 4.
    EXPECT_FALSE (row.setValue (3, juce::dontSendNotification));
    EXPECT_EQ (row.getComboBox().getSelectedId(), 4);
    testsupport::drainMessageLoop();
    EXPECT_TRUE (recorder.events.empty());

    // A synchronous notification calls back at once, the same way a pick does.
    EXPECT_TRUE (row.setValue (15, juce::sendNotificationSync)); // reported like a pick
    const std::vector<juce::String> expected{"selected None 15"};
    EXPECT_EQ (recorder.events, expected);
}

TEST (ListSelectorItem, RefillingEntriesNeverWritesOrCallsBackWithoutAPick)
{
    // A panel refills a bound list (a style list after a type change) and binds it again right away.
    auto node = pressureNode (2);
    juce::UndoManager undo;
    ListSelectorItem row ("Style", &PressureTuneInterface::propTracking, ItemComponent::Default);
    row.addItems ({{"zero", 0}, {"one", 1}, {"two", 2}});
    row.setPropertyCallback (node, &undo);
    ASSERT_EQ (row.getComboBox().getText(), "two");

    Recorder recorder;
    recorder.attach (row);
    node.addListener (&recorder);

    // New entries and a second binding: the stored 2 now shows as "Edge", with nothing written and
    // no call back.
    row.addItems ({{"Solid", 0}, {"Gradient", 1}, {"Edge", 2}, {"Fader", 3}});
    row.setPropertyCallback (node, &undo);
    EXPECT_EQ (row.getComboBox().getText(), "Edge");

    // Refilling with a descriptor given again, then binding to another node, must stay silent as well.
    row.setPropertyAndName ("Tracking", &PressureTuneInterface::propTracking, ItemComponent::Default);
    auto other = pressureNode (5);
    row.setPropertyCallback (other, &undo);
    EXPECT_EQ (row.getComboBox().getText(), "5");

    testsupport::drainMessageLoop();
    EXPECT_TRUE (recorder.events.empty()) << recorder.events.front();
    EXPECT_FALSE (undo.canUndo());
    // The first node still holds 2.
    EXPECT_EQ (PressureTuneInterface::propTracking.getValueIntFromTree (node), 2);

    // A real pick after the refill still works.
    pick (row, 2);
    EXPECT_EQ (PressureTuneInterface::propTracking.getValueIntFromTree (other), 1);
    ASSERT_FALSE (recorder.events.empty());
    // onPropertyChanging still comes last.
    EXPECT_EQ (recorder.events.back(), "changing PressureTune tracking");

    node.removeListener (&recorder);
}

TEST (ListSelectorItem, AnInvalidNodeShowsTheEntryOfZeroAndTakesNoEdits)
{
    juce::UndoManager undo;
    ListSelectorItem row ("Tracking", &PressureTuneInterface::propTracking, ItemComponent::Default);
    // With an invalid node the row shows the entry for 0.
    row.setPropertyCallback ({}, &undo);
    EXPECT_EQ (row.getComboBox().getText(), "0");

    // The pick has nowhere to write, so no undo step appears.
    pick (row, 5);
    EXPECT_FALSE (undo.canUndo());
}

TEST (ListSelectorItem, AValueNoEntryStandsForShowsNoEntryAndAnyPickThenWrites)
{
    // Another element's value must not stay on show: picking that entry would change nothing in the tree.
    auto first = pressureNode (1);
    auto second = pressureNode (9); // no entry stands for 9
    juce::UndoManager undo;
    ListSelectorItem row ("Tracking", &PressureTuneInterface::propTracking, ItemComponent::Default);
    row.addItems ({{"zero", 0}, {"one", 1}, {"two", 2}, {"three", 3}});
    Recorder recorder;
    recorder.attach (row);

    row.setPropertyCallback (first, &undo);
    ASSERT_EQ (row.getComboBox().getText(), "one");

    // No entry stands for 9, so "one" is not left showing from the first node.
    row.setPropertyCallback (second, &undo);
    EXPECT_EQ (row.getComboBox().getSelectedId(), 0);
    EXPECT_EQ (row.getComboBox().getText(), "");
    testsupport::drainMessageLoop();
    EXPECT_TRUE (recorder.events.empty());
    EXPECT_EQ (PressureTuneInterface::propTracking.getValueIntFromTree (second), 9);
    EXPECT_FALSE (undo.canUndo());

    // Nothing was selected, so picking "one" writes 1 into the second node and makes an undo step.
    pick (row, 2); // "one", the entry the first element showed
    EXPECT_EQ (PressureTuneInterface::propTracking.getValueIntFromTree (second), 1);
    EXPECT_TRUE (undo.canUndo());
}
