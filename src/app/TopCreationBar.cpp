/*
 * Builds a three-bar menu icon for a shape button, shows it beside a title label and lays both out
 * in a row. Listeners attach straight to the button.
 */
#include "app/TopCreationBar.h"

TopCreationBar::TopCreationBar()
{
    juce::Path burger;
    for (int line = 0; line < 3; ++line)
        burger.addRectangle (0.0f, (float) line * 4.0f, 16.0f, 2.0f);
    burgerButton.setShape (burger, true, true, false);
    addAndMakeVisible (burgerButton);
    addAndMakeVisible (titleLabel);
}

void TopCreationBar::addButtonListener (juce::Button::Listener* listener)
{
    burgerButton.addListener (listener);
}

void TopCreationBar::removeButtonListener (juce::Button::Listener* listener)
{
    burgerButton.removeListener (listener);
}

void TopCreationBar::resized()
{
    auto area = getLocalBounds();
    // The button takes a square as wide as the bar is tall, and the label gets the rest.
    burgerButton.setBounds (area.removeFromLeft (getHeight()));
    titleLabel.setBounds (area);
}
