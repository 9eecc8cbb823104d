#pragma once

#include "model/Note.h"

#include <vector>

/** Told the key selection after every change, in the order the keys were selected. */
class KeyboardSelectorListener
{
public:
    virtual ~KeyboardSelectorListener() = default;

    virtual void keysSelectedChanged (std::vector<Note::Root> const& selected) = 0;
};
