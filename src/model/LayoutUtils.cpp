#include "model/LayoutUtils.h"

#include "model/SwitchCheckTreeValid.h"

GeometryInterface LayoutUtils::getGeometryInterfaceFromElementTree (const juce::ValueTree& element)
{
    return GeometryInterface (element.getChildWithName (GeometryInterface::treeIdentifer));
}

bool LayoutUtils::generalCheckTreeValid (const juce::ValueTree& node)
{
    return SwitchCheckTreeValid (node);
}
