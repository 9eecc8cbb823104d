/*
 * Binds a colour swatch to an integer property packed as 0x00RRGGBB. A refresh unpacks the value,
 * paints the swatch in that colour and tells every registered listener. setColour packs a colour
 * back into the value, writes it with the undo manager and reports the edit. The write comes back
 * as a tree change, which in turn refreshes the swatch and tells the listeners.
 */
#include "ColorSelectorItem.h"

#include <algorithm>

ColorSelectorItem::ColorSelectorItem (const juce::String& text,
                                      PropertyHolderBase* descriptor,
                                      const ItemComponent::Type& style)
    : colourButton (text, juce::Colours::red, juce::Colours::black, juce::Colours::black)
{
    addAndMakeVisible (colourButton);
    setPropertyAndName (text, descriptor, style);
}

ColorSelectorItem::~ColorSelectorItem()
{
    valueTree.removeListener (this);
}

juce::Colour ColorSelectorItem::colourFromValue (juce::int64 value)
{
    // Only the low 24 bits count. For example, 0x123456 gives red 0x12, green 0x34 and blue 0x56,
    // and any higher bits are dropped.
    return juce::Colour (static_cast<juce::uint8> ((value >> 16) & 0xff),
                         static_cast<juce::uint8> ((value >> 8) & 0xff),
                         static_cast<juce::uint8> (value & 0xff));
}

void ColorSelectorItem::setupFromProperty() {}

void ColorSelectorItem::updateFromProperty()
{
    if (propertyHolder == nullptr)
        return;

    const auto colour = colourFromValue (propertyHolder->getValueIntFromTree (valueTree));
    // The normal, over and down colours are all the same, so hovering over or pressing the swatch
    // does not change how it looks.
    colourButton.setColours (colour, colour, colour);
    colourButton.repaint();

    // By index: listeners must not change the list while they are told, but a push_back must not break the loop.
    for (size_t i = 0; i < listeners.size(); ++i)
        listeners[i]->colorSelectorItemChanged (this);
}

juce::Colour ColorSelectorItem::getCurrentColour() const
{
    // An unbound row reports black.
    if (propertyHolder == nullptr)
        return juce::Colours::black;

    return colourFromValue (propertyHolder->getValueIntFromTree (valueTree));
}

void ColorSelectorItem::setColour (const juce::Colour& colour)
{
    if (propertyHolder == nullptr)
        return;

    // Example: red 255, green 128 and blue 0 pack to 0xFF8000, which is 16744448.
    const auto value = (static_cast<juce::int64> (colour.getRed()) << 16) |
                       (static_cast<juce::int64> (colour.getGreen()) << 8) |
                       static_cast<juce::int64> (colour.getBlue());
    propertyHolder->setValueIntToTree (valueTree, value, undoManager, false);
    notifyPropertyChanging (propertyHolder->getProperty());
}

void ColorSelectorItem::setSelected (const bool& shouldBeSelected)
{
    selected = shouldBeSelected;
    // An outline thickness of zero hides the outline on an unselected swatch.
    colourButton.setOutline (juce::Colours::lightgrey, selected ? 1.0f : 0.0f);
    repaint();
}

void ColorSelectorItem::addColorSelectorItemListener (ColorSelectorItemListener* listener)
{
    // No check for duplicates is made, so a listener added twice is told twice for each change.
    listeners.push_back (listener);
}

void ColorSelectorItem::removeColorSelectorItemListener (ColorSelectorItemListener* listener)
{
    // The erase-remove idiom drops every copy of the pointer in one pass.
    listeners.erase (std::remove (listeners.begin(), listeners.end(), listener), listeners.end());
}

void ColorSelectorItem::resizedChild (const juce::Rectangle<int>& r)
{
    // The swatch is at most 40 pixels wide and right-aligned. Example: a 100 by 20 area gives a
    // swatch at x + 60, 40 wide.
    const auto b = juce::jmin (40, r.getWidth());
    colourButton.setBounds (r.getX() + r.getWidth() - b, r.getY(), b, r.getHeight());

    juce::Path shape;
    shape.addRoundedRectangle (0.0f, 0.0f, static_cast<float> (b), static_cast<float> (r.getHeight()), 10.0f, 10.0f);
    // The rounded shape is rebuilt at the swatch's size on each layout. The false flags leave the
    // bounds just set, stretch the shape without keeping its proportions and add no shadow.
    colourButton.setShape (shape, false, false, false);
}
