/*
 * Joins a MidiSysexInterface to a VirtualRuviTouch over shared ports, with both driven by the
 * manual clock now instead of real timers. poll fires the link timer and advances 200 ms; step
 * fires the file-transfer timer and advances 1 ms. settle pumps the message loop until the device
 * is quiet and no update is pending. Files the link receives pile up in files. Layouts given to
 * store are compressed and sent as named files, and the outcome lands in pushResult. Typical
 * order: construct, connect, then push or pull.
 */
#include "support/DeviceLinkRig.h"

#include "device/RuviProtocol.h"
#include "device/UZip.h"

#include <gtest/gtest.h>

namespace testsupport
{
DeviceLinkRig::DeviceLinkRig (bool plugDevice)
{
    // The file callback stores each file first, then passes onFile references to the stored copy.
    // The clock lambda reads now, so the link sees simulated time.
    link = std::make_unique<MidiSysexInterface> (
        nullptr,
        &owner,
        [this] (halvane::TransferInfo info, std::vector<std::uint8_t>&& file)
        {
            files.emplace_back (info, std::move (file));
            if (onFile)
                onFile (files.back().first, files.back().second);
        },
        [this] { return now.load(); });
    // Both timers are stopped, so only the rig's poll, step and runUntil drive the link, always in
    // step with now.
    link->stopTimer();
    link->getFileTransferMgr()->stopTimer();
    owner.attach (*link);
    link->addRuviTouchListener (&owner);

    // The device shares the ports and reads the same clock as the link.
    device = std::make_unique<VirtualRuviTouch> (ports, [this] { return now.load(); });
    if (plugDevice)
        device->plug();

    store.setSysExCallback ([this] (const void* bytes, int length)
                            { link->sendToOutputs (juce::MidiMessage (bytes, length, 0.0)); });
    store.setFileTransferCallback (
        [this] (const std::uint8_t* record, std::size_t length, std::uint8_t slot)
        {
            // The buffer is sized for the worst case, then shrunk to the length the compressor
            // returns.
            compressed.resize (uzip::maxCompressedLength (length));
            compressed.resize (uzip::details::compress_inplace_all (record, length, compressed.data()));
            // The file name is LYTC followed by the slot as two digits; slot 7 gives '0','7'.
            const std::uint8_t name[] = {
                'L', 'Y', 'T', 'C', (std::uint8_t) ('0' + slot / 10), (std::uint8_t) ('0' + slot % 10)};
            // The completion holds its own copy of the shared pointer, so a later startPush
            // replacing pushResult cannot redirect this result.
            auto result = pushResult;
            link->getFileTransferMgr()->SendFile (
                SimulatedRuviTouch::kDeviceId,
                name,
                sizeof (name),
                compressed.data(),
                compressed.size(),
                [this, result] (bool ok)
                {
                    // The save-to-flash message goes out only on success and only if saveAfterPush
                    // is still set when the transfer completes; the result is set afterwards in
                    // either case.
                    if (ok && saveAfterPush)
                        link->sendToOutputs (juce::MidiMessage (
                            RuviProtocol::kSaveToFlash.data(), (int) RuviProtocol::kSaveToFlash.size(), 0.0));
                    *result = ok;
                });
        });
}

DeviceLinkRig::~DeviceLinkRig()
{
    device.reset();
    link.reset();
}

void DeviceLinkRig::settle()
{
    // The limit is ten seconds of real time. On timeout it records a failure and returns instead
    // of aborting the test.
    const auto giveUp = juce::Time::getMillisecondCounter() + 10000; // only a guard against a hang
    while (!device->isQuiet (now.load()) || link->isUpdatePending())
    {
        if (juce::Time::getMillisecondCounter() > giveUp)
        {
            ADD_FAILURE() << "the device link did not settle";
            return;
        }
        // Runs the dispatch loop one millisecond at a time, so queued MIDI messages are delivered
        // between checks.
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }
}

void DeviceLinkRig::poll()
{
    settle();
    link->timerCallback();
    settle();
    now += 200;
}

void DeviceLinkRig::step()
{
    settle();
    ++now;
    link->getFileTransferMgr()->timerCallback();
}

bool DeviceLinkRig::runUntil (const std::function<bool()>& done, std::uint32_t maxMs, bool polling)
{
    // Each pass advances one simulated millisecond through step. With polling, passes 199, 399 and
    // so on also fire the link timer, matching poll's 200 ms period. After maxMs passes, it
    // settles once more and returns done().
    for (std::uint32_t i = 0; i < maxMs; ++i)
    {
        settle();
        if (done())
            return true;
        if (polling && i % 200 == 199)
        {
            link->timerCallback();
            settle();
        }
        step();
    }
    settle();
    return done();
}

bool DeviceLinkRig::connect (int maxPolls)
{
    // At least one tick: the link may not have noticed yet that the ports changed.
    poll();
    // The first poll counts toward maxPolls, so at most maxPolls polls run in all. Polling stops
    // once the status is known and at least one data version has arrived.
    for (int i = 1; i < maxPolls && !(link->isStatusKnown() && !owner.dataVersions.empty()); ++i)
        poll();
    return link->isStatusKnown() && !owner.dataVersions.empty();
}

bool DeviceLinkRig::startPush (std::uint8_t slot, bool alt, const Layout& layout, bool saveToFlash)
{
    // A fresh optional for each push, so an earlier result is never read as this one.
    pushResult = std::make_shared<std::optional<bool>>();
    saveAfterPush = saveToFlash;
    // The dump runs only if setLayout succeeds; a failure of either returns false.
    return store.setLayout (slot, layout) && store.DumpWholeLayout (slot, alt);
}

std::optional<bool>
DeviceLinkRig::push (std::uint8_t slot, bool alt, const Layout& layout, bool saveToFlash, std::uint32_t maxMs)
{
    // false means the push never started; an empty optional means maxMs ran out before the
    // transfer reported back.
    if (!startPush (slot, alt, layout, saveToFlash))
        return false;
    auto result = pushResult;
    runUntil ([result] { return result->has_value(); }, maxMs);
    // Let the end of file and the save reach the device.
    settle();
    return *result;
}

void DeviceLinkRig::pull (std::uint8_t slot, std::uint32_t maxMs)
{
    const auto before = files.size();
    const auto request = RuviProtocol::makeLayoutPullRequest (slot);
    link->sendToOutputs (juce::MidiMessage (request.data(), (int) request.size(), 0.0));
    // Waits until any new file arrives; it does not check that the file belongs to the requested
    // slot.
    runUntil ([this, before] { return files.size() > before; }, maxMs);
}

int DeviceLinkRig::deviceReceived (const std::vector<std::uint8_t>& bytes)
{
    // Counts how many messages the device got from the program equal these exact bytes, read
    // inside withDevice.
    return device->withDevice ([&bytes] (SimulatedRuviTouch& d)
                               { return (int) std::count (d.fromProgram.begin(), d.fromProgram.end(), bytes); });
}
} // namespace testsupport
