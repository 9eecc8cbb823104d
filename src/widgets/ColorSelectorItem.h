#pragma once

#include "ColorSelectorItemListener.h"
#include "ItemComponent.h"

#include <vector>

/**
    A row with a rounded colour swatch that shows a colour property stored as 0x00RRGGBB. The colour is chosen in the
    appearance panel's picker and written with setColour; the row tells its listeners whenever it shows a new colour.
*/
class ColorSelectorItem : public ItemComponent
{
public:
    ColorSelectorItem (const juce::String& text, PropertyHolderBase* descriptor, const ItemComponent::Type& style);
    ~ColorSelectorItem() override;

    /** The bound value as an opaque colour. */
    juce::Colour getCurrentColour() const;

    /** Writes the colour's red, green and blue bytes (alpha dropped) through the descriptor with the undo manager. */
    void setColour (const juce::Colour& colour);

    /** Marks the swatch as the one the picker edits, with a light grey outline. */
    void setSelected (const bool& shouldBeSelected);
    bool isSelected() const noexcept { return selected; }

    void addColorSelectorItemListener (ColorSelectorItemListener* listener);

    /** Removes every registration of the listener. */
    void removeColorSelectorItemListener (ColorSelectorItemListener* listener);

    void resizedChild (const juce::Rectangle<int>& editorBounds) override;
    void setupFromProperty() override;
    void updateFromProperty() override;

    /** The swatch; owners listen to it and click it. */
    juce::ShapeButton colourButton;

private:
    static juce::Colour colourFromValue (juce::int64 value);

    std::vector<ColorSelectorItemListener*> listeners;
    bool selected = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ColorSelectorItem)
};
