/*
 * Builds the eight swatches and the trash, lays them out in one row, and on a click moves colours
 * between the shared array and the picker set by setColorSelectorZent: an empty swatch takes the
 * picker's colour, and a full one gives its stored colour back to the picker.
 */
#include "SwatchManager.h"
#include "ColorSelectorZent.h"

#include "BinaryData.h"

SwatchManager::SwatchManager (Colours* coloursToUse)
    : colours (coloursToUse)
{
    initializeButtons();

    for (auto* swatch : swatches)
    {
        // Each handler captures its own swatch, and swatchOnClick takes the array index from that
        // swatch's name.
        swatch->onClick = [this, swatch] { swatchOnClick (swatch); };
        addAndMakeVisible (swatch);
    }

    addAndMakeVisible (trash);
}

std::unique_ptr<juce::Drawable> SwatchManager::makePicture (const char* data, int size)
{
    return juce::Drawable::createFromImageData (data, (size_t) size);
}

void SwatchManager::initializeButtons()
{
    for (int i = 0; i < numSwatches; ++i)
    {
        auto* swatch = swatches.add (new SwatchButtonBase (juce::String (i), this));
        swatch->setEmpty();
    }

    trash.showPicture (false);
}

void SwatchManager::swatchOnClick (SwatchButtonBase* swatch)
{
    const auto index = swatch->getIndex();

    // Guards the array index, since it comes from parsing the component name.
    if (index < 0 || index >= numSwatches)
        return;

    if (swatch->isFull())
    {
        // A click released elsewhere (a drag to the trash, say) loads nothing.
        if (!swatch->wasReleasedOver() || colorSelector == nullptr || colours == nullptr)
            return;

        colorSelector->setColor ((*colours)[(size_t) index], true);
        return;
    }

    // The swatch is marked full first; without a picker or an array it keeps the transparent
    // colour it had while empty.
    swatch->setFull (swatch->getColour());

    if (colorSelector != nullptr && colours != nullptr)
    {
        (*colours)[(size_t) index] = colorSelector->getColor();
        swatch->setSwatchColour ((*colours)[(size_t) index]);
    }
}

void SwatchManager::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff323238));
}

void SwatchManager::resized()
{
    for (int i = 0; i < swatches.size(); ++i)
        swatches[i]->setBounds (5 + 25 * i, 7, 18, 18);

    trash.setBounds (205, 7, 18, 18);
}
