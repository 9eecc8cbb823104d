/*
 * Shows a row of toggle buttons, each tied to a page, above an area that holds the selected page.
 * A click or setSelectedButton turns one button on and the rest off, moves the matching page into
 * the content area and reports through onSelectionChanged. getTotalHeight then adds the rows of
 * that page to the bar's height.
 */
#include "ToggleButtonsBar.h"

ToggleButtonsBar::ToggleButtonsBar()
{
    addAndMakeVisible (pageContent);
}

ToggleButtonsBar::~ToggleButtonsBar()
{
    for (auto* button : buttons)
        button->removeListener (this);

    onSelectionChanged = nullptr;
    // The shown page belongs to the owner: only take it out of the content area.
    pageContent.removeAllChildren();
}

void ToggleButtonsBar::addButton (juce::String text, ItemPanel* page)
{
    jassert (page != nullptr);

    auto* button = new juce::TextButton (text);
    button->setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight |
                               juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
    button->setColour (juce::TextButton::buttonColourId, juce::Colours::grey);
    button->setColour (juce::TextButton::buttonOnColourId, juce::Colours::darkgrey);
    addAndMakeVisible (button);
    button->addListener (this);

    // Buttons and pages are added together, so a single index picks both.
    buttons.add (button);
    pages.add (page);
}

void ToggleButtonsBar::setSelectedButton (int index)
{
    // Goes through buttonClicked, so a selection made in code also swaps the page and calls
    // onSelectionChanged; an index out of range does nothing.
    if (juce::isPositiveAndBelow (index, buttons.size()))
        buttonClicked (buttons[index]);
}

void ToggleButtonsBar::buttonClicked (juce::Button* button)
{
    // The toggle states are set without notification, so changing them calls no listener.
    button->setToggleState (true, juce::dontSendNotification);
    for (auto* other : buttons)
        if (other != button)
            other->setToggleState (false, juce::dontSendNotification);

    const auto index = buttons.indexOf (static_cast<juce::TextButton*> (button));
    if (index < 0 || index >= pages.size())
        return;

    // The page is swapped only while the content area holds at most one child.
    if (pageContent.getNumChildComponents() <= 1)
    {
        pageContent.removeAllChildren();
        pageContent.addAndMakeVisible (pages[index]);
        pageContent.resized();
    }

    selectedIndex = index;

    if (onSelectionChanged)
        onSelectionChanged();
}

int ToggleButtonsBar::getTotalHeight() const
{
    if (!juce::isPositiveAndBelow (selectedIndex, pages.size()))
        return barHeight;

    // When nothing valid is selected the height is the bar alone; otherwise the selected page's
    // rows are added to it.
    return barHeight + pages[selectedIndex]->getRowsHeight();
}

void ToggleButtonsBar::resized()
{
    auto area = getLocalBounds();

    if (!buttons.isEmpty())
    {
        auto row = area.removeFromTop (juce::jmin (barHeight, area.getHeight()));

        const auto top = juce::jmin (verticalPadding, row.getHeight());
        const auto buttonHeight = juce::jmax (0, row.getHeight() - top - verticalPadding);
        const auto left = juce::jmin (horizontalPadding, row.getWidth());
        auto innerLeft = juce::jmax (0, row.getWidth() - left - horizontalPadding);
        // Integer division leaves the remainder unused at the right: 100 pixels for 3 buttons
        // gives 33 pixels each and one spare.
        const auto buttonWidth = innerLeft / buttons.size();

        auto x = row.getX() + left;
        for (auto* button : buttons)
        {
            const auto w = juce::jmin (buttonWidth, innerLeft);
            button->setBounds (x, row.getY() + top, w, buttonHeight);
            x += w;
            innerLeft -= w;
        }
    }

    pageContent.setBounds (area);

    // Each shown page is laid out again, even when the area kept its size.
    for (auto* child : pageContent.getChildren())
        child->resized();
}
