#pragma once

#include "SwatchButtonBase.h"
#include "TrashComponent.h"

#include <array>

class ColorSelectorZent;

/**
    Eight colour swatches and a trash, shared by every appearance panel. A click on an empty swatch keeps the picker's
    colour in it; a click on a full one gives its colour back to the picker. The colours live with the owner of the
    array (the tabbed settings panel) and are not saved.
*/
class SwatchManager : public juce::DragAndDropContainer, public juce::Component
{
public:
    static constexpr int numSwatches = 8;
    using Colours = std::array<juce::Colour, numSwatches>;

    explicit SwatchManager (Colours* colours);

    /** Builds the swatches, each empty, and gives the trash its picture. */
    void initializeButtons();

    /** The picker the swatches serve (the appearance panel on show points it at its own). */
    void setColorSelectorZent (ColorSelectorZent* picker) noexcept { colorSelector = picker; }
    ColorSelectorZent* getColorSelectorZent() const noexcept { return colorSelector; }

    void swatchOnClick (SwatchButtonBase* swatch);

    void paint (juce::Graphics& g) override;
    void resized() override;

    SwatchButtonBase& getSwatch (int index) { return *swatches[index]; }
    TrashComponent& getTrash() noexcept { return trash; }

    /** The pictures of the swatches and the trash, made from the compiled-in drawings. */
    static std::unique_ptr<juce::Drawable> makePicture (const char* data, int size);

private:
    TrashComponent trash;
    juce::OwnedArray<SwatchButtonBase> swatches;
    Colours* colours;
    ColorSelectorZent* colorSelector = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwatchManager)
};
