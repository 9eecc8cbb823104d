/*
 * Posts one callback that reposts itself until it has run 40 times, then checks that a single
 * drainMessageLoop call delivers the whole chain and that a second call on an idle loop returns.
 */
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

#include <functional>

TEST (DrainMessageLoop, DeliversEveryPendingMessageAndWhatDeliveringThemPosts)
{
    int delivered = 0;
    std::function<void()> next = [&]
    {
        // The 40th run posts nothing more, so the chain ends with delivered at exactly 40.
        if (++delivered < 40)
            juce::MessageManager::callAsync (next);
    };
    juce::MessageManager::callAsync (next);

    testsupport::drainMessageLoop();
    EXPECT_EQ (delivered, 40);

    testsupport::drainMessageLoop(); // an idle loop: nothing more, and it returns
    EXPECT_EQ (delivered, 40);
}
