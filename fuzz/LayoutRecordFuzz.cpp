// Any bytes as a packed layout from a device: record -> tree -> record -> tree -> record. Nothing may read outside
// the record, and after the first conversion (which may normalise: unknown style types become disabled, unknown
// element types an API zone) the record must come back byte for byte.
#include "model/LayoutInterface.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
std::unique_ptr<Layout> recordFromTree (const juce::ValueTree& tree)
{
    auto record = std::make_unique<Layout> (packed::filled<Layout>());
    LayoutInterface::createDataStruct (tree, *record);
    return record;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // Shorter inputs are completed with the fill of an empty slot; longer ones are cut to one record.
    auto first = std::make_unique<Layout> (packed::filled<Layout>());
    std::memcpy (static_cast<void*> (first.get()), data, std::min (size, sizeof (Layout)));

    const auto tree1 = LayoutInterface::createTreeFromDataStruct (*first);
    const auto second = recordFromTree (tree1);
    const auto tree2 = LayoutInterface::createTreeFromDataStruct (*second);
    const auto third = recordFromTree (tree2);

    if (!packed::sameBytes (*second, *third))
        std::abort();

    return 0;
}
