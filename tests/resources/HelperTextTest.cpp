/*
 * Compares each help string exported by HelperText with a literal copy held in a table, as a
 * juce::String and as raw UTF-8 bytes. It also checks the texts for stray whitespace and control
 * characters, pins a few exact wordings, and checks that the two download links are equal and
 * parse as https URLs.
 */
#include "resources/HelperText.h"

#include <gtest/gtest.h>

namespace
{
// name labels failure messages; text refers to the header's string rather than copying it, so the
// tests see its current value.
struct TextCase
{
    const char* name;
    const juce::String& text;
    const char* expected;
};

// The expected texts are written out once more, independently of the header, so a slip on either side shows.
const TextCase textCases[] = {
    {"composeHelpText",
     HelperText::composeHelpText,
     "Build your own layout by dragging and dropping element to the main or alt layout"},
    {"key3DHelpText",
     HelperText::key3DHelpText,
     "Single MIDI note with X/Y/Z control and absolute or relative position settings"},
    {"isoKeyboardHelpText",
     HelperText::isoKeyboardHelpText,
     "Isomorphic keyboard with advanced tuning and MPE settings\n\nResize keys by holding shift while resizing"},
    {"chromaKeyboardHelpText",
     HelperText::chromaKeyboardHelpText,
     "Piano keyboard with advanced tuning and MPE settings\n\nResize keys by holding shift while resizing"},
    {"drumpadKeyboardHelpText",
     HelperText::drumpadKeyboardHelpText,
     "3D Grid Pad designed for drum racks\n\nResize keys by holding shift while resizing"},
    {"buttonHelpText",
     HelperText::buttonHelpText,
     "Two state element sending:\n - note\n - control changes \n - program changes"},
    {"fader1DHelpText", HelperText::fader1DHelpText, "One dimension fader sending Control Change and pressure values"},
    {"fader2DHelpText",
     HelperText::fader2DHelpText,
     "Two dimensional fader sending Cc messages from X/Y absolute position and Z-pressure values"},
    {"launchpadHelpText",
     HelperText::launchpadHelpText,
     "Ableton Live session controller. Trigger Clip and control channel volume, mute, solo and send. Only half or "
     "full layout size are possible"},
    {"sequencerHelpText",
     HelperText::sequencerHelpText,
     "Record, edit, play back notes and manage several sequences. Only full layout size is possible"},
    {"apiZoneHelpText",
     HelperText::apiZoneHelpText,
     "Program your Ruvi Touch to stream multi-touch finger positions via MIDI SysEx. Display pixels, rectangles and "
     "bitmaps"},
    {"deleteButtonHelpText", HelperText::deleteButtonHelpText, "Delete selected element"},
    {"undoButtonHelpText", HelperText::undoButtonHelpText, "Undo previous action"},
    {"redoButtonHelpText", HelperText::redoButtonHelpText, "Redo previous action"},
    {"pushButtonHelpText",
     HelperText::pushButtonHelpText,
     "Send layout to the Ruvi Touch and save it in the memory of the Ruvi Touch"},
    {"pullButtonHelpText", HelperText::pullButtonHelpText, "Retrieve layout from the Ruvi Touch"},
    {"liveButtonHelpText",
     HelperText::liveButtonHelpText,
     "Enable / Disable Ruvi Touch live mode.\n\nLayouts need to be synced manually in order to be saved in the "
     "memory of the Ruvi Touch."},
    {"ruviTouchVersionButtonHelpText",
     HelperText::ruviTouchVersionButtonHelpText,
     "Version of the Ruvi Touch - click to update"},
    {"rivuTouchConnectedHelpText",
     HelperText::rivuTouchConnectedHelpText,
     "Indicates whether your Ruvi Touch is connected"},
    {"layoutNameHelpText", HelperText::layoutNameHelpText, "Set the name of the layout"},
    {"saveButtonHelpText", HelperText::saveButtonHelpText, "Save layout"},
    {"saveAsButtonHelpText", HelperText::saveAsButtonHelpText, "Save layout to new file"},
    {"openButtonHelpText", HelperText::openButtonHelpText, "Open layout from file"},
    {"newButtonHelpText", HelperText::newButtonHelpText, "Create new layout"},
    {"layoutIdSelectorHelpText",
     HelperText::layoutIdSelectorHelpText,
     "Select Ruvi Touch layout id on which to send this layout"},
    {"altButtonHelpText", HelperText::altButtonHelpText, "Switch between main & alt layout"},
    {"generallLayoutHelpText",
     HelperText::generallLayoutHelpText,
     "Element management:\n- Resize element by draging a corner (hold Shift to resize inner keys)\n- Duplicate "
     "element by holding Alt and Drag\n- Copy/Paste: Ctrl / Cmd + C / V\n- Undo: Ctrl / Cmd + Z\n- Redo: Ctrl / Cmd "
     "+ Shift + Z\n- Delete: Del / Backspace"},
};
} // namespace

TEST (HelperText, EveryHelpTextMatchesItsTableEntryByteForByte)
{
    for (const auto& c : textCases)
    {
        // The literal is decoded as UTF-8 so that both sides are juce::String values.
        const juce::String expected = juce::String::fromUTF8 (c.expected);
        EXPECT_EQ (c.text, expected) << c.name;
        // This second check compares the encoded bytes, so it tests the UTF-8 form as well as the
        // string value.
        EXPECT_EQ (std::strcmp (c.text.toRawUTF8(), c.expected), 0) << c.name;
    }
}

TEST (HelperText, TextsHaveNoStrayWhitespaceOrControlCharacters)
{
    for (const auto& c : textCases)
    {
        // Equal to its own trim means there is no leading or trailing whitespace.
        EXPECT_EQ (c.text, c.text.trim()) << c.name;
        EXPECT_FALSE (c.text.endsWithChar ('\n')) << c.name;
        // Only newline or characters at 0x20 and above are allowed, so tabs, carriage returns and
        // other control characters fail.
        for (auto ch : c.text)
            EXPECT_TRUE (ch == '\n' || ch >= 0x20) << c.name;
    }
}

// Pins exact details that a rewording would change: a space before the newline in the button text,
// list lines in the layout text that start with "- " and no space, and the spelling "draging".
// Changing any of them fails this test.
TEST (HelperText, KeepsTheQuirksOfTheOriginalTexts)
{
    // The blank before the last line of the button text, and the lines that begin with " -" only there.
    EXPECT_TRUE (HelperText::buttonHelpText.contains ("control changes \n - program changes"));
    EXPECT_TRUE (HelperText::generallLayoutHelpText.contains ("\n- Duplicate"));
    EXPECT_FALSE (HelperText::generallLayoutHelpText.contains ("\n - "));
    EXPECT_TRUE (HelperText::generallLayoutHelpText.contains ("draging"));
}

TEST (HelperText, BothDownloadLinksHoldOneAddressOnAReservedDomain)
{
    // Both links must be the same string.
    EXPECT_EQ (HelperText::downloadLatestTouchFirmwareLink, HelperText::downloadLatestZentSoftwareLink);

    // The link must parse as a well-formed https URL, its domain must end with the suffix checked
    // below, and it must have no surrounding whitespace.
    const juce::URL url (HelperText::downloadLatestTouchFirmwareLink);
    EXPECT_TRUE (url.isWellFormed());
    EXPECT_EQ (url.getScheme(), "https");
    EXPECT_TRUE (url.getDomain().endsWith (".example")) << url.getDomain();
    EXPECT_EQ (HelperText::downloadLatestTouchFirmwareLink, HelperText::downloadLatestTouchFirmwareLink.trim());
}
