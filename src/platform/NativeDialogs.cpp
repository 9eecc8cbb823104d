/*
 * Keeps the replaceable NativeDialogs in a plain pointer, as it is used on the message thread
 * only; get falls back to a JuceNativeDialogs created on first use.
 */
#include "platform/NativeDialogs.h"

#include "platform/JuceNativeDialogs.h"

namespace
{
NativeDialogs* installed = nullptr;
} // namespace

NativeDialogs& NativeDialogs::get()
{
    if (installed != nullptr)
        return *installed;

    static JuceNativeDialogs defaultDialogs;
    return defaultDialogs;
}

NativeDialogs* NativeDialogs::setInstance (NativeDialogs* replacement) noexcept
{
    return std::exchange (installed, replacement);
}

NativeDialogs::ScopedOverride::ScopedOverride (NativeDialogs& replacement) noexcept
    : previous (setInstance (&replacement))
{
}

// Restores the previous instance, so nested overrides unwind in reverse order.
NativeDialogs::ScopedOverride::~ScopedOverride()
{
    setInstance (previous);
}
