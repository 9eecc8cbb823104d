/*
 * Builds one "Min/Max" double slider over the min and max value properties as the group's only
 * row; binding the group just points that slider at the given node and undo manager.
 */
#include "CCAttributesBaseItemStruct.h"

#include "model/CCAttributesBaseInterface.h"

CCAttributesBaseItemStruct::CCAttributesBaseItemStruct()
{
    minMax.setPropertyAndName ("Min/Max",
                               &CCAttributesBaseInterface::propMinValue,
                               &CCAttributesBaseInterface::propMaxValue,
                               ItemComponent::Default);
    itemComponents = {&minMax};
}

void CCAttributesBaseItemStruct::updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager)
{
    minMax.setPropertyCallback (tree, undoManager);
}
