#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ZentUpdatePopUpContainer;

/** The bottom strip of the editor screen: the program version button, which opens the credits pop-up, and the
    legal notice. */
class BottomPanel : public juce::Component
{
public:
    /** The pop-up is kept, not owned, and may be null. */
    explicit BottomPanel (ZentUpdatePopUpContainer* popUp);

    juce::TextButton& getVersionButton() noexcept { return versionButton; }
    juce::Label& getNoticeLabel() noexcept { return noticeLabel; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    ZentUpdatePopUpContainer* updatePopUp;
    juce::TextButton versionButton;
    juce::Label noticeLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BottomPanel)
};
