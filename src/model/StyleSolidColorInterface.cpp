/*
 * Converts a solid color record to and from its tree node, which carries a single color property;
 * reading from a node sets only the record's color.
 */
#include "StyleSolidColorInterface.h"
#include "RecordConversion.h"

juce::ValueTree StyleSolidColorInterface::createTreeFromDataStruct (const Style::SolidColorProperties& record)
{
    auto node = conversion::makeNode<StyleSolidColorInterface>();
    conversion::setColorField (node, propColor, record.getColor());
    return node;
}

void StyleSolidColorInterface::createDataStruct (const juce::ValueTree& tree, Style::SolidColorProperties& record)
{
    record.setColor (conversion::readColor (tree, propColor));
}
