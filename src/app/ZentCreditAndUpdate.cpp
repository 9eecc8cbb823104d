/*
 * Builds the credits panel's four children and places them. A close cross in the top-right corner
 * hides the parent pop-up, followed by the version line, the download link and the legal notice.
 * The labels are placed as fractions of the whole panel, while the cross and link use an area
 * inset by 15 pixels.
 */
#include "app/ZentCreditAndUpdate.h"

#include "app/ProgramVersion.h"
#include "resources/HelperText.h"

#include <BinaryData.h>

ZentCreditAndUpdate::ZentCreditAndUpdate (juce::Component* parent)
    : parentComponent (parent)
{
    auto cross = juce::Drawable::createFromImageData (BinaryData::delete_svg, BinaryData::delete_svgSize);
    closeButton.setImages (cross.get());
    closeButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0x00ffffff));
    closeButton.setColour (juce::ComboBox::outlineColourId, juce::Colour (0x00ffffff));
    // With a null parent the cross does nothing.
    closeButton.onClick = [this]
    {
        if (parentComponent != nullptr)
            parentComponent->setVisible (false);
    };
    addAndMakeVisible (closeButton);

    versionLabel.setText (juce::String ("Your Current Ruvi Zent version is ") + ProgramVersion::versionText,
                          juce::dontSendNotification);
    versionLabel.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (versionLabel);

    link.setButtonText ("Click Here to download latest Ruvi Zent Software");
    link.setURL (juce::URL (HelperText::downloadLatestZentSoftwareLink));
    link.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xffc1c1c8));
    link.setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight |
                            juce::Button::ConnectedOnTop | juce::Button::ConnectedOnBottom);
    link.setJustificationType (juce::Justification::centred);
    addAndMakeVisible (link);

    noticeLabel.setText (ProgramVersion::legalNotice, juce::dontSendNotification);
    noticeLabel.setJustificationType (juce::Justification::centred);
    noticeLabel.setColour (juce::Label::textColourId, juce::Colours::grey);
    addAndMakeVisible (noticeLabel);

    // Laid out once now, while the size is still zero; the real layout follows when bounds are
    // set.
    resized();
}

void ZentCreditAndUpdate::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (panelColour));
}

void ZentCreditAndUpdate::resized()
{
    auto area = getLocalBounds().reduced (15);
    // Keeps the width and height from going negative when the panel is narrower or shorter than 30
    // pixels.
    area.setSize (juce::jmax (0, area.getWidth()), juce::jmax (0, area.getHeight()));

    // The cross is at most 25 pixels and never larger than the inset area.
    const auto crossSize = juce::jmin (25, area.getWidth(), area.getHeight());
    closeButton.setBounds (area.getRight() - crossSize, area.getY(), crossSize, crossSize);

    // These are fractions of the whole panel, not of the inset area: at 400 by 300 the label sits
    // at x 20, y 60, 360 wide and 60 high.
    versionLabel.setBoundsRelative (0.05f, 0.2f, 0.9f, 0.2f);

    // At 400 by 300 the inset height is 270 and edge is 121, so the link starts at y 136 with
    // height 28, a band across the middle.
    const auto edge = (int) (area.getHeight() * 0.45);
    link.setBounds (area.getX(), area.getY() + edge, area.getWidth(), juce::jmax (0, area.getHeight() - 2 * edge));
    // Reads the notice label's font on each layout, so the link keeps matching it.
    link.setFont (noticeLabel.getFont(), false, juce::Justification::centred);

    noticeLabel.setBoundsRelative (0.05f, 0.7f, 0.9f, 0.2f);
}
