/*
 * Maps a ButtonDualColor property block to and from its node as two colour properties, disabled
 * and enabled. Both directions go through the shared colour helpers, so the stored colour format
 * is the one RecordConversion uses.
 */
#include "StyleButtonDualColorInterface.h"
#include "RecordConversion.h"

juce::ValueTree StyleButtonDualColorInterface::createTreeFromDataStruct (const Style::ButtonDualColorProperties& record)
{
    auto node = conversion::makeNode<StyleButtonDualColorInterface>();
    conversion::setColorField (node, propDisabledColor, record.getDisabledColor());
    conversion::setColorField (node, propEnabledColor, record.getEnabledColor());
    return node;
}

void StyleButtonDualColorInterface::createDataStruct (const juce::ValueTree& tree,
                                                      Style::ButtonDualColorProperties& record)
{
    record.setDisabledColor (conversion::readColor (tree, propDisabledColor));
    record.setEnabledColor (conversion::readColor (tree, propEnabledColor));
}
