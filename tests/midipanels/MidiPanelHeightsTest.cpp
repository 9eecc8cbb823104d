#include "MidiPanelTestSupport.h"
#include "midipanels/APIZoneMidiPanel.h"
#include "midipanels/AbletonLaunchPadMidiPanel.h"
#include "midipanels/ButtonControlChangeMidiPanel.h"
#include "midipanels/ButtonNoteMidiPanel.h"
#include "midipanels/ButtonProgramChangeMidiPanel.h"
#include "midipanels/ChromaKeyboardMidiPanel.h"
#include "midipanels/DrumpadKeyboardMidiPanel.h"
#include "midipanels/Fader1DMidiPanel.h"
#include "midipanels/Fader2DMidiPanel.h"
#include "midipanels/KeyMidiPanel.h"
#include "midipanels/SequencerKeyboardMidiPanel.h"

#include <memory>

using namespace midipaneltest;

namespace
{
/** The canvas of the button panels, for as long as a test runs; the heights do not depend on it. */
juce::Component* canvasOfThisTest = nullptr;

juce::Component& noCanvas()
{
    return *canvasOfThisTest;
}

/** Gives the button panels of one test a canvas that goes away with the test. */
struct CanvasScope
{
    CanvasScope() { canvasOfThisTest = &canvas; }
    ~CanvasScope() { canvasOfThisTest = nullptr; }
    juce::Component canvas;
};

struct HeightCase
{
    const char* name;
    std::function<std::unique_ptr<SettingsPanel>()> make;
    ElementType element;
    /** 10 gap + 30 title + the entries, added up by hand from the element's defaults. */
    int height;
};

template<typename Panel>
std::function<std::unique_ptr<SettingsPanel>()> maker()
{
    return [] { return std::make_unique<Panel>(); };
}

template<typename Panel>
std::function<std::unique_ptr<SettingsPanel>()> buttonMaker()
{
    return [] { return std::make_unique<Panel> (noCanvas()); };
}

template<typename Panel>
std::unique_ptr<Panel> loadedPanel (juce::ValueTree element, juce::UndoManager& undo)
{
    auto panel = std::make_unique<Panel>();
    panel->setSize (320, 900);
    panel->loadElementState (element, &undo);
    return panel;
}
} // namespace

TEST (MidiPanelHeights, EveryPanelOnItsDefaultElement)
{
    CanvasScope canvas;
    const HeightCase cases[] = {
        // channel, note 2 rows, pressure page (Enabled, Min/Max), both controller bars on disabled pages
        {"Key", maker<KeyMidiPanel>(), ElementType::Key, 40 + 30 + 30 + 30 + 60 + 10 + 30 + 90 + 10 + 30 + 60 + 60},
        // type, midi, channel, latched, note title, note 2 rows
        {"Button", buttonMaker<ButtonNoteMidiPanel>(), ElementType::ButtonNote, 40 + 30 + 30 + 30 + 30 + 30 + 60},
        // both controllers off: only their "Enabled" rows under their titles
        {"Button CC",
         buttonMaker<ButtonControlChangeMidiPanel>(),
         ElementType::ButtonControlChange,
         40 + 120 + 10 + 30 + 30 + 10 + 30 + 30},
        // A: the three values on, B: the three off
        {"Button PC",
         buttonMaker<ButtonProgramChangeMidiPanel>(),
         ElementType::ButtonProgramChange,
         40 + 120 + 10 + 30 + 180 + 10 + 30 + 90},
        // the pressure page first, whose controller is off
        {"Fader 1D", maker<Fader1DMidiPanel>(), ElementType::Fader1D, 40 + 30 + 30 + 30 + 10 + 30 + 60},
        {"Fader 2D", maker<Fader2DMidiPanel>(), ElementType::Fader2D, 40 + 30 + 30 + 30 + 30 + 10 + 30 + 60},
        {"LivePad", maker<AbletonLaunchPadMidiPanel>(), ElementType::AbletonLaunchPad, 40 + 30},
        {"API zone", maker<APIZoneMidiPanel>(), ElementType::APIZone, 40 + 30},
        // MPE off: no master channel, no CC 74 section; the glissando page with its four rows
        {"Keygrid",
         maker<IsoKeyboardMidiPanel>(),
         ElementType::IsoKeyboard,
         40 + 30 + 30 + 30 + 10 + 30 + 30 + 60 + 30 + 10 + 30 + 150 + 10 + 30 + 60 + 60},
        // no "MPE" and no "Line offset"
        {"Sequencer",
         maker<SequencerKeyboardMidiPanel>(),
         ElementType::Sequencer,
         40 + 30 + 30 + 10 + 30 + 30 + 60 + 10 + 30 + 150 + 10 + 30 + 60 + 60},
        // no scale list
        {"Drumpad",
         maker<DrumpadKeyboardMidiPanel>(),
         ElementType::DrumpadKeyboard,
         40 + 30 + 30 + 30 + 10 + 30 + 60 + 30 + 10 + 30 + 150 + 10 + 30 + 60 + 60},
        // of the scale section only its title and "Octave"
        {"Keyboard",
         maker<ChromaKeyboardMidiPanel>(),
         ElementType::ChromaKeyboard,
         40 + 30 + 30 + 30 + 10 + 30 + 30 + 10 + 30 + 150 + 10 + 30 + 60 + 60},
    };

    for (const auto& c : cases)
    {
        auto panel = c.make();
        juce::UndoManager undo;
        panel->setSize (320, 900);
        panel->loadElementState (defaultElement (c.element), &undo);
        EXPECT_EQ (contentHeight (*panel), c.height) << c.name;
        EXPECT_EQ (panel->getRoundedCorner(), 14) << c.name;
        EXPECT_FALSE (undo.canUndo()) << c.name << ": loading writes nothing";
    }
}

TEST (MidiPanelHeights, AGroupsEnabledTickGrowsTheColumnAtOnceAndUndoShrinksIt)
{
    juce::UndoManager undo;
    auto element = defaultElement (ElementType::Key);
    auto panel = loadedPanel<KeyMidiPanel> (element, undo);
    const auto before = contentHeight (*panel);
    const auto titleY = panel->controlChangeTitle.getY();
    const auto relativeBarY = panel->ccRelativeBar.getY();
    EXPECT_EQ (panel->ccAbsoluteBar.getTotalHeight(), 60) << "bar 30 and the lone Enabled row";

    undo.beginNewTransaction();
    click (panel->ccPressure.enabled);
    EXPECT_EQ (panel->ccAbsoluteBar.getTotalHeight(), 120);
    EXPECT_EQ (contentHeight (*panel), before + 60);
    EXPECT_EQ (panel->ccRelativeBar.getY(), relativeBarY + 60) << "the entry below the bar moved";
    EXPECT_EQ (panel->controlChangeTitle.getY(), titleY) << "entries above it stay";

    ASSERT_TRUE (undo.undo());
    EXPECT_EQ (contentHeight (*panel), before);
    EXPECT_EQ (panel->ccRelativeBar.getY(), relativeBarY);
}

TEST (MidiPanelHeights, SwitchingABarsPageMovesTheEntriesBelowAtOnce)
{
    struct Step
    {
        int page;
        int barHeight;
    };

    juce::UndoManager undo;
    auto panel = loadedPanel<KeyMidiPanel> (defaultElement (ElementType::Key), undo);
    const auto base = contentHeight (*panel) - panel->expressivityBar.getTotalHeight();
    const auto separatorOffset = panel->controlChangeSeparator.getY() - panel->expressivityBar.getBottom();

    // Pressure: Enabled and Min/Max; Vibrato: Enabled, Intensity, Smoothing.
    for (const auto& step : {Step{1, 120}, Step{0, 90}, Step{1, 120}})
    {
        panel->expressivityBar.setSelectedButton (step.page);
        EXPECT_EQ (panel->expressivityBar.getHeight(), step.barHeight);
        EXPECT_EQ (contentHeight (*panel), base + step.barHeight);
        EXPECT_EQ (panel->controlChangeSeparator.getY() - panel->expressivityBar.getBottom(), separatorOffset);
    }
}

TEST (MidiPanelHeights, FaderPagesAndButtonSwitches)
{
    CanvasScope canvas;
    juce::UndoManager undo;

    auto fader1D = loadedPanel<Fader1DMidiPanel> (defaultElement (ElementType::Fader1D), undo);
    const auto fader1DBefore = contentHeight (*fader1D);
    fader1D->controlChangeBar.setSelectedButton (1); // "Y abs", whose controller is on
    EXPECT_EQ (contentHeight (*fader1D), fader1DBefore + 60);

    auto fader2D = loadedPanel<Fader2DMidiPanel> (defaultElement (ElementType::Fader2D), undo);
    const auto fader2DBefore = contentHeight (*fader2D);
    fader2D->controlChangeBar.setSelectedButton (2); // "Y abs"
    EXPECT_EQ (contentHeight (*fader2D), fader2DBefore + 60);
    click (fader2D->ccYAbsolute.enabled); // off again
    EXPECT_EQ (contentHeight (*fader2D), fader2DBefore);

    auto cc = std::make_unique<ButtonControlChangeMidiPanel> (noCanvas());
    cc->setSize (320, 900);
    cc->loadElementState (defaultElement (ElementType::ButtonControlChange), &undo);
    const auto ccBefore = contentHeight (*cc);
    const auto titleBY = cc->messageB.title.getY();
    click (cc->messageA.enabled);
    EXPECT_TRUE (cc->messageA.controller.isShown());
    EXPECT_TRUE (cc->messageA.value.isShown());
    EXPECT_FALSE (cc->messageB.controller.isShown()) << "section B keeps its own switch";
    EXPECT_EQ (contentHeight (*cc), ccBefore + 60);
    EXPECT_EQ (cc->messageB.title.getY(), titleBY + 60);

    auto pc = std::make_unique<ButtonProgramChangeMidiPanel> (noCanvas());
    pc->setSize (320, 900);
    pc->loadElementState (defaultElement (ElementType::ButtonProgramChange), &undo);
    // Each list hides by its own box alone: A's three start on, B's three off.
    auto expectedHeight = contentHeight (*pc);
    for (size_t i = 0; i < pc->values.size(); ++i)
    {
        click (pc->values[i].enabled);
        expectedHeight += i < 3 ? -30 : 30;
        for (size_t j = 0; j < pc->values.size(); ++j)
            EXPECT_EQ (pc->values[j].value.isShown(), (j < 3) != (j <= i)) << "after " << i << ", list " << j;
        EXPECT_EQ (contentHeight (*pc), expectedHeight) << i;
    }
}

TEST (MidiPanelHeights, MpeOnAKeygridShowsItsMasterChannelAndTheCC74Section)
{
    juce::UndoManager undo;
    auto panel = loadedPanel<IsoKeyboardMidiPanel> (defaultElement (ElementType::IsoKeyboard), undo);
    const auto before = contentHeight (*panel);

    undo.beginNewTransaction();
    click (panel->rows.mpe);
    // master channel 30, CC 74 separator 10 and title 30, then gesture 4 ("Y Relative") shows all three rows
    EXPECT_EQ (contentHeight (*panel), before + 30 + 10 + 30 + 90);
    EXPECT_EQ (panel->rows.channel.getLabel().getText(), "Nb channel");
}
