/*
 * Builds the two-tab settings column and swaps panels into it as the canvas's selection changes.
 * panelsFor picks a MIDI and an appearance panel from the element tree's type, show places each in
 * its tab, and each panel then loads the element with the given undo manager. With nothing
 * selected both tabs fall back to the default panels. Each tab content holds one panel at a time,
 * at child index 0, which is where the getters of the shown panels look.
 */
#include "appearance/TabSettingsPanel.h"

#include "editor/PadLayout.h"
#include "model/GridElementAttributeInterface.h"
#include "model/GridElementInterface.h"
#include "model/KeyboardInterface.h"

TabSettingsPanel::TabSettingsPanel (PadLayout& canvas)
    : juce::TabbedComponent (juce::TabbedButtonBar::TabsAtTop)
    , buttonNoteMidiPanel (canvas)
    , buttonControlChangeMidiPanel (canvas)
    , buttonProgramChangeMidiPanel (canvas)
{
    swatchManager.initializeButtons();

    // All three look-and-feels share the outline colour and the combo box and menu backgrounds;
    // the two tab buttons then get their own to draw as first and last tabs, while the component
    // itself uses the middle one.
    for (auto* lookAndFeel : {&tuneLookAndFeel, &styleLookAndFeel, &panelLookAndFeel})
    {
        lookAndFeel->setColour (juce::TabbedButtonBar::tabOutlineColourId, juce::Colours::white);
        lookAndFeel->setColour (juce::ComboBox::backgroundColourId, juce::Colour (tabColour));
        lookAndFeel->setColour (juce::PopupMenu::backgroundColourId, juce::Colour (tabColour));
    }
    for (auto* lookAndFeel : {&tuneLookAndFeel, &styleLookAndFeel})
    {
        lookAndFeel->setColour (juce::TabbedButtonBar::frontTextColourId, juce::Colour (0xffc1c1c8));
        lookAndFeel->setColour (juce::TabbedButtonBar::tabTextColourId, juce::Colour (0xffc1c1c8));
    }
    tuneLookAndFeel.setTabPosition (RoundTabLookAndFeel::first);
    styleLookAndFeel.setTabPosition (RoundTabLookAndFeel::last);
    panelLookAndFeel.setTabPosition (RoundTabLookAndFeel::middle);

    setIndent (-1);
    setTabBarDepth (tabBarDepth);

    // Fills both tab contents with the default panels before the tabs are added, so neither tab
    // starts out empty.
    noElementActive();

    setLookAndFeel (&panelLookAndFeel);
    // false: the tab contents are members, so the tabbed component must not delete them.
    addTab ("TUNE", juce::Colour (tabColour), &tuneContent, false);
    // Tab 0 was added just above, so the index matches this tab; the same holds for tab 1 below.
    getTabbedButtonBar().getTabButton (0)->setLookAndFeel (&tuneLookAndFeel);
    addTab ("STYLE", juce::Colour (tabColour), &styleContent, false);
    getTabbedButtonBar().getTabButton (1)->setLookAndFeel (&styleLookAndFeel);
}

TabSettingsPanel::~TabSettingsPanel()
{
    // The look-and-feels are members destroyed after this body runs, so the tab buttons and this
    // component drop their pointers to them first.
    for (int i = 0; i < getNumTabs(); ++i)
        if (auto* button = getTabbedButtonBar().getTabButton (i))
            button->setLookAndFeel (nullptr);
    setLookAndFeel (nullptr);
    // The contents are members: the tabs must not hold them when the members go.
    clearTabs();
}

void TabSettingsPanel::show (TabPanel& content, SettingsPanel& panel)
{
    // A panel sits in one tab at a time; removing the previous child and laying out again keeps
    // the new panel as the sole child at index 0.
    content.removeAllChildren();
    content.addAndMakeVisible (panel);
    content.resized();
}

std::pair<SettingsPanel*, SettingsPanel*> TabSettingsPanel::panelsFor (const juce::ValueTree& element)
{
    if (element.hasType (GridElementInterface::getTreeIdentifier()))
    {
        const auto attribute = GridElementInterface::getGridElementAttributeTree (element);
        // Only the low byte of the type selects the panels; a value of 0x10C masks to 12 and gets
        // the program change pair. Values with no case fall through to the default pair at the
        // end.
        switch (GridElementAttributeInterface::propType.getValueIntFromTree (attribute) & 0xff)
        {
            case 20:
                return {&fader1DMidiPanel, &fader1DAppearancePanel};
            case 21:
                return {&fader2DMidiPanel, &fader2DAppearancePanel};
            case 0:
                return {&keyMidiPanel, &keyAppearancePanel};
            case 10:
                return {&buttonNoteMidiPanel, &buttonNoteAppearancePanel};
            case 11:
                return {&buttonControlChangeMidiPanel, &buttonControlChangeAppearancePanel};
            case 12:
                return {&buttonProgramChangeMidiPanel, &buttonProgramChangeAppearancePanel};
            case 100:
                return {&abletonLaunchPadMidiPanel, &launchPadAppearancePanel};
            case 200:
                return {&apiZoneMidiPanel, &apiZoneAppearancePanel};
            default:
                break;
        }
    }
    else if (element.hasType (KeyboardInterface::getTreeIdentifier()))
    {
        switch (KeyboardInterface::propType.getValueIntFromTree (element) & 0xff)
        {
            case 1:
                return {&isoKeyboardMidiPanel, &isoKeyboardAppearancePanel};
            case 0:
                return {&chromaKeyboardMidiPanel, &chromaKeyboardAppearancePanel};
            case 3:
                return {&drumpadKeyboardMidiPanel, &drumpadKeyboardAppearancePanel};
            case 2:
                return {&sequencerKeyboardMidiPanel, &sequencerKeyboardAppearancePanel};
            default:
                break;
        }
    }

    // Also reached for a tree of any other type, so the result never holds a null pointer.
    return {&defaultMidiPanel, &defaultAppearancePanel};
}

void TabSettingsPanel::elementActiveChanged (juce::ValueTree element, juce::UndoManager* undoManager)
{
    // Both pointers come from panelsFor, which always returns members, so they are dereferenced
    // without a check.
    auto [midi, appearance] = panelsFor (element);
    updateTabPanel (*midi, *appearance, element, undoManager);
}

void TabSettingsPanel::noElementActive()
{
    show (tuneContent, defaultMidiPanel);
    show (styleContent, defaultAppearancePanel);
}

void TabSettingsPanel::updateTabPanel (SettingsPanel& midiPanel,
                                       SettingsPanel& appearancePanel,
                                       juce::ValueTree element,
                                       juce::UndoManager* undoManager)
{
    // Each panel is placed in its tab before it loads the element.
    show (tuneContent, midiPanel);
    midiPanel.loadElementState (element, undoManager);
    show (styleContent, appearancePanel);
    appearancePanel.loadElementState (element, undoManager);
}

SettingsPanel* TabSettingsPanel::getShownMidiPanel() const
{
    // Null when the tab holds nothing or its child is not a settings panel.
    return dynamic_cast<SettingsPanel*> (tuneContent.getChildComponent (0));
}

SettingsPanel* TabSettingsPanel::getShownAppearancePanel() const
{
    return dynamic_cast<SettingsPanel*> (styleContent.getChildComponent (0));
}
