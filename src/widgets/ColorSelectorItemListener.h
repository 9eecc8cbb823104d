#pragma once

class ColorSelectorItem;

/** Told by a colour row whenever its swatch shows a colour read from its node. */
class ColorSelectorItemListener
{
public:
    virtual ~ColorSelectorItemListener() = default;

    virtual void colorSelectorItemChanged (ColorSelectorItem* item) = 0;
};
