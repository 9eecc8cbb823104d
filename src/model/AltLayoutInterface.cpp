/*
 * Describes the alt half of a layout as a list node that may hold grid elements and keyboards;
 * both directions of the conversion are handed to LayoutInterface, with Layout::Half::Alt choosing
 * the half.
 */
#include "AltLayoutInterface.h"

#include "GridElementInterface.h"
#include "KeyboardInterface.h"
#include "LayoutInterface.h"

void AltLayoutInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (GridElementInterface::getTreeIdentifier());
    array.push_back (KeyboardInterface::getTreeIdentifier());
}

juce::ValueTree AltLayoutInterface::createTreeFromDataStruct (const Layout& record)
{
    return LayoutInterface::createHalfTreeFromDataStruct (getTreeIdentifier(), record, Layout::Half::Alt);
}

void AltLayoutInterface::createDataStruct (const juce::ValueTree& tree, Layout& record)
{
    LayoutInterface::createHalfDataStruct (tree, record, Layout::Half::Alt);
}
