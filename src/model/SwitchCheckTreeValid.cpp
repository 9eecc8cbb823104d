/*
 * AllSchemas adapts the variadic SwitchCheckTreeValid so WithAllLayoutSchemas can supply the
 * schema list; the plain overload forwards to it.
 */
#include "SwitchCheckTreeValid.h"

#include "LayoutSchema.h"

namespace
{
template<typename... Schemas>
struct AllSchemas
{
    static bool check (const juce::ValueTree& tree) { return SwitchCheckTreeValid<Schemas...> (tree); }
};
} // namespace

bool SwitchCheckTreeValid (const juce::ValueTree& tree)
{
    return WithAllLayoutSchemas<AllSchemas>::check (tree);
}
