#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class BaseElement;

/** The constrainer of an element's resizable border. It sets no limits: the element's own gate decides; it only
    hides the refused-resize outline when the border is released. */
class ElementBoundsConstrainer : public juce::ComponentBoundsConstrainer
{
public:
    explicit ElementBoundsConstrainer (BaseElement* element);

    void resizeStart() override;
    void resizeEnd() override;

private:
    BaseElement* element;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ElementBoundsConstrainer)
};
