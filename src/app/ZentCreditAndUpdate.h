#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The credits panel: the program's version, a link to the download page and the legal notice, with a cross
    that hides the pop-up it sits in. */
class ZentCreditAndUpdate : public juce::Component
{
public:
    static constexpr juce::uint32 panelColour = 0xff323238;

    /** The parent is the pop-up that the cross hides; not owned. */
    explicit ZentCreditAndUpdate (juce::Component* parent);

    juce::DrawableButton& getCloseButton() noexcept { return closeButton; }
    juce::Label& getVersionLabel() noexcept { return versionLabel; }
    juce::HyperlinkButton& getLink() noexcept { return link; }
    juce::Label& getNoticeLabel() noexcept { return noticeLabel; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::Component* parentComponent;
    juce::DrawableButton closeButton{"crossbutton", juce::DrawableButton::ImageOnButtonBackground};
    juce::Label versionLabel;
    juce::HyperlinkButton link;
    juce::Label noticeLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZentCreditAndUpdate)
};
