#include "ItemStruct.h"

#include "model/PropertyHolderBase.h"

namespace
{
const juce::Identifier disabledKey{"disabled"};
}

bool ItemStruct::isDisabled (const juce::ValueTree& node)
{
    // Read as stored: any non-zero value counts, whatever width the descriptor would cut it to.
    return PropertyHolderBase::readInt64 (node.getProperty (disabledKey)) != 0;
}

void ItemStruct::showRowsAfterEnabled (const juce::ValueTree& node)
{
    const auto shown = !isDisabled (node);
    for (std::size_t i = 1; i < itemComponents.size(); ++i)
        itemComponents[i]->showItemComponent (shown);
}
