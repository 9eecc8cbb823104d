#pragma once

#include <juce_data_structures/juce_data_structures.h>

/** Told by the pad canvas which element is selected. Listeners are not owned: a listener removes itself from the
    canvas before it dies. */
class ElementActivateListener
{
public:
    virtual ~ElementActivateListener() = default;

    /** Exactly one element is selected: its tree and the layout's undo manager. */
    virtual void elementActiveChanged (juce::ValueTree elementTree, juce::UndoManager* undoManager) = 0;
    /** None or several elements are selected. */
    virtual void noElementActive() = 0;
};
