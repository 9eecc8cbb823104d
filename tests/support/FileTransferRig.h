#pragma once

#include "device/FileTransferManager.h"
#include "support/RecordingOwner.h"
#include "support/SimulatedRuviTouch.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace testsupport
{
/** The transfer manager and the simulated device on one fake millisecond clock, with every message on the wire
    logged; the device's messages reach the manager through the program's parser. The manager's own timer is stopped:
   time moves only through step and run. */
struct FileTransferRig
{
    struct WireMessage
    {
        std::uint32_t time;
        bool fromProgram;
        std::vector<std::uint8_t> bytes;
    };

    /** Starts the clock shortly before the 32-bit wrap, so every transfer crosses it. */
    explicit FileTransferRig (std::uint32_t startTime = 0xffffff80u);

    /** One millisecond: the device's due replies reach the manager, then the clock moves on and the manager's
        timer runs. */
    void step();
    void runFor (std::uint32_t ms);
    /** Runs until the condition holds (checked before each step); false if it did not within maxMs. */
    bool runUntil (const std::function<bool()>& done, std::uint32_t maxMs);
    /** Hands a message from the device to the program's System Exclusive parser, as the device link does. */
    void deliver (const std::vector<std::uint8_t>& message);
    /** Sends a message from the program to the device outside the manager (the pull request). */
    void programSends (std::vector<std::uint8_t> bytes);

    /** Pushes a file to the device and runs until onDone, at most maxMs; the result, none when onDone did not run. */
    std::optional<bool>
    push (const std::string& name, const std::vector<std::uint8_t>& file, std::uint32_t maxMs = 5000);
    /** Asks the device for a slot as "LYT_" or "LYTC" and runs for up to maxMs or until a file arrived. */
    void pull (const std::string& kind, int slot, std::uint32_t maxMs = 5000);

    std::vector<WireMessage> sentBy (bool program, std::uint8_t code) const;
    std::vector<WireMessage> dataPacketsSent() const;
    std::size_t cancelsFromProgram() const;

    std::uint32_t now;
    bool canSendNow = true;
    std::vector<WireMessage> wire;
    std::vector<std::pair<halvane::TransferInfo, std::vector<std::uint8_t>>> files;
    SimulatedRuviTouch device;
    halvane::FileTransferManager manager;
    RecordingOwner owner; // the parser's way to the manager
};

/** kLayoutPullRequest for a slot, with "LYT_" or "LYTC" as the name's first four letters. */
std::vector<std::uint8_t> pullRequest (const std::string& kind, int slot);
} // namespace testsupport
