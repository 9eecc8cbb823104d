/*
 * Keeps the replaceable MidiPorts instance in an atomic pointer, falling back to a JuceMidiPorts
 * created on first use; ScopedOverride swaps a replacement in and restores the previous one.
 */
#include "platform/MidiPorts.h"

#include "platform/JuceMidiPorts.h"

#include <atomic>

namespace
{
std::atomic<MidiPorts*> installed{nullptr};
} // namespace

MidiPorts& MidiPorts::get()
{
    if (auto* replacement = installed.load())
        return *replacement;

    static JuceMidiPorts defaultPorts;
    return defaultPorts;
}

MidiPorts* MidiPorts::setInstance (MidiPorts* replacement) noexcept
{
    return installed.exchange (replacement);
}

MidiPorts::ScopedOverride::ScopedOverride (MidiPorts& replacement) noexcept
    : previous (setInstance (&replacement))
{
}

// Restores what was installed before, so nested overrides unwind in reverse order.
MidiPorts::ScopedOverride::~ScopedOverride()
{
    setInstance (previous);
}
