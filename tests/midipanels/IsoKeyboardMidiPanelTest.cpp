/*
 * Tests the keyboard MIDI panels built around KeyboardMidiRows: the keygrid, drum pad, sequencer
 * and piano panels. Helpers read and write the keyboard's attribute, glissando and scale nodes;
 * MpeView captures what the MPE switch changes besides itself. The tests cover the one-step write
 * of the switch and pitch bend range, loads and outside changes that must write nothing, the CC74
 * section, the scale and line offset lists, values with no list entry, rows each panel hides, bar
 * pages across loads, and the glissando tick.
 */
#include "midipanels/IsoKeyboardMidiPanel.h"
#include "MidiPanelTestSupport.h"
#include "midipanels/ChromaKeyboardMidiPanel.h"
#include "midipanels/DrumpadKeyboardMidiPanel.h"
#include "midipanels/SequencerKeyboardMidiPanel.h"
#include "model/CC74TuneInterface.h"
#include "model/GlissandoTuneInterface.h"
#include "model/KeyboardAttributesInterface.h"
#include "model/ScaleInterface.h"

using namespace midipaneltest;

namespace
{
juce::ValueTree attributesOf (const juce::ValueTree& keyboard)
{
    return keyboard.getChildWithName (KeyboardAttributesInterface::treeIdentifer);
}

juce::ValueTree glissandoOf (const juce::ValueTree& keyboard)
{
    return attributesOf (keyboard).getChildWithName (GlissandoTuneInterface::treeIdentifer);
}

juce::ValueTree scaleOf (const juce::ValueTree& keyboard)
{
    return attributesOf (keyboard).getChildWithName (ScaleInterface::treeIdentifer);
}

int pitchBendRange (const juce::ValueTree& keyboard)
{
    return static_cast<int> (glissandoOf (keyboard)[GlissandoTuneInterface::propPitchBendRange.property]);
}

int mpeEnabled (const juce::ValueTree& keyboard)
{
    return static_cast<int> (attributesOf (keyboard)[KeyboardAttributesInterface::propMPEEnabled.property]);
}

// Builds a default keygrid with the MPE switch and pitch bend range set without undo, so a test's
// undo history starts empty.
juce::ValueTree keygrid (int mpe, int range)
{
    auto keyboard = defaultElement (ElementType::IsoKeyboard);
    attributesOf (keyboard).setProperty (KeyboardAttributesInterface::propMPEEnabled.property, mpe, nullptr);
    glissandoOf (keyboard).setProperty (GlissandoTuneInterface::propPitchBendRange.property, range, nullptr);
    return keyboard;
}

/** What the MPE switch shows besides itself. */
struct MpeView
{
    bool master;
    juce::String channelLabel;
    bool cc74Section;

    bool operator== (const MpeView& other) const
    {
        return master == other.master && channelLabel == other.channelLabel && cc74Section == other.cc74Section;
    }
};

// The CC74 section counts as shown only when both its separator and its title take up height.
MpeView viewOf (KeyboardMidiRows& rows)
{
    return {rows.mpeMaster.isShown(),
            rows.channel.getLabel().getText(),
            rows.cc74Separator.getTotalHeight() > 0 && rows.cc74Title.getTotalHeight() > 0};
}

// MPE on shows the master row, labels the channel row "Nb channel" and shows the CC74 section; MPE
// off shows none of these and labels the row "Channel".
const MpeView mpeOnView{true, "Nb channel", true};
const MpeView mpeOffView{false, "Channel", false};

template<typename Panel>
std::unique_ptr<Panel> makePanel()
{
    // A fixed size of 320 x 900 gives the content a layout, so height checks like contentHeight
    // have something to measure.
    auto panel = std::make_unique<Panel>();
    panel->setSize (320, 900);
    return panel;
}

// Lists a row's entries as text and value pairs in list order, so a whole list can be compared at
// once.
std::vector<std::pair<std::string, int>> entriesOf (const ListSelectorItem& row)
{
    std::vector<std::pair<std::string, int>> entries;
    for (const auto& item : row.getItems())
        entries.emplace_back (item.itemText, item.itemValue);
    return entries;
}
} // namespace

TEST (IsoKeyboardMidiPanel, OneMpeClickWritesTheSwitchAndTheRangeAsOneUndoStep)
{
    auto panel = makePanel<IsoKeyboardMidiPanel>();
    juce::UndoManager undo;
    auto keyboard = keygrid (0, 2);
    panel->loadElementState (keyboard, &undo);
    EXPECT_EQ (viewOf (panel->rows), mpeOffView);
    EXPECT_FALSE (undo.canUndo());

    // The click's writes go into this transaction; the later undo checks show they form one step.
    undo.beginNewTransaction();
    click (panel->rows.mpe);
    EXPECT_EQ (mpeEnabled (keyboard), 1);
    // Ticking MPE writes a range of 48 over the stored 2.
    EXPECT_EQ (pitchBendRange (keyboard), 48);
    EXPECT_EQ (viewOf (panel->rows), mpeOnView);
    EXPECT_EQ (panel->rows.glissando.pitchBend.getSlider().getValue(), 48.0);

    // One undo restores both the switch and the range of 2. The tick, the view and the slider all
    // follow the restored values.
    ASSERT_TRUE (undo.undo());
    EXPECT_FALSE (undo.canUndo()) << "both writes were one step";
    EXPECT_EQ (mpeEnabled (keyboard), 0);
    EXPECT_EQ (pitchBendRange (keyboard), 2);
    EXPECT_EQ (viewOf (panel->rows), mpeOffView);
    EXPECT_FALSE (panel->rows.mpe.getToggleButton().getToggleState());
    EXPECT_EQ (panel->rows.glissando.pitchBend.getSlider().getValue(), 2.0);

    ASSERT_TRUE (undo.redo());
    // The message loop is pumped so that any posted update runs before the checks; the range must
    // still be 48.
    testsupport::pumpMessageLoop();
    EXPECT_EQ (mpeEnabled (keyboard), 1);
    EXPECT_EQ (pitchBendRange (keyboard), 48);
    EXPECT_EQ (viewOf (panel->rows), mpeOnView);
    EXPECT_FALSE (undo.canRedo());
    ASSERT_TRUE (undo.undo());
    // Undo empties the history again, so the redo did not record a write of its own.
    EXPECT_FALSE (undo.canUndo()) << "the redo added no step of its own";
    EXPECT_EQ (pitchBendRange (keyboard), 2);

    // Unticking writes 12, again with the switch in one step.
    ASSERT_TRUE (undo.redo());
    undo.beginNewTransaction();
    // Unticking from the redone state writes 12, and the following undo restores both values, 1
    // and 48.
    click (panel->rows.mpe);
    EXPECT_EQ (mpeEnabled (keyboard), 0);
    EXPECT_EQ (pitchBendRange (keyboard), 12);
    EXPECT_EQ (viewOf (panel->rows), mpeOffView);
    ASSERT_TRUE (undo.undo());
    EXPECT_EQ (mpeEnabled (keyboard), 1);
    EXPECT_EQ (pitchBendRange (keyboard), 48);
}

TEST (IsoKeyboardMidiPanel, LoadingAKeyboardNeverRewritesItsPitchBendRange)
{
    // The tick flips to show each keyboard's switch; that is no user's edit and must keep a chosen range.
    auto panel = makePanel<IsoKeyboardMidiPanel>();
    juce::UndoManager undo;
    auto plain = keygrid (0, 30);
    auto expressive = keygrid (1, 24);

    // Two rounds alternate an MPE-off and an MPE-on keyboard, so the tick flips four times through
    // loads alone.
    for (int round = 0; round < 2; ++round)
    {
        panel->loadElementState (plain, &undo);
        EXPECT_EQ (viewOf (panel->rows), mpeOffView);
        panel->loadElementState (expressive, &undo);
        EXPECT_EQ (viewOf (panel->rows), mpeOnView);
    }
    // Pending messages are run before the ranges are checked, so a posted write would also be
    // caught.
    testsupport::pumpMessageLoop();
    EXPECT_EQ (pitchBendRange (plain), 30);
    EXPECT_EQ (pitchBendRange (expressive), 24);
    EXPECT_FALSE (undo.canUndo());
}

TEST (IsoKeyboardMidiPanel, AnMpeChangeByOtherMeansOnlyChangesTheView)
{
    auto panel = makePanel<IsoKeyboardMidiPanel>();
    juce::UndoManager undo;
    auto keyboard = keygrid (0, 5);
    panel->loadElementState (keyboard, &undo);

    undo.beginNewTransaction();
    // Written straight to the tree through the undo manager, not through the panel; the view
    // follows the write, its undo and its redo.
    attributesOf (keyboard).setProperty (KeyboardAttributesInterface::propMPEEnabled.property, 1, &undo);
    EXPECT_EQ (viewOf (panel->rows), mpeOnView);
    ASSERT_TRUE (undo.undo());
    EXPECT_EQ (viewOf (panel->rows), mpeOffView);
    ASSERT_TRUE (undo.redo());
    EXPECT_EQ (viewOf (panel->rows), mpeOnView);
    testsupport::pumpMessageLoop();
    // The range stays at 5, so only a click on the switch rewrites it.
    EXPECT_EQ (pitchBendRange (keyboard), 5);
}

TEST (IsoKeyboardMidiPanel, TheCC74SectionFollowsTheGesture)
{
    auto panel = makePanel<IsoKeyboardMidiPanel>();
    juce::UndoManager undo;
    auto keyboard = keygrid (1, 48);
    // Gesture 7 is stored before the load, so only the "Gesture" row shows at first.
    attributesOf (keyboard)
        .getChildWithName (CC74TuneInterface::treeIdentifer)
        .setProperty (CC74TuneInterface::propGesture.property, 7, nullptr);
    panel->loadElementState (keyboard, &undo);
    EXPECT_EQ (shownLabels (panel->rows.cc74), std::vector<juce::String>{"Gesture"});
    const auto before = contentHeight (*panel);

    pick (panel->rows.cc74.gesture, 3);
    const std::vector<juce::String> all{"Gesture", "Initial value", "Min/Max"};
    EXPECT_EQ (shownLabels (panel->rows.cc74), all);
    // Picking 3 adds two rows of 30 pixels, "Initial value" and "Min/Max" (2 × 30 = 60).
    EXPECT_EQ (contentHeight (*panel), before + 60);

    pick (panel->rows.cc74.gesture, 0);
    const std::vector<juce::String> withRange{"Gesture", "Min/Max"};
    EXPECT_EQ (shownLabels (panel->rows.cc74), withRange);
}

TEST (IsoKeyboardMidiPanel, ScaleListsOfEachKeyboardPanel)
{
    const std::vector<std::pair<std::string, int>> iso{{"MAJOR", 2741},
                                                       {"MELMINOR", 2733},
                                                       {"HARMINOR", 2477},
                                                       {"ARABIC", 2483},
                                                       {"DORIAN", 1709},
                                                       {"AEOLIAN", 1453},
                                                       {"PHRYGIAN", 1451},
                                                       {"GYPSY", 1485},
                                                       {"MIXOLIDIA", 1717},
                                                       {"ROMANIAN", 1741},
                                                       {"GYPSMINOR", 2509},
                                                       {"JAPANESE", 419},
                                                       {"SPANISH", 1467},
                                                       {"BLUES", 1257}};
    // The sequencer panel lists the first 11 of the keygrid's 14 entries, in the same order.
    auto sequencer = std::vector<std::pair<std::string, int>> (iso.begin(), iso.begin() + 11);
    auto piano = iso;
    // The piano panel lists "CHROMATIC" first, then every keygrid entry.
    piano.insert (piano.begin(), {"CHROMATIC", 4095});

    EXPECT_EQ (entriesOf (makePanel<IsoKeyboardMidiPanel>()->rows.scale), iso);
    EXPECT_EQ (entriesOf (makePanel<DrumpadKeyboardMidiPanel>()->rows.scale), iso);
    EXPECT_EQ (entriesOf (makePanel<SequencerKeyboardMidiPanel>()->rows.scale), sequencer);
    EXPECT_EQ (entriesOf (makePanel<ChromaKeyboardMidiPanel>()->rows.scale), piano);
}

TEST (IsoKeyboardMidiPanel, AMaskWithoutAnEntrySelectsNothingAndWritesNothing)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<SettingsPanel>()> make;
        ElementType element;
        int mask;
    };
    // Each mask has no entry in its panel's list. 4095 is missing from the keygrid list, 2047
    // appears in no list shown here, and 419 ("JAPANESE", the keygrid's 12th entry) falls outside
    // the sequencer's 11.
    const Case cases[] = {
        {"keygrid, chromatic", [] { return makePanel<IsoKeyboardMidiPanel>(); }, ElementType::IsoKeyboard, 4095},
        {"keygrid, unnamed", [] { return makePanel<IsoKeyboardMidiPanel>(); }, ElementType::IsoKeyboard, 2047},
        {"sequencer, japanese", [] { return makePanel<SequencerKeyboardMidiPanel>(); }, ElementType::Sequencer, 419},
    };

    for (const auto& c : cases)
    {
        auto panel = c.make();
        // A cast to a reference throws std::bad_cast on a mismatch, so every panel in the cases
        // must be an IsoKeyboardMidiPanel, the sequencer panel included.
        auto& rows = dynamic_cast<IsoKeyboardMidiPanel&> (*panel).rows;
        juce::UndoManager undo;

        auto named = defaultElement (c.element);
        // 1709 is the value of the "DORIAN" entry in these lists, so this load leaves an entry
        // selected that the next load must clear.
        scaleOf (named).setProperty (ScaleInterface::propName.property, 1709, nullptr);
        panel->loadElementState (named, &undo);
        EXPECT_EQ (rows.scale.getComboBox().getText(), "DORIAN") << c.name;

        auto odd = defaultElement (c.element);
        scaleOf (odd).setProperty (ScaleInterface::propName.property, c.mask, nullptr);
        panel->loadElementState (odd, &undo);
        testsupport::pumpMessageLoop();
        // The other keyboard's "DORIAN" must not stay on show: no entry is.
        EXPECT_EQ (rows.scale.getComboBox().getSelectedId(), 0) << c.name;
        EXPECT_EQ (static_cast<int> (scaleOf (odd)[ScaleInterface::propName.property]), c.mask) << c.name;
        // Loading the unlisted mask wrote nothing, so the stored mask survives and no undo step
        // exists.
        EXPECT_FALSE (undo.canUndo()) << c.name;

        // Picking the entry the other keyboard showed is a change like any other.
        pick (rows.scale, 1709);
        EXPECT_EQ (static_cast<int> (scaleOf (odd)[ScaleInterface::propName.property]), 1709) << c.name;
        EXPECT_EQ (rows.scale.getComboBox().getText(), "DORIAN") << c.name;
        pick (rows.scale, 2477);
        EXPECT_EQ (static_cast<int> (scaleOf (odd)[ScaleInterface::propName.property]), 2477) << c.name;
        // The first node keeps 1709, so after the second load the row writes only to the node it
        // is bound to now.
        EXPECT_EQ (static_cast<int> (scaleOf (named)[ScaleInterface::propName.property]), 1709) << c.name;
    }
}

TEST (IsoKeyboardMidiPanel, LineOffsetOffersOnlyWhatTheDeviceStores)
{
    auto panel = makePanel<IsoKeyboardMidiPanel>();
    const auto& items = panel->rows.lineOffset.getItems();
    // Sixteen entries, 0 to 15, each with text equal to its value.
    ASSERT_EQ (items.size(), 16u);

    // Every offered offset reaches the device's record unchanged.
    for (size_t i = 0; i < items.size(); ++i)
    {
        EXPECT_EQ (items[i].itemText, std::to_string (i));
        EXPECT_EQ (items[i].itemValue, static_cast<int> (i));
        auto node = scaleOf (defaultElement (ElementType::IsoKeyboard));
        ScaleInterface::propLineOffset.setValueIntToTree (node, items[i].itemValue, nullptr, false);
        Scale record{};
        // Filling the device record from the node and reading the offset back checks that each
        // listed value round-trips unchanged.
        ScaleInterface::createDataStruct (node, record);
        EXPECT_EQ (record.getLineOffset(), items[i].itemValue);
    }

    // A layout holding a larger offset keeps it until the user picks one.
    juce::UndoManager undo;
    auto keyboard = defaultElement (ElementType::IsoKeyboard);
    panel->loadElementState (keyboard, &undo);
    EXPECT_EQ (panel->rows.lineOffset.getComboBox().getText(), "3");
    auto large = defaultElement (ElementType::IsoKeyboard);
    // 20 lies above the largest entry, 15; loading it and pumping messages must leave it stored
    // and record no undo step.
    scaleOf (large).setProperty (ScaleInterface::propLineOffset.property, 20, nullptr);
    panel->loadElementState (large, &undo);
    testsupport::pumpMessageLoop();
    EXPECT_EQ (static_cast<int> (scaleOf (large)[ScaleInterface::propLineOffset.property]), 20);
    EXPECT_FALSE (undo.canUndo());

    // A user's pick replaces the unlisted 20 with 15.
    pick (panel->rows.lineOffset, 15);
    EXPECT_EQ (static_cast<int> (scaleOf (large)[ScaleInterface::propLineOffset.property]), 15);
}

TEST (IsoKeyboardMidiPanel, RowsEachDerivedPanelHidesForGood)
{
    juce::UndoManager undo;

    // The sequencer offers no MPE switch but shows what a stored one implies.
    auto sequencer = makePanel<SequencerKeyboardMidiPanel>();
    auto seq = defaultElement (ElementType::Sequencer);
    // MPE is stored as on, so the sequencer panel shows the MPE-on view even though it hides the
    // switch itself.
    attributesOf (seq).setProperty (KeyboardAttributesInterface::propMPEEnabled.property, 1, nullptr);
    sequencer->loadElementState (seq, &undo);
    EXPECT_EQ (sequencer->getTitleSection().getTitleLabel().getText(), "Sequencer");
    EXPECT_FALSE (sequencer->rows.mpe.isShown());
    EXPECT_FALSE (sequencer->rows.lineOffset.isShown());
    EXPECT_EQ (viewOf (sequencer->rows), mpeOnView);

    auto drumpad = makePanel<DrumpadKeyboardMidiPanel>();
    drumpad->loadElementState (defaultElement (ElementType::DrumpadKeyboard), &undo);
    EXPECT_EQ (drumpad->getTitleSection().getTitleLabel().getText(), "Drumpad");
    EXPECT_FALSE (drumpad->rows.scale.isShown());
    // The drum pad hides the scale list but keeps the scale title's height, while root, octave and
    // line offset still show.
    EXPECT_TRUE (drumpad->rows.scaleTitle.getTotalHeight() > 0);
    EXPECT_TRUE (drumpad->rows.note.root.isShown());
    EXPECT_TRUE (drumpad->rows.note.octave.isShown());
    EXPECT_TRUE (drumpad->rows.lineOffset.isShown());

    auto piano = makePanel<ChromaKeyboardMidiPanel>();
    piano->loadElementState (defaultElement (ElementType::ChromaKeyboard), &undo);
    EXPECT_EQ (piano->getTitleSection().getTitleLabel().getText(), "Keyboard");
    EXPECT_FALSE (piano->rows.scale.isShown());
    EXPECT_FALSE (piano->rows.note.root.isShown());
    EXPECT_TRUE (piano->rows.note.octave.isShown());
    // The piano row set never adds a line offset row, so the row has no parent component.
    EXPECT_EQ (piano->rows.lineOffset.getParentComponent(), nullptr) << "the piano has no line offset row";
    EXPECT_EQ (piano->rows.channel.getComboBox().getText(), "8") << "a new piano plays on channel 8";
    // None of the three loads recorded an undo step.
    EXPECT_FALSE (undo.canUndo());
}

TEST (IsoKeyboardMidiPanel, BarsKeepTheirPageAcrossLoads)
{
    auto panel = makePanel<IsoKeyboardMidiPanel>();
    juce::UndoManager undo;
    panel->loadElementState (defaultElement (ElementType::IsoKeyboard), &undo);
    // Pages are set after one load; the next load must keep them, including ccAbsoluteBar at its
    // untouched page 0.
    panel->rows.expressivityBar.setSelectedButton (2);
    panel->rows.ccRelativeBar.setSelectedButton (1);

    panel->loadElementState (defaultElement (ElementType::IsoKeyboard), &undo);
    EXPECT_EQ (panel->rows.expressivityBar.getSelectedIndex(), 2);
    EXPECT_EQ (panel->rows.ccAbsoluteBar.getSelectedIndex(), 0);
    EXPECT_EQ (panel->rows.ccRelativeBar.getSelectedIndex(), 1);
}

TEST (IsoKeyboardMidiPanel, TheGlissandoEnabledTickShowsAndHidesItsRowsInEveryKeyboardPanel)
{
    struct Case
    {
        const char* name;
        std::function<std::unique_ptr<SettingsPanel>()> make;
        std::function<KeyboardMidiRows&(SettingsPanel&)> rowsOf;
        ElementType element;
    };
    // The keygrid, drum pad and sequencer panels all reach their rows through a cast to
    // IsoKeyboardMidiPanel; the piano panel needs its own cast.
    const auto isoRows = [] (SettingsPanel& p) -> KeyboardMidiRows&
    { return dynamic_cast<IsoKeyboardMidiPanel&> (p).rows; };
    const Case cases[] = {
        {"keygrid", [] { return makePanel<IsoKeyboardMidiPanel>(); }, isoRows, ElementType::IsoKeyboard},
        {"drum pad", [] { return makePanel<DrumpadKeyboardMidiPanel>(); }, isoRows, ElementType::DrumpadKeyboard},
        {"sequencer", [] { return makePanel<SequencerKeyboardMidiPanel>(); }, isoRows, ElementType::Sequencer},
        {"piano",
         [] { return makePanel<ChromaKeyboardMidiPanel>(); },
         [] (SettingsPanel& p) -> KeyboardMidiRows& { return dynamic_cast<ChromaKeyboardMidiPanel&> (p).rows; },
         ElementType::ChromaKeyboard},
    };
    const auto disabledKey = GlissandoTuneInterface::propDisabled.property;
    const std::vector<juce::String> onlyEnabled{"Enabled"};
    const std::vector<juce::String> allRows{"Enabled", "Y enabled", "Pitchbend", "Smoothing"};

    for (const auto& c : cases)
    {
        auto panel = c.make();
        auto& rows = c.rowsOf (*panel);
        juce::UndoManager undo;
        auto keyboard = defaultElement (c.element);
        // The glissando is stored as disabled before the load, so only the "Enabled" row shows and
        // the height measured next is the low one.
        glissandoOf (keyboard).setProperty (disabledKey, 1, nullptr);
        panel->loadElementState (keyboard, &undo);
        ASSERT_EQ (shownLabels (rows.glissando), onlyEnabled) << c.name;
        const auto heightOff = contentHeight (*panel);

        // The tick is the user's: the panel shows the glissando's other rows on its open page at once.
        undo.beginNewTransaction();
        // The click stores disabled as 0 and shows the other three rows at once, adding 90 pixels.
        click (rows.glissando.enabled);
        EXPECT_EQ (static_cast<int> (glissandoOf (keyboard)[disabledKey]), 0) << c.name;
        EXPECT_EQ (shownLabels (rows.glissando), allRows) << c.name;
        EXPECT_EQ (contentHeight (*panel), heightOff + 90) << c.name << ": three rows of 30 more";

        // One undo stores disabled as 1 again. The rows hide, the height returns to its earlier
        // value and the tick clears.
        ASSERT_TRUE (undo.undo()) << c.name;
        EXPECT_EQ (shownLabels (rows.glissando), onlyEnabled) << c.name;
        EXPECT_EQ (contentHeight (*panel), heightOff) << c.name;
        EXPECT_FALSE (rows.glissando.enabled.getToggleButton().getToggleState()) << c.name;
    }
}
