#pragma once

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#if JUCE_LINUX || JUCE_BSD || JUCE_WINDOWS
namespace juce
{
// JUCE's own step of its message loop on these platforms: delivers one batch of pending messages and events, and
// with true returns false at once when there is nothing to deliver.
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce
#endif

namespace testsupport
{
/** Runs the message loop for a while. Good for waiting on something that will happen; to check that something did
    NOT happen, use drainMessageLoop, which does not depend on how long it waits. */
inline void pumpMessageLoop (int milliseconds = 30)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

/** Delivers every pending message and event, including those that delivering them posts, until the message loop
    is idle. Timers keep running meanwhile, so a test with a running timer may see it fire. */
inline void drainMessageLoop()
{
#if JUCE_LINUX || JUCE_BSD || JUCE_WINDOWS
    const auto giveUp = juce::Time::getMillisecondCounter() + 10000; // only a guard against a loop that never idles
    while (juce::dispatchNextMessageOnSystemQueue (true))
    {
        if (juce::Time::getMillisecondCounter() > giveUp)
        {
            ADD_FAILURE() << "the message loop did not become idle";
            return;
        }
    }
#else
    // Elsewhere the queue is first in, first out: a marker posted now arrives after everything pending.
    auto seen = std::make_shared<bool> (false);
    juce::MessageManager::callAsync ([seen] { *seen = true; });
    while (!*seen)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
#endif
}
} // namespace testsupport
