#pragma once

#include "CCAttributesBaseItemStruct.h"
#include "widgets/CheckboxItem.h"
#include "widgets/ListSelectorItem.h"
#include "widgets/SliderItem.h"

#include <optional>

class CCPressureInterface;
class CCXAbsoluteInterface;
class CCYAbsoluteInterface;
class CCXRelativeInterface;
class CCYRelativeInterface;

/**
    The rows of one controller node ("CCPressure", "CCXAbsolute", "CCYAbsolute", "CCXRelative", "CCYRelative"):
    "Enabled", "Controller", for the relative kinds "Initial value", then the "Min/Max" of its "CCAttributesBase"
    child. The five kinds differ only in their node type and descriptors, hence one template over the node's schema.
*/
template<typename NodeInterface>
class CCControllerItemStruct final : public ItemStruct
{
public:
    CCControllerItemStruct();

    /** Binds the rows to the node and the range to its "CCAttributesBase" child, then applies the hide rule. */
    void updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager) override;

    /** Every row but "Enabled" is shown exactly while the node's "disabled" is 0. */
    void updateHideShowItems (juce::ValueTree& tree);

    CheckboxItem enabled{{}, nullptr, ItemComponent::Default};
    ListSelectorItem controller{{}, nullptr, ItemComponent::Default};
    std::optional<SliderItem> initialValue; // relative kinds only
    CCAttributesBaseItemStruct attributes;
};

using CCPressureItemStruct = CCControllerItemStruct<CCPressureInterface>;
using CCXAbsoluteItemStruct = CCControllerItemStruct<CCXAbsoluteInterface>;
using CCYAbsoluteItemStruct = CCControllerItemStruct<CCYAbsoluteInterface>;
using CCXRelativeItemStruct = CCControllerItemStruct<CCXRelativeInterface>;
using CCYRelativeItemStruct = CCControllerItemStruct<CCYRelativeInterface>;

extern template class CCControllerItemStruct<CCPressureInterface>;
extern template class CCControllerItemStruct<CCXAbsoluteInterface>;
extern template class CCControllerItemStruct<CCYAbsoluteInterface>;
extern template class CCControllerItemStruct<CCXRelativeInterface>;
extern template class CCControllerItemStruct<CCYRelativeInterface>;
