#pragma once

#include "editor/IsoKeyboardElement.h"

/** A drum pad grid: a key grid in every way; only its data differ (chromatic scale, drum styles). */
class DrumpadKeyboardElement : public IsoKeyboardElement
{
public:
    using IsoKeyboardElement::IsoKeyboardElement;
    ~DrumpadKeyboardElement() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DrumpadKeyboardElement)
};
