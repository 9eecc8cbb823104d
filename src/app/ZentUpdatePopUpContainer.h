#pragma once

#include "app/ZentCreditAndUpdate.h"

/** The credits pop-up: dims the whole window and shows the credits panel in its middle. A press on the dimmed
    area closes it; presses on the panel do not. */
class ZentUpdatePopUpContainer : public juce::Component
{
public:
    static constexpr juce::uint32 dimColour = 0x80242428;
    static constexpr int panelWidth = 400;
    static constexpr int panelHeight = 300;

    ZentUpdatePopUpContainer();
    ~ZentUpdatePopUpContainer() override;

    /** Shows the pop-up. */
    void openUpdateWindow();

    ZentCreditAndUpdate& getPanel() noexcept { return panel; }

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    ZentCreditAndUpdate panel{this};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZentUpdatePopUpContainer)
};
