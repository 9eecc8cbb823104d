/*
 * Plays the device's side of the MIDI link for tests. receive sorts each incoming message into
 * channel, command, identity or File Dump handling, and every answer goes through queue into a
 * time-stamped outbox that takeDue drains in order. Two optional transfer states carry a File Dump
 * across calls: incoming collects a file from the program until end of file stores it in a slot,
 * and outgoing serves a slot one packet per handshake from the program. The Misbehaviour settings
 * are checked at each step to drop, repeat, delay, corrupt or cancel replies. The 7-bit packing
 * and the compression codec are static and share no state with the device.
 */
#include "support/SimulatedRuviTouch.h"

#include <algorithm>

namespace testsupport
{
namespace
{
// Accepted in place of kDeviceId as the addressee of a universal message, so messages sent to
// every device are also taken.
constexpr std::uint8_t kAll = 0x7f;

// Lets the bootloader keep answering status requests while every other System Exclusive message
// counts as firmware; 21 bytes are F0, the 8-byte address, the 11-byte command and F7.
bool isStatusRequest (const std::vector<std::uint8_t>& m)
{
    // F0, the device's address, 7F 03 7F, the reply address, F7.
    return m.size() == 21 && m[9] == 0x7f && m[10] == 0x03 && m[11] == 0x7f;
}

// Reads the slot from the last two characters of a six-character name: "LYT_07" gives 7, while
// "LYTC16" gives 16 and is refused because only slots 0 to 15 exist.
bool digitsToSlot (const std::string& name, std::size_t& slot)
{
    if (name.size() != 6 || name[4] < '0' || name[4] > '9' || name[5] < '0' || name[5] > '9')
        return false;
    slot = (std::size_t) (name[4] - '0') * 10 + (std::size_t) (name[5] - '0');
    return slot < SimulatedRuviTouch::kSlots;
}

// Copies the bytes in [from, to) as characters, for the type and name fields of a header or
// request.
std::string text (const std::vector<std::uint8_t>& body, std::size_t from, std::size_t to)
{
    return std::string (body.begin() + (long) from, body.begin() + (long) to);
}
} // namespace

// Every slot starts as 0xff, and flash gets the same copy, so a reload before any save gives back
// 0xff bytes.
SimulatedRuviTouch::SimulatedRuviTouch()
{
    for (auto& s : slots)
        s.fill (0xff);
    flash = slots;
}

//==============================================================================================================
// The device's own codec.

SimulatedRuviTouch::Message SimulatedRuviTouch::pack7 (const std::uint8_t* data, std::size_t n, std::uint8_t& checksum)
{
    // Splits the input into groups of up to seven bytes, each preceded by a header byte whose bits
    // 0x40 down to 0x01 carry the top bit of the bytes that follow. For example, {0x81, 0x02}
    // packs to {0x40, 0x01, 0x02} with checksum 0x43. A full 112-byte packet becomes 16 groups,
    // which is 128 bytes.
    Message out;
    checksum = 0;
    std::size_t i = 0;
    while (i < n)
    {
        const auto headerAt = out.size();
        out.push_back (0);
        for (std::uint8_t mask = 0x40; mask != 0 && i < n; mask >>= 1, ++i)
        {
            if (data[i] & 0x80)
                out[headerAt] |= mask;
            out.push_back (data[i] & 0x7f);
        }
    }
    // The checksum is the XOR of every encoded byte, header bytes included.
    for (auto b : out)
        checksum ^= b;
    return out;
}

std::optional<std::vector<std::uint8_t>>
SimulatedRuviTouch::unpack7 (const std::uint8_t* encoded, std::size_t m, std::uint8_t& checksum)
{
    std::vector<std::uint8_t> out;
    checksum = 0;
    // Works on groups of eight encoded bytes, where the last group may be shorter. Any byte with
    // its top bit set makes the input invalid, so the result is none.
    for (std::size_t start = 0; start + 1 < m; start += 8)
    {
        const auto header = encoded[start];
        if (header & 0x80)
            return std::nullopt;
        checksum ^= header;
        std::uint8_t mask = 0x40;
        for (std::size_t j = start + 1; j < std::min (m, start + 8); ++j, mask >>= 1)
        {
            if (encoded[j] & 0x80)
                return std::nullopt;
            checksum ^= encoded[j];
            // Restores the top bit from the group header. The header mask moves one bit to the
            // right for each data byte.
            out.push_back ((std::uint8_t) (encoded[j] | ((header & mask) ? 0x80 : 0)));
        }
    }
    return out;
}

std::vector<std::uint8_t> SimulatedRuviTouch::compress (const std::vector<std::uint8_t>& input)
{
    const auto n = input.size();
    std::vector<std::uint8_t> sizeField;
    // Writes the length in little-endian 7-bit groups, with 0x80 set on each group that is not the
    // last. For example, 12320 becomes {0xA0, 0x60}.
    for (auto v = n;; v >>= 7)
    {
        sizeField.push_back ((std::uint8_t) (v & 0x7f));
        if (v < 0x80)
            break;
        sizeField.back() |= 0x80;
    }

    std::vector<std::uint8_t> commands, data;
    std::size_t literalFrom = 0, i = 0;
    // Writes pending literals as commands 0x40 + count - 1, each covering at most 64 bytes, and
    // puts the bytes themselves in the data stream.
    auto flushLiterals = [&] (std::size_t upTo)
    {
        while (literalFrom < upTo)
        {
            const auto count = std::min<std::size_t> (64, upTo - literalFrom);
            commands.push_back ((std::uint8_t) (0x40 + count - 1));
            data.insert (data.end(), input.begin() + (long) literalFrom, input.begin() + (long) (literalFrom + count));
            literalFrom += count;
        }
    };

    // Stops when fewer than three bytes are left. Those bytes, along with any unflushed literals,
    // are appended as the stream's tail.
    while (n >= 3 && i + 2 < n)
    {
        std::size_t run = 1;
        // Counts equal bytes starting at i, the first byte included, up to 65 so that the run
        // command run - 2 stays within 1 to 0x3F.
        while (run < 65 && i + run < n && input[i + run] == input[i])
            ++run;

        // Brute force over every offset back to the source start; the gap is what lies between.
        std::size_t bestLength = 0, bestGap = 0;
        // A run of 34 or more cannot be beaten by a match, whose length is capped at 34, so the
        // search is skipped.
        if (run < 34)
            for (std::size_t offset = 3; offset <= 1022 + 34 && offset <= i; ++offset)
            {
                std::size_t length = 0;
                // The length stays below the offset, so the source never overlaps the bytes being
                // copied. The gap is capped at 1022 so that gap >> 3 fits the seven low bits of
                // the first command byte.
                while (length < 34 && length < offset && i + length < n &&
                       input[i - offset + length] == input[i + length])
                    ++length;
                if (length >= 3 && length > bestLength && offset - length <= 1022)
                {
                    bestLength = length;
                    bestGap = offset - length;
                }
            }

        // When a run and a match are the same length, the run wins because it costs one command
        // byte plus one data byte.
        if (run >= 3 && run >= bestLength)
        {
            flushLiterals (i);
            commands.push_back ((std::uint8_t) (run - 2));
            data.push_back (input[i]);
            i += run;
            literalFrom = i;
        }
        else if (bestLength >= 3)
        {
            flushLiterals (i);
            // A match takes two command bytes: 0x80 with the high bits of the gap, then the low
            // three bits of the gap above length - 3. For example, "abcabc" gives literal 0x42
            // "abc", then 0x80 0x00.
            commands.push_back ((std::uint8_t) (0x80 | (bestGap >> 3)));
            commands.push_back ((std::uint8_t) (((bestGap & 7) << 5) | (bestLength - 3)));
            i += bestLength;
            literalFrom = i;
        }
        else
        {
            ++i;
        }
    }

    std::vector<std::uint8_t> stream;
    stream.reserve (n + sizeField.size() + 3 + commands.size());
    // The stream is laid out as CF 00, the size field, the commands, a 00 terminator, the data
    // bytes and then the literal tail. "abcabc" gives CF 00 06 42 80 00 00 61 62 63, which is 10
    // bytes.
    stream.push_back (0xcf);
    stream.push_back (0x00);
    for (auto b : sizeField)
        stream.push_back (b);
    // This is the size of the stored form: the header, an empty command list and the raw input.
    const auto rawLength = stream.size() + 1 + n;
    stream.insert (stream.end(), commands.begin(), commands.end());
    stream.push_back (0);
    stream.insert (stream.end(), data.begin(), data.end());
    stream.insert (stream.end(), input.begin() + (long) literalFrom, input.end());
    // When compression would grow the file, the stream is rebuilt with no commands. decompress
    // then reads all n bytes from the tail.
    if (stream.size() > rawLength)
    {
        stream.resize (2 + sizeField.size());
        stream.push_back (0);
        stream.insert (stream.end(), input.begin(), input.end());
    }
    return stream;
}

std::optional<std::vector<std::uint8_t>> SimulatedRuviTouch::decompress (const std::vector<std::uint8_t>& stream)
{
    if (stream.size() < 4 || stream[0] != 0xcf || stream[1] != 0x00)
        return std::nullopt;
    std::size_t at = 2, n = 0;
    // Accepts at most five size groups, and the size must fall between 1 and kLayoutSize.
    for (int shift = 0;; shift += 7)
    {
        if (at >= stream.size() || shift > 28)
            return std::nullopt;
        n |= (std::size_t) (stream[at] & 0x7f) << shift;
        if ((stream[at++] & 0x80) == 0)
            break;
    }
    if (n == 0 || n > kLayoutSize)
        return std::nullopt;

    auto dataAt = at;
    // Looks for the 00 terminator, stepping over the second byte of each match command, which can
    // itself be 00 (for example 80 00 for gap 0 and length 3).
    while (dataAt < stream.size() && stream[dataAt] != 0)
        dataAt += stream[dataAt] >= 0x80 ? 2u : 1u;
    if (dataAt >= stream.size())
        return std::nullopt;
    const auto commandsEnd = dataAt++;

    std::vector<std::uint8_t> out;
    auto takeData = [&] (std::size_t count) -> bool
    {
        if (dataAt + count > stream.size())
            return false;
        out.insert (out.end(), stream.begin() + (long) dataAt, stream.begin() + (long) (dataAt + count));
        dataAt += count;
        return true;
    };
    // Stops early once n bytes have been produced. A byte below 0x40 here is never 0, because the
    // first 0 ended the command list.
    for (auto c = at; c < commandsEnd && out.size() < n;)
    {
        const auto b = stream[c++];
        if (b < 0x40)
        {
            if (dataAt >= stream.size() || out.size() + b + 2 > n)
                return std::nullopt;
            out.insert (out.end(), (std::size_t) b + 2, stream[dataAt++]);
        }
        else if (b < 0x80)
        {
            if (out.size() + (b & 0x3f) + 1 > n || !takeData ((std::size_t) (b & 0x3f) + 1))
                return std::nullopt;
        }
        else
        {
            const auto c2 = stream[c++];
            const std::size_t length = (c2 & 0x1f) + 3u;
            // The distance back is the gap plus the length, which is the offset the compressor
            // searched. The copy goes byte by byte from the bytes already produced.
            const std::size_t back = ((std::size_t) (b & 0x7f) << 3 | (std::size_t) (c2 >> 5)) + length;
            if (back > out.size() || out.size() + length > n)
                return std::nullopt;
            const auto from = out.size() - back;
            for (std::size_t j = 0; j < length; ++j)
                out.push_back (out[from + j]);
        }
    }
    // Whatever is still short of n comes from the literal tail. A compressed stream whose commands
    // already filled n skips this.
    if (out.size() < n && !takeData (n - out.size()))
        return std::nullopt;
    return out;
}

//==============================================================================================================
void SimulatedRuviTouch::queue (Message message, std::uint32_t nowMs)
{
    // Each reply is due replyDelayMs after the time it was made.
    outbox.emplace_back (nowMs + misbehave.replyDelayMs, std::move (message));
}

void SimulatedRuviTouch::handshake (std::uint8_t to, std::uint8_t code, std::uint8_t packet, std::uint32_t nowMs)
{
    queue ({0xf0, 0x7e, to, code, packet, 0xf7}, nowMs);
}

std::vector<SimulatedRuviTouch::Message> SimulatedRuviTouch::takeDue (std::uint32_t nowMs)
{
    std::vector<Message> due;
    // Messages leave in order: a late one holds back those behind it, as on a serial link.
    while (!outbox.empty() && (std::int32_t) (nowMs - outbox.front().first) >= 0)
    {
        due.push_back (std::move (outbox.front().second));
        outbox.pop_front();
    }
    return due;
}

void SimulatedRuviTouch::tick (std::uint32_t nowMs)
{
    // The delayed acknowledgement after a Wait is moved to the back of the outbox and is due at
    // once, so it still waits behind earlier replies.
    if (resumeLater.has_value() && (std::int32_t) (nowMs - resumeLater->first) >= 0)
    {
        outbox.emplace_back (nowMs, std::move (resumeLater->second));
        resumeLater.reset();
    }
}

void SimulatedRuviTouch::powerCycle()
{
    // The counters, fromProgram, identity, misbehave and restart are kept, so tests can check them
    // across the cycle.
    incoming.reset();
    outgoing.reset();
    outbox.clear();
    resumeLater.reset();
    firmwareSinceStart = 0;
    slots = flash;
    bankMsb = bankLsb = 0;
    selectedSlot = -1;
}

bool SimulatedRuviTouch::hasDue (std::uint32_t nowMs) const
{
    // A due restart also counts, even though tick leaves it in place.
    return (!outbox.empty() && (std::int32_t) (nowMs - outbox.front().first) >= 0) ||
           (resumeLater.has_value() && (std::int32_t) (nowMs - resumeLater->first) >= 0) ||
           (restart.has_value() && (std::int32_t) (nowMs - restart->dueMs) >= 0);
}

void SimulatedRuviTouch::onChannelMessage (const Message& m)
{
    // Only channel 1 selects slots.
    if (m.size() == 3 && m[0] == 0xb0 && m[1] == 0x00)
        bankMsb = m[2];
    else if (m.size() == 3 && m[0] == 0xb0 && m[1] == 0x20)
        bankLsb = m[2];
    else if (m.size() == 2 && m[0] == 0xc0 && bankMsb == 0x7f && bankLsb == 0x01 && m[1] < 2 * kSlots)
    {
        // Each slot has two program numbers: an even number selects the slot, and the odd one
        // selects it with selectedAlt. For example, program 5 selects slot 2 with selectedAlt set.
        selectedSlot = m[1] / 2;
        selectedAlt = (m[1] & 1) != 0;
        ++slotSelections;
    }
}

void SimulatedRuviTouch::onCommand (const Message& m, std::uint32_t nowMs)
{
    // F0, the device's address, then the command; replies go to the address carried in the request.
    static const Message deviceAddress{0x00, 0x3b, 0x6e, 0x00, 0x01, 0x00, 0x01, 0x01};
    // Bytes 1 to 8 must equal the device address. The command is everything between that address
    // and the final F7.
    if (m.size() < 12 || !std::equal (deviceAddress.begin(), deviceAddress.end(), m.begin() + 1))
        return;
    const Message command (m.begin() + 9, m.end() - 1);
    // Builds F0 followed by the 8-byte reply address found at this position in the command. The
    // size checks before each use make sure those eight bytes exist.
    auto replyTo = [&] (std::size_t at)
    {
        Message reply{0xf0};
        reply.insert (reply.end(), command.begin() + (long) at, command.begin() + (long) at + 8);
        return reply;
    };

    if (command.size() == 11 && command[0] == 0x7f && command[1] == 0x03 && command[2] == 0x7f)
    {
        ++statusRequests;
        if (!identity.answersStatus)
            return;
        auto reply = replyTo (3);
        // The reply byte tells the program which side answered: 01 means the bootloader and 02
        // means the application.
        reply.push_back (identity.bootloader ? 0x01 : 0x02);
        reply.push_back (0xf7);
        queue (std::move (reply), nowMs);
    }
    else if (command.size() == 14 && command[0] == 0x7f && command[1] == 0x03 && command[2] == 0x7e &&
             command[3] == 0x02 && command[12] == 0x10 && command[13] == 0x02)
    {
        ++dataVersionRequests;
        auto reply = replyTo (4);
        reply.push_back (0x10);
        reply.push_back (0x02);
        reply.insert (reply.end(), identity.dataVersion.begin(), identity.dataVersion.end());
        reply.push_back (0xf7);
        queue (std::move (reply), nowMs);
    }
    else if (command == Message{0x01, 0x01, 0x02})
    {
        flash = slots;
        ++flashSaves;
    }
    else if (command == Message{0x01, 0x01, 0x03, 0x00})
    {
        slots = flash;
        ++flashReloads;
    }
    else if (command == Message{0x7f, 0x02, 0x02})
    {
        ++rebootRequests;
        // The reboot leads into the bootloader once restart.dueMs is reached.
        if (!bootloader.ignoresReboot)
            restart = Restart{nowMs + bootloader.restartMs, true};
    }
    else if (command == Message{0x01, 0x01, 0x7f, 0x00})
    {
        // The factory layouts replace the slots and their flash copies.
        ++factoryResets;
        for (auto& s : slots)
            s.fill (kFactoryLayoutByte);
        flash = slots;
    }
}

void SimulatedRuviTouch::receive (const Message& message, std::uint32_t nowMs)
{
    // Every message is recorded, even one the device then ignores.
    fromProgram.push_back (message);
    if (restart.has_value())
        return; // on its way down
    // In the bootloader, any System Exclusive message other than a status request is taken as
    // firmware, including identity and File Dump messages. The last one schedules a restart into
    // the application.
    if (identity.bootloader && !message.empty() && message.front() == 0xf0 && !isStatusRequest (message))
    {
        firmwareReceived.push_back (message);
        if (++firmwareSinceStart >= bootloader.messagesToFinish)
            restart = Restart{nowMs + bootloader.restartMs, false};
        return;
    }
    if (!message.empty() && message.front() >= 0x80 && message.front() < 0xf0)
    {
        onChannelMessage (message);
        return;
    }
    if (message.size() < 6 || message.front() != 0xf0 || message.back() != 0xf7)
        return;
    // Only universal messages have 7E here. Anything else is taken as a device command.
    if (message[1] != 0x7e)
    {
        onCommand (message, nowMs);
        return;
    }
    if (message[2] != kDeviceId && message[2] != kAll)
        return;

    if (message[3] == 0x06 && message[4] == 0x01 && message.size() == 6)
    {
        // Identity Reply: our ID, maker 00 3B 6E, family 01 00, model 02 00, then the software version.
        ++identityRequests;
        Message reply{0xf0, 0x7e, kDeviceId, 0x06, 0x02, 0x00, 0x3b, 0x6e, 0x01, 0x00, 0x02, 0x00};
        reply.insert (reply.end(), identity.firmware.begin(), identity.firmware.end());
        reply.push_back (0xf7);
        queue (std::move (reply), nowMs);
        return;
    }

    const auto code = message[3];
    // Sub-IDs 01, 02 and 03 are the File Dump header, data packet and request. Code 7B is End Of
    // File, and codes 7C to 7F are the Wait, Cancel, acknowledgement and resend handshakes.
    if (code == 0x07)
    {
        switch (message[4])
        {
            case 0x01:
                onHeader (message, nowMs);
                break;
            case 0x02:
                onDataPacket (message, nowMs);
                break;
            case 0x03:
                onRequest (message, nowMs);
                break;
            default:
                break;
        }
        return;
    }
    if (code == 0x7b)
        onEndOfFile();
    else if (code >= 0x7c)
        onHandshake (code, message[4], nowMs);
}

void SimulatedRuviTouch::onHeader (const Message& m, std::uint32_t nowMs)
{
    // F0 7E dd 07 01 ss t t t t l l l l name F7
    if (m.size() < 15)
        return;
    const auto sender = m[5];
    const auto type = text (m, 6, 10);
    // The length is four 7-bit groups, low group first. For example, 12320 arrives as 20 60 00 00.
    const std::size_t length = m[10] | (std::size_t) m[11] << 7 | (std::size_t) m[12] << 14 | (std::size_t) m[13] << 21;
    const auto name = text (m, 14, m.size() - 1);

    std::size_t slotIndex = 0;
    const bool compressed = name.rfind ("LYTC", 0) == 0;
    const bool raw = name.rfind ("LYT_", 0) == 0;
    std::string refusal;
    // The first failing check names the refusal. A refused header gets Cancel (7D) naming packet
    // 00, and any transfer already running is left alone.
    if (incoming.has_value())
        refusal = "busy";
    else if (type != "BIN ")
        refusal = "type";
    else if (!(compressed || raw) || !digitsToSlot (name, slotIndex))
        refusal = "name";
    else if (raw ? length != kLayoutSize : (length == 0 || length > kCompressedLayoutMax))
        refusal = "length";

    if (!refusal.empty())
    {
        lastRefusal = refusal;
        handshake (sender, 0x7d, 0, nowMs);
        return;
    }

    // The next packet expected is 0, and no resends have been asked yet.
    incoming = Incoming{sender, compressed, slotIndex, {}, length, 0, 0};
    if (!misbehave.dropHeaderAcknowledgement)
        handshake (sender, 0x7e, 0, nowMs);
}

void SimulatedRuviTouch::onDataPacket (const Message& m, std::uint32_t nowMs)
{
    // F0 7E dd 07 02 pp cc data kk F7
    if (!incoming.has_value() || m.size() < 9)
        return;
    auto& in = *incoming;
    const auto packet = m[5];
    const auto count = m[6];
    const auto* encoded = m.data() + 7;
    const auto encodedLength = m.size() - 9;

    // A packet out of sequence ends the transfer with Cancel instead of asking for a resend.
    if (packet != in.expected)
    {
        lastRefusal = "packet number";
        handshake (in.sender, 0x7d, 0, nowMs);
        incoming.reset();
        return;
    }

    std::uint8_t checksum = 0;
    const auto decoded = unpack7 (encoded, encodedLength, checksum);
    // The count byte must be the encoded length minus one. The checksum, the 7-bit validity and
    // the announced length must also hold, or a resend request (7F) names the packet and the
    // transfer stays open.
    if ((std::size_t) count + 1 != encodedLength || !decoded.has_value() || checksum != m[m.size() - 2] ||
        in.data.size() + decoded->size() > in.length)
    {
        handshake (in.sender, 0x7f, packet, nowMs);
        return;
    }

    // Forced resends and cancels apply only to a packet that arrived intact.
    if (packet == misbehave.resendRequestsFor && in.resendsAsked < misbehave.resendRequestCount)
    {
        ++in.resendsAsked;
        handshake (in.sender, 0x7f, packet, nowMs);
        return;
    }
    if (packet == misbehave.cancelAt)
    {
        lastRefusal = "cancelled";
        handshake (in.sender, 0x7d, 0, nowMs);
        incoming.reset();
        return;
    }

    in.data.insert (in.data.end(), decoded->begin(), decoded->end());
    // Packet numbers wrap from 127 back to 0.
    in.expected = (std::uint8_t) ((in.expected + 1) & 0x7f);
    ++packetsTaken;

    if (packet == misbehave.waitAt)
    {
        handshake (in.sender, 0x7c, 0, nowMs);
        // Without resumeAfterMs the device stays silent after Wait. With it, tick later queues the
        // same acknowledgement that an ordinary packet gets.
        if (misbehave.resumeAfterMs.has_value())
            resumeLater.emplace (nowMs + *misbehave.resumeAfterMs, Message{0xf0, 0x7e, in.sender, 0x7e, packet, 0xf7});
        return;
    }
    if (packet == misbehave.dropAcknowledgementOf)
        return;
    handshake (in.sender, 0x7e, packet, nowMs);
    if (packet == misbehave.duplicateAcknowledgementOf)
        handshake (in.sender, 0x7e, packet, nowMs);
}

void SimulatedRuviTouch::onEndOfFile()
{
    if (!incoming.has_value())
        return;
    // The transfer ends here whatever the outcome, because incoming is cleared before the checks.
    auto in = std::move (*incoming);
    incoming.reset();

    if (in.data.size() != in.length)
    {
        lastRefusal = "short file";
        return;
    }
    // The decoded record must be exactly one layout, or the file is refused. Only the RAM slot is
    // written; flash changes only on a save.
    auto record = in.compressed ? decompress (in.data) : std::optional<std::vector<std::uint8_t>> (in.data);
    if (!record.has_value() || record->size() != kLayoutSize)
    {
        lastRefusal = "undecodable";
        return;
    }
    std::copy (record->begin(), record->end(), slots[in.slot].begin());
    lastRefusal.clear();
    ++filesStored;
}

void SimulatedRuviTouch::onRequest (const Message& m, std::uint32_t nowMs)
{
    // F0 7E dd 07 03 rr t t t t name F7
    if (m.size() < 12)
        return;
    const auto requester = m[5];
    const auto type = text (m, 6, 10);
    const auto name = text (m, 10, m.size() - 1);
    std::size_t slotIndex = 0;
    const bool compressed = name.rfind ("LYTC", 0) == 0;
    if (type != "BIN " || !(compressed || name.rfind ("LYT_", 0) == 0) || !digitsToSlot (name, slotIndex))
    {
        handshake (requester, 0x7d, 0, nowMs);
        return;
    }

    // When ignoreRequests is set, a valid request gets no answer at all. A malformed one still
    // gets Cancel.
    if (misbehave.ignoreRequests)
        return;
    if (misbehave.cancelServingAt == -1)
    {
        handshake (requester, 0x7d, 0, nowMs);
        return;
    }

    Outgoing out;
    out.requester = requester;
    // Serves a copy of the slot as it is at request time, compressed for a "LYTC" name.
    const std::vector<std::uint8_t> record (slots[slotIndex].begin(), slots[slotIndex].end());
    out.file = compressed ? compress (record) : record;
    outgoing = std::move (out);

    // The header can announce a false length, name or type when told to. The file sent is still
    // the real one.
    const auto length = misbehave.announcedLength.value_or ((std::uint32_t) outgoing->file.size());
    const auto sentName = misbehave.announcedName.value_or (name);
    const auto sentType = misbehave.announcedType.value_or (type);
    Message header{0xf0, 0x7e, requester, 0x07, 0x01, kDeviceId};
    for (char c : sentType)
        header.push_back ((std::uint8_t) c);
    for (int group = 0; group < 4; ++group)
        header.push_back ((std::uint8_t) ((length >> (7 * group)) & 0x7f));
    for (char c : sentName)
        header.push_back ((std::uint8_t) c);
    header.push_back (0xf7);
    queue (std::move (header), nowMs);
}

void SimulatedRuviTouch::onHandshake (std::uint8_t code, std::uint8_t packet, std::uint32_t nowMs)
{
    if (code == 0x7d)
    {
        ++cancelsReceived;
        outgoing.reset();
        incoming.reset();
        return;
    }
    // Wait (7C) changes nothing, so the transfer goes on when the next acknowledgement arrives.
    if (!outgoing.has_value() || code == 0x7c)
        return;

    auto& out = *outgoing;
    // An acknowledgement or resend request names the message it answers: 00 for the header, else the number of
    // the packet on the wire. One that names another is not an answer to what was sent: nothing moves.
    if (packet != (out.headerAcknowledged ? out.numberOnWire : 0))
    {
        ++wrongHandshakeNumbers;
        return;
    }
    if (code == 0x7e)
    {
        if (!out.headerAcknowledged)
        {
            out.headerAcknowledged = true;
            out.packet = 0;
        }
        else
        {
            // The acknowledgement of a data packet moves past the bytes that packet carried. A
            // resend request (7F) leaves offset and packet as they are, so sendNext sends the same
            // packet again.
            out.offset += std::min (kPacketData, out.file.size() - out.offset);
            ++out.packet;
        }
    }
    else if (!out.headerAcknowledged)
    {
        return; // a resend request for the header: the tests do not need it
    }
    sendNext (nowMs);
}

void SimulatedRuviTouch::sendNext (std::uint32_t nowMs)
{
    auto& out = *outgoing;
    // The default of -2 turns this off. With -1 nothing follows the header, and with 3 the packets
    // 0 to 3 go out before the device falls silent.
    if (misbehave.silentAfterPacket >= -1 && out.packet > misbehave.silentAfterPacket)
        return;
    if (misbehave.cancelServingAt >= 0 && out.packet == misbehave.cancelServingAt)
    {
        handshake (out.requester, 0x7d, 0, nowMs);
        outgoing.reset();
        return;
    }

    // Once every byte has been acknowledged, End Of File (7B) follows. A 12320-byte raw layout
    // takes 110 packets, numbered 0 to 109, before this point.
    if (out.offset >= out.file.size())
    {
        queue ({0xf0, 0x7e, out.requester, 0x7b, 0x00, 0xf7}, nowMs);
        outgoing.reset();
        return;
    }

    const auto count = std::min (kPacketData, out.file.size() - out.offset);
    std::uint8_t checksum = 0;
    const auto encoded = pack7 (out.file.data() + out.offset, count, checksum);
    // corruptionsSent counts over the whole transfer. Flipping the low bit makes the checksum
    // wrong while staying a 7-bit byte.
    if (out.packet == misbehave.corruptChecksumOf && out.corruptionsSent < misbehave.corruptCount)
    {
        ++out.corruptionsSent;
        checksum ^= 0x01;
    }
    auto number = out.packet;
    if (misbehave.skipPacketNumberAt >= 0 && out.packet >= misbehave.skipPacketNumberAt)
        ++number;

    // This is the number the next handshake must name; with a skip in force, that is the raised
    // number.
    out.numberOnWire = (std::uint8_t) (number & 0x7f);
    // The count byte is the encoded size minus one. A full packet of 128 encoded bytes gives 0x7F.
    Message packet{0xf0, 0x7e, out.requester, 0x07, 0x02, out.numberOnWire, (std::uint8_t) (encoded.size() - 1)};
    packet.insert (packet.end(), encoded.begin(), encoded.end());
    packet.push_back (checksum);
    packet.push_back (0xf7);
    queue (std::move (packet), nowMs);
}
} // namespace testsupport
