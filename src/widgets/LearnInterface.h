#pragma once

#include "SideInfoPanel.h"

/**
    Hover help for one control: while the mouse is over the control (or any component inside it) the side help panel
    shows the control's text; leaving clears it. The control must outlive this object.

    The component base only serves as the mouse listener registered on the control; it is never shown.
*/
class LearnInterface : private virtual juce::Component
{
public:
    LearnInterface (juce::Component& target, const juce::String& helpText, SideInfoPanel* panel);
    ~LearnInterface() override;

    /** Replaces the panel; nullptr detaches the help from any panel. */
    void setSideInfoPanel (SideInfoPanel* panel) noexcept { sidePanel = panel; }

    SideInfoPanel* getSideInfoPanel() const noexcept { return sidePanel; }
    const juce::String& getHelpText() const noexcept { return helpText; }

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;

private:
    juce::Component& target;
    SideInfoPanel* sidePanel = nullptr;
    juce::String helpText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LearnInterface)
};
