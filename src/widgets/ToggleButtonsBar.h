#pragma once

#include "ItemPanel.h"
#include "TabPanel.h"

#include <functional>

/**
    A row of text buttons used as tabs. Each button owns one page of rows, shown below the row while that button is
    selected. The pages belong to the owner and must outlive the bar.
*/
class ToggleButtonsBar : public juce::Component, public juce::Button::Listener
{
public:
    ToggleButtonsBar();
    ~ToggleButtonsBar() override;

    /** Appends a button with its page; the page is shown once its button is selected. */
    void addButton (juce::String text, ItemPanel* page);

    /** Selects the button at the index as a click would; an index outside the buttons is ignored. */
    void setSelectedButton (int index);

    void buttonClicked (juce::Button* button) override;

    /** The button row plus the shown rows of the selected page (counted whether or not it is being shown). */
    int getTotalHeight() const;

    int getSelectedIndex() const noexcept { return selectedIndex; }
    int getNumButtons() const noexcept { return buttons.size(); }
    juce::TextButton* getButton (int index) const noexcept { return buttons[index]; }
    TabPanel& getPageContent() noexcept { return pageContent; }

    void resized() override;

    /** Called after every selection; the MIDI panels re-run their show and hide rules. */
    std::function<void()> onSelectionChanged;

private:
    juce::OwnedArray<juce::TextButton, juce::DummyCriticalSection> buttons;
    juce::Array<ItemPanel*, juce::DummyCriticalSection, 0> pages;
    TabPanel pageContent;
    int selectedIndex = 0;
    const int verticalPadding = 5;
    const int horizontalPadding = 5;
    const int barHeight = 30;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ToggleButtonsBar)
};
