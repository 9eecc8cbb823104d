/*
 * Maps a ButtonDualIntensity block to and from its node: one base colour plus a disabled intensity
 * that is written from its getter and read back as a single byte.
 */
#include "StyleButtonDualIntensityInterface.h"
#include "RecordConversion.h"

juce::ValueTree
StyleButtonDualIntensityInterface::createTreeFromDataStruct (const Style::ButtonDualIntensityProperties& record)
{
    auto node = conversion::makeNode<StyleButtonDualIntensityInterface>();
    conversion::setColorField (node, propBaseColor, record.getBaseColor());
    conversion::setField (node, propDisabledIntensity, record.getDisabledIntensity());
    return node;
}

void StyleButtonDualIntensityInterface::createDataStruct (const juce::ValueTree& tree,
                                                          Style::ButtonDualIntensityProperties& record)
{
    record.setBaseColor (conversion::readColor (tree, propBaseColor));
    // The intensity is the only non-colour field, and setColorBlendWith leaves it unchanged.
    record.setDisabledIntensity (conversion::readByte (tree, propDisabledIntensity));
}
