/*
 * Checks the item groups that back the MIDI panels: which rows each group builds and in what
 * order, what each row offers, and how rows react to the element node they are bound to. describe
 * reduces a row to a short kind string by trying widget casts in turn, and expectRows walks a
 * group's itemComponents against an expected list. expectEnabledRule drives a group through
 * updateAllElementStates and updateHideShowItems with an UndoManager and checks which labels show.
 * The other tests cover the glissando override, rebinding a group from one node to another, and
 * the note group's names.
 */
#include "midipanels/ItemStruct.h"
#include "MidiPanelTestSupport.h"
#include "midipanels/CCControllerItemStruct.h"
#include "midipanels/GlissandoTuneItemStruct.h"
#include "midipanels/NoteItemStruct.h"
#include "midipanels/PressureTuneItemStruct.h"
#include "midipanels/VibratoTuneItemStruct.h"
#include "model/CCAttributesBaseInterface.h"
#include "model/CCPressureInterface.h"
#include "model/CCXAbsoluteInterface.h"
#include "model/CCXRelativeInterface.h"
#include "model/CCYAbsoluteInterface.h"
#include "model/CCYRelativeInterface.h"
#include "model/GlissandoTuneInterface.h"
#include "model/NoteInterface.h"
#include "model/PressureTuneInterface.h"
#include "model/VibratoTuneInterface.h"
#include "support/LayoutTreeFactory.h"
#include "widgets/DoubleSliderItem.h"
#include "widgets/NonNumericSliderItem.h"
#include "widgets/SliderItem.h"

using namespace midipaneltest;

namespace
{
// The property the "Enabled" rule reads; the tests treat any value other than 0 as disabled.
const juce::Identifier disabledKey{"disabled"};

/** A row's kind and what it offers, e.g. "list 0..127", "check inverted", "slider 1..48", "low-high 0..255". */
juce::String describe (ItemComponent* row)
{
    // Formats a slider's bounds, e.g. a pitch-bend slider from 1 to 48 gives "1..48".
    auto range = [] (juce::Slider& s) { return juce::String (s.getMinimum()) + ".." + juce::String (s.getMaximum()); };

    // The casts are tried in this order and the first match wins, so a row that matches more than
    // one type is described by the earlier branch.
    if (auto* check = dynamic_cast<CheckboxItem*> (row))
        return check->inverted ? "check inverted" : "check";
    if (auto* list = dynamic_cast<ListSelectorItem*> (row))
    {
        const auto& items = list->getItems();
        if (items.empty())
            return "list empty";
        // Only the first and last item texts are used, so the root-note list reads "list C..B" and
        // the octave list "list 0..10".
        return "list " + juce::String (items.front().itemText) + ".." + juce::String (items.back().itemText);
    }
    if (auto* minMax = dynamic_cast<DoubleSliderItem*> (row))
        return "min-max " + range (minMax->getSlider());
    if (auto* ends = dynamic_cast<NonNumericSliderItem*> (row))
        return ends->getMinLabel().getText() + "-" + ends->getMaxLabel().getText() + " " + range (ends->getSlider());
    if (auto* slider = dynamic_cast<SliderItem*> (row))
        return "slider " + range (slider->getSlider());
    // An unrecognised row type yields a string that no expected kind matches, so it fails the
    // comparison.
    return "unknown";
}

// One expected row: its label text and the kind string that describe should return for it.
struct ExpectedRow
{
    const char* label;
    const char* kind;
};

template<typename Group>
void expectRows (const Group& group, std::initializer_list<ExpectedRow> rows, const char* name)
{
    // A fatal check, so the parallel walk below can never step past the end of the expected list.
    ASSERT_EQ (group.itemComponents.size(), rows.size()) << name;
    auto it = rows.begin();
    for (auto* row : group.itemComponents)
    {
        EXPECT_EQ (row->getLabel().getText(), it->label) << name;
        EXPECT_EQ (describe (row), it->kind) << name << " " << it->label;
        EXPECT_EQ (row->getLabelStyle(), ItemComponent::Default) << name;
        // A freshly built group has not been bound to any node yet, so none of its rows has been
        // hidden.
        EXPECT_TRUE (row->isShown()) << name << " rows start shown";
        ++it;
    }
    // None of the groups tested here have colour selectors.
    EXPECT_TRUE (group.colorSelectorItems.empty()) << name;
}

/**
    The "Enabled" rule of a group over a fresh node of its type: only "Enabled" shows while "disabled" is not 0; a
    click on "Enabled" writes 0 as one undo step, and undo brings the hidden rows back.
*/
template<typename Group>
void expectEnabledRule (const juce::Identifier& nodeType, const char* name)
{
    // allRows is taken from the fresh group, which shows every row, so it is the full label list.
    Group group;
    auto node = testsupport::makeValidNode (nodeType);
    juce::UndoManager undo;
    const auto allRows = allLabels (group);
    const std::vector<juce::String> onlyEnabled{"Enabled"};

    // Both 1 and 7 count as disabled; 0 comes last, so the loop also checks that hidden rows come
    // back.
    for (const auto disabled : {1, 7, 0})
    {
        node.setProperty (disabledKey, disabled, nullptr);
        group.updateAllElementStates (node, &undo);
        EXPECT_EQ (shownLabels (group), disabled == 0 ? allRows : onlyEnabled) << name << " disabled " << disabled;
    }

    // The node is written with no undo manager, so only the click below can create undo steps.
    node.setProperty (disabledKey, 1, nullptr);
    group.updateHideShowItems (node);
    // Clearing the history and opening a transaction means canUndo later reflects the click alone.
    undo.clearUndoHistory();
    undo.beginNewTransaction();
    // The first row is always the inverted "Enabled" check, as expectRows shows, so ticking it
    // writes 0.
    click (*dynamic_cast<CheckboxItem*> (group.itemComponents.front()));
    EXPECT_EQ (static_cast<int> (node[disabledKey]), 0) << name;
    // Visibility is refreshed here by hand after the write before the shown labels are compared.
    group.updateHideShowItems (node);
    EXPECT_EQ (shownLabels (group), allRows) << name;

    ASSERT_TRUE (undo.undo()) << name;
    // One undo emptied the history, so the click made exactly one transaction.
    EXPECT_FALSE (undo.canUndo()) << name << " the tick is one step";
    EXPECT_EQ (static_cast<int> (node[disabledKey]), 1) << name;
    group.updateHideShowItems (node);
    EXPECT_EQ (shownLabels (group), onlyEnabled) << name;
}
} // namespace

// The expected rows of every group, top to bottom, with their labels and kinds.
TEST (ItemStruct, EveryMidiGroupListsItsRowsInDisplayOrder)
{
    expectRows (CCPressureItemStruct(),
                {{"Enabled", "check inverted"}, {"Controller", "list 0..127"}, {"Min/Max", "min-max 0..127"}},
                "CCPressure");
    expectRows (CCXAbsoluteItemStruct(),
                {{"Enabled", "check inverted"}, {"Controller", "list 0..127"}, {"Min/Max", "min-max 0..127"}},
                "CCXAbsolute");
    expectRows (CCYAbsoluteItemStruct(),
                {{"Enabled", "check inverted"}, {"Controller", "list 0..127"}, {"Min/Max", "min-max 0..127"}},
                "CCYAbsolute");
    expectRows (CCXRelativeItemStruct(),
                {{"Enabled", "check inverted"},
                 {"Controller", "list 0..127"},
                 {"Initial value", "slider 0..127"},
                 {"Min/Max", "min-max 0..127"}},
                "CCXRelative");
    expectRows (CCYRelativeItemStruct(),
                {{"Enabled", "check inverted"},
                 {"Controller", "list 0..127"},
                 {"Initial value", "slider 0..127"},
                 {"Min/Max", "min-max 0..127"}},
                "CCYRelative");
    expectRows (PressureTuneItemStruct(), {{"Enabled", "check inverted"}, {"Min/Max", "min-max 0..127"}}, "Pressure");
    expectRows (VibratoTuneItemStruct(),
                {{"Enabled", "check inverted"}, {"Intensity", "Low-High 0..255"}, {"Smoothing", "Low-High 0..255"}},
                "Vibrato");
    // The pitch-bend range cannot go below 1; the glissando's smoothing stops at 254.
    expectRows (GlissandoTuneItemStruct(),
                {{"Enabled", "check inverted"},
                 {"Y enabled", "check inverted"},
                 {"Pitchbend", "slider 1..48"},
                 {"Smoothing", "Low-High 0..254"}},
                "Glissando");
    // The note group has no "Enabled" row and is left out of the Enabled-rule test.
    expectRows (NoteItemStruct(), {{"Root Note", "list C..B"}, {"Octave", "list 0..10"}}, "Note");
}

TEST (ItemStruct, GroupsWithAnEnabledRowShowTheirOtherRowsOnlyWhileEnabled)
{
    expectEnabledRule<CCPressureItemStruct> (CCPressureInterface::treeIdentifer, "CCPressure");
    expectEnabledRule<CCXAbsoluteItemStruct> (CCXAbsoluteInterface::treeIdentifer, "CCXAbsolute");
    expectEnabledRule<CCYAbsoluteItemStruct> (CCYAbsoluteInterface::treeIdentifer, "CCYAbsolute");
    expectEnabledRule<CCXRelativeItemStruct> (CCXRelativeInterface::treeIdentifer, "CCXRelative");
    expectEnabledRule<CCYRelativeItemStruct> (CCYRelativeInterface::treeIdentifer, "CCYRelative");
    expectEnabledRule<PressureTuneItemStruct> (PressureTuneInterface::treeIdentifer, "Pressure");
    expectEnabledRule<VibratoTuneItemStruct> (VibratoTuneInterface::treeIdentifer, "Vibrato");
    expectEnabledRule<GlissandoTuneItemStruct> (GlissandoTuneInterface::treeIdentifer, "Glissando");
}

// yEnabled is hidden by hand and then the group re-evaluates with "disabled" 0; the rule shows it
// again.
TEST (ItemStruct, TheGlissandoRuleOverridesWhatWasSetOnYEnabled)
{
    GlissandoTuneItemStruct group;
    auto node = testsupport::makeValidNode (GlissandoTuneInterface::treeIdentifer);
    node.setProperty (disabledKey, 0, nullptr);
    group.yEnabled.showItemComponent (false);
    group.updateHideShowItems (node);
    EXPECT_TRUE (group.yEnabled.isShown());
}

TEST (ItemStruct, RebindingMovesEveryRowToTheNewNode)
{
    CCXRelativeItemStruct group;
    juce::UndoManager undo;

    // Builds a bound element with distinct values; "disabled" 0 keeps every row shown, and min and
    // max sit on the attributes child.
    auto makeNode = [] (int controller, int initial, int low, int high)
    {
        auto node = testsupport::makeValidNode (CCXRelativeInterface::treeIdentifer);
        node.setProperty (CCXRelativeInterface::propDisabled.property, 0, nullptr);
        node.setProperty (CCXRelativeInterface::propController.property, controller, nullptr);
        node.setProperty (CCXRelativeInterface::propInitialValue.property, initial, nullptr);
        auto range = node.getChildWithName (CCAttributesBaseInterface::treeIdentifer);
        range.setProperty (CCAttributesBaseInterface::propMinValue.property, low, nullptr);
        range.setProperty (CCAttributesBaseInterface::propMaxValue.property, high, nullptr);
        return node;
    };
    auto first = makeNode (10, 20, 5, 100);
    auto second = makeNode (30, 40, 1, 90);
    // The Min/Max row binds to this child rather than to the element, hence the two-way check
    // below.
    auto secondRange = second.getChildWithName (CCAttributesBaseInterface::treeIdentifer);

    group.updateAllElementStates (first, &undo);
    group.updateAllElementStates (second, &undo);
    // Lets any queued asynchronous updates arrive before the bindings are inspected.
    testsupport::pumpMessageLoop();

    for (auto* row : group.itemComponents)
        EXPECT_TRUE (row->getValueTree() == second || row->getValueTree() == secondRange) << row->getLabel().getText();

    // Changes to the first element's node reach no row any more.
    first.setProperty (CCXRelativeInterface::propController.property, 77, nullptr);
    // Every field the rows show is changed on the old node, including its range child below.
    first.setProperty (CCXRelativeInterface::propInitialValue.property, 99, nullptr);
    first.setProperty (CCXRelativeInterface::propDisabled.property, 1, nullptr);
    first.getChildWithName (CCAttributesBaseInterface::treeIdentifer)
        .setProperty (CCAttributesBaseInterface::propMinValue.property, 60, nullptr);
    // Lets any queued updates from the old node arrive before the values are checked.
    testsupport::pumpMessageLoop();

    // All rows still show the second node's values: controller 30, initial 40, ticked because
    // "disabled" is 0, and range 1..90.
    EXPECT_EQ (group.controller.getComboBox().getText(), "30");
    EXPECT_EQ (group.initialValue->getSlider().getValue(), 40.0);
    EXPECT_TRUE (group.enabled.getToggleButton().getToggleState());
    EXPECT_EQ (group.attributes.minMax.getSlider().getMinValue(), 1.0);
    EXPECT_EQ (group.attributes.minMax.getSlider().getMaxValue(), 90.0);

    // A pick goes into the second node only.
    pick (group.controller, 64);
    EXPECT_EQ (static_cast<int> (second[CCXRelativeInterface::propController.property]), 64);
    EXPECT_EQ (static_cast<int> (first[CCXRelativeInterface::propController.property]), 77);
}

TEST (ItemStruct, TheNoteGroupShowsSharpNamesAndWritesThePitchClass)
{
    NoteItemStruct group;
    juce::UndoManager undo;
    auto node = testsupport::makeValidNode (NoteInterface::treeIdentifer);
    // Root 1 is shown as "C#"; the pick below of 10 shows "A#" and stores 10.
    node.setProperty (NoteInterface::propRoot.property, 1, nullptr);
    node.setProperty (NoteInterface::propBaseOctave.property, 4, nullptr);
    group.updateAllElementStates (node, &undo);
    EXPECT_EQ (group.root.getComboBox().getText(), "C#");
    EXPECT_EQ (group.octave.getComboBox().getText(), "4");
    // The octave list holds 11 entries, 0 through 10.
    EXPECT_EQ (group.octave.getItems().size(), 11u);

    // Opens the transaction that the pick is recorded in, so one undo restores root 1.
    undo.beginNewTransaction();
    pick (group.root, 10);
    EXPECT_EQ (group.root.getComboBox().getText(), "A#");
    EXPECT_EQ (static_cast<int> (node[NoteInterface::propRoot.property]), 10);
    ASSERT_TRUE (undo.undo());
    // The combo box follows the undone node value without another call to updateAllElementStates.
    EXPECT_EQ (group.root.getComboBox().getText(), "C#");
}
