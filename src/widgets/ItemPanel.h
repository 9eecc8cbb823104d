#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** Stacks its setting rows from the top, each as high as its getTotalHeight(), so hidden rows take no space. */
class ItemPanel : public juce::Component
{
public:
    ItemPanel() = default;

    /** Every child must be an ItemComponent. */
    void resized() override;

    /** The summed heights of the rows (30 for every shown one). */
    int getRowsHeight() const;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ItemPanel)
};
