/*
 * Holds the fixed texts that hover help shows for the palette entries, the tool bar and top bar
 * buttons, the layout slot selector and the editor, plus two download links. Each text is a
 * juce::String built when the program starts. Adjacent string literals join into one text, so a
 * space or line feed must sit inside a literal to separate its parts. Line feeds become line
 * breaks where the side help panel draws the text.
 */
#pragma once

#include <juce_core/juce_core.h>

/** The hover help texts of the bars, the palette and the editor, and the download links.
    Each constant has internal linkage: every source file holds its own copy of the same text. */
namespace HelperText
{
namespace detail
{
/** The one address behind both download links. */
constexpr const char* downloadPageAddress = "https://ruvi-touch.example/downloads";
} // namespace detail

// No control carries this one; it is kept for the compose area.
static const juce::String composeHelpText =
    "Build your own layout by dragging and dropping element to the main or alt layout";

// Palette
static const juce::String key3DHelpText =
    "Single MIDI note with X/Y/Z control and absolute or relative position settings";
// The two literals join into one text: the tuning sentence, a blank line from the doubled line
// feed, then the resize hint. The chromatic and drum pad texts use the same pattern.
static const juce::String isoKeyboardHelpText = "Isomorphic keyboard with advanced tuning and MPE settings\n\n"
                                                "Resize keys by holding shift while resizing";
static const juce::String chromaKeyboardHelpText = "Piano keyboard with advanced tuning and MPE settings\n\n"
                                                   "Resize keys by holding shift while resizing";
static const juce::String drumpadKeyboardHelpText = "3D Grid Pad designed for drum racks\n\n"
                                                    "Resize keys by holding shift while resizing";
// Each line feed starts a new line, so the three message kinds show as a list under the first
// line.
static const juce::String buttonHelpText =
    "Two state element sending:\n - note\n - control changes \n - program changes";
// A single literal with no line feed, so the panel only breaks it where it wraps at word
// boundaries.
static const juce::String fader1DHelpText = "One dimension fader sending Control Change and pressure values";
static const juce::String fader2DHelpText =
    "Two dimensional fader sending Cc messages from X/Y absolute position and Z-pressure values";
// The first literal ends with a space so that the second sentence does not run straight into the
// first.
static const juce::String launchpadHelpText =
    "Ableton Live session controller. Trigger Clip and control channel volume, mute, solo and send. "
    "Only half or full layout size are possible";
// A single sentence pair, wrapped by the panel only at word boundaries.
static const juce::String sequencerHelpText =
    "Record, edit, play back notes and manage several sequences. Only full layout size is possible";
// The trailing space in the first literal is what separates "via" from the next word once the
// literals join.
static const juce::String apiZoneHelpText = "Program your Ruvi Touch to stream multi-touch finger positions via "
                                            "MIDI SysEx. Display pixels, rectangles and bitmaps";

// Tool bar
static const juce::String deleteButtonHelpText = "Delete selected element";
// The undo and redo texts both name only the single step that their button acts on.
static const juce::String undoButtonHelpText = "Undo previous action";
static const juce::String redoButtonHelpText = "Redo previous action";
// Both this text and the live mode text talk about storing layouts in the device's memory, so any
// change to that behaviour should update the two texts together.
static const juce::String pushButtonHelpText =
    "Send layout to the Ruvi Touch and save it in the memory of the Ruvi Touch";
static const juce::String pullButtonHelpText = "Retrieve layout from the Ruvi Touch";

// Top bar
static const juce::String liveButtonHelpText =
    "Enable / Disable Ruvi Touch live mode.\n\n"
    "Layouts need to be synced manually in order to be saved in the memory of the Ruvi Touch.";
// The version text also tells the user that a click starts the update.
static const juce::String ruviTouchVersionButtonHelpText = "Version of the Ruvi Touch - click to update";
static const juce::String rivuTouchConnectedHelpText = "Indicates whether your Ruvi Touch is connected";
static const juce::String layoutNameHelpText = "Set the name of the layout";
static const juce::String saveButtonHelpText = "Save layout";
static const juce::String saveAsButtonHelpText = "Save layout to new file";
static const juce::String openButtonHelpText = "Open layout from file";
static const juce::String newButtonHelpText = "Create new layout";

// Tool bar: layout slot
static const juce::String layoutIdSelectorHelpText = "Select Ruvi Touch layout id on which to send this layout";

// Download links: the firmware update pop-up, the load error message and the program-update pop-up
static const juce::String downloadLatestTouchFirmwareLink = detail::downloadPageAddress;
// The download link is copied from a constexpr pointer, which is set before any dynamic
// initialisation. Both links therefore hold the address whatever order the program's static
// objects are built in, and changing detail::downloadPageAddress changes both links.
static const juce::String downloadLatestZentSoftwareLink = detail::downloadPageAddress;

// Editor
static const juce::String altButtonHelpText = "Switch between main & alt layout";
// Joins into seven lines: the heading and six hints. The resize hint spans two literals with no
// line feed between them, so the space ending the first literal keeps "resize" and "inner" apart,
// and the delete hint has no trailing line feed.
static const juce::String generallLayoutHelpText = "Element management:\n"
                                                   "- Resize element by draging a corner (hold Shift to resize "
                                                   "inner keys)\n"
                                                   "- Duplicate element by holding Alt and Drag\n"
                                                   "- Copy/Paste: Ctrl / Cmd + C / V\n"
                                                   "- Undo: Ctrl / Cmd + Z\n"
                                                   "- Redo: Ctrl / Cmd + Shift + Z\n"
                                                   "- Delete: Del / Backspace";
} // namespace HelperText
