/*
 * Sets up the rows of a CC74 tune node: a gesture list, an initial-value slider and the nested
 * range struct's rows, gathered into itemComponents in that order. updateAllElementStates binds
 * the first two rows to the node and passes the node's CCAttributesBase child to the nested
 * struct. updateHideShowItems reads the gesture from the node to decide which rows show.
 */
#include "CC74TuneItemStruct.h"

#include "model/CC74TuneInterface.h"
#include "model/CCAttributesBaseInterface.h"

namespace
{
// Turns a gesture into the int stored in the list items and compared against the node's property.
constexpr int gestureOf (CC74Tune::Gesture g) noexcept
{
    return static_cast<int> (g);
}
} // namespace

CC74TuneItemStruct::CC74TuneItemStruct()
{
    using G = CC74Tune::Gesture;

    gesture.setPropertyAndName ("Gesture", &CC74TuneInterface::propGesture, ItemComponent::Default);
    // "None" heads the list although it is the largest value.
    gesture.addItems ({{"None", gestureOf (G::None)},
                       {"Pressure", gestureOf (G::Pressure)},
                       {"X Absolute", gestureOf (G::XAbsolute)},
                       {"Y Absolute", gestureOf (G::YAbsolute)},
                       {"X Relative", gestureOf (G::XRelative)},
                       {"Y Relative", gestureOf (G::YRelative)}});
    initialValue.setPropertyAndName ("Initial value", &CC74TuneInterface::propInitialValue, ItemComponent::Default);

    itemComponents = {&gesture, &initialValue};
    // The range rows are appended after gesture and initial value, so they follow them in the same
    // list.
    for (auto* row : attributes.itemComponents)
        itemComponents.push_back (row);
}

void CC74TuneItemStruct::updateAllElementStates (juce::ValueTree& tree, juce::UndoManager* undoManager)
{
    gesture.setPropertyCallback (tree, undoManager);
    initialValue.setPropertyCallback (tree, undoManager);

    // If the child is missing, getChildWithName returns an invalid tree, which is passed on as it
    // is.
    auto range = tree.getChildWithName (CCAttributesBaseInterface::treeIdentifer);
    attributes.updateAllElementStates (range, undoManager);
}

void CC74TuneItemStruct::updateHideShowItems (juce::ValueTree& tree, bool shown)
{
    using G = CC74Tune::Gesture;
    const auto g = PropertyHolderBase::readInt64 (tree.getProperty (CC74TuneInterface::propGesture.property));
    const auto relative = g == gestureOf (G::XRelative) || g == gestureOf (G::YRelative);

    gesture.showItemComponent (shown);
    initialValue.showItemComponent (shown && relative);
    // Only the range's minMax row is toggled here. For example, Pressure shows Min/Max but hides
    // Initial value.
    attributes.minMax.showItemComponent (shown && g != gestureOf (G::None));
}
