/*
 * Drives a FileTransferManager against the simulated device on a hand-advanced millisecond clock:
 * the manager's outgoing messages are logged on the wire and handed to the device, the device's
 * due replies are logged and parsed back into the manager, and finished files collect in files.
 * step alone advances time and runs the manager's timer, so push, pull and runUntil make progress
 * only through it.
 */
#include "support/FileTransferRig.h"

#include "device/MidiParse.h"

#include <memory>

namespace testsupport
{
FileTransferRig::FileTransferRig (std::uint32_t startTime)
    : now (startTime)
    , manager (
          0x40,
          [this] (halvane::TransferInfo info, std::vector<std::uint8_t>&& file)
          { files.emplace_back (info, std::move (file)); },
          [this] (std::size_t) { return canSendNow; },
          [this] (const std::uint8_t* bytes, std::size_t length)
          {
              std::vector<std::uint8_t> message (bytes, bytes + length);
              // Logged before the device sees it, so the wire keeps program and device messages in
              // the order they happened.
              wire.push_back ({now, true, message});
              device.receive (message, now);
          },
          [this] { return now; })
{
    // The manager's own timer is stopped so only step calls timerCallback and time never moves
    // behind the test's back.
    manager.stopTimer();
    owner.setTransferManager (&manager);
}

void FileTransferRig::deliver (const std::vector<std::uint8_t>& message)
{
    const auto* data = message.data();
    auto size = message.size();
    RuviMidiParse::M1::SystemMessage::SysEx::method (data, size, &owner);
}

void FileTransferRig::step()
{
    // Replies the manager's answers provoke at once are due at once: deliver until the line is quiet.
    for (auto due = device.takeDue (now); !due.empty(); due = device.takeDue (now))
        for (auto& message : due)
        {
            wire.push_back ({now, false, message});
            deliver (message);
        }
    // Ticks the device, then advances the clock before the manager's timer runs, so the manager
    // sees the new millisecond.
    device.tick (now);
    ++now;
    manager.timerCallback();
}

void FileTransferRig::runFor (std::uint32_t ms)
{
    for (std::uint32_t i = 0; i < ms; ++i)
        step();
}

bool FileTransferRig::runUntil (const std::function<bool()>& done, std::uint32_t maxMs)
{
    for (std::uint32_t i = 0; i < maxMs; ++i)
    {
        if (done())
            return true;
        step();
    }
    // Checked once more after the last step, so a condition met on the final millisecond still
    // counts.
    return done();
}

void FileTransferRig::programSends (std::vector<std::uint8_t> bytes)
{
    wire.push_back ({now, true, bytes});
    device.receive (bytes, now);
}

std::optional<bool>
FileTransferRig::push (const std::string& name, const std::vector<std::uint8_t>& file, std::uint32_t maxMs)
{
    // Shared: a send left running (after Wait) may still finish after this call.
    auto result = std::make_shared<std::optional<bool>>();
    const std::vector<std::uint8_t> nameBytes (name.begin(), name.end());
    // When SendFile refuses to start, the result is false at once rather than none.
    if (!manager.SendFile (SimulatedRuviTouch::kDeviceId,
                           nameBytes.data(),
                           nameBytes.size(),
                           file.data(),
                           file.size(),
                           [result] (bool ok) { *result = ok; }))
        return false;
    runUntil ([result] { return result->has_value(); }, maxMs);
    // Let the end of file and anything still in flight reach the device.
    runFor (5);
    // Still empty when the send did not finish within maxMs.
    return *result;
}

void FileTransferRig::pull (const std::string& kind, int slot, std::uint32_t maxMs)
{
    const auto before = files.size();
    programSends (pullRequest (kind, slot));
    // Any new file counts, whatever its kind or slot.
    runUntil ([this, before] { return files.size() > before; }, maxMs);
    runFor (5);
}

std::vector<FileTransferRig::WireMessage> FileTransferRig::sentBy (bool program, std::uint8_t code) const
{
    std::vector<WireMessage> matching;
    // bytes[3] is the byte dispatchFileDump switches on, so code selects File Dump messages or one
    // handshake kind.
    for (const auto& m : wire)
        if (m.fromProgram == program && m.bytes.size() >= 5 && m.bytes[1] == 0x7e && m.bytes[3] == code)
            matching.push_back (m);
    return matching;
}

std::vector<FileTransferRig::WireMessage> FileTransferRig::dataPacketsSent() const
{
    std::vector<WireMessage> packets;
    // Among those, a fifth byte of 0x02 is what dispatchFileDump hands to ReceivedDataPacket.
    for (const auto& m : sentBy (true, 0x07))
        if (m.bytes[4] == 0x02)
            packets.push_back (m);
    return packets;
}

std::size_t FileTransferRig::cancelsFromProgram() const
{
    return sentBy (true, 0x7d).size();
}

std::vector<std::uint8_t> pullRequest (const std::string& kind, int slot)
{
    std::vector<std::uint8_t> request{0xf0, 0x7e, 0x01, 0x07, 0x03, 0x40, 'B', 'I', 'N', ' '};
    for (char c : kind)
        request.push_back ((std::uint8_t) c);
    // The slot follows the kind as two ASCII digits: slot 7 gives '0','7' and slot 23 gives
    // '2','3'; after the four bytes at request[6], kind and digits make up the name that
    // dispatchFileDump reads from p+8.
    request.push_back ((std::uint8_t) ('0' + slot / 10));
    request.push_back ((std::uint8_t) ('0' + slot % 10));
    request.push_back (0xf7);
    return request;
}
} // namespace testsupport
