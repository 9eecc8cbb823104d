/*
 * Tests the hex field of the colour picker. The preview label must show the picker colour as six
 * upper-case hex digits. Typed digits must become an opaque colour that is shown back. The label's
 * editor must filter what is typed into it. HexField builds and sizes a ColorSelectorZent and
 * pumps the message loop before it attaches a Recorder, so messages from setup are never counted.
 * Each test reaches the preview through the picker's selector, then checks both the picker colour
 * and what the recorder was told after the loop has run.
 */
#include "appearance/ColourPreviewComp.h"
#include "appearance/ColorSelectorZent.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
struct Recorder : ColorSelectorZentListener
{
    // Keeps every colour the picker reports, in order, so a test can count notifications and check
    // the last value.
    void colorChanged (const juce::Colour& colour) override { told.push_back (colour); }
    std::vector<juce::Colour> told;
};

struct HexField
{
    HexField()
    {
        picker.setBounds (0, 0, 200, 250);
        // Lets the messages that layout queues run before the recorder is attached, so none of
        // them lands in told.
        testsupport::pumpMessageLoop (30);
        picker.addListener (&recorder);
    }
    // The destructor body runs before any member is destroyed, and recorder, declared last, is
    // destroyed first; removing it here means the picker never holds a pointer to a recorder that
    // is gone.
    ~HexField() { picker.removeListener (&recorder); }

    ColourPreviewComp& preview() { return *picker.getSelector().getColourPreview(); }

    ColorSelectorZent picker;
    Recorder recorder;
};
} // namespace

TEST (ColourPreviewComp, ShowsSixUpperCaseDigitsAndTheyReadBackToTheSameColour)
{
    HexField field;
    const juce::uint32 colours[] = {0xffff0080, 0xff000000, 0xffffffff, 0xff0a0b0c, 0xff1e0397};

    for (auto argb : colours)
    {
        const juce::Colour colour (argb);
        field.picker.setColor (colour, false);
        const auto text = field.preview().getColourLabel().getText();
        // Worked example: 0xff0a0b0c masked with 0xffffff is 0x0a0b0c, which toHexString writes as
        // "a0b0c"; padding gives "0a0b0c" and upper case gives "0A0B0C".
        EXPECT_EQ (text, juce::String::toHexString ((int) (argb & 0xffffff)).paddedLeft ('0', 6).toUpperCase());

        // Typing the shown text again is no change.
        field.preview().updateColourIfNecessary (text);
        // The lower-case spelling of the same digits must also count as no change.
        field.preview().updateColourIfNecessary (text.toLowerCase());
        testsupport::pumpMessageLoop (30);
        // told is never cleared in this loop, so the check also covers the setColor calls made
        // with false.
        EXPECT_TRUE (field.recorder.told.empty()) << text;
        EXPECT_EQ (field.picker.getColor(), colour);
    }
}

TEST (ColourPreviewComp, TypedDigitsBecomeAnOpaqueColourAndAreShownBack)
{
    HexField field;
    struct Case
    {
        const char* typed;
        juce::uint32 colour;
        const char* shown;
    };
    // "FF" has fewer than six digits and fills the low end, giving 0xff0000ff shown as "0000FF";
    // every case comes out with alpha 0xff.
    const Case cases[] = {
        {"FF", 0xff0000ff, "0000FF"}, {"ff0080", 0xffff0080, "FF0080"}, {"1234", 0xff001234, "001234"}};

    for (const auto& c : cases)
    {
        // Cleared for each case so that the count of one below belongs to this typed value alone.
        field.recorder.told.clear();
        field.preview().updateColourIfNecessary (c.typed);
        EXPECT_EQ (field.picker.getColor(), juce::Colour (c.colour)) << c.typed;
        EXPECT_EQ (field.picker.getColor().getAlpha(), 0xff) << c.typed;
        EXPECT_EQ (field.preview().getColourLabel().getText(), c.shown);
        // The loop is pumped before counting so that a notification queued as a message is
        // included.
        testsupport::pumpMessageLoop (30);
        ASSERT_EQ (field.recorder.told.size(), 1u) << c.typed;
        EXPECT_EQ (field.recorder.told[0], juce::Colour (c.colour));
    }
}

TEST (ColourPreviewComp, TheEditorTakesAtMostSixHexDigitsAndReturnTakesThem)
{
    HexField field;
    auto& label = field.preview().getColourLabel();
    EXPECT_TRUE (label.isEditableOnSingleClick());

    label.showEditor();
    auto* editor = label.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    editor->setText ({}, false);
    // Non-hex characters are refused and input stops at six digits: from "a1zz-b2c3d4e5" only a1,
    // b2 and c3 are kept.
    editor->insertTextAtCaret ("a1zz-b2c3d4e5");
    EXPECT_EQ (editor->getText(), "a1b2c3");

    // Return commits the edit: the editor closes, the colour becomes 0xffa1b2c3, the label shows
    // it in upper case and one notification follows.
    editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    testsupport::pumpMessageLoop (30);
    EXPECT_EQ (label.getCurrentTextEditor(), nullptr);
    EXPECT_EQ (field.picker.getColor(), juce::Colour (0xffa1b2c3));
    EXPECT_EQ (label.getText(), "A1B2C3");
    ASSERT_EQ (field.recorder.told.size(), 1u);
    EXPECT_EQ (field.recorder.told[0], juce::Colour (0xffa1b2c3));
}

TEST (ColourPreviewComp, EscapeKeepsTheColour)
{
    HexField field;
    field.picker.setColor (juce::Colour (0xff102030), false);
    auto& label = field.preview().getColourLabel();
    label.showEditor();
    auto* editor = label.getCurrentTextEditor();
    ASSERT_NE (editor, nullptr);
    editor->setText ("ABCDEF", false);
    // Escape throws away the typed "ABCDEF", so the colour stays 0xff102030 and the recorder hears
    // nothing.
    editor->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    testsupport::pumpMessageLoop (30);
    EXPECT_EQ (field.picker.getColor(), juce::Colour (0xff102030));
    EXPECT_TRUE (field.recorder.told.empty());
}
