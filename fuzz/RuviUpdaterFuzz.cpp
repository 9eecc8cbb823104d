// Any bytes as a firmware file: the loader checks them and, when it takes them, hands out every message until
// none is left. Every message must run from F0 to F7 with nothing at 0x80 or above in between; the messages and
// the stray F7 bytes between them must be the whole file, in order; the progress must rise to exactly 1 and the
// loader must end done. The loader and its own check must agree.
#include "device/RuviUpdater.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
void check (bool condition)
{
    if (!condition)
        std::abort();
}

/** The file the inputs are written to, one per process, removed when the process ends. */
struct ScratchFile
{
    ~ScratchFile() { file.deleteFile(); }

    juce::File file = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("ruviupdater-fuzz-" + juce::String (juce::Random().nextInt64()) + ".syx");
};

const juce::File& scratchFile()
{
    static const ScratchFile scratch;
    return scratch.file;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const juce::MemoryBlock block (data, size);
    const bool accepted = RuviUpdater::checkSyx (block);

    const auto& file = scratchFile();
    {
        juce::FileOutputStream out (file);
        check (out.openedOk());
        check (out.setPosition (0) && out.truncate().wasOk());
        check (out.write (data, size));
    }

    RuviUpdater updater (file);
    check (updater.isValid() == accepted);
    double progress = 0.0;
    updater.setProgressValue (&progress);
    if (accepted)
        updater.startSending();

    std::vector<std::uint8_t> seen; // the messages, with the stray F7 bytes skipped before them
    std::size_t messages = 0;
    while (auto message = updater.getNextMessage())
    {
        check (message->size >= 2);
        check (message->data[0] == 0xf0 && message->data[message->size - 1] == 0xf7);
        for (std::size_t i = 1; i + 1 < message->size; ++i)
            check (message->data[i] < 0x80);
        seen.insert (seen.end(), message->data, message->data + message->size);
        check (progress > 0.0 && progress <= 1.0);
        check (++messages <= size / 2);
    }

    if (!accepted)
    {
        check (messages == 0);
        check (updater.getStatus() == RuviUpdater::invalid);
        return 0;
    }

    check (messages >= 1);
    check (updater.getStatus() == RuviUpdater::done);
    check (progress == 1.0);
    std::vector<std::uint8_t> withoutStrays;
    for (std::size_t i = 0; i < size; ++i)
        if (!(data[i] == 0xf7 && (withoutStrays.empty() || withoutStrays.back() == 0xf7)))
            withoutStrays.push_back (data[i]);
    check (seen == withoutStrays);
    return 0;
}
