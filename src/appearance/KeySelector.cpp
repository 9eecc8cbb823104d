/*
 * Draws one selectable cell and reports clicks to its owner through onKeyClicked; availability and
 * selection are kept so that an unavailable cell is never selected.
 */
#include "appearance/KeySelector.h"
#include "editor/SelectBorderElement.h"

KeySelector::KeySelector (int const& value, std::string const& text)
    : keyValue (value)
{
    keyLabel.setText (juce::String (text), juce::dontSendNotification);
    keyLabel.setColour (juce::Label::textColourId, juce::Colours::grey);
    keyLabel.setJustificationType (juce::Justification::centred);
    keyLabel.setFont (keyLabel.getFont().withHeight (11.0f));
    keyLabel.setInterceptsMouseClicks (false, false);

    // A cell with empty text gets no label child.
    if (!text.empty())
        addAndMakeVisible (keyLabel);
}

void KeySelector::setAvailable (bool shouldBeAvailable)
{
    // Clearing the selection first matters because setSelectState is ignored once the cell is
    // unavailable.
    if (!shouldBeAvailable)
        selectState = false;

    available = shouldBeAvailable;
    repaint();
}

void KeySelector::setSelectState (bool shouldBeSelected)
{
    if (!available)
        return;

    selectState = shouldBeSelected;
    repaint();
}

void KeySelector::mouseDown (const juce::MouseEvent&)
{
    // Remembers whether this press already reported the click, so the following mouseUp on a cell
    // the owner has just selected does not report it again.
    selectedByPress = !selectState && available;

    if (selectedByPress && onKeyClicked != nullptr)
        onKeyClicked (this);
}

void KeySelector::mouseDrag (const juce::MouseEvent&) {}

void KeySelector::mouseUp (const juce::MouseEvent&)
{
    // A press on an already selected cell reports on release, which is where a command click
    // removes it.
    if (available && selectState && !selectedByPress && onKeyClicked != nullptr)
        onKeyClicked (this);
}

void KeySelector::paint (juce::Graphics& g)
{
    const auto w = (float) getWidth();
    const auto h = (float) getHeight();
    g.fillAll (cellBackgroundColour);

    auto frame = available ? juce::Colours::grey : juce::Colours::darkgrey;

    // A diagonal line from lower left to upper right marks an unavailable cell.
    if (!available)
    {
        g.setColour (juce::Colours::darkgrey);
        g.drawLine (1.0f, h - 1.0f, w - 1.0f, 1.0f, 2.0f);
    }

    if (selectState)
        frame = juce::Colours::white;

    g.setColour (frame);
    SelectBorderElement::drawRoundedRectangleInside (g, getLocalBounds().toFloat(), 3.0f, 2.0f);
}

void KeySelector::resized()
{
    keyLabel.setBounds (getLocalBounds());
}
