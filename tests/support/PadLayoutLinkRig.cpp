/*
 * Runs the pad canvas against the simulated device on a fake clock. The constructor wires the
 * canvas to the device link and makes each file the device sends into a layout record for the
 * canvas. It then connects, takes over any timers the canvas already started and empties the
 * record of received bytes. Every wait goes through advanceUntil, which each millisecond steps the
 * link, polls the device at the poll interval and fires canvas timers that are due. wire,
 * clearWire and deviceSlot settle the link before reading the device, so bytes still in transit
 * are included.
 */
#include "support/PadLayoutLinkRig.h"

#include "device/UZip.h"
#include "model/LayoutInterface.h"
#include "model/PackedRecord.h"

#include <gtest/gtest.h>

namespace testsupport
{
PadLayoutLinkRig::PadLayoutLinkRig()
{
    pad.setMidiSysexInterface (link.link.get());
    // A compressed file must decompress to exactly the record's size and a raw one must already be
    // that size; any other kind or size is dropped without being counted.
    link.onFile = [this] (const halvane::TransferInfo& info, const std::vector<std::uint8_t>& bytes)
    {
        auto layout = packed::filled<Layout>();
        if (info.kind == halvane::TransferInfo::LayoutCompressed)
        {
            if (uzip::decompress (
                    bytes.data(), bytes.size(), reinterpret_cast<std::uint8_t*> (&layout), sizeof (layout)) !=
                sizeof (layout))
                return;
        }
        else if (info.kind == halvane::TransferInfo::LayoutRaw && bytes.size() == sizeof (layout))
        {
            layout = packed::fromBytes<Layout> (bytes.data());
        }
        else
        {
            return;
        }
        // Counts only files that actually reached the canvas.
        ++layoutsDelivered;
        pad.receiveLayoutFromPadCB (layout);
    };
    EXPECT_TRUE (link.connect()) << "the simulated device answers";
    adoptTimers();
    clearWire();
}

PadLayoutLinkRig::~PadLayoutLinkRig()
{
    // Members are destroyed in reverse order, so the canvas goes before the link; clearing the
    // callback keeps a late file from reaching a destroyed canvas.
    link.onFile = nullptr;
}

void PadLayoutLinkRig::adoptTimers()
{
    // The order here must match advanceUntil's arrays: index 0 is the live re-send timer, 1 edit
    // grouping, 2 pull watch.
    const int ids[] = {PadLayout::kLiveResendTimerId, PadLayout::kEditGroupingTimerId, PadLayout::kPullWatchTimerId};
    const std::uint32_t intervals[] = {(std::uint32_t) PadLayout::kLiveResendIntervalMs,
                                       (std::uint32_t) PadLayout::kEditGroupingIntervalMs,
                                       (std::uint32_t) PadLayout::kPullWatchIntervalMs};
    for (int i = 0; i < numTimers; ++i)
    {
        if (pad.isTimerRunning (ids[i]))
        {
            pad.stopTimer (ids[i]);
            scheduled[i] = true;
            // Due one interval from now on the fake clock: an edit-grouping timer adopted at 1000
            // ms is first due at 1500 ms.
            due[i] = link.now.load() + intervals[i];
        }
    }
}

void PadLayoutLinkRig::advance (std::uint32_t ms)
{
    // The condition never holds, so all ms steps run.
    advanceUntil ([] { return false; }, ms);
}

bool PadLayoutLinkRig::advanceUntil (const std::function<bool()>& done, std::uint32_t maxMs)
{
    const int ids[] = {PadLayout::kLiveResendTimerId, PadLayout::kEditGroupingTimerId, PadLayout::kPullWatchTimerId};
    const std::uint32_t intervals[] = {(std::uint32_t) PadLayout::kLiveResendIntervalMs,
                                       (std::uint32_t) PadLayout::kEditGroupingIntervalMs,
                                       (std::uint32_t) PadLayout::kPullWatchIntervalMs};
    for (std::uint32_t i = 0; i < maxMs; ++i)
    {
        // Adopting before the check counts a timer restarted by the last step from this
        // millisecond.
        adoptTimers();
        if (done())
            return true;
        link.step();
        // The device poll runs every 200 ms, as in the program.
        if (++sincePoll >= (std::uint32_t) MidiSysexInterface::kPollIntervalMs)
        {
            sincePoll = 0;
            link.settle();
            link.link->timerCallback();
        }
        // Picks up timers that the step or the poll has just started before due times are
        // compared.
        adoptTimers();
        for (int t = 0; t < numTimers; ++t)
        {
            // The difference is taken as signed so the clock wrapping still works: with due at
            // 4294967290 and now at 10 it is 16, so the timer is due.
            if (scheduled[t] && (std::int32_t) (link.now.load() - due[t]) >= 0)
            {
                // Periodic, like the framework's timers; a stopped live or pull timer is not rescheduled.
                if ((t == 0 && !pad.isLive()) || (t == 2 && !pad.isPullWaiting()))
                {
                    scheduled[t] = false;
                    continue;
                }
                // Due moves on by one interval rather than to now plus the interval, so ticks keep
                // a fixed period; a timer the callback restarts is adopted again on the next step.
                due[t] += intervals[t];
                pad.timerCallback (ids[t]);
            }
        }
    }
    // The last adopt and settle leave the canvas timers on the fake clock and the link's pending
    // bytes delivered before the final check.
    adoptTimers();
    link.settle();
    return done();
}

bool PadLayoutLinkRig::finishSend (std::uint32_t maxMs)
{
    // A false result still settles the link, so wire shows what was sent before the limit.
    const auto ok = advanceUntil ([this] { return !pad.isSendInProgress(); }, maxMs);
    link.settle();
    return ok;
}

std::vector<std::vector<std::uint8_t>> PadLayoutLinkRig::wire()
{
    link.settle();
    // The lambda returns the list by value, so the caller gets a copy that later traffic does not
    // change.
    return link.device->withDevice ([] (SimulatedRuviTouch& d) { return d.fromProgram; });
}

void PadLayoutLinkRig::clearWire()
{
    link.settle();
    link.device->withDevice ([] (SimulatedRuviTouch& d) { d.fromProgram.clear(); });
}

std::vector<std::uint8_t> PadLayoutLinkRig::deviceSlot (std::size_t slot, bool flash)
{
    link.settle();
    return link.device->withDevice (
        [slot, flash] (SimulatedRuviTouch& d)
        {
            // flash picks the slot's flash copy instead of its working copy.
            const auto& s = flash ? d.flashSlot (slot) : d.slot (slot);
            return std::vector<std::uint8_t> (s.begin(), s.end());
        });
}

std::vector<std::uint8_t> PadLayoutLinkRig::packedLayout()
{
    auto record = packed::filled<Layout>();
    LayoutInterface::createDataStruct (pad.getLayoutManager().currentLayout.getValueTree(), record);
    const auto* bytes = reinterpret_cast<const std::uint8_t*> (&record);
    return std::vector<std::uint8_t> (bytes, bytes + sizeof (record));
}
} // namespace testsupport
