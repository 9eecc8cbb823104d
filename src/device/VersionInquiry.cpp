#include "device/VersionInquiry.h"

juce::String VersionInquiry::toString() const
{
    // Built by hand rather than with a printf format: a prefix byte of 0x80 or more must not make it fail.
    return juce::String::charToString ((juce::juce_wchar) prefix) + "." + juce::String ((int) major) + "." +
           juce::String ((int) minor) + "." + juce::String ((int) patch);
}
