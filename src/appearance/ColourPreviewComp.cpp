/*
 * Shows the owner picker's colour as six hexadecimal digits beside a rounded patch and, when
 * editable, turns typed text into the owner's colour. The owner calls updateIfNeeded after each
 * change. An edit ends in editorHidden, which parses the text and sets the owner's colour with an
 * asynchronous notification; the owner's update then calls updateIfNeeded, which redraws this
 * strip.
 */
#include "ColourPreviewComp.h"
#include "ColourSelectorTriangle.h"

ColourPreviewComp::ColourPreviewComp (ColourSelectorTriangle& ownerToUse, bool editable)
    : owner (ownerToUse)
{
    colourLabel.setFont (font);
    colourLabel.setJustificationType (juce::Justification::centred);
    captionLabel.setColour (juce::Label::textColourId, juce::Colours::white);

    if (editable)
    {
        // Editing opens on a single click, and a loss of focus keeps the typed text instead of
        // discarding it.
        colourLabel.setEditable (true, false, false);
        colourLabel.addListener (this);
    }

    addAndMakeVisible (captionLabel);
    addAndMakeVisible (colourLabel);
}

ColourPreviewComp::~ColourPreviewComp()
{
    colourLabel.removeListener (this);
}

void ColourPreviewComp::editorShown (juce::Label*, juce::TextEditor& editor)
{
    // At most six hexadecimal digits, in either case.
    editor.setInputRestrictions (6, "1234567890ABCDEFabcdef");
}

void ColourPreviewComp::editorHidden (juce::Label*, juce::TextEditor& editor)
{
    // The editor holds what the label will show, also when the edit ended by a loss of focus.
    updateColourIfNecessary (editor.getText());
}

void ColourPreviewComp::updateIfNeeded()
{
    const auto colour = owner.getCurrentColour();

    // An unchanged colour returns before the label is reset, so repeated calls leave the text and
    // layout alone.
    if (colour == currentColour)
        return;

    currentColour = colour;
    colourLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    colourLabel.setColour (juce::Label::textWhenEditingColourId, juce::Colours::white);
    colourLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    colourLabel.setColour (juce::Label::outlineWhenEditingColourId, juce::Colours::transparentBlack);
    // Without alpha the text is six digits; for example pure red shows as FF0000.
    colourLabel.setText (currentColour.toDisplayString (false), juce::dontSendNotification);
    colourLabel.setBorderSize ({0, 0, 0, 0});
    // The measured width sizes the label in resized, so the text stays centred with 5 pixels of
    // padding on each side.
    textWidth = font.getStringWidth (colourLabel.getText());
    resized();
    repaint();
}

void ColourPreviewComp::updateColourIfNecessary (const juce::String& text)
{
    // A typed colour is opaque: with the alpha of 0 that the bare digits read as, a swatch filled with it
    // would paint nothing.
    const auto colour = juce::Colour::fromString (text).withAlpha ((juce::uint8) 0xff);

    // A colour the strip or the owner already holds sends no notification.
    if (colour == currentColour || colour == owner.getCurrentColour())
        return;

    owner.setCurrentColour (colour, juce::sendNotificationAsync);
}

void ColourPreviewComp::paint (juce::Graphics& g)
{
    auto area = getLocalBounds().toFloat().reduced (5.0f);

    if (area.isEmpty())
        return;

    // The patch sits at the right of a 5-pixel inset, at most 40 pixels wide.
    const auto patchWidth = juce::jmin (40.0f, area.getWidth());
    g.setColour (currentColour);
    g.fillRoundedRectangle (area.removeFromRight (patchWidth), 10.0f);
}

void ColourPreviewComp::resized()
{
    captionLabel.setBounds (5, 5, juce::jmax (0, juce::jmin (90, getWidth() - 10)), juce::jmax (0, getHeight() - 10));
    // The label is centred, 10 pixels wider than its text and 10 taller than the font.
    colourLabel.setBounds (getLocalBounds().withSizeKeepingCentre (textWidth + 10, (int) font.getHeight() + 10));
}
