/*
 * Loads a ".syx" file into memory and hands out its System Exclusive messages one per call, each
 * pointing into the loaded bytes. The constructor leaves the status invalid unless every size,
 * read and framing check passes. getNextMessage advances a cursor over the bytes, writes progress
 * as cursor over size, and moves the status from ready through sending to done. startSending
 * rewinds the cursor so the same file can be sent again.
 */
#include "device/RuviUpdater.h"

namespace
{
constexpr std::uint8_t kSysExStart = 0xf0;
constexpr std::uint8_t kSysExEnd = 0xf7;
} // namespace

RuviUpdater::RuviUpdater (const juce::File& fileToLoad)
    : file (fileToLoad)
{
    if (!file.existsAsFile() || file.getSize() > kMaxFileBytes)
        return;
    // Never more than 1 MiB in memory, even if the file grows while it is read.
    juce::FileInputStream in (file);
    if (!in.openedOk())
        return;
    juce::MemoryBlock loaded;
    // Asking for one byte past the limit catches a file that grew after the size check, since such
    // a read returns more than 1 MiB or leaves the stream unfinished.
    const auto read = in.readIntoMemoryBlock (loaded, kMaxFileBytes + 1);
    if ((juce::int64) read > kMaxFileBytes || !in.isExhausted())
        return;
    bytes = std::move (loaded);
    if (!checkSyx (bytes))
        return;

    size = bytes.getSize();
    position = 0;
    status = ready;
}

void RuviUpdater::startSending() noexcept
{
    if (status == invalid)
        return;
    position = 0;
    status = sending;
}

bool RuviUpdater::checkSyx (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const std::uint8_t*> (block.getData());
    bool inside = false;
    bool complete = false;

    for (std::size_t i = 0; i < block.getSize(); ++i)
    {
        const auto byte = data[i];
        if (byte == kSysExEnd)
        {
            // An F7 completes a message only when one was open, so "F0 01 F7 F7" passes while a
            // lone "F7" leaves complete false.
            complete = complete || inside;
            inside = false;
        }
        else if (byte == kSysExStart)
        {
            if (inside)
                return false;
            inside = true;
        }
        else if (!inside || byte >= 0x80)
        {
            return false;
        }
    }

    // An empty file or a truncated download would reboot the device into its bootloader for nothing.
    return complete && !inside;
}

std::optional<RuviUpdater::Message> RuviUpdater::getNextMessage()
{
    if (status == done || status == invalid)
        return std::nullopt;

    const auto* data = static_cast<const std::uint8_t*> (bytes.getData());

    // Stray F7 bytes between messages are no message.
    while (position < size && data[position] == kSysExEnd)
        ++position;
    if (position >= size || data[position] != kSysExStart)
        return std::nullopt;

    auto end = position + 1;
    while (end < size && data[end] != kSysExEnd)
    {
        // For "F0 01 02 F7 F7 F0 03 F7" (8 bytes), the first call returns 4 bytes, the cursor
        // skips the stray F7 to 5, and progress becomes 0.625.
        if (data[end] >= 0x80)
            return std::nullopt;
        ++end;
    }
    if (end >= size)
        return std::nullopt;

    const Message message{data + position, end + 1 - position};
    position = end + 1;
    while (position < size && data[position] == kSysExEnd)
        ++position;

    if (progress != nullptr)
        *progress = (double) position / (double) size;
    if (status == ready)
        status = sending;
    if (status == sending && position >= size)
        status = done;
    return message;
}
