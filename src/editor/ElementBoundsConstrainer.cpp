/*
 * Leaves sizing to the element and hides its outline when a border drag ends.
 */
#include "editor/ElementBoundsConstrainer.h"

#include "editor/BaseElement.h"

ElementBoundsConstrainer::ElementBoundsConstrainer (BaseElement* elementToUse)
    : element (elementToUse)
{
}

void ElementBoundsConstrainer::resizeStart() {}

void ElementBoundsConstrainer::resizeEnd()
{
    // A null element is skipped.
    if (element != nullptr)
        element->deactivateOutline();
}
