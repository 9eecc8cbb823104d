/*
 * Tests RuviUpdater, which checks that a file is a sequence of SysEx messages and then hands them
 * out one at a time. Each test writes its bytes into a throwaway folder through TempSyx and builds
 * an updater on that file. Either startSending or a first getNextMessage moves the status from
 * ready to sending, and taking the last message moves it to done. A caller-owned double registered
 * with setProgressValue follows the messages taken. The framing rules are checked twice, through
 * the static checkSyx on a memory block and through the file-loading constructor, and the two must
 * agree.
 */
#include "device/RuviUpdater.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

/** A file in a fresh temporary folder, removed with it. */
struct TempSyx
{
    // The folder path is already set by the member initializer below, which runs before this body,
    // so the directory can be created here and the file placed inside it.
    explicit TempSyx (const Bytes& bytes, const juce::String& name = "update.syx")
    {
        folder.createDirectory();
        file = folder.getChildFile (name);
        file.replaceWithData (bytes.data(), bytes.size());
    }
    // Deleting the folder recursively removes the file and anything else a test put beside it.
    ~TempSyx() { folder.deleteRecursively(); }

    // createTempFile only picks an unused path; the constructor turns that path into a directory.
    juce::File folder = juce::File::createTempFile ("ruviupdater");
    juce::File file;
};

/** One well-formed file of exactly n bytes: messages F0 7D <data> F7 of up to 256 bytes each. */
Bytes wellFormedFile (std::size_t n)
{
    Bytes bytes;
    bytes.reserve (n);
    while (bytes.size() < n)
    {
        const auto left = n - bytes.size();
        // Below 512 remaining bytes the rest becomes one final message, so no remainder too short
        // for a message is left. For n = 1048577, after 4094 messages of 256 the 513 left give one
        // more of 256 and a last one of 257.
        const auto length = left < 512 ? left : std::size_t (256);
        // Reached only when n is 1, since a message needs at least F0 and F7.
        if (length < 2)
        {
            bytes.push_back (0xf7); // a stray F7 rounds the size off
            continue;
        }
        bytes.push_back (0xf0);
        for (std::size_t i = 0; i + 2 < length; ++i)
            bytes.push_back ((std::uint8_t) ((i * 7) & 0x7f));
        bytes.push_back (0xf7);
    }
    return bytes;
}

std::vector<Bytes> allMessages (RuviUpdater& updater)
{
    std::vector<Bytes> messages;
    // The loop ends on the first empty optional, which means no message is left or the file is
    // invalid.
    while (auto message = updater.getNextMessage())
        messages.emplace_back (message->data, message->data + message->size);
    return messages;
}
} // namespace

TEST (RuviUpdater, ChecksTheSystemExclusiveFramingOfTheFile)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        bool accepted;
    };
    // Stray F7 outside a message is tolerated. Any other byte outside a message is refused, and so
    // are F0 or a byte of 0x80 or above inside one, an unterminated message, and a file with no
    // message at all.
    const std::vector<Case> cases{
        {"two messages", {0xf0, 0x7d, 0x01, 0xf7, 0xf0, 0x7d, 0x02, 0xf7}, true},
        {"one empty message", {0xf0, 0xf7}, true},
        {"stray F7 before, between and after", {0xf7, 0xf0, 0x01, 0xf7, 0xf7, 0xf0, 0x02, 0xf7, 0xf7}, true},
        {"90 between messages", {0xf0, 0x7d, 0x01, 0xf7, 0x90, 0xf0, 0x7d, 0x02, 0xf7}, false},
        {"data byte before the first message", {0x01, 0xf0, 0x7d, 0xf7}, false},
        {"F0 inside a message", {0xf0, 0x7d, 0xf0, 0x01, 0xf7}, false},
        {"byte 80 or above inside a message", {0xf0, 0x7d, 0x80, 0xf7}, false},
        {"status byte inside a message", {0xf0, 0x7d, 0xfe, 0xf7}, false},
        {"empty file", {}, false},
        {"only stray F7", {0xf7, 0xf7}, false},
        {"truncated: ends inside the first message", {0xf0, 0x7d, 0x01}, false},
        {"truncated: ends inside the second message", {0xf0, 0x7d, 0x01, 0xf7, 0xf0, 0x7d}, false},
        {"truncated right after F0", {0xf0, 0x7d, 0x01, 0xf7, 0xf0}, false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const juce::MemoryBlock block (c.bytes.data(), c.bytes.size());
        EXPECT_EQ (RuviUpdater::checkSyx (block), c.accepted);

        const TempSyx temp (c.bytes);
        RuviUpdater updater (temp.file);
        EXPECT_EQ (updater.isValid(), c.accepted);
        EXPECT_EQ (updater.getStatus(), c.accepted ? RuviUpdater::ready : RuviUpdater::invalid);
        // An invalid updater yields nothing, even without startSending.
        if (!c.accepted)
            EXPECT_FALSE (updater.getNextMessage().has_value());
    }
}

TEST (RuviUpdater, TakesFilesUpToOneMebibyte)
{
    // 1048576 bytes come out as 4096 messages of 256 each.
    const auto largest = wellFormedFile ((std::size_t) RuviUpdater::kMaxFileBytes);
    ASSERT_EQ (largest.size(), 1048576u);
    ASSERT_TRUE (RuviUpdater::checkSyx (juce::MemoryBlock (largest.data(), largest.size())));
    const TempSyx fits (largest);
    EXPECT_TRUE (RuviUpdater (fits.file).isValid());

    // oneMore passes checkSyx, so the refusal below comes from the size limit alone.
    const auto oneMore = wellFormedFile (largest.size() + 1);
    ASSERT_TRUE (RuviUpdater::checkSyx (juce::MemoryBlock (oneMore.data(), oneMore.size())));
    const TempSyx tooLarge (oneMore);
    RuviUpdater refused (tooLarge.file);
    EXPECT_FALSE (refused.isValid());
    EXPECT_FALSE (refused.getNextMessage().has_value());
}

TEST (RuviUpdater, AMissingFileOrAFolderIsInvalid)
{
    const TempSyx temp ({0xf0, 0xf7});
    // The folder exists but missing.syx was never written; the next line passes the folder itself.
    EXPECT_FALSE (RuviUpdater (temp.folder.getChildFile ("missing.syx")).isValid());
    EXPECT_FALSE (RuviUpdater (temp.folder).isValid());
}

TEST (RuviUpdater, HandsOutEveryMessageInOrderWithItsProgress)
{
    const TempSyx temp ({0xf0, 0x7d, 0x01, 0xf7, 0xf0, 0x7d, 0x02, 0xf7});
    RuviUpdater updater (temp.file);
    // Starting at -1 shows that the value below was actually written.
    double progress = -1.0;
    updater.setProgressValue (&progress);
    updater.startSending();
    EXPECT_EQ (updater.getStatus(), RuviUpdater::sending);

    auto first = updater.getNextMessage();
    ASSERT_TRUE (first.has_value());
    EXPECT_EQ (Bytes (first->data, first->data + first->size), (Bytes{0xf0, 0x7d, 0x01, 0xf7}));
    EXPECT_DOUBLE_EQ (progress, 0.5);
    EXPECT_EQ (updater.getStatus(), RuviUpdater::sending);

    auto second = updater.getNextMessage();
    ASSERT_TRUE (second.has_value());
    EXPECT_EQ (Bytes (second->data, second->data + second->size), (Bytes{0xf0, 0x7d, 0x02, 0xf7}));
    EXPECT_DOUBLE_EQ (progress, 1.0);
    // The status becomes done when the last message is taken, not on the empty call after it.
    EXPECT_EQ (updater.getStatus(), RuviUpdater::done);

    EXPECT_FALSE (updater.getNextMessage().has_value());
    // An empty call leaves the progress value untouched.
    EXPECT_DOUBLE_EQ (progress, 1.0);
}

TEST (RuviUpdater, StrayF7BytesAreNeverAMessageAndStillLetTheStreamFinish)
{
    // Stray F7 bytes sit at the start, between the messages and at the end.
    const TempSyx temp ({0xf7, 0xf0, 0x01, 0xf7, 0xf7, 0xf7, 0xf0, 0x02, 0x03, 0xf7, 0xf7});
    RuviUpdater updater (temp.file);
    ASSERT_TRUE (updater.isValid());
    double progress = 0.0;
    updater.setProgressValue (&progress);
    updater.startSending();

    EXPECT_EQ (allMessages (updater), (std::vector<Bytes>{{0xf0, 0x01, 0xf7}, {0xf0, 0x02, 0x03, 0xf7}}));
    EXPECT_EQ (updater.getStatus(), RuviUpdater::done);
    // The trailing stray F7 does not hold progress below 1.0.
    EXPECT_DOUBLE_EQ (progress, 1.0);
}

TEST (RuviUpdater, TakingAMessageBeforeStartStartsTheSend)
{
    const TempSyx temp ({0xf0, 0x01, 0xf7});
    RuviUpdater updater (temp.file);
    ASSERT_EQ (updater.getStatus(), RuviUpdater::ready);
    // No progress value: nothing is written anywhere.
    ASSERT_TRUE (updater.getNextMessage().has_value());
    // With a single message, the first call both starts the send and finishes it.
    EXPECT_EQ (updater.getStatus(), RuviUpdater::done);
}

TEST (RuviUpdater, StartingAgainSendsTheWholeFileFromItsFirstMessage)
{
    const TempSyx temp ({0xf0, 0x01, 0xf7, 0xf0, 0x02, 0xf7, 0xf0, 0x03, 0xf7});
    const std::vector<Bytes> whole{{0xf0, 0x01, 0xf7}, {0xf0, 0x02, 0xf7}, {0xf0, 0x03, 0xf7}};
    RuviUpdater updater (temp.file);
    double progress = 0.0;
    updater.setProgressValue (&progress);

    // Stopped after one message, and after the whole file.
    for (const int taken : {1, 3})
    {
        SCOPED_TRACE (taken);
        updater.startSending();
        for (int i = 0; i < taken; ++i)
            ASSERT_TRUE (updater.getNextMessage().has_value());

        // Restarting goes back to the first message whatever was taken before.
        updater.startSending();
        EXPECT_EQ (updater.getStatus(), RuviUpdater::sending);
        // Progress keeps its old value, 1/3 after one message and 1.0 after all three, until a
        // message is taken after the restart.
        EXPECT_DOUBLE_EQ (progress, taken / 3.0); // until the next message is taken
        EXPECT_EQ (allMessages (updater), whole);
        EXPECT_EQ (updater.getStatus(), RuviUpdater::done);
        EXPECT_DOUBLE_EQ (progress, 1.0);
    }

    // An invalid file has nothing to start.
    const TempSyx bad ({0xf0, 0x90, 0xf7});
    RuviUpdater refused (bad.file);
    // startSending leaves an invalid updater invalid.
    refused.startSending();
    EXPECT_EQ (refused.getStatus(), RuviUpdater::invalid);
    EXPECT_FALSE (refused.getNextMessage().has_value());
}
