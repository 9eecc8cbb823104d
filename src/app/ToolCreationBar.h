#pragma once

#include "app/ToolButtonLookAndFeel.h"
#include "widgets/LearnInterface.h"

#include <functional>

class PadLayout;

/** The tool bar above the canvas: undo, redo and delete on the left; push, pull and the device slot selector
    (16 slots, "Layout 5" at start) on the right. */
class ToolCreationBar : public juce::Component
{
public:
    static constexpr juce::uint32 buttonColour = 0xff323238;
    static constexpr int selectorWidth = 120;
    static constexpr int gap = 10;
    static constexpr int heightReduction = 15;
    static constexpr int numSlots = 16;
    static constexpr int startSlotId = 5;

    ToolCreationBar (PadLayout& padLayout, SideInfoPanel& sideInfoPanel);
    ~ToolCreationBar() override;

    /** What push and pull do; set by the editor screen. */
    void setPushAction (std::function<void()> action) { pushAction = std::move (action); }
    void setPullAction (std::function<void()> action) { pullAction = std::move (action); }
    /** Told the chosen slot, 0 to 15. */
    void setSlotAction (std::function<void (int)> action) { slotAction = std::move (action); }

    /** Passes the selected slot (item id less 1) on. */
    void layoutIdChanged();

    juce::DrawableButton& getUndoButton() noexcept { return *leftButtons[0]; }
    juce::DrawableButton& getRedoButton() noexcept { return *leftButtons[1]; }
    juce::DrawableButton& getDeleteButton() noexcept { return *leftButtons[2]; }
    juce::DrawableButton& getPushButton() noexcept { return *rightButtons[0]; }
    juce::DrawableButton& getPullButton() noexcept { return *rightButtons[1]; }
    juce::ComboBox& getSlotSelector() noexcept { return slotSelector; }
    const juce::OwnedArray<LearnInterface>& getLearnInterfaces() const noexcept { return learnInterfaces; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    PadLayout& padLayout;
    SideInfoPanel& sideInfoPanel;
    juce::OwnedArray<juce::DrawableButton> leftButtons;
    juce::OwnedArray<juce::DrawableButton> rightButtons;
    ToolButtonLookAndFeel toolButtonLookAndFeel;
    juce::OwnedArray<LearnInterface> learnInterfaces;
    juce::ComboBox slotSelector;
    std::function<void()> pushAction;
    std::function<void()> pullAction;
    std::function<void (int)> slotAction;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToolCreationBar)
};
