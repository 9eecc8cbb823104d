#pragma once

#include <juce_graphics/juce_graphics.h>

/** Told of every colour the picker settles on; the appearance panels write it into their selected colour row. */
class ColorSelectorZentListener
{
public:
    virtual ~ColorSelectorZentListener() = default;

    virtual void colorChanged (const juce::Colour& colour) = 0;
};
