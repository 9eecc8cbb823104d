#pragma once

#include "model/GridElement.h"
#include "widgets/ListSelectorItem.h"

/**
    The "Type" list of the three button panels: it shows the panel's own button kind and turns the selected button
    into another kind through the canvas. It is bound to no property and writes nothing into the tree itself.
*/
class ButtonTypeRow
{
public:
    ButtonTypeRow (juce::Component& canvas, GridElement::Type ownKind);

    /** Selects the panel's own kind again, without notification. */
    void showOwnKind();

    /** Asks the canvas to change the selected button into the given kind; nothing for the panel's own kind or when
        the canvas is no pad canvas. */
    void switchTo (int kind) const;

    ListSelectorItem list{{}, nullptr, ItemComponent::Default};

private:
    juce::Component& canvas;
    const GridElement::Type ownKind;
};
