/*
 * Maps a ButtonCenterFill property block to and from its node: edge and centre colours go through
 * the colour helpers, and the edge width is stored as one byte.
 */
#include "StyleButtonCenterFillInterface.h"
#include "RecordConversion.h"

juce::ValueTree
StyleButtonCenterFillInterface::createTreeFromDataStruct (const Style::ButtonCenterFillProperties& record)
{
    auto node = conversion::makeNode<StyleButtonCenterFillInterface>();
    conversion::setColorField (node, propEdgeColor, record.getEdgeColor());
    conversion::setColorField (node, propCenterColor, record.getCenterColor());
    conversion::setField (node, propEdgeWidth, record.getEdgeWidth());
    return node;
}

// Each field is overwritten from its own property; the record is not cleared first, so the order
// of the three reads does not matter.
void StyleButtonCenterFillInterface::createDataStruct (const juce::ValueTree& tree,
                                                       Style::ButtonCenterFillProperties& record)
{
    record.setEdgeColor (conversion::readColor (tree, propEdgeColor));
    record.setCenterColor (conversion::readColor (tree, propCenterColor));
    record.setEdgeWidth (conversion::readByte (tree, propEdgeWidth));
}
