#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** A title and a menu button above the editor. The editor screen never gives it a size, so it never shows. */
class TopCreationBar : public juce::Component
{
public:
    TopCreationBar();

    void addButtonListener (juce::Button::Listener* listener);
    void removeButtonListener (juce::Button::Listener* listener);

    juce::ShapeButton& getMenuButton() noexcept { return burgerButton; }

    void resized() override;

private:
    juce::Label titleLabel{"titleLabel", "RuviZent"};
    juce::ShapeButton burgerButton{"burgerButton", juce::Colours::grey, juce::Colours::white, juce::Colours::white};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TopCreationBar)
};
