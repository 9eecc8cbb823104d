#pragma once

#include "ItemStruct.h"
#include "widgets/ItemPanel.h"
#include "widgets/SettingsPanel.h"
#include "widgets/ToggleButtonsBar.h"

#include <functional>
#include <vector>

/**
    The scrolling column of a MIDI panel: the entries (section titles, separators, rows and page bars) in display
    order, stacked below a 10-pixel gap and the panel's title. Hidden entries keep their place with no height, and a
    bar is as high as its button row plus the shown rows of its selected page.
*/
class PanelColumn
{
public:
    explicit PanelColumn (SettingsPanel& owner);

    /** Appends an entry and makes it a child of the panel's scrolling content. */
    void add (juce::Component& entry);

    /** Appends every row of a group, in the group's order. */
    void addGroup (const ItemStruct& group);

    /** Stacks the column into the panel's scrolling content; call after the viewport has its bounds. */
    void layout();

    /** The height one entry takes in the column now; a bar lays out its page as it is measured. */
    static int heightOf (juce::Component& entry);

    /** Puts a group's rows on a page and gives the bar a button for it. */
    static void addPage (ToggleButtonsBar& bar, const juce::String& title, ItemPanel& page, const ItemStruct& group);

    /** Shows a bar's first page, then lets every later page change run the given reaction. */
    static void startBar (ToggleButtonsBar& bar, std::function<void()> onPageChange);

    const std::vector<juce::Component*>& getEntries() const noexcept { return entries; }

private:
    SettingsPanel& panel;
    std::vector<juce::Component*> entries;
};
