#include "TabPanel.h"

void TabPanel::resized()
{
    for (auto* child : getChildren())
        child->setBounds (getLocalBounds());

    // Also when the size did not change, so that rows shown or hidden since are stacked again.
    for (auto* child : getChildren())
        child->resized();
}
