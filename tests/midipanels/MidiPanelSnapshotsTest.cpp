#include "MidiPanelTestSupport.h"
#include "midipanels/APIZoneMidiPanel.h"
#include "midipanels/AbletonLaunchPadMidiPanel.h"
#include "midipanels/ButtonControlChangeMidiPanel.h"
#include "midipanels/ButtonNoteMidiPanel.h"
#include "midipanels/ButtonProgramChangeMidiPanel.h"
#include "midipanels/ChromaKeyboardMidiPanel.h"
#include "midipanels/DefaultMidiPanel.h"
#include "midipanels/DrumpadKeyboardMidiPanel.h"
#include "midipanels/Fader1DMidiPanel.h"
#include "midipanels/Fader2DMidiPanel.h"
#include "midipanels/KeyMidiPanel.h"
#include "midipanels/SequencerKeyboardMidiPanel.h"
#include "support/Snapshot.h"

using namespace midipaneltest;

namespace
{
constexpr int panelWidth = 300;

/** A list row as a user reads it: its label and the entry its box shows. */
struct ShownRow
{
    const char* label;
    const char* entry;
};

/** The shown list row with the label among the component's children, searched through the open pages only. */
ListSelectorItem* findShownRow (juce::Component& component, const juce::String& label)
{
    for (auto* child : component.getChildren())
    {
        if (!child->isVisible())
            continue;
        if (auto* row = dynamic_cast<ListSelectorItem*> (child); row != nullptr && row->isShown())
            if (row->getLabel().getText() == label)
                return row;
        if (auto* row = findShownRow (*child, label))
            return row;
    }
    return nullptr;
}

/** True when light text is drawn in the area of the picture (the panel and the boxes are dark). */
bool hasTextIn (const juce::Image& image, juce::Rectangle<int> area)
{
    int light = 0;
    const auto clipped = area.getIntersection (image.getBounds());
    for (int y = clipped.getY(); y < clipped.getBottom(); ++y)
        for (int x = clipped.getX(); x < clipped.getRight(); ++x)
            light += image.getPixelAt (x, y).getBrightness() > 0.6f ? 1 : 0;
    return light >= 5;
}

/**
    Renders the panel on its element, as tall as its content, and checks what a user sees on it: rows drawn on the
    background, the panel's title, and each given list row with the entry that the new element's value selects.
*/
void snapshot (SettingsPanel& panel,
               const juce::ValueTree& element,
               const juce::String& name,
               const juce::String& title,
               const std::vector<ShownRow>& rows)
{
    juce::UndoManager undo;
    panel.setSize (panelWidth, 200);
    panel.loadElementState (element, &undo);
    panel.setSize (panelWidth, juce::jmax (100, contentHeight (panel) + 10));
    testsupport::pumpMessageLoop(); // sliders show their values asynchronously

    const auto image = testsupport::saveSnapshot (panel, name);
    ASSERT_EQ (image.getWidth(), panelWidth) << name;

    // The background colour fills the panel; the rows draw text and controls on it.
    const juce::Colour background (SettingsPanel::backgroundColour);
    int differing = 0;
    for (int y = 0; y < image.getHeight(); y += 2)
        for (int x = 0; x < image.getWidth(); x += 2)
            differing += image.getPixelAt (x, y) != background ? 1 : 0;
    EXPECT_GT (differing, 200) << name << ": rows are drawn";
    EXPECT_EQ (image.getPixelAt (panelWidth / 2, 3), background) << name << ": the gap above the title";

    auto& titleLabel = panel.getTitleSection().getTitleLabel();
    EXPECT_EQ (titleLabel.getText(), title) << name;
    EXPECT_TRUE (hasTextIn (image, panel.getLocalArea (&titleLabel, titleLabel.getLocalBounds())))
        << name << ": the title is drawn";

    for (const auto& shown : rows)
    {
        auto* row = findShownRow (panel, shown.label);
        ASSERT_NE (row, nullptr) << name << ": no row " << shown.label;
        auto& box = row->getComboBox();
        EXPECT_EQ (box.getText(), shown.entry) << name << ": " << shown.label;
        const auto area = panel.getLocalArea (&box, box.getLocalBounds());
        EXPECT_TRUE (image.getBounds().contains (area)) << name << ": " << shown.label;
        // The entry's text, left of the box's arrow.
        EXPECT_TRUE (hasTextIn (image, area.withTrimmedRight (area.getHeight())))
            << name << ": " << shown.label << " shows its entry";
        EXPECT_TRUE (hasTextIn (image, panel.getLocalArea (&row->getLabel(), row->getLabel().getLocalBounds())))
            << name << ": " << shown.label << " shows its label";
    }
}
} // namespace

TEST (MidiPanelSnapshots, EveryPanelOnItsDefaultElement)
{
    // Channels count from 1 on screen: a new key plays on channel 0, a button on 14 and a piano on 7.
    juce::Component canvas;
    KeyMidiPanel key;
    snapshot (key,
              defaultElement (ElementType::Key),
              "MidiPanel_Key",
              "Key",
              {{"Channel", "1"}, {"Root Note", "C"}, {"Octave", "3"}});
    ButtonNoteMidiPanel note (canvas);
    snapshot (note,
              defaultElement (ElementType::ButtonNote),
              "MidiPanel_ButtonNote",
              "Button Note",
              {{"Type", "Note"}, {"Channel", "15"}, {"Root Note", "C"}, {"Octave", "4"}});
    ButtonControlChangeMidiPanel cc (canvas);
    snapshot (cc,
              defaultElement (ElementType::ButtonControlChange),
              "MidiPanel_ButtonControlChange",
              "Button Control Change",
              {{"Type", "Control Change"}, {"Channel", "15"}});
    ButtonProgramChangeMidiPanel pc (canvas);
    snapshot (pc,
              defaultElement (ElementType::ButtonProgramChange),
              "MidiPanel_ButtonProgramChange",
              "Button Program Change",
              {{"Type", "Program Change"}, {"Channel", "15"}, {"Program A", "0"}});
    Fader1DMidiPanel fader1D;
    snapshot (fader1D, defaultElement (ElementType::Fader1D), "MidiPanel_Fader1D", "Fader1D", {{"Channel", "1"}});
    Fader2DMidiPanel fader2D;
    snapshot (fader2D, defaultElement (ElementType::Fader2D), "MidiPanel_Fader2D", "Fader2D", {{"Channel", "1"}});
    AbletonLaunchPadMidiPanel livePad;
    snapshot (livePad,
              defaultElement (ElementType::AbletonLaunchPad),
              "MidiPanel_AbletonLaunchPad",
              "Ableton LivePad",
              {{"Zoom", "Small"}});
    APIZoneMidiPanel api;
    snapshot (api, defaultElement (ElementType::APIZone), "MidiPanel_APIZone", "API Zone", {{"Zone Index", "0"}});
    IsoKeyboardMidiPanel keygrid;
    snapshot (keygrid,
              defaultElement (ElementType::IsoKeyboard),
              "MidiPanel_IsoKeyboard",
              "Keygrid",
              {{"Channel", "1"}, {"Scale", "MAJOR"}, {"Root Note", "C"}, {"Octave", "4"}});
    SequencerKeyboardMidiPanel sequencer;
    snapshot (sequencer,
              defaultElement (ElementType::Sequencer),
              "MidiPanel_Sequencer",
              "Sequencer",
              {{"Channel", "1"}, {"Scale", "MAJOR"}, {"Octave", "4"}});
    DrumpadKeyboardMidiPanel drumpad;
    snapshot (drumpad,
              defaultElement (ElementType::DrumpadKeyboard),
              "MidiPanel_Drumpad",
              "Drumpad",
              {{"Channel", "1"}, {"Root Note", "C"}, {"Octave", "4"}});
    ChromaKeyboardMidiPanel piano;
    snapshot (piano,
              defaultElement (ElementType::ChromaKeyboard),
              "MidiPanel_ChromaKeyboard",
              "Keyboard",
              {{"Channel", "8"}, {"Octave", "4"}});
}

TEST (MidiPanelSnapshots, AKeygridWithMpeOnAndTheEmptyPanel)
{
    IsoKeyboardMidiPanel keygrid;
    auto element = defaultElement (ElementType::IsoKeyboard);
    element.getChildWithName ("KeyboardAttributes").setProperty ("mpeEnabled", 1, nullptr);
    snapshot (keygrid, element, "MidiPanel_IsoKeyboard_Mpe", "Keygrid", {{"Scale", "MAJOR"}});

    DefaultMidiPanel empty;
    juce::UndoManager undo;
    empty.setSize (panelWidth, 200);
    testing::internal::CaptureStdout();
    empty.loadElementState (defaultElement (ElementType::Key), &undo);
    testing::internal::GetCapturedStdout();
    const auto image = testsupport::saveSnapshot (empty, "MidiPanel_Default");
    // Nothing but the background: the centre and the top-left corner (square) hold the panel colour.
    EXPECT_EQ (image.getPixelAt (panelWidth / 2, 100), juce::Colour (SettingsPanel::backgroundColour));
    EXPECT_EQ (image.getPixelAt (0, 0), juce::Colour (SettingsPanel::backgroundColour));
    EXPECT_NE (image.getPixelAt (panelWidth - 1, 199), juce::Colour (SettingsPanel::backgroundColour))
        << "the bottom-right corner is rounded";
}
