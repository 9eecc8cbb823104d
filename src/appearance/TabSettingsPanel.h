/*
 * Declares the settings column, which owns every MIDI and appearance panel as a member, one object
 * per element kind, plus the swatch colours and the manager that the appearance panels get a
 * pointer to. Members are built in declaration order, so the colour array and the manager exist
 * before any panel that receives the manager, and the panels are destroyed before them. The
 * look-and-feels are declared before the tab contents, so they outlive them.
 */
#pragma once

#include "appearance/ButtonAppearancePanel.h"
#include "appearance/ChromaKeyboardAppearancePanel.h"
#include "appearance/DefaultAppearancePanel.h"
#include "appearance/FaderAppearancePanel.h"
#include "appearance/IsoKeyboardAppearancePanel.h"
#include "appearance/KeyAppearancePanel.h"
#include "appearance/RoundTabLookAndFeel.h"
#include "editor/ElementActivateListener.h"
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
#include "midipanels/IsoKeyboardMidiPanel.h"
#include "midipanels/KeyMidiPanel.h"
#include "midipanels/SequencerKeyboardMidiPanel.h"
#include "widgets/TabPanel.h"

class PadLayout;

/**
    The editor's right column: the selected element's MIDI panel in "TUNE" and its appearance panel in "STYLE". It
    owns one panel of each kind and the swatches all appearance panels share, and follows the canvas's selection.
*/
class TabSettingsPanel : public juce::TabbedComponent, public ElementActivateListener
{
public:
    /* Used both as the colour of each tab and as the combo box and popup menu background. */
    static constexpr juce::uint32 tabColour = 0xff323238;

    explicit TabSettingsPanel (PadLayout& canvas);
    ~TabSettingsPanel() override;

    void elementActiveChanged (juce::ValueTree element, juce::UndoManager* undoManager) override;
    void noElementActive() override;

    /** Shows the two panels in the two tabs and loads the element into them. */
    void updateTabPanel (SettingsPanel& midiPanel,
                         SettingsPanel& appearancePanel,
                         juce::ValueTree element,
                         juce::UndoManager* undoManager);

    /** The panels the two tabs show now. */
    SettingsPanel* getShownMidiPanel() const;
    SettingsPanel* getShownAppearancePanel() const;

    /** The MIDI and appearance panels an element tree gets. */
    std::pair<SettingsPanel*, SettingsPanel*> panelsFor (const juce::ValueTree& element);

    /* Declared before the manager, which keeps a pointer to this array. */
    SwatchManager::Colours swatchColours{};
    SwatchManager swatchManager{&swatchColours};

private:
    void show (TabPanel& content, SettingsPanel& panel);

    RoundTabLookAndFeel tuneLookAndFeel, styleLookAndFeel, panelLookAndFeel;
    /* Read only by setTabBarDepth in the constructor; changing it afterwards does not reach the
       tab bar by itself. */
    int tabBarDepth = 35;
    /* Each holds one panel at a time, swapped in by show. */
    TabPanel tuneContent, styleContent;

public:
    /* Of the MIDI panels, only the three button ones take the canvas; the appearance panels take
       the shared swatch manager. */
    Fader1DMidiPanel fader1DMidiPanel;
    Fader1DAppearancePanel fader1DAppearancePanel{&swatchManager};
    KeyMidiPanel keyMidiPanel;
    KeyAppearancePanel keyAppearancePanel{&swatchManager};
    Fader2DMidiPanel fader2DMidiPanel;
    Fader2DAppearancePanel fader2DAppearancePanel{&swatchManager};
    IsoKeyboardMidiPanel isoKeyboardMidiPanel;
    IsoKeyboardAppearancePanel isoKeyboardAppearancePanel{&swatchManager};
    ChromaKeyboardMidiPanel chromaKeyboardMidiPanel;
    ChromaKeyboardAppearancePanel chromaKeyboardAppearancePanel{&swatchManager};
    DrumpadKeyboardMidiPanel drumpadKeyboardMidiPanel;
    DrumpadKeyboardAppearancePanel drumpadKeyboardAppearancePanel{&swatchManager};
    ButtonNoteMidiPanel buttonNoteMidiPanel;
    /* The three button kinds share one appearance class, told apart by the title passed in. */
    ButtonAppearancePanel buttonNoteAppearancePanel{"Button Note", &swatchManager};
    ButtonControlChangeMidiPanel buttonControlChangeMidiPanel;
    ButtonAppearancePanel buttonControlChangeAppearancePanel{"Button Control Change", &swatchManager};
    ButtonProgramChangeMidiPanel buttonProgramChangeMidiPanel;
    ButtonAppearancePanel buttonProgramChangeAppearancePanel{"Button Program Change", &swatchManager};
    AbletonLaunchPadMidiPanel abletonLaunchPadMidiPanel;
    /* The Launchpad and API zone kinds get default appearance panels that are separate objects
       from the fallback one. */
    DefaultAppearancePanel launchPadAppearancePanel;
    SequencerKeyboardMidiPanel sequencerKeyboardMidiPanel;
    SequencerKeyboardAppearancePanel sequencerKeyboardAppearancePanel{&swatchManager};
    APIZoneMidiPanel apiZoneMidiPanel;
    DefaultAppearancePanel apiZoneAppearancePanel;
    /* The pair panelsFor returns for any element it does not match, and what both tabs show with
       nothing selected. */
    DefaultMidiPanel defaultMidiPanel;
    DefaultAppearancePanel defaultAppearancePanel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TabSettingsPanel)
};
