// A MIDI byte stream from the device into the transfer manager: every System Exclusive message (F0 to F7) is
// taken apart as the parser does and fed to the manager's receivers; every other byte moves the clock on by its
// value in milliseconds and runs the manager's timer. A send of a small file runs meanwhile, so the handshakes
// act on it. The manager must not crash, must deliver only files that match a header it accepted (kind, slot,
// length, and the bytes of the packets it acknowledged), and must finish a send at most once.
#include "device/FileTransferManager.h"

#include <juce_events/juce_events.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

namespace
{
// Aborts instead of throwing, so the fuzzer records any broken rule as a crash.
void check (bool condition)
{
    if (!condition)
        std::abort();
}

// What a delivery must match: the request accepted with the header, the length that header
// declared, and the payload bytes of every packet the manager acknowledged so far.
struct Expected
{
    halvane::TransferInfo info;
    std::uint32_t length;
    std::vector<std::uint8_t> acknowledged; // data of the packets acknowledged so far
};

// Decodes 7-bit groups of 8 bytes: the lead byte holds the high bits of the next seven, and bit (7
// - i) becomes bit 7 of byte i. For example, a lead of 0x40 with next byte 0x05 gives 0x85. A
// trailing group that holds only a lead byte adds nothing.
std::vector<std::uint8_t> unpack (const std::uint8_t* encoded, std::size_t m)
{
    std::vector<std::uint8_t> out;
    for (std::size_t group = 0; group + 1 < m; group += 8)
        for (std::size_t i = 1; i < 8 && group + i < m; ++i)
            out.push_back ((std::uint8_t) ((encoded[group + i] & 0x7f) | (((encoded[group] >> (7 - i)) & 1) << 7)));
    return out;
}

// Kinds 0 and 2 must be exactly 12320 bytes, kind 1 from 1 to 12325, and kind 3 from 1 to 205342.
// Any other kind never fits.
bool lengthFits (std::uint8_t kind, std::uint32_t length)
{
    switch (kind)
    {
        case 0:
        case 2:
            return length == 12320;
        case 1:
            return length >= 1 && length <= 12325;
        case 3:
            return length >= 1 && length <= 205342;
        default:
            return false;
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    // The message manager exists before any input constructs a transfer manager.
    juce::MessageManager::getInstance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // The clock starts 4096 ms below the 32-bit wrap. At most 255 ms per byte, 17 or more
    // non-SysEx bytes carry it past zero, so the manager's timing meets a wrapped clock.
    std::uint32_t now = 0xfffff000u;
    std::vector<std::vector<std::uint8_t>> sent;
    std::optional<Expected> expected;
    std::optional<std::pair<halvane::TransferInfo, std::vector<std::uint8_t>>> delivered;
    int filesDelivered = 0;
    int sendsFinished = 0;

    halvane::FileTransferManager manager (
        0x40,
        [&] (halvane::TransferInfo info, std::vector<std::uint8_t>&& file)
        {
            // Only one delivered file may be waiting. The data-packet branch checks it and clears
            // it before the next one can arrive.
            check (!delivered.has_value());
            delivered.emplace (info, std::move (file));
        },
        [] (std::size_t length) { return length <= 144; },
        [&] (const std::uint8_t* bytes, std::size_t length)
        {
            // Every outgoing message must be one framed SysEx of 6 to 144 bytes with only 7-bit
            // bytes between F0 and F7.
            check (length >= 6 && length <= 144 && bytes[0] == 0xf0 && bytes[length - 1] == 0xf7);
            for (std::size_t i = 1; i + 1 < length; ++i)
                check (bytes[i] < 0x80);
            sent.emplace_back (bytes, bytes + length);
        },
        [&] { return now; });
    manager.stopTimer();

    std::vector<std::uint8_t> outgoing (500);
    // Bytes follow i * 31 truncated, for example i = 9 gives 279 - 256 = 23.
    for (std::size_t i = 0; i < outgoing.size(); ++i)
        outgoing[i] = (std::uint8_t) (i * 31);
    const std::uint8_t name[] = {'L', 'Y', 'T', 'C', '0', '1'};
    manager.SendFile (0x01, name, sizeof (name), outgoing.data(), outgoing.size(), [&] (bool) { ++sendsFinished; });

    // True if any message sent since index "from" is a 6-byte reply with 0x7e at byte 3 and this
    // packet number at byte 4.
    auto acknowledgedPacket = [&sent] (std::size_t from, std::uint8_t packet)
    {
        for (auto i = from; i < sent.size(); ++i)
            if (sent[i].size() == 6 && sent[i][3] == 0x7e && sent[i][4] == packet)
                return true;
        return false;
    };

    std::size_t pos = 0;
    while (pos < size)
    {
        // A non-F0 byte moves the clock on and runs the timer. If that ends a reception, the
        // expectation is dropped with it.
        if (data[pos] != 0xf0)
        {
            now += data[pos++];
            manager.timerCallback();
            if (!manager.isReceiving())
                expected.reset();
            continue;
        }

        std::size_t end = pos + 1;
        while (end < size && data[end] != 0xf7)
            ++end;
        // An F0 with no closing F7 ends the input.
        if (end >= size)
            break;
        const std::uint8_t* p = data + pos + 2; // the device ID
        const std::size_t n = end - pos - 2;    // from the device ID up to, not including, F7
        // p skips F0 and 0x7e. For F0 7E 40 7E 05 F7, n is 3, p[1] is 0x7e, and the manager gets
        // ReceivedACK (0x40, 5).
        const bool universal = end - pos >= 2 && data[pos + 1] == 0x7e;
        pos = end + 1;
        // n < 2 means there is no sub-ID byte to dispatch on.
        if (!universal || n < 2)
            continue;

        // Only replies sent after this point count as the manager's answer to this message.
        const auto before = sent.size();
        const bool wasReceiving = manager.isReceiving();
        auto type = [p] (std::size_t at) {
            return std::array<char, 4>{(char) p[at], (char) p[at + 1], (char) p[at + 2], (char) p[at + 3]};
        };

        switch (p[1])
        {
            case 0x07:
                if (n < 7)
                    break;
                if (p[2] == 0x01 && n >= 12)
                {
                    // Four 7-bit bytes, least significant first. For example, p[8] = 0x20 and p[9]
                    // = 0x60 give 32 + 96 * 128 = 12320.
                    const auto length = (std::uint32_t) p[8] | (std::uint32_t) p[9] << 7 | (std::uint32_t) p[10] << 14 |
                                        (std::uint32_t) p[11] << 21;
                    manager.ReceivedHeader (p[0], p[3], type (4), length, p + 12, n - 12);
                    // Only a header that starts a reception sets the expectation. The manager must
                    // have acknowledged it as packet 0, and InterpretRequest must accept its type
                    // and trailing bytes.
                    if (!wasReceiving && manager.isReceiving())
                    {
                        const auto info = halvane::FileTransferManager::InterpretRequest (type (4), p + 12, n - 12);
                        check (info.has_value() && acknowledgedPacket (before, 0));
                        expected = Expected{*info, length, {}};
                    }
                }
                else if (p[2] == 0x02)
                {
                    // p[3] is the packet number that acknowledgedPacket looks for. The payload
                    // runs from p + 5 for n - 6 bytes, and the last byte p[n - 1] is passed on its
                    // own.
                    manager.ReceivedDataPacket (p[0], p[3], p[4], p + 5, n - 6, p[n - 1]);
                    // Payload counts only when the manager acknowledged this packet number, so a
                    // delivered file must be exactly the acknowledged payloads in order.
                    if (expected.has_value() && acknowledgedPacket (before, p[3]))
                    {
                        const auto bytes = unpack (p + 5, n - 6);
                        expected->acknowledged.insert (expected->acknowledged.end(), bytes.begin(), bytes.end());
                    }
                    // A delivery must follow an accepted header, carry its info and declared
                    // length, fit its kind, and hold exactly the acknowledged bytes.
                    if (delivered.has_value())
                    {
                        check (expected.has_value());
                        check (delivered->first == expected->info);
                        check (delivered->second.size() == expected->length);
                        check (lengthFits (delivered->first.kind, expected->length));
                        check (delivered->second == expected->acknowledged);
                        ++filesDelivered;
                        delivered.reset();
                        expected.reset();
                    }
                }
                else if (p[2] == 0x03 && n >= 8)
                {
                    manager.ReceivedRequest (p[0], p[3], type (4), p + 8, n - 8);
                }
                break;
            case 0x7b:
                manager.ReceivedEOF (p[0]);
                break;
            case 0x7c:
                manager.ReceivedWait (p[0]);
                break;
            case 0x7d:
                manager.ReceivedCancel (p[0]);
                break;
            case 0x7e:
                // ACK and NAK need a packet byte after the sub-ID; shorter ones are dropped.
                if (n >= 3)
                    manager.ReceivedACK (p[0], p[2]);
                break;
            case 0x7f:
                if (n >= 3)
                    manager.ReceivedNAK (p[0], p[2]);
                break;
            default:
                break;
        }
        // Once the manager stops receiving, for any reason, no later delivery may use the old
        // expectation.
        if (!manager.isReceiving())
            expected.reset();
        // The send's completion callback may fire at most once, and the manager must not still be
        // sending after it has fired.
        check (sendsFinished <= 1);
        check (!(sendsFinished == 1 && manager.isSending()));
    }
    (void) filesDelivered;
    return 0;
}
