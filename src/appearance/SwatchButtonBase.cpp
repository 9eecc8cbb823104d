/*
 * Draws one swatch as a rounded rectangle of its colour and records the press and where it was
 * released, so the owner can tell a finished click from a drag. setFull and setEmpty swap the
 * button's picture and colour. A drag started on the swatch is handed to the enclosing drag
 * container with the swatch as source, which is what the trash checks before emptying it.
 */
#include "SwatchButtonBase.h"
#include "SwatchManager.h"

#include "BinaryData.h"

const juce::String SwatchButtonBase::elementType{"SwatchButton"};

SwatchButtonBase::SwatchButtonBase (const juce::String& name, SwatchManager* managerToUse)
    : juce::DrawableButton (name, juce::DrawableButton::ImageStretched)
    , manager (managerToUse)
{
}

void SwatchButtonBase::setFull (const juce::Colour& newColour)
{
    full = true;
    auto picture = SwatchManager::makePicture (BinaryData::empty_svg, BinaryData::empty_svgSize);
    setImages (picture.get());
    setSwatchColour (newColour);
}

void SwatchButtonBase::setEmpty()
{
    full = false;
    auto picture = SwatchManager::makePicture (BinaryData::add_swatch_svg, BinaryData::add_swatch_svgSize);
    setImages (picture.get());
    // Transparent white, so an empty swatch paints only its grey outline over the plus picture.
    setSwatchColour (juce::Colour (0x00ffffff));
}

void SwatchButtonBase::setSwatchColour (const juce::Colour& newColour)
{
    colour = newColour;
    repaint();
}

void SwatchButtonBase::paint (juce::Graphics& g)
{
    // Half a pixel inside the bounds keeps the 1-pixel outline from being clipped; an 18 by 18
    // swatch draws in 17 by 17, and when pressed in about 15.6 by 15.6, since 4% of the size comes
    // off each side.
    auto area = getLocalBounds().toFloat().reduced (0.5f);

    if (pressed)
        area = area.reduced (area.getWidth() * 0.04f, area.getHeight() * 0.04f);

    g.setColour (colour);
    g.fillRoundedRectangle (area, 4.0f);
    g.setColour (juce::Colours::lightgrey);
    g.drawRoundedRectangle (area, 4.0f, 1.0f);
}

void SwatchButtonBase::mouseDown (const juce::MouseEvent& e)
{
    pressed = true;
    // Cleared on every press so a value left from an earlier release cannot count for this click.
    releasedOver = false;
    juce::DrawableButton::mouseDown (e);
}

void SwatchButtonBase::mouseUp (const juce::MouseEvent& e)
{
    pressed = false;
    // Judged by where this release happened, not by asking where the pointer is now.
    releasedOver = getLocalBounds().contains (e.getPosition());
    juce::DrawableButton::mouseUp (e);
}

void SwatchButtonBase::mouseDrag (const juce::MouseEvent& e)
{
    juce::DrawableButton::mouseDrag (e);

    // mouseDrag arrives on every move, so a drag is started only once, with elementType as its
    // description and this swatch as its source.
    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this))
        if (!container->isDragAndDropActive())
            container->startDragging (elementType, this);
}
