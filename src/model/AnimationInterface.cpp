/*
 * Builds and reads the "Animations" node, which has no properties of its own. It holds one wrapper
 * child per finger animation, in the order click, slide, release.
 */
#include "AnimationInterface.h"

#include "AnimationClickInterface.h"
#include "AnimationReleaseInterface.h"
#include "AnimationSlideInterface.h"
#include "RecordConversion.h"

// Since this is a Record, checkTreeValid accepts a node only if it has at least one child of each
// of these three types and no child of another type.
void AnimationInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (AnimationClickInterface::getTreeIdentifier());
    array.push_back (AnimationSlideInterface::getTreeIdentifier());
    array.push_back (AnimationReleaseInterface::getTreeIdentifier());
}

juce::ValueTree AnimationInterface::createTreeFromDataStruct (const Animations& record)
{
    auto node = conversion::makeNode<AnimationInterface>();
    // Children are appended in the same click, slide, release order as the identifier list.
    node.appendChild (AnimationClickInterface::createTreeFromDataStruct (record.getClick()), nullptr);
    node.appendChild (AnimationSlideInterface::createTreeFromDataStruct (record.getSlide()), nullptr);
    node.appendChild (AnimationReleaseInterface::createTreeFromDataStruct (record.getRelease()), nullptr);
    return node;
}

void AnimationInterface::createDataStruct (const juce::ValueTree& tree, Animations& record)
{
    // Each wrapper is found by type, not by position, and is written straight into its four-byte
    // slot of the record through the non-const getter.
    AnimationClickInterface::createDataStruct (conversion::firstChild<AnimationClickInterface> (tree),
                                               record.getClick());
    AnimationSlideInterface::createDataStruct (conversion::firstChild<AnimationSlideInterface> (tree),
                                               record.getSlide());
    AnimationReleaseInterface::createDataStruct (conversion::firstChild<AnimationReleaseInterface> (tree),
                                                 record.getRelease());
}
