/*
 * Holds the colour together with its hue, saturation and brightness, and passes those three by
 * reference to the colour-space view so it reads them live. setHue and setSV rebuild the colour
 * from these values, keeping its alpha, while setCurrentColour derives them from the colour. Each
 * change calls update, which refreshes the view and the hexadecimal strip, and then broadcasts a
 * change message. Layout puts the strip across the top and the colour space below it.
 */
#include "ColourSelectorTriangle.h"
#include "ColourPreviewComp.h"
#include "ColourSpaceView.h"

ColourSelectorTriangle::ColourSelectorTriangle (int flagsToUse, int edgeGapToUse, int colourSpaceGap)
    : edgeGap (edgeGapToUse)
    , flags (flagsToUse)
{
    // The start colour, white, gives hue 0, saturation 0 and brightness 1.
    colour.getHSB (h, s, v);

    if ((flags & showColourPreview) != 0)
        previewComp = std::make_unique<ColourPreviewComp> (*this, (flags & editableColourPreview) != 0);

    // The view keeps references to h, s and v, so it is created only after they hold the start
    // colour's values.
    colourSpace = std::make_unique<ColourSpaceView> (*this, h, s, v, colourSpaceGap);

    if (previewComp != nullptr)
        addAndMakeVisible (*previewComp);

    addAndMakeVisible (*colourSpace);
    update();
}

ColourSelectorTriangle::~ColourSelectorTriangle()
{
    // The children hold references into this object: let them go first.
    colourSpace.reset();
    previewComp.reset();
}

void ColourSelectorTriangle::setCurrentColour (juce::Colour newColour, juce::NotificationType notification)
{
    if (newColour == colour)
        return;

    colour = newColour;
    colour.getHSB (h, s, v);
    update();

    // A silent change still refreshes the children; only the broadcast is skipped.
    if (notification == juce::dontSendNotification)
        return;

    sendChangeMessage();

    // A synchronous request delivers the pending message to listeners now; an asynchronous one
    // leaves it to the message loop.
    if (notification == juce::sendNotificationSync)
        dispatchPendingMessages();
}

void ColourSelectorTriangle::setHue (float newHue)
{
    // The comparison runs after clamping, so dragging past the ring's limits does not broadcast
    // again.
    newHue = juce::jlimit (0.0f, 1.0f, newHue);

    if (newHue == h)
        return;

    h = newHue;
    colour = juce::Colour (h, s, v, colour.getFloatAlpha());
    update();
    // Picks made on the ring or in the triangle always broadcast asynchronously.
    sendChangeMessage();
}

void ColourSelectorTriangle::setSV (float newSaturation, float newBrightness)
{
    newSaturation = juce::jlimit (0.0f, 1.0f, newSaturation);
    newBrightness = juce::jlimit (0.0f, 1.0f, newBrightness);

    if (newSaturation == s && newBrightness == v)
        return;

    s = newSaturation;
    v = newBrightness;
    colour = juce::Colour (h, s, v, colour.getFloatAlpha());
    update();
    sendChangeMessage();
}

void ColourSelectorTriangle::update()
{
    colourSpace->updateIfNeeded();

    if (previewComp != nullptr)
        previewComp->updateIfNeeded();
}

void ColourSelectorTriangle::resized()
{
    const auto width = getWidth();
    const auto height = getHeight();
    auto top = edgeGap;

    if (previewComp != nullptr)
    {
        // The strip takes a fifth of the height, capped at twice the gap plus 30; with height 200
        // and gap 4, top is min(40, 38) = 38 and the strip is 30 tall.
        top = juce::jmin (juce::roundToInt ((float) height * 0.2f), edgeGap * 2 + 30);
        previewComp->setBounds (
            edgeGap, edgeGap, juce::jmax (0, width - edgeGap * 2), juce::jmax (0, top - edgeGap * 2));
    }

    // The right margin is a fixed 4 pixels, whatever edgeGap is.
    colourSpace->setBounds (edgeGap, top, juce::jmax (0, width - edgeGap - 4), juce::jmax (0, height - top - edgeGap));
}
