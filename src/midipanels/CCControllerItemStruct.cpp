/*
 * One template builds and binds the rows of every controller node kind. The constructor lists
 * Enabled, Controller, the relative kinds' Initial value, then the attribute group's rows.
 * updateAllElementStates binds each row to the node or to its range child, then hides rows by the
 * node's disabled flag.
 */
#include "CCControllerItemStruct.h"

#include "model/CCAttributesBaseInterface.h"
#include "model/CCPressureInterface.h"
#include "model/CCXAbsoluteInterface.h"
#include "model/CCXRelativeInterface.h"
#include "model/CCYAbsoluteInterface.h"
#include "model/CCYRelativeInterface.h"

#include <type_traits>

namespace
{
// True only for the two relative kinds, the ones with an initial value.
template<typename NodeInterface>
constexpr bool isRelative =
    std::is_same_v<NodeInterface, CCXRelativeInterface> || std::is_same_v<NodeInterface, CCYRelativeInterface>;
}

template<typename NodeInterface>
CCControllerItemStruct<NodeInterface>::CCControllerItemStruct()
{
    enabled.setPropertyAndName ("Enabled", &NodeInterface::propDisabled, ItemComponent::Default);
    enabled.inverted = true;
    controller.setPropertyAndName ("Controller", &NodeInterface::propController, ItemComponent::Default);

    // Enabled must stay first: showRowsAfterEnabled skips index 0 and hides or shows the rest.
    itemComponents = {&enabled, &controller};

    // Compile-time branch, so absolute kinds never name propInitialValue.
    if constexpr (isRelative<NodeInterface>)
    {
        initialValue.emplace ("Initial value", &NodeInterface::propInitialValue, ItemComponent::Default);
        // The pointer stays valid because the optional lives in this object and is never reset.
        itemComponents.push_back (&*initialValue);
    }

    // Appending the Min/Max row here puts it under the same hide rule.
    for (auto* row : attributes.itemComponents)
        itemComponents.push_back (row);
}

template<typename NodeInterface>
void CCControllerItemStruct<NodeInterface>::updateAllElementStates (juce::ValueTree& tree,
                                                                    juce::UndoManager* undoManager)
{
    enabled.setPropertyCallback (tree, undoManager);
    controller.setPropertyCallback (tree, undoManager);
    if (initialValue)
        initialValue->setPropertyCallback (tree, undoManager);

    auto range = tree.getChildWithName (CCAttributesBaseInterface::treeIdentifer);
    attributes.updateAllElementStates (range, undoManager);

    updateHideShowItems (tree);
}

template<typename NodeInterface>
void CCControllerItemStruct<NodeInterface>::updateHideShowItems (juce::ValueTree& tree)
{
    showRowsAfterEnabled (tree);
}

// Explicit instantiations matching the header's extern declarations; a new kind needs a line in
// both.
template class CCControllerItemStruct<CCPressureInterface>;
template class CCControllerItemStruct<CCXAbsoluteInterface>;
template class CCControllerItemStruct<CCYAbsoluteInterface>;
template class CCControllerItemStruct<CCXRelativeInterface>;
template class CCControllerItemStruct<CCYRelativeInterface>;
