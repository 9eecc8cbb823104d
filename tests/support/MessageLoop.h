#pragma once

#include <juce_events/juce_events.h>

namespace testsupport
{
/** Runs the message loop for a short while so that pending asynchronous updates are delivered. */
inline void pumpMessageLoop (int milliseconds = 30)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}
} // namespace testsupport
