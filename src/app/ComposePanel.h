#pragma once

#include "app/ComposeButton.h"
#include "widgets/LearnInterface.h"
#include "widgets/SeperatorSection.h"
#include "widgets/TitleSection.h"

/** The "COMPOSE" palette: a scrolling grid of buttons, one per element kind, to drag onto the canvas. */
class ComposePanel : public juce::Component
{
public:
    static constexpr juce::uint32 panelColour = 0xff323238;
    static constexpr int rows = 5;
    static constexpr int columns = 2;

    explicit ComposePanel (SideInfoPanel& sideInfoPanel);

    /** The buttons on show, in grid order (row by row). */
    const juce::Array<ComposeButton*>& getShownButtons() const noexcept { return shownButtons; }
    /** Every button, shown or not, by its label. */
    ComposeButton* findButton (const juce::String& label) const;
    juce::Viewport& getViewport() noexcept { return viewport; }
    juce::Component& getContent() noexcept { return content; }
    TitleSection& getTitle() noexcept { return title; }
    SeperatorSection& getSeparator() noexcept { return separator; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    SideInfoPanel& sideInfoPanel;
    juce::Viewport viewport;
    juce::Component content;
    SeperatorSection separator;
    TitleSection title{"COMPOSE", false, true};
    juce::OwnedArray<ComposeButton> buttons;
    int cornerSize = 7;
    int itemSize = 80;
    juce::OwnedArray<LearnInterface> learnInterfaces;
    juce::Array<ComposeButton*> shownButtons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ComposePanel)
};
