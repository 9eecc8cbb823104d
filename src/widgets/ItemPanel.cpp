#include "ItemPanel.h"

#include "ItemComponent.h"

namespace
{
int rowHeightOf (juce::Component* child)
{
    // Only setting rows belong in an item panel; anything else is given no height rather than misread.
    if (auto* row = dynamic_cast<ItemComponent*> (child))
        return row->getTotalHeight();
    jassertfalse;
    return 0;
}
} // namespace

void ItemPanel::resized()
{
    auto y = 0;
    auto left = getHeight();

    for (auto* child : getChildren())
    {
        const auto h = juce::jmin (rowHeightOf (child), left);
        child->setBounds (0, y, getWidth(), h);
        y += h;
        left -= h;
    }
}

int ItemPanel::getRowsHeight() const
{
    auto total = 0;
    for (auto* child : getChildren())
        total += rowHeightOf (child);
    return total;
}
