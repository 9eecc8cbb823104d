/*
 * Builds the empty node that stands for a style with no properties.
 */
#include "StyleDisabledInterface.h"

juce::ValueTree StyleDisabledInterface::createTreeFromDataStruct()
{
    return juce::ValueTree (getTreeIdentifier());
}
