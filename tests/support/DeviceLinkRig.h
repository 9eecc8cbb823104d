#pragma once

#include "device/CRUDInterface.h"
#include "device/MidiSysexInterface.h"
#include "support/FakeMidiPorts.h"
#include "support/RecordingOwner.h"
#include "support/VirtualRuviTouch.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace testsupport
{
/** The device link with its owner, on fake MIDI ports with the simulated Ruvi Touch plugged in, on a fake
    millisecond clock. The poll timer and the transfer timer are stopped: tests call poll and step, which run
    their callbacks; settle pumps the message loop until the device has answered and every reply is parsed. */
struct DeviceLinkRig
{
    explicit DeviceLinkRig (bool plugDevice = true);
    ~DeviceLinkRig();

    /** Pumps the message loop until the device is quiet and every queued message is parsed (fails the test
        after ten seconds). */
    void settle();
    /** One 200 ms poll tick; the clock moves on by 200 ms, as between two ticks. */
    void poll();
    /** One millisecond for the transfer manager. */
    void step();
    /** Steps until the condition holds, at most maxMs; with polling, the poll runs every 200 ms as well. */
    bool runUntil (const std::function<bool()>& done, std::uint32_t maxMs, bool polling = false);
    /** Polls once, then until the device has answered its status request and its versions arrived. */
    bool connect (int maxPolls = 5);

    /** Plays the layout sender: stores the record in the slot store, selects the slot on the device, sends the
        compressed record as "LYTC" plus the slot, and after a successful send saves to flash when asked.
        The result of the send, none when it did not finish within maxMs. */
    std::optional<bool>
    push (std::uint8_t slot, bool alt, const Layout& layout, bool saveToFlash = true, std::uint32_t maxMs = 5000);
    /** Starts the same push and returns at once (the result lands in pushResult). */
    bool startPush (std::uint8_t slot, bool alt, const Layout& layout, bool saveToFlash = true);
    /** Asks for a slot with the layout pull request and runs until a file arrived or maxMs passed. */
    void pull (std::uint8_t slot, std::uint32_t maxMs = 5000);

    /** Messages the device received of one kind (compared with the given bytes). */
    int deviceReceived (const std::vector<std::uint8_t>& bytes);

    std::atomic<std::uint32_t> now{0xffff0000u};
    FakeMidiPorts ports;
    MidiPorts::ScopedOverride portsOverride{ports};
    RecordingOwner owner;
    std::vector<std::pair<halvane::TransferInfo, std::vector<std::uint8_t>>> files;
    /** Told of every file as it arrives (after it joined files), as the program's owner would be. */
    std::function<void (const halvane::TransferInfo&, const std::vector<std::uint8_t>&)> onFile;
    std::unique_ptr<MidiSysexInterface> link;
    CRUDInterface store;
    std::vector<std::uint8_t> compressed; // the file of the push under way
    std::shared_ptr<std::optional<bool>> pushResult = std::make_shared<std::optional<bool>>();
    bool saveAfterPush = true;
    std::unique_ptr<VirtualRuviTouch> device;
};
} // namespace testsupport
