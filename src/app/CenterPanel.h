#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class PadLayout;
class SideInfoPanel;

/** Holds the pad canvas and keeps it at the pad's 42 by 24 proportion, as large as fits. */
class CenterPanel : public juce::Component
{
public:
    explicit CenterPanel (SideInfoPanel& sideInfoPanel);
    ~CenterPanel() override;

    PadLayout& getPadLayout() noexcept { return *padLayout; }

    /** The canvas's place in a panel of this size: the full width with the height at 24 / 42 of it, or, where
        that would be taller than the panel, the full height with the width that keeps the proportion, centred
        across. */
    static juce::Rectangle<int> canvasBounds (int width, int height);

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<PadLayout> padLayout;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CenterPanel)
};
