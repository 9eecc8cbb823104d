/*
 * Base row: it places the label and leaves the rest of the row to the subclass. Binding swaps the
 * node being listened to and then refreshes the row. Changes to the node's own key trigger
 * updateFromProperty, and user edits report through onPropertyChanging.
 */
#include "ItemComponent.h"

namespace
{
constexpr int outerInset = 5;
constexpr int labelWidth = 90;

int indentFor (ItemComponent::Type style) noexcept
{
    // Default rows sit 5 pixels in, and every other style sits 15 pixels in.
    return style == ItemComponent::Default ? 5 : 15;
}

juce::Colour labelColourFor (ItemComponent::Type style) noexcept
{
    return style == ItemComponent::Default ? juce::Colours::white : juce::Colours::lightgrey;
}
} // namespace

ItemComponent::ItemComponent()
{
    label.setColour (juce::Label::textColourId, juce::Colours::white);
    label.setJustificationType (juce::Justification::left);
    addAndMakeVisible (label);
}

ItemComponent::~ItemComponent()
{
    valueTree.removeListener (this);
}

void ItemComponent::setPropertyAndName (const juce::String& text, PropertyHolderBase* descriptor, const Type& style)
{
    label.setText (text, juce::dontSendNotification);
    labelStyle = style;
    repaint();
    propertyHolder = descriptor;
    setupFromProperty();
}

void ItemComponent::setLabelText (const juce::String& text, const Type& style)
{
    label.setText (text, juce::dontSendNotification);
    labelStyle = style;
    repaint();
}

void ItemComponent::showItemComponent (bool shouldBeShown)
{
    shown = shouldBeShown;
}

void ItemComponent::setPropertyCallback (juce::ValueTree tree, juce::UndoManager* undo)
{
    // The old node is released first. Without this it would keep calling this row after the
    // rebind.
    valueTree.removeListener (this);
    valueTree = tree;
    undoManager = undo;
    valueTree.addListener (this);
    updateFromProperty();
}

void ItemComponent::resized()
{
    auto x = 0;
    auto y = 0;
    auto w = getWidth();
    auto h = getHeight();

    // Example: a 200 by 30 Default row gives the label (5, 5, 90, 20) and the editor (95, 5, 100,
    // 20). The jmin and jmax calls keep tiny rows from getting negative sizes.
    const auto top = juce::jmin (outerInset, h);
    y += top;
    h -= top;
    h = juce::jmax (0, h - outerInset);
    w = juce::jmax (0, w - outerInset);

    // The label's colour comes from labelStyle here, at layout time.
    label.setColour (juce::Label::textColourId, labelColourFor (labelStyle));

    const auto indent = juce::jmin (indentFor (labelStyle), w);
    x += indent;
    w -= indent;

    const auto l = juce::jmin (labelWidth, w);
    label.setBounds (x, y, l, h);
    resizedChild ({x + l, y, w - l, h});
}

void ItemComponent::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key)
{
    if (isOwnProperty (tree, key))
        updateFromProperty();
}

bool ItemComponent::isOwnProperty (const juce::ValueTree& tree, const juce::Identifier& key) const
{
    // ValueTree equality compares the shared node, so a copy with the same properties but a
    // different node does not match.
    return tree == valueTree && propertyHolder != nullptr && key == propertyHolder->getProperty();
}

void ItemComponent::notifyPropertyChanging (const juce::Identifier& key)
{
    // Does nothing when no callback is set.
    if (onPropertyChanging)
        onPropertyChanging (valueTree, key);
}
