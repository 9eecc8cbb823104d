/*
 * Collects a panel's entries in display order and turns them into (component, height) pairs for
 * the panel's scrolling content. add and addGroup build the list; layout measures every entry
 * again on each call, so hidden rows and bars whose selected page changed get their current
 * heights. addPage and startBar fill and start the tabbed bars that hold row groups as pages.
 */
#include "PanelColumn.h"

#include "widgets/SeperatorSection.h"

namespace
{
constexpr int topGap = 10;
}

PanelColumn::PanelColumn (SettingsPanel& owner)
    : panel (owner)
{
}

void PanelColumn::add (juce::Component& entry)
{
    panel.getItemContainer().addAndMakeVisible (entry);
    entries.push_back (&entry);
}

void PanelColumn::addGroup (const ItemStruct& group)
{
    for (auto* row : group.itemComponents)
        add (*row);
}

// ItemComponent is tried first; an entry of none of the four kinds trips a debug assertion and
// takes no height.
int PanelColumn::heightOf (juce::Component& entry)
{
    if (auto* row = dynamic_cast<ItemComponent*> (&entry))
        return row->getTotalHeight();
    if (auto* title = dynamic_cast<TitleSection*> (&entry))
        return title->getTotalHeight();
    if (auto* separator = dynamic_cast<SeperatorSection*> (&entry))
        return separator->getTotalHeight();
    if (auto* bar = dynamic_cast<ToggleButtonsBar*> (&entry))
    {
        // Also when its bounds stay the same, so that the page stacks the rows shown or hidden since.
        bar->resized();
        return bar->getTotalHeight();
    }
    jassertfalse;
    return 0;
}

void PanelColumn::layout()
{
    std::vector<std::pair<juce::Component*, int>> items;
    items.reserve (entries.size() + 2);
    // The gap and the panel's own title always come first, ahead of every entry.
    items.emplace_back (nullptr, topGap);
    items.emplace_back (&panel.getTitleSection(), panel.getTitleSection().getTotalHeight());
    for (auto* entry : entries)
        items.emplace_back (entry, heightOf (*entry));

    panel.addItemComponentsToContainer (items);
}

void PanelColumn::addPage (ToggleButtonsBar& bar, const juce::String& title, ItemPanel& page, const ItemStruct& group)
{
    for (auto* row : group.itemComponents)
    {
        page.addAndMakeVisible (row);
        page.resized();
    }
    bar.addButton (title, &page);
}

void PanelColumn::startBar (ToggleButtonsBar& bar, std::function<void()> onPageChange)
{
    // The reaction is installed only after page 0 is selected, so this first selection is not
    // meant to reach it.
    bar.setSelectedButton (0);
    bar.onSelectionChanged = std::move (onPageChange);
}
