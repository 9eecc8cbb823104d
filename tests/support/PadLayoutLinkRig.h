#pragma once

#include "support/DeviceLinkRig.h"
#include "support/PadLayoutRig.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace testsupport
{
/** The pad canvas on the device link of a DeviceLinkRig, the simulated Ruvi Touch plugged in and connected.

    Files the device sends are turned into layout records and handed to the canvas as the main component does.
    The canvas's timers run on the rig's fake clock: advance moves it on millisecond by millisecond, steps the
    transfer manager, polls the device every 200 ms and fires the live re-send (150 ms), edit-grouping (500 ms) and
    pull-watch (100 ms) ticks when they are due, counted from the moment the canvas (re)started them. Its real timers
    never run. */
struct PadLayoutLinkRig
{
    PadLayoutLinkRig();
    ~PadLayoutLinkRig();

    /** Moves the fake clock on by ms milliseconds (see above). */
    void advance (std::uint32_t ms);
    /** Advances until the condition holds, at most maxMs; true when it held. */
    bool advanceUntil (const std::function<bool()>& done, std::uint32_t maxMs);
    /** Advances until no send runs (at most maxMs), then lets the end of file and what follows reach the device. */
    bool finishSend (std::uint32_t maxMs = 5000);

    /** Everything the device received since the last clearWire, in order. */
    std::vector<std::vector<std::uint8_t>> wire();
    void clearWire();
    /** The bytes of a device slot (or of its flash copy). */
    std::vector<std::uint8_t> deviceSlot (std::size_t slot, bool flash = false);
    /** The canvas's open layout as the packed record it sends. */
    std::vector<std::uint8_t> packedLayout();

    DeviceLinkRig link;
    PadLayoutRig canvas;
    PadLayout& pad = canvas.pad;
    int layoutsDelivered = 0;

private:
    /** Takes over a timer the canvas has just (re)started: stops the real one and schedules it on the fake clock. */
    void adoptTimers();

    static constexpr int numTimers = 3;
    std::uint32_t due[numTimers] = {0, 0, 0};
    bool scheduled[numTimers] = {false, false, false};
    std::uint32_t sincePoll = 0;
};
} // namespace testsupport
