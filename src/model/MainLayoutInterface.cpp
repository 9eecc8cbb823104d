/*
 * Gives the "MainLayout" node type its child types and its record conversion. Both conversions
 * pass Layout::Half::Main to LayoutInterface's shared half helpers, so the main half converts
 * exactly like the alt half.
 */
#include "MainLayoutInterface.h"

#include "GridElementInterface.h"
#include "KeyboardInterface.h"
#include "LayoutInterface.h"

void MainLayoutInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (GridElementInterface::getTreeIdentifier());
    array.push_back (KeyboardInterface::getTreeIdentifier());
}

juce::ValueTree MainLayoutInterface::createTreeFromDataStruct (const Layout& record)
{
    return LayoutInterface::createHalfTreeFromDataStruct (getTreeIdentifier(), record, Layout::Half::Main);
}

void MainLayoutInterface::createDataStruct (const juce::ValueTree& tree, Layout& record)
{
    LayoutInterface::createHalfDataStruct (tree, record, Layout::Half::Main);
}
