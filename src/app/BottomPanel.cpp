/*
 * Builds the bottom strip of the window. A grey version button, showing the program's version
 * text, asks the update pop-up to open its window when clicked. A grey, right-justified legal
 * notice sits beside it. The constructor sets up both once; resized puts the button at the left of
 * a bottom band and gives the notice the rest of the band's width.
 */
#include "app/BottomPanel.h"

#include "app/ProgramVersion.h"
#include "app/ZentUpdatePopUpContainer.h"

BottomPanel::BottomPanel (ZentUpdatePopUpContainer* popUp)
    : updatePopUp (popUp)
{
    versionButton.setButtonText (juce::String ("Ruvi Zent ") + ProgramVersion::versionText);
    versionButton.setColour (juce::TextButton::textColourOffId, juce::Colours::grey);
    versionButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00000000));
    versionButton.setColour (juce::ComboBox::outlineColourId, juce::Colour (0x00000000));
    versionButton.onClick = [this]
    {
        // When the pop-up is null, a click does nothing.
        if (updatePopUp != nullptr)
            updatePopUp->openUpdateWindow();
    };
    addAndMakeVisible (versionButton);

    noticeLabel.setText (ProgramVersion::legalNotice, juce::dontSendNotification);
    noticeLabel.setColour (juce::Label::textColourId, juce::Colours::grey);
    noticeLabel.setJustificationType (juce::Justification::right);
    addAndMakeVisible (noticeLabel);
}

void BottomPanel::paint (juce::Graphics& g)
{
    g.fillAll (findColour (juce::ResizableWindow::backgroundColourId));
}

void BottomPanel::resized()
{
    auto area = getLocalBounds();
    area.removeFromRight (10);
    area.removeFromLeft (10);
    // The band is 50 pixels high, or the whole height if the panel is shorter.
    const auto strip = area.removeFromBottom (juce::jmin (50, area.getHeight()));

    versionButton.setBounds (strip);
    versionButton.changeWidthToFitText (26);
    // The button is moved 12 pixels down inside the band. In an 800 by 100 panel the band spans y
    // 50 to 100, so the button's top lands at 62.
    versionButton.setTopLeftPosition (strip.getX(), strip.getY() + 12);

    noticeLabel.setBounds (strip.withLeft (strip.getX() + versionButton.getWidth()));
}
