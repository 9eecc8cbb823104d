/*
 * Tests the MIDI panels of grid elements. One test covers the channel row of eight panel kinds
 * through ChannelCase, which bundles how to build the panel, how to reach its channel row and
 * where the channel is stored. Others cover the single-row panels and the default panel's layout
 * and printed output. The button type list is tested both through a real PadLayout and with a
 * plain component as canvas. The last test checks that loading a second element keeps each bar's
 * page and detaches every row from the first one.
 */
#include "MidiPanelTestSupport.h"
#include "editor/PadLayout.h"
#include "midipanels/APIZoneMidiPanel.h"
#include "midipanels/AbletonLaunchPadMidiPanel.h"
#include "midipanels/ButtonControlChangeMidiPanel.h"
#include "midipanels/ButtonNoteMidiPanel.h"
#include "midipanels/ButtonProgramChangeMidiPanel.h"
#include "midipanels/ChromaKeyboardMidiPanel.h"
#include "midipanels/DefaultMidiPanel.h"
#include "midipanels/Fader1DMidiPanel.h"
#include "midipanels/Fader2DMidiPanel.h"
#include "midipanels/IsoKeyboardMidiPanel.h"
#include "midipanels/KeyMidiPanel.h"
#include "midipanels/MidiPanelBinding.h"
#include "model/GridElementAttributeInterface.h"
#include "model/KeyAttributesInterface.h"
#include "support/FakeNativeDialogs.h"

using namespace midipaneltest;

namespace
{
// The property is set directly on the node in these tests, so it must match the key the panels
// bind to.
const juce::Identifier midiChannelKey{"midiChannel"};

/** Counts the changes of one key anywhere below a tree. */
struct ChangeCounter : juce::ValueTree::Listener
{
    // A ValueTree listener also hears property changes in subtrees, so writes to a child attribute
    // node are counted too.
    ChangeCounter (juce::ValueTree watched, juce::Identifier watchedKey)
        : tree (std::move (watched))
        , key (std::move (watchedKey))
    {
        tree.addListener (this);
    }
    // Removes the listener before the tree copy goes, so the shared tree holds no pointer to a
    // destroyed counter.
    ~ChangeCounter() override { tree.removeListener (this); }

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& changed) override
    {
        // Only changes to the watched key count, so other writes a pick may cause do not count as
        // extra writes.
        if (changed == key)
            ++count;
    }

    juce::ValueTree tree;
    juce::Identifier key;
    int count = 0;
};

// Describes one panel kind: its name for failure messages, the element type to build, a maker, and
// accessors for the channel row and the node that stores the channel.
struct ChannelCase
{
    const char* name;
    ElementType element;
    std::function<std::unique_ptr<SettingsPanel> (juce::Component& canvas)> make;
    std::function<ListSelectorItem&(SettingsPanel&)> channelRow;
    std::function<juce::ValueTree (const juce::ValueTree&)> channelNode;
};

// For panels with a channel member and a grid attribute node. The if constexpr passes the canvas
// only when the panel has a constructor taking a component.
template<typename Panel>
ChannelCase gridCase (const char* name, ElementType element)
{
    std::function<std::unique_ptr<SettingsPanel> (juce::Component&)> make;
    if constexpr (std::is_constructible_v<Panel, juce::Component&>)
        make = [] (juce::Component& canvas) { return std::make_unique<Panel> (canvas); };
    else
        make = [] (juce::Component&) { return std::make_unique<Panel>(); };

    return {name,
            element,
            make,
            [] (SettingsPanel& p) -> ListSelectorItem& { return dynamic_cast<Panel&> (p).channel; },
            [] (const juce::ValueTree& e) { return MidiPanelBinding::getGridElementAttributes (e); }};
}

// For keyboard panels: the channel row sits in rows, and the channel is stored in the element's
// KeyAttributes child.
template<typename Panel>
ChannelCase keyboardCase (const char* name, ElementType element)
{
    return {name,
            element,
            [] (juce::Component&) { return std::make_unique<Panel>(); },
            [] (SettingsPanel& p) -> ListSelectorItem& { return dynamic_cast<Panel&> (p).rows.channel; },
            [] (const juce::ValueTree& e) { return e.getChildWithName (KeyAttributesInterface::treeIdentifer); }};
}
} // namespace

TEST (GridMidiPanels, AChannelPickWritesItsValueOnceAndZeroShowsOne)
{
    const ChannelCase cases[] = {
        gridCase<KeyMidiPanel> ("Key", ElementType::Key),
        gridCase<ButtonNoteMidiPanel> ("Button", ElementType::ButtonNote),
        gridCase<ButtonControlChangeMidiPanel> ("Button CC", ElementType::ButtonControlChange),
        gridCase<ButtonProgramChangeMidiPanel> ("Button PC", ElementType::ButtonProgramChange),
        gridCase<Fader1DMidiPanel> ("Fader 1D", ElementType::Fader1D),
        gridCase<Fader2DMidiPanel> ("Fader 2D", ElementType::Fader2D),
        keyboardCase<IsoKeyboardMidiPanel> ("Keygrid", ElementType::IsoKeyboard),
        keyboardCase<ChromaKeyboardMidiPanel> ("Keyboard", ElementType::ChromaKeyboard),
    };

    juce::Component canvas;
    // Each case gets its own panel, undo manager and element, so no case can see another's writes.
    for (const auto& c : cases)
    {
        auto panel = c.make (canvas);
        auto& row = c.channelRow (*panel);
        juce::UndoManager undo;
        auto element = defaultElement (c.element);
        auto node = c.channelNode (element);
        ASSERT_TRUE (node.isValid()) << c.name;

        // The row shows the stored channel plus one: 0 shows "1", 15 shows "16" and 9 shows "10".
        // The last value loaded, 9, is what the undo below must bring back.
        for (const auto& [stored, shown] : {std::pair<int, const char*>{0, "1"}, {15, "16"}, {9, "10"}})
        {
            node.setProperty (midiChannelKey, stored, nullptr);
            panel->loadElementState (element, &undo);
            EXPECT_EQ (row.getComboBox().getText(), shown) << c.name;
        }

        // Attached after the loads, so it counts only the pick's writes.
        ChangeCounter counter (element, midiChannelKey);
        // History is cleared and a new transaction begun, so a single undo must leave nothing to
        // undo.
        undo.clearUndoHistory();
        undo.beginNewTransaction();
        // Item value 4 is shown as "5", matching the stored-plus-one rule.
        pick (row, 4); // "5"
        EXPECT_EQ (static_cast<int> (node[midiChannelKey]), 4) << c.name;
        EXPECT_EQ (counter.count, 1) << c.name << ": one write";
        EXPECT_EQ (row.getComboBox().getText(), "5") << c.name;
        // Undoing the one write restores the stored 9, and the row follows it back to "10".
        ASSERT_TRUE (undo.undo()) << c.name;
        EXPECT_FALSE (undo.canUndo()) << c.name;
        EXPECT_EQ (row.getComboBox().getText(), "10") << c.name;
    }
}

TEST (GridMidiPanels, SingleRowPanels)
{
    juce::UndoManager undo;

    // The zoom row has two entries; stored value 0 shows "Small", and picking 1 shows "Large" and
    // writes 1 to "zoomLevel".
    AbletonLaunchPadMidiPanel livePad;
    ASSERT_EQ (livePad.zoom.getItems().size(), 2u);
    auto pad = defaultElement (ElementType::AbletonLaunchPad);
    livePad.loadElementState (pad, &undo);
    EXPECT_EQ (livePad.zoom.getComboBox().getText(), "Small");
    pick (livePad.zoom, 1);
    EXPECT_EQ (livePad.zoom.getComboBox().getText(), "Large");
    EXPECT_EQ (static_cast<int> (MidiPanelBinding::getGridElementAttributes (pad)["zoomLevel"]), 1);

    // The zone row offers 128 entries; the default zone shows "0", and picking 127 writes 127 to
    // "zoneIndex".
    APIZoneMidiPanel api;
    EXPECT_EQ (api.zoneIndex.getItems().size(), 128u);
    auto zone = defaultElement (ElementType::APIZone);
    api.loadElementState (zone, &undo);
    EXPECT_EQ (api.zoneIndex.getComboBox().getText(), "0");
    pick (api.zoneIndex, 127);
    EXPECT_EQ (static_cast<int> (MidiPanelBinding::getGridElementAttributes (zone)["zoneIndex"]), 127);
}

TEST (GridMidiPanels, TheDefaultPanelShowsOnlyItsBackgroundAndReportsToStandardOutput)
{
    DefaultMidiPanel panel;
    panel.setSize (300, 600);
    // At a width of 300, the title takes 290 with a margin of 5 on each side (300 − 2 × 5 = 290).
    // The viewport gets no area at all.
    EXPECT_EQ (panel.getTitleSection().getBounds(), juce::Rectangle<int> (5, 0, 290, 30));
    EXPECT_TRUE (panel.getViewport().getBounds().isEmpty());
    EXPECT_EQ (panel.getTitleSection().getTitleLabel().getText(), "");

    auto element = defaultElement (ElementType::Key);
    juce::UndoManager undo;
    // The load prints one line. Two writes follow, one on the element and one in its attribute
    // node, but only one valueTreePropertyChanged line is expected.
    testing::internal::CaptureStdout();
    panel.loadElementState (element, &undo);
    element.setProperty ("probe", 1, nullptr);
    MidiPanelBinding::getGridElementAttributes (element).setProperty (midiChannelKey, 3, nullptr);
    EXPECT_EQ (testing::internal::GetCapturedStdout(),
               "DefaultMidiPanel::updateAllElementStates\nDefaultMidiPanel::valueTreePropertyChanged\n");
}

TEST (GridMidiPanels, TheTypeListSwitchesTheSelectedButtonThroughTheCanvas)
{
    testsupport::FakeNativeDialogs dialogs;
    SideInfoPanel info;
    PadLayout pad (info);
    pad.setSize (840, 480);
    ASSERT_TRUE (pad.createElementAtLocation ({10, 10}, ElementType::ButtonNote));
    ASSERT_EQ (pad.getSelection().size(), 1);
    auto& undo = pad.getUndoManager();

    // Reads the type stored in the grid attributes of whatever element is selected, since
    // switching a type can leave a different element selected.
    auto typeOfSelection = [&pad]
    {
        auto tree = pad.getSelection().getFirst()->getElementTree();
        return static_cast<int> (
            GridElementInterface::getGridElementAttributeTree (tree)[GridElementAttributeInterface::propType.property]);
    };

    // Each panel gets the pad as its canvas, which is how a pick in the type list can act on the
    // pad's selection.
    ButtonNoteMidiPanel notePanel (pad);
    ButtonControlChangeMidiPanel ccPanel (pad);
    ButtonProgramChangeMidiPanel pcPanel (pad);
    EXPECT_EQ (notePanel.type.list.getComboBox().getText(), "Note");
    EXPECT_EQ (ccPanel.type.list.getComboBox().getText(), "Control Change");
    EXPECT_EQ (pcPanel.type.list.getComboBox().getText(), "Program Change");

    notePanel.loadElementState (pad.getSelection().getFirst()->getElementTree(), &undo);
    undo.beginNewTransaction();
    // Counts actions already in the transaction, so the check below sees whether picking the
    // panel's own kind added any.
    const auto stepsBefore = undo.getNumActionsInCurrentTransaction();

    // The panel's own kind changes nothing.
    pick (notePanel.type.list, 10);
    EXPECT_EQ (typeOfSelection(), 10);
    EXPECT_EQ (undo.getNumActionsInCurrentTransaction(), stepsBefore);

    // Picking 11 switches the selected button to a new one of that type; the new button is
    // selected, and the note panel's list keeps showing the pick until its next load.
    pick (notePanel.type.list, 11);
    ASSERT_EQ (pad.getSelection().size(), 1);
    EXPECT_EQ (typeOfSelection(), 11) << "the new button is selected";
    EXPECT_EQ (notePanel.type.list.getComboBox().getText(), "Control Change") << "until the next load";

    ccPanel.loadElementState (pad.getSelection().getFirst()->getElementTree(), &undo);
    EXPECT_EQ (ccPanel.type.list.getComboBox().getText(), "Control Change");
    undo.beginNewTransaction();
    pick (ccPanel.type.list, 12);
    EXPECT_EQ (typeOfSelection(), 12);

    notePanel.loadElementState (pad.getSelection().getFirst()->getElementTree(), &undo);
    EXPECT_EQ (notePanel.type.list.getComboBox().getText(), "Note") << "a load shows the panel's own kind";

    // The switch to 12 was one transaction, so a single undo brings back type 11.
    ASSERT_TRUE (undo.undo());
    EXPECT_EQ (typeOfSelection(), 11) << "one undo brings the previous kind back";
}

// With a plain component as canvas, a pick in the type list records nothing and leaves the stored
// type at 10.
TEST (GridMidiPanels, TheTypeListIgnoresACanvasThatIsNoPadCanvas)
{
    juce::Component canvas;
    ButtonNoteMidiPanel panel (canvas);
    juce::UndoManager undo;
    auto element = defaultElement (ElementType::ButtonNote);
    panel.loadElementState (element, &undo);
    undo.beginNewTransaction();
    pick (panel.type.list, 12);
    EXPECT_FALSE (undo.canUndo());
    EXPECT_EQ (static_cast<int> (GridElementInterface::getGridElementAttributeTree (
                   element)[GridElementAttributeInterface::propType.property]),
               10);
}

TEST (GridMidiPanels, LoadingAnotherElementKeepsEachBarsPageAndRebindsEveryRow)
{
    juce::UndoManager undo;
    KeyMidiPanel panel;
    panel.setSize (320, 900);
    auto first = defaultElement (ElementType::Key);
    auto second = defaultElement (ElementType::Key);
    panel.loadElementState (first, &undo);
    panel.expressivityBar.setSelectedButton (1);
    panel.ccAbsoluteBar.setSelectedButton (2);

    // Loading the second key keeps the pages set on the first: expressivity at 1, CC absolute at 2
    // and CC relative at 0.
    panel.loadElementState (second, &undo);
    EXPECT_EQ (panel.expressivityBar.getSelectedIndex(), 1);
    EXPECT_EQ (panel.ccAbsoluteBar.getSelectedIndex(), 2);
    EXPECT_EQ (panel.ccRelativeBar.getSelectedIndex(), 0);

    // A change to the first key reaches no row and no hide rule any more.
    auto firstAttributes = MidiPanelBinding::getGridElementAttributes (first);
    // Measured before the writes, to show that no hide rule runs again when the first key changes.
    const auto height = contentHeight (panel);
    firstAttributes.getChildWithName ("CCYAbsolute").setProperty ("disabled", 0, nullptr);
    firstAttributes.setProperty (midiChannelKey, 6, nullptr);
    EXPECT_EQ (contentHeight (panel), height);
    // The channel row still shows the second key's channel, not the 6 written to the first key (6
    // would show as "7").
    EXPECT_EQ (panel.channel.getComboBox().getText(), "1");
}
