#pragma once

#include <cstdint>
#include <vector>

/** A scale degree of the degree selector: 0 to 11 the degrees I to XII, 12 all notes, 13 the off-scale notes. */
using ScaleDegreeValue = std::uint8_t;

/** Told the degree selection after every change, in the order the degrees were selected. */
class DegreeNoteSelectorListener
{
public:
    virtual ~DegreeNoteSelectorListener() = default;

    virtual void degreeSelectedChanged (std::vector<ScaleDegreeValue> const& selected) = 0;
};
