/*
 * Tests TabSettingsPanel, which holds a MIDI panel and an appearance panel for each element kind
 * under "TUNE" and "STYLE" tabs and switches the shown pair on elementActiveChanged or
 * noElementActive. The fixture builds elements from ElementDefaults and constructs the panel from
 * a PadLayoutRig's pad. The tests check which pair shows for each kind and for unknown trees, that
 * the shared swatch manager moves into the shown appearance panel, the tab sizes from
 * RoundTabLookAndFeel, and a saved snapshot of every appearance panel with its title and first
 * colour.
 */
#include "appearance/TabSettingsPanel.h"
#include "appearance/AppearancePanel.h"
#include "appearance/ColourPreviewComp.h"
#include "editor/ElementDefaults.h"
#include "model/KeyboardInterface.h"
#include "support/MessageLoop.h"
#include "support/PadLayoutRig.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
struct TabSettings : ::testing::Test
{
    // The default height is 800 unless a test resizes.
    TabSettings() { tabs.setSize (250, 800); }

    juce::ValueTree element (ElementType type)
    {
        // A launchpad gets a 41 × 24 rectangle at (1, 0); every other kind gets an 8 × 6 one at
        // (2, 2).
        const auto r = type == ElementType::AbletonLaunchPad ? juce::Rectangle<int> (1, 0, 41, 24)
                                                             : juce::Rectangle<int> (2, 2, 8, 6);
        auto tree = ElementDefaults::createElementTree (type, r);
        EXPECT_TRUE (tree.isValid()) << (int) type;
        return tree;
    }

    // Checks both pointers and visibility, so a panel that is selected but hidden fails.
    void expectShown (SettingsPanel& midi, SettingsPanel& appearance, const char* what)
    {
        EXPECT_EQ (tabs.getShownMidiPanel(), &midi) << what;
        EXPECT_EQ (tabs.getShownAppearancePanel(), &appearance) << what;
        EXPECT_TRUE (midi.isVisible() && appearance.isVisible()) << what;
    }

    // Declared before tabs, so rig.pad already exists when tabs is constructed from it.
    testsupport::PadLayoutRig rig;
    juce::UndoManager undo;
    TabSettingsPanel tabs{rig.pad};
};
} // namespace

TEST_F (TabSettings, EachElementKindShowsItsPanelPairAndTheDefaultsOtherwise)
{
    struct Case
    {
        ElementType type;
        SettingsPanel& midi;
        SettingsPanel& appearance;
    };
    // The launchpad row pairs abletonLaunchPadMidiPanel with launchPadAppearancePanel; every other
    // kind has a pair named after it.
    const Case cases[] = {
        {ElementType::Fader1D, tabs.fader1DMidiPanel, tabs.fader1DAppearancePanel},
        {ElementType::Fader2D, tabs.fader2DMidiPanel, tabs.fader2DAppearancePanel},
        {ElementType::Key, tabs.keyMidiPanel, tabs.keyAppearancePanel},
        {ElementType::IsoKeyboard, tabs.isoKeyboardMidiPanel, tabs.isoKeyboardAppearancePanel},
        {ElementType::ChromaKeyboard, tabs.chromaKeyboardMidiPanel, tabs.chromaKeyboardAppearancePanel},
        {ElementType::DrumpadKeyboard, tabs.drumpadKeyboardMidiPanel, tabs.drumpadKeyboardAppearancePanel},
        {ElementType::ButtonNote, tabs.buttonNoteMidiPanel, tabs.buttonNoteAppearancePanel},
        {ElementType::ButtonControlChange, tabs.buttonControlChangeMidiPanel, tabs.buttonControlChangeAppearancePanel},
        {ElementType::ButtonProgramChange, tabs.buttonProgramChangeMidiPanel, tabs.buttonProgramChangeAppearancePanel},
        {ElementType::AbletonLaunchPad, tabs.abletonLaunchPadMidiPanel, tabs.launchPadAppearancePanel},
        {ElementType::Sequencer, tabs.sequencerKeyboardMidiPanel, tabs.sequencerKeyboardAppearancePanel},
        {ElementType::APIZone, tabs.apiZoneMidiPanel, tabs.apiZoneAppearancePanel},
    };

    expectShown (tabs.defaultMidiPanel, tabs.defaultAppearancePanel, "at start");
    EXPECT_EQ (tabs.getCurrentTabIndex(), 0);
    ASSERT_EQ (tabs.getNumTabs(), 2);
    EXPECT_EQ (tabs.getTabNames(), juce::StringArray ({"TUNE", "STYLE"}));

    // "STYLE" stays the current tab as the selection changes.
    tabs.setCurrentTabIndex (1);
    for (const auto& c : cases)
    {
        auto tree = element (c.type);
        tabs.elementActiveChanged (tree, &undo);
        const auto what = juce::String ((int) c.type).toStdString();
        expectShown (c.midi, c.appearance, what.c_str());
        // Both panels of the pair are loaded with the same tree.
        EXPECT_EQ (c.midi.getElementTree(), tree) << what;
        EXPECT_EQ (c.appearance.getElementTree(), tree) << what;
        EXPECT_EQ (tabs.getCurrentTabIndex(), 1);
    }
    // The launchpad and API-zone appearance panels are separate objects.
    EXPECT_NE (&tabs.launchPadAppearancePanel, &tabs.apiZoneAppearancePanel);

    tabs.noElementActive();
    expectShown (tabs.defaultMidiPanel, tabs.defaultAppearancePanel, "no selection");

    // A keyboard of a kind not listed, and a tree that is no element, get the default pair, loaded.
    auto odd = element (ElementType::IsoKeyboard);
    // Keyboard type 4 is not one of the kinds the panel lists, so the default pair is shown, and
    // it is still loaded with the tree.
    KeyboardInterface::propType.setValueIntToTree (odd, 4, nullptr, false);
    tabs.elementActiveChanged (odd, &undo);
    expectShown (tabs.defaultMidiPanel, tabs.defaultAppearancePanel, "keyboard type 4");
    EXPECT_EQ (tabs.defaultAppearancePanel.getElementTree(), odd);

    // A tree whose type is not an element also falls back to the default pair.
    juce::ValueTree stranger{"Stranger"};
    tabs.elementActiveChanged (stranger, &undo);
    expectShown (tabs.defaultMidiPanel, tabs.defaultAppearancePanel, "not an element");
}

TEST_F (TabSettings, TheSwatchesFollowTheAppearancePanelOnShow)
{
    auto key = element (ElementType::Key);
    tabs.elementActiveChanged (key, &undo);
    // The swatch manager is moved into the shown appearance panel's item container and uses that
    // panel's picker.
    EXPECT_EQ (tabs.swatchManager.getParentComponent(), &tabs.keyAppearancePanel.getItemContainer());
    EXPECT_EQ (tabs.swatchManager.getColorSelectorZent(), &tabs.keyAppearancePanel.getPicker());

    auto fader = element (ElementType::Fader1D);
    tabs.elementActiveChanged (fader, &undo);
    EXPECT_EQ (tabs.swatchManager.getParentComponent(), &tabs.fader1DAppearancePanel.getItemContainer());
    EXPECT_EQ (tabs.swatchManager.getColorSelectorZent(), &tabs.fader1DAppearancePanel.getPicker());
    // Runs pending messages before the fixture is torn down.
    testsupport::drainMessageLoop();
}

TEST_F (TabSettings, TabButtonsShareTheBarWidthPlusTheCornerRadius)
{
    tabs.setSize (250, 600);
    auto& bar = tabs.getTabbedButtonBar();
    bar.setBounds (0, 0, 250, 35);
    RoundTabLookAndFeel lookAndFeel;
    // Two tabs across 250 px are 125 each, and the best width of 132 is 7 more; the overlap is 14
    // at depth 35 and at depth 100 alike.
    EXPECT_EQ (lookAndFeel.getTabButtonBestWidth (*bar.getTabButton (0), 35), 132);
    EXPECT_EQ (lookAndFeel.getTabButtonOverlap (35), 14);
    EXPECT_EQ (lookAndFeel.getTabButtonOverlap (100), 14);
}

TEST_F (TabSettings, SnapshotsOfEveryAppearancePanel)
{
    // What a user sees of each new element's "STYLE" tab: the panel's title, and the colour of its first style
    // colour row in the picker's hex text and in that row's swatch (the element's default colour, by hand).
    struct Case
    {
        ElementType type;
        const char* name;
        const char* title;
        juce::uint32 colour; // 0xRRGGBB; unused for the empty panel
    };
    const Case cases[] = {
        {ElementType::Key, "key", "Key", 0xFF2AAA},
        {ElementType::ButtonNote, "button-note", "Button Note", 0xA90000},
        {ElementType::ButtonControlChange, "button-control-change", "Button Control Change", 0x74005F},
        {ElementType::ButtonProgramChange, "button-program-change", "Button Program Change", 0x000890},
        {ElementType::Fader1D, "fader1d", "Fader1D", 0xFF007F},
        {ElementType::Fader2D, "fader2d", "Fader2D", 0x3D43AF},
        {ElementType::IsoKeyboard, "keygrid", "Keygrid", 0x8000FF},
        {ElementType::ChromaKeyboard, "piano", "Keyboard ", 0x0025E4},
        {ElementType::DrumpadKeyboard, "drumpad", "Drumpad", 0xFF0000},
        {ElementType::Sequencer, "sequencer", "Sequencer", 0x001F3F},
        {ElementType::APIZone, "api-zone", nullptr, 0},
    };
    // The "STYLE" tab stays current for every case.
    tabs.setCurrentTabIndex (1);
    for (const auto& c : cases)
    {
        auto tree = element (c.type);
        tabs.elementActiveChanged (tree, &undo);
        // Lets pending updates reach the panel before the snapshot is taken.
        testsupport::drainMessageLoop();
        auto* panel = tabs.getShownAppearancePanel();
        ASSERT_NE (panel, nullptr);
        // The whole scrolling content, so that every row shows.
        const auto contentHeight = juce::jmax (panel->getItemContainer().getHeight(), 200);
        tabs.setSize (250, contentHeight + 40);
        auto image = testsupport::saveSnapshot (tabs, juce::String ("appearance-") + c.name);
        ASSERT_EQ (image.getWidth(), 250) << c.name;
        const auto pixelOf = [&] (juce::Component& part)
        {
            const auto centre = tabs.getLocalArea (&part, part.getLocalBounds()).getCentre();
            return image.getPixelAt (centre.x, centre.y);
        };

        // The API-zone case has no title, so only the background is checked.
        if (c.title == nullptr)
        {
            // An empty panel: nothing but its background below the tabs.
            EXPECT_EQ (image.getPixelAt (125, image.getHeight() / 2), juce::Colour (SettingsPanel::backgroundColour))
                << c.name;
        }
        else
        {
            auto* colours = dynamic_cast<AppearancePanel*> (panel);
            ASSERT_NE (colours, nullptr) << c.name;
            auto& title = colours->getTitleSection().getTitleLabel();
            EXPECT_EQ (title.getText(), c.title) << c.name;

            // Adds full alpha to the 0xRRGGBB value from the case.
            const auto colour = juce::Colour (0xff000000 | c.colour);
            auto* preview = colours->getPicker().getSelector().getColourPreview();
            ASSERT_NE (preview, nullptr) << c.name;
            // toDisplayString (false) leaves out the alpha, which matches the hex text the preview
            // shows.
            EXPECT_EQ (preview->getColourLabel().getText(), colour.toDisplayString (false)) << c.name;

            auto* row = colours->getSelectedRow();
            ASSERT_NE (row, nullptr) << c.name;
            EXPECT_EQ (pixelOf (row->colourButton), colour) << c.name << ": the swatch of the selected row";
        }
        // Restores the height of 800 before the next case.
        tabs.setSize (250, 800);
    }
}
