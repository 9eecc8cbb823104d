/*
 * Tests the behaviour every kind of row shares: where the label, editor and toggle go for a given
 * row size, the indented style, the height a row reports, naming without binding, and which tree
 * changes make a bound row show its value again. reportsAfterTheRowIsGone builds a row inside raw
 * storage, binds it, destroys it, then builds a ListenerTrap at the very address of the row's
 * listener base. Any report the node still sends to that address is counted instead of reaching a
 * dead object. The layout test is driven by a table of LayoutCase entries.
 */
#include "model/PressureTuneInterface.h"
#include "model/StyleSolidColorInterface.h"
#include "support/LayoutTreeFactory.h"
#include "widgets/CheckboxItem.h"
#include "widgets/ColorSelectorItem.h"
#include "widgets/DoubleSliderItem.h"
#include "widgets/ListSelectorItem.h"
#include "widgets/NonNumericSliderItem.h"
#include "widgets/SliderItem.h"

#include <gtest/gtest.h>

#include <new>
#include <utility>

namespace
{
/** Put where a destroyed row's tree listener was: a call that still reaches that address lands here. */
struct ListenerTrap : juce::ValueTree::Listener
{
    // Shared by every trap; the helper zeroes it before changing the node and reads it afterwards.
    static inline int calls = 0;

    // Every kind of ValueTree report is overridden, so a report of any kind that reaches the trap
    // adds one.
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { ++calls; }
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { ++calls; }
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override { ++calls; }
    void valueTreeChildOrderChanged (juce::ValueTree&, int, int) override { ++calls; }
    void valueTreeParentChanged (juce::ValueTree&) override { ++calls; }
    void valueTreeRedirected (juce::ValueTree&) override { ++calls; }
};

/** Binds a row built in place to the node, destroys it, sets a trap where its listener was, then changes the node
    in every way a tree reports (with undo and redo); returns how many reports reached the trap. */
template<typename Row, typename... Args>
int reportsAfterTheRowIsGone (juce::ValueTree node, const juce::Identifier& key, Args&&... args)
{
    // Stack bytes sized and aligned for Row, so the trap can later be built in the same bytes the
    // row used.
    alignas (Row) unsigned char storage[sizeof (Row)];
    auto* row = new (storage) Row (std::forward<Args> (args)...);
    juce::UndoManager undo;
    row->setPropertyCallback (node, &undo);
    // Casting to the listener base gives the address of that base inside the row, which need not
    // be the row's first byte.
    auto* listenerAddress = static_cast<juce::ValueTree::Listener*> (row);
    // The base's distance from the start of the storage; for example, a base 200 bytes in needs at
    // least 200 plus the trap's size of room.
    const auto offset = static_cast<std::size_t> (reinterpret_cast<unsigned char*> (listenerAddress) - storage);
    // The trap is built at the base's address, so it must end inside the storage or it would write
    // past it.
    if (offset + sizeof (ListenerTrap) > sizeof (Row))
    {
        ADD_FAILURE() << "no room for the trap";
        // The row is still alive here, so it is destroyed before giving up; -1 also fails the
        // caller's check for 0.
        row->~Row();
        return -1;
    }
    // Destroying the row is what must take its listener off the node; the rest of the helper
    // checks that it did.
    row->~Row();

    // If the node still holds the old listener pointer, its reports now land in the trap's
    // overrides.
    auto* trap = new (static_cast<void*> (listenerAddress)) ListenerTrap();
    ListenerTrap::calls = 0;
    // A second tree, so appending the node to it produces a parent-changed report.
    juce::ValueTree parent ("Parent");
    // One transaction, so the undo and redo below replay every change at once.
    undo.beginNewTransaction();
    // Adding one makes the new value differ from the stored one, so a change is really reported.
    node.setProperty (key, (int) node[key] + 1, &undo);
    // Two children, a swap and a removal give child-added, order-changed and child-removed
    // reports.
    node.appendChild (juce::ValueTree ("Child"), &undo);
    node.appendChild (juce::ValueTree ("Child"), &undo);
    node.moveChild (0, 1, &undo);
    node.removeChild (0, &undo);
    parent.appendChild (node, &undo);
    // Undo and redo replay all of the above again in reverse and then forward.
    undo.undo();
    undo.redo();
    const auto calls = ListenerTrap::calls;
    // Built with placement new, so it is destroyed by hand; the storage itself is freed with the
    // stack frame.
    trap->~ListenerTrap();
    return calls;
}

// A row size with the label and editor bounds it must give.
struct LayoutCase
{
    int width, height;
    juce::Rectangle<int> label, editor;
};
} // namespace

TEST (ItemComponent, LaysOutLabelAndEditorFromTheRowSize)
{
    // With 5 pixels of margin and a 90-wide label, the editor starts at 95 and is 300 − 95 − 5 =
    // 200 wide; at a width of 100 that leaves 0, and a row too small for its margins gets empty
    // bounds.
    const LayoutCase cases[] = {
        {300, 30, {5, 5, 90, 20}, {95, 5, 200, 20}},
        {100, 30, {5, 5, 90, 20}, {95, 5, 0, 20}},
        {4, 3, {0, 3, 0, 0}, {0, 3, 0, 0}},
        {300, 0, {5, 0, 90, 0}, {95, 0, 200, 0}}, // a hidden row laid out with height 0
    };

    for (const auto& c : cases)
    {
        // A new row for each case, so no bounds from an earlier case carry over.
        ListSelectorItem row ("Channel", nullptr, ItemComponent::Default);
        row.setBounds (0, 0, c.width, c.height);
        EXPECT_EQ (row.getLabel().getBounds(), c.label) << c.width << "x" << c.height;
        EXPECT_EQ (row.getComboBox().getBounds(), c.editor) << c.width << "x" << c.height;
        // The default style gives a white label; the indented test below expects light grey.
        EXPECT_EQ (row.getLabel().findColour (juce::Label::textColourId), juce::Colours::white);
    }
}

TEST (ItemComponent, PlacesTheToggleAtTheRightEndOfTheEditor)
{
    CheckboxItem row ("Enabled", nullptr, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    // The toggle is 30 wide and ends where the editor ends: 95 + 200 = 295, minus 30 is 265.
    EXPECT_EQ (row.getToggleButton().getBounds(), juce::Rectangle<int> (265, 5, 30, 20));

    row.setBounds (0, 0, 115, 30); // an editor only 15 wide
    // 115 − 95 − 5 leaves an editor 15 wide, so the toggle shrinks to 15 and starts at the
    // editor's left edge.
    EXPECT_EQ (row.getToggleButton().getBounds(), juce::Rectangle<int> (95, 5, 15, 20));
}

TEST (ItemComponent, IndentedStyleMovesTheLabelInAndGreysIt)
{
    CheckboxItem row ("Sub setting", nullptr, ItemComponent::Indented);
    row.setBounds (0, 0, 300, 30);
    // Indented moves the label from x 5 to x 15 and keeps its 90-pixel width.
    EXPECT_EQ (row.getLabel().getBounds(), juce::Rectangle<int> (15, 5, 90, 20));
    EXPECT_EQ (row.getLabel().findColour (juce::Label::textColourId), juce::Colours::lightgrey);
}

TEST (ItemComponent, ReportsThirtyPixelsWhileShownAndNoneWhileHidden)
{
    CheckboxItem row ("Enabled", nullptr, ItemComponent::Default);
    row.setVisible (true);
    // The reported height follows showItemComponent, not the component's own visibility.
    EXPECT_EQ (row.getTotalHeight(), 30);
    row.showItemComponent (false);
    EXPECT_EQ (row.getTotalHeight(), 0);
    EXPECT_TRUE (row.isVisible()) << "hiding a row leaves its visibility alone";
    row.showItemComponent (true);
    EXPECT_EQ (row.getTotalHeight(), 30);
}

TEST (ItemComponent, SetPropertyAndNameConfiguresButDoesNotBind)
{
    ListSelectorItem row ({}, nullptr, ItemComponent::Default);
    // With no descriptor the row has no entries.
    EXPECT_TRUE (row.getItems().empty());

    row.setPropertyAndName ("Tracking", &PressureTuneInterface::propTracking, ItemComponent::Default);
    EXPECT_EQ (row.getLabel().getText(), "Tracking");
    EXPECT_EQ (row.getPropertyHolder(), &PressureTuneInterface::propTracking);
    // Naming the row with the tracking descriptor fills 16 entries from its range.
    EXPECT_EQ (row.getItems().size(), 16u);
    // No node is bound yet, so no entry is selected (id 0).
    EXPECT_FALSE (row.getValueTree().isValid());
    EXPECT_EQ (row.getComboBox().getSelectedId(), 0);

    row.setLabelText ("Renamed", ItemComponent::Default);
    EXPECT_EQ (row.getLabel().getText(), "Renamed");
}

TEST (ItemComponent, RefreshesOnlyForItsOwnKeyOnItsOwnNode)
{
    auto node = testsupport::makeValidNode (PressureTuneInterface::treeIdentifer);
    node.setProperty (PressureTuneInterface::propTracking.property, 2, nullptr);
    juce::ValueTree child ("Child");
    node.appendChild (child, nullptr);

    ListSelectorItem row ("Tracking", &PressureTuneInterface::propTracking, ItemComponent::Default);
    juce::UndoManager undo;
    row.setPropertyCallback (node, &undo);
    // The stored value 2 is shown as id 3; for this descriptor the ids run one ahead of the
    // values.
    ASSERT_EQ (row.getComboBox().getSelectedId(), 3);

    // A child's property change also reaches the node's listeners, so the row must check which
    // tree the report came from.
    child.setProperty (PressureTuneInterface::propTracking.property, 5, nullptr);
    EXPECT_EQ (row.getComboBox().getSelectedId(), 3) << "a child's change must not refresh the row";

    // Another key on the bound node: the row does not look at the tree again.
    row.getComboBox().setSelectedId (7, juce::dontSendNotification);
    // A change of another key leaves the id set by hand at 7, so the row did not reread the tree.
    node.setProperty (PressureTuneInterface::propFilter.property, 1, nullptr);
    EXPECT_EQ (row.getComboBox().getSelectedId(), 7);

    // Its own key on its own node refreshes the row: value 4 becomes id 5.
    node.setProperty (PressureTuneInterface::propTracking.property, 4, nullptr);
    EXPECT_EQ (row.getComboBox().getSelectedId(), 5);
}

TEST (ItemComponent, ADestroyedRowHearsNothingOfItsNode)
{
    // A fresh node for each call, so one row's listener cannot show up on another row's node.
    const auto pressure = [] { return testsupport::makeValidNode (PressureTuneInterface::treeIdentifer); };
    auto& tracking = PressureTuneInterface::propTracking;
    // Each row type with its own constructor arguments; every one must leave no report reaching
    // the trap.
    EXPECT_EQ (reportsAfterTheRowIsGone<ListSelectorItem> (
                   pressure(), tracking.property, juce::String ("Tracking"), &tracking, ItemComponent::Default),
               0);
    EXPECT_EQ (reportsAfterTheRowIsGone<CheckboxItem> (pressure(),
                                                       PressureTuneInterface::propDisabled.property,
                                                       juce::String ("Enabled"),
                                                       &PressureTuneInterface::propDisabled,
                                                       ItemComponent::Default),
               0);
    EXPECT_EQ (reportsAfterTheRowIsGone<SliderItem> (pressure(),
                                                     PressureTuneInterface::propIntensity.property,
                                                     juce::String ("Intensity"),
                                                     &PressureTuneInterface::propIntensity,
                                                     ItemComponent::Default),
               0);
    EXPECT_EQ (reportsAfterTheRowIsGone<NonNumericSliderItem> (pressure(),
                                                               PressureTuneInterface::propSmoothing.property,
                                                               juce::String ("Smoothing"),
                                                               juce::String ("Low"),
                                                               juce::String ("High"),
                                                               &PressureTuneInterface::propSmoothing,
                                                               ItemComponent::Default),
               0);
    EXPECT_EQ (reportsAfterTheRowIsGone<DoubleSliderItem> (pressure(),
                                                           PressureTuneInterface::propMaxValue.property,
                                                           juce::String ("Range"),
                                                           &PressureTuneInterface::propMinValue,
                                                           &PressureTuneInterface::propMaxValue,
                                                           ItemComponent::Default),
               0);
    // The colour row is bound to a style node rather than a pressure node.
    EXPECT_EQ (reportsAfterTheRowIsGone<ColorSelectorItem> (
                   testsupport::makeValidNode (StyleSolidColorInterface::treeIdentifer),
                   StyleSolidColorInterface::propColor.property,
                   juce::String ("Colour"),
                   &StyleSolidColorInterface::propColor,
                   ItemComponent::Default),
               0);
}

TEST (ItemComponent, RebindingMovesTheListenerToTheNewNode)
{
    auto first = testsupport::makeValidNode (PressureTuneInterface::treeIdentifer);
    auto second = testsupport::makeValidNode (PressureTuneInterface::treeIdentifer);
    first.setProperty (PressureTuneInterface::propTracking.property, 1, nullptr);
    second.setProperty (PressureTuneInterface::propTracking.property, 2, nullptr);

    ListSelectorItem row ("Tracking", &PressureTuneInterface::propTracking, ItemComponent::Default);
    juce::UndoManager undo;
    row.setPropertyCallback (first, &undo);
    // Binding again replaces the first binding; the second node's value 2 shows as id 3.
    row.setPropertyCallback (second, &undo);
    EXPECT_EQ (row.getComboBox().getSelectedId(), 3);
    // The undo manager from the last binding is kept.
    EXPECT_EQ (row.getUndoManager(), &undo);

    // The old node changing to 9 must leave the shown id alone.
    first.setProperty (PressureTuneInterface::propTracking.property, 9, nullptr);
    EXPECT_EQ (row.getComboBox().getSelectedId(), 3) << "the old node is no longer listened to";
    second.setProperty (PressureTuneInterface::propTracking.property, 9, nullptr);
    // The new node's 9 is shown as id 10.
    EXPECT_EQ (row.getComboBox().getSelectedId(), 10);
}
