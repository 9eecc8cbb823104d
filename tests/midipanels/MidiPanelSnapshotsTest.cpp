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

/** Renders the panel on its element, as tall as its content, and checks that something was drawn on it. */
void snapshot (SettingsPanel& panel, const juce::ValueTree& element, const juce::String& name)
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
}
} // namespace

TEST (MidiPanelSnapshots, EveryPanelOnItsDefaultElement)
{
    juce::Component canvas;
    KeyMidiPanel key;
    snapshot (key, defaultElement (ElementType::Key), "MidiPanel_Key");
    ButtonNoteMidiPanel note (canvas);
    snapshot (note, defaultElement (ElementType::ButtonNote), "MidiPanel_ButtonNote");
    ButtonControlChangeMidiPanel cc (canvas);
    snapshot (cc, defaultElement (ElementType::ButtonControlChange), "MidiPanel_ButtonControlChange");
    ButtonProgramChangeMidiPanel pc (canvas);
    snapshot (pc, defaultElement (ElementType::ButtonProgramChange), "MidiPanel_ButtonProgramChange");
    Fader1DMidiPanel fader1D;
    snapshot (fader1D, defaultElement (ElementType::Fader1D), "MidiPanel_Fader1D");
    Fader2DMidiPanel fader2D;
    snapshot (fader2D, defaultElement (ElementType::Fader2D), "MidiPanel_Fader2D");
    AbletonLaunchPadMidiPanel livePad;
    snapshot (livePad, defaultElement (ElementType::AbletonLaunchPad), "MidiPanel_AbletonLaunchPad");
    APIZoneMidiPanel api;
    snapshot (api, defaultElement (ElementType::APIZone), "MidiPanel_APIZone");
    IsoKeyboardMidiPanel keygrid;
    snapshot (keygrid, defaultElement (ElementType::IsoKeyboard), "MidiPanel_IsoKeyboard");
    SequencerKeyboardMidiPanel sequencer;
    snapshot (sequencer, defaultElement (ElementType::Sequencer), "MidiPanel_Sequencer");
    DrumpadKeyboardMidiPanel drumpad;
    snapshot (drumpad, defaultElement (ElementType::DrumpadKeyboard), "MidiPanel_Drumpad");
    ChromaKeyboardMidiPanel piano;
    snapshot (piano, defaultElement (ElementType::ChromaKeyboard), "MidiPanel_ChromaKeyboard");
}

TEST (MidiPanelSnapshots, AKeygridWithMpeOnAndTheEmptyPanel)
{
    IsoKeyboardMidiPanel keygrid;
    auto element = defaultElement (ElementType::IsoKeyboard);
    element.getChildWithName ("KeyboardAttributes").setProperty ("mpeEnabled", 1, nullptr);
    snapshot (keygrid, element, "MidiPanel_IsoKeyboard_Mpe");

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
