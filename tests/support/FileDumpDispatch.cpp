/*
 * Parses universal non-real-time SysEx by its sub-ID bytes and calls the matching
 * FileTransferManager receiver with fields sliced out of the message, checking lengths first;
 * anything malformed or of another kind is dropped without a call.
 */
#include "support/FileDumpDispatch.h"

namespace testsupport
{
void dispatchFileDump (halvane::FileTransferManager& manager, const std::vector<std::uint8_t>& message)
{
    if (message.size() < 3 || message.front() != 0xf0 || message.back() != 0xf7 || message[1] != 0x7e)
        return;
    // p points at the device ID; n counts from there up to, not including, F7.
    const auto* p = message.data() + 2;
    // For F0 7E 01 07 03 ... F7 of 12 bytes, n is 9: p[0] is 01, p[1] is 07 and p[2] is 03.
    const auto n = message.size() - 3;
    if (n < 2)
        return;
    auto type = [p] (std::size_t at) {
        return std::array<char, 4>{(char) p[at], (char) p[at + 1], (char) p[at + 2], (char) p[at + 3]};
    };

    switch (p[1])
    {
        case 0x07:
            if (n < 7)
                return;
            // The length is four 7-bit bytes, lowest first: p[8]=0x10, p[9]=0x01 and the rest zero
            // give 16 + 128 = 144. A data packet passes the bytes from p+5 up to, not including,
            // the last one before F7, and that last byte separately.
            if (p[2] == 0x01 && n >= 12)
                manager.ReceivedHeader (p[0],
                                        p[3],
                                        type (4),
                                        (std::uint32_t) p[8] | (std::uint32_t) p[9] << 7 | (std::uint32_t) p[10] << 14 |
                                            (std::uint32_t) p[11] << 21,
                                        p + 12,
                                        n - 12);
            else if (p[2] == 0x02)
                manager.ReceivedDataPacket (p[0], p[3], p[4], p + 5, n - 6, p[n - 1]);
            else if (p[2] == 0x03 && n >= 8)
                manager.ReceivedRequest (p[0], p[3], type (4), p + 8, n - 8);
            return;
        case 0x7b:
            // Each handshake needs at least the device ID, the code and one more byte; ACK and NAK
            // pass that third byte on.
            if (n >= 3)
                manager.ReceivedEOF (p[0]);
            return;
        case 0x7c:
            if (n >= 3)
                manager.ReceivedWait (p[0]);
            return;
        case 0x7d:
            if (n >= 3)
                manager.ReceivedCancel (p[0]);
            return;
        case 0x7e:
            if (n >= 3)
                manager.ReceivedACK (p[0], p[2]);
            return;
        case 0x7f:
            if (n >= 3)
                manager.ReceivedNAK (p[0], p[2]);
            return;
        default:
            return;
    }
}
} // namespace testsupport
