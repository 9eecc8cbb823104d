#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>
#include <cstdint>
#include <optional>

/** One firmware file (".syx") loaded for streaming to the device: checked for System Exclusive framing when it
    is loaded, then handed out one message at a time. The content is the device's business; only the framing
    is checked. */
class RuviUpdater
{
public:
    /** Largest file taken: 1 MiB. */
    static constexpr juce::int64 kMaxFileBytes = 1048576;

    enum Status : std::int8_t
    {
        ready = 0,
        sending = 1,
        done = 2,
        invalid = 3
    };

    /** A message inside the loaded file, from its F0 to its F7 inclusive. */
    struct Message
    {
        const std::uint8_t* data = nullptr;
        std::size_t size = 0;
    };

    /** Loads and checks the file; invalid when it is missing, larger than 1 MiB, unreadable or malformed. */
    explicit RuviUpdater (const juce::File& file);

    /** Where getNextMessage writes the progress (position / size); may be nullptr. */
    void setProgressValue (double* value) noexcept { progress = value; }

    bool isValid() const noexcept { return status != invalid; }
    std::int8_t getStatus() const noexcept { return status; }
    /** Sends from the first message on, also after an earlier send; an invalid file stays invalid. The progress
        value is left as it is until the next message is taken. */
    void startSending() noexcept;

    /** The next message, none when done, invalid or when no complete message is left. */
    std::optional<Message> getNextMessage();

    /** True when the bytes are a firmware file: one or more complete F0 ... F7 messages with data bytes below
        0x80, nothing between them but stray F7 bytes, and not ending inside a message. */
    static bool checkSyx (const juce::MemoryBlock& bytes);

    const juce::File& getFile() const noexcept { return file; }

private:
    juce::File file;
    std::int8_t status = invalid;
    double* progress = nullptr;
    std::size_t position = 0;
    std::size_t size = 0;
    juce::MemoryBlock bytes;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RuviUpdater)
};
