/*
 * Implements both directions of a MIDI File Dump exchange with the device. SendFile starts a send,
 * and stepSend drives it; stepSend is called by the 1 ms timer and by each ACK. A send goes out as
 * a header, then data packets of up to kMaxPacketData bytes, each waiting for an ACK, then an end
 * of file that is not acknowledged. One shared message buffer holds whatever is being sent. A
 * receive opens with ReceivedHeader, which allocates a buffer of the announced length, and closes
 * when ReceivedDataPacket fills that buffer and hands it to onFileReceived. All time-outs are
 * judged against now().
 */
#include "device/FileTransferManager.h"

#include "device/Bitize7.h"
#include "device/RuviProtocol.h"

#include <algorithm>
#include <cstring>

namespace halvane
{
namespace
{
using RuviProtocol::kFileDump;
using RuviProtocol::kFileDumpDataPacket;
using RuviProtocol::kFileDumpHeader;
using RuviProtocol::kNonRealTime;

constexpr std::uint8_t kSysExStart = 0xf0;
constexpr std::uint8_t kSysExEnd = 0xf7;
// Handshake codes go into byte 3 of the six-byte messages that sendHandshake and buildEndOfFile
// build.
constexpr std::uint8_t kEndOfFile = 0x7b;
constexpr std::uint8_t kCancel = 0x7d;
constexpr std::uint8_t kAcknowledge = 0x7e; // the device's assignment, not the published one
constexpr std::uint8_t kResend = 0x7f;
// This is the only file type that InterpretRequest accepts and that buildHeader writes.
constexpr std::array<char, 4> kBinaryType{'B', 'I', 'N', ' '};

struct KindName
{
    std::uint8_t kind;
    char name[4];
};

// Name prefixes for the four transfer kinds. InterpretRequest compares only the first four bytes
// of a name against them.
constexpr KindName kKindNames[] = {
    {TransferInfo::LayoutRaw, {'L', 'Y', 'T', '_'}},
    {TransferInfo::LayoutCompressed, {'L', 'Y', 'T', 'C'}},
    {TransferInfo::ProjectRaw, {'P', 'R', 'O', '_'}},
    {TransferInfo::ProjectCompressed, {'P', 'R', 'O', 'C'}},
};
} // namespace

FileTransferManager::FileTransferManager (std::uint8_t ownId,
                                          FileReceivedCallback fileReceived,
                                          CanSendCallback mayAcceptSend,
                                          SendBytesCallback send,
                                          ClockCallback clock)
    : canSend (std::move (mayAcceptSend))
    , onFileReceived (std::move (fileReceived))
    , sendBytes (std::move (send))
    , nowMs (std::move (clock))
    , ownDeviceId (ownId)
{
    // The interval is in milliseconds. Each tick checks the receive time-out and may advance the
    // send.
    startTimer (1);
}

FileTransferManager::~FileTransferManager()
{
    stopTimer();
}

std::uint32_t FileTransferManager::now() const
{
    // Without a clock every time stamp is 0, so the elapsed time is always 0 and neither the 200
    // ms nor the 50 ms time-out ever fires.
    return nowMs ? nowMs() : 0;
}

bool FileTransferManager::mayAccept (std::uint8_t deviceId) const noexcept
{
    // Incoming file traffic may name our own ID or kAllDevices (0x7F).
    return deviceId == ownDeviceId || deviceId == kAllDevices;
}

bool FileTransferManager::isAddressedToUs (std::uint8_t deviceId) const noexcept
{
    // Handshakes for our send must name us; "all devices" is not taken.
    return deviceId == ownDeviceId;
}

//==============================================================================================================
std::optional<TransferInfo>
FileTransferManager::InterpretRequest (std::array<char, 4> type, const std::uint8_t* name, std::size_t nameLength)
{
    // Only files of type "BIN " whose name has at least four bytes are considered.
    if (type != kBinaryType || name == nullptr || nameLength < 4)
        return std::nullopt;

    for (const auto& entry : kKindNames)
    {
        if (std::memcmp (name, entry.name, 4) != 0)
            continue;

        // Project kinds carry no slot. Any bytes after the four-character prefix are ignored, and
        // slot 0 is reported.
        if (entry.kind == TransferInfo::ProjectRaw || entry.kind == TransferInfo::ProjectCompressed)
            return TransferInfo{entry.kind, 0};

        // Layout kinds need exactly two more bytes after the prefix, for the slot.
        if (nameLength != 6)
            return std::nullopt;

        // Two ASCII digits give their decimal value; anything else lands above 15 in 8-bit arithmetic.
        const auto slot = (std::uint8_t) (10 * name[4] + name[5] - 528);
        // For "07" the sum is 10 × 48 + 55 − 528 = 7, which is kept. For "16" it is 16, which is
        // refused.
        if (slot > 15)
            return std::nullopt;
        return TransferInfo{entry.kind, slot};
    }
    return std::nullopt;
}

bool FileTransferManager::lengthFitsKind (std::uint8_t kind, std::uint32_t length) noexcept
{
    // Raw kinds must be exactly kLayoutLength bytes. Compressed kinds may be anything from 1 byte
    // up to their own maximum. An unknown kind fits nothing.
    switch (kind)
    {
        case TransferInfo::LayoutRaw:
        case TransferInfo::ProjectRaw:
            return length == kLayoutLength;
        case TransferInfo::LayoutCompressed:
            return length >= 1 && length <= kCompressedLayoutMaxLength;
        case TransferInfo::ProjectCompressed:
            return length >= 1 && length <= kCompressedProjectMaxLength;
        default:
            return false;
    }
}

//==============================================================================================================
void FileTransferManager::sendHandshake (std::uint8_t deviceId, std::uint8_t code, std::uint8_t packetNumber)
{
    // Every data byte of a System Exclusive message must stay below 0x80, so such a handshake is
    // dropped instead of sent.
    if (deviceId >= 0x80 || packetNumber >= 0x80 || !sendBytes)
        return;
    // The six bytes are F0, the non-real-time ID, the target, the handshake code, the packet
    // number and F7.
    const std::uint8_t bytes[] = {kSysExStart, kNonRealTime, deviceId, code, packetNumber, kSysExEnd};
    sendBytes (bytes, sizeof (bytes));
}

void FileTransferManager::SendACK (std::uint8_t deviceId, std::uint8_t packetNumber)
{
    sendHandshake (deviceId, kAcknowledge, packetNumber);
}

void FileTransferManager::SendNAK (std::uint8_t deviceId, std::uint8_t packetNumber)
{
    sendHandshake (deviceId, kResend, packetNumber);
}

void FileTransferManager::SendCancel (std::uint8_t deviceId)
{
    // Cancel and end of file always carry packet number 0.
    sendHandshake (deviceId, kCancel, 0);
}

void FileTransferManager::SendEOF (std::uint8_t deviceId)
{
    sendHandshake (deviceId, kEndOfFile, 0);
}

//==============================================================================================================
void FileTransferManager::dropReceive() noexcept
{
    // Resetting the optional is what isReceiving() and ReceivedDataPacket test to know whether a
    // receive is running.
    receiveBuffer.reset();
    receivedCount = 0;
    expectedPacket = 0;
    badPacketCount = 0;
}

void FileTransferManager::ReceivedHeader (std::uint8_t deviceId,
                                          std::uint8_t senderId,
                                          std::array<char, 4> type,
                                          std::uint32_t length,
                                          const std::uint8_t* name,
                                          std::size_t nameLength)
{
    // A sender we could not answer is ignored like a broadcast one.
    if (senderId >= kAllDevices || !mayAccept (deviceId))
        return;

    // An empty file is refused with a cancel, and so is a header that arrives while another
    // receive runs. The running receive is left untouched.
    if (length == 0 || receiveBuffer.has_value())
    {
        SendCancel (senderId);
        return;
    }

    const auto info = InterpretRequest (type, name, nameLength);
    // A name that is not understood, or a length that does not suit its kind, is refused before
    // any buffer is allocated.
    if (!info.has_value() || !lengthFitsKind (info->kind, length))
    {
        SendCancel (senderId);
        return;
    }

    // The buffer is sized to the announced length, so the receive is complete exactly when
    // receivedCount reaches its size.
    receiveBuffer.emplace (length);
    receiveInfo = *info;
    receiveSenderId = senderId;
    receivedCount = 0;
    expectedPacket = 0;
    badPacketCount = 0;
    lastReceiveTime = now();
    // The first packet gets the longer header time-out. Every later packet sets kPacketTimeoutMs
    // instead.
    receiveTimeout = kHeaderTimeoutMs;
    // The ACK with number 0 answers the header and invites the first data packet.
    SendACK (senderId, 0);
}

void FileTransferManager::ReceivedDataPacket (std::uint8_t deviceId,
                                              std::uint8_t packetNumber,
                                              std::uint8_t byteCount,
                                              const std::uint8_t* data,
                                              std::size_t dataLength,
                                              std::uint8_t checksum)
{
    if (!mayAccept (deviceId) || !receiveBuffer.has_value())
        return;

    // Any packet for a running receive, good or bad, restarts the time-out.
    lastReceiveTime = now();
    receiveTimeout = kPacketTimeoutMs;
    const auto sender = receiveSenderId;

    // Packets must come strictly in order. A wrong number ends the whole receive instead of asking
    // for a resend.
    if (packetNumber != expectedPacket)
    {
        dropReceive();
        SendCancel (sender);
        return;
    }

    auto& buffer = *receiveBuffer;
    const auto decodedLength = utils::unbitize7Length (dataLength);
    // byteCount holds the encoded length minus one, so it must match dataLength. The decoded bytes
    // must also fit into what is left of the buffer; that subtraction cannot go below zero,
    // because receivedCount never exceeds the buffer size.
    bool good =
        data != nullptr && (std::size_t) byteCount + 1 == dataLength && decodedLength <= buffer.size() - receivedCount;
    // Unpacked straight into place: a bad packet's bytes lie beyond the received count and are overwritten.
    if (good)
        good = utils::unbitize7chksum (data, dataLength, buffer.data() + receivedCount, 0) == checksum;

    if (!good)
    {
        // The counter resets on every good packet, so with kMaxBadPackets 3 the first and second
        // bad packets in a row get a NAK and the third ends the receive with a cancel.
        if (++badPacketCount < kMaxBadPackets)
        {
            SendNAK (sender, packetNumber);
        }
        else
        {
            dropReceive();
            SendCancel (sender);
        }
        return;
    }

    receivedCount += decodedLength;
    badPacketCount = 0;
    // Packet numbers wrap within seven bits: after 127 comes 0.
    expectedPacket = (std::uint8_t) ((expectedPacket + 1) & 0x7f);
    SendACK (sender, packetNumber);

    // The buffer is moved out and the state dropped before the callback runs. isReceiving() is
    // therefore already false inside it, and a new header can be accepted there.
    if (receiveBuffer.has_value() && receivedCount == receiveBuffer->size())
    {
        auto file = std::move (*receiveBuffer);
        const auto info = receiveInfo;
        dropReceive();
        if (onFileReceived)
            onFileReceived (info, std::move (file));
    }
}

void FileTransferManager::ReceivedRequest (
    std::uint8_t deviceId, std::uint8_t requesterId, std::array<char, 4>, const std::uint8_t*, std::size_t)
{
    // The program serves no files.
    if (mayAccept (deviceId))
        SendCancel (requesterId);
}

void FileTransferManager::ReceivedEOF (std::uint8_t)
{
    // A receive completes with its last data packet; the end of file adds nothing.
}

void FileTransferManager::ReceivedWait (std::uint8_t deviceId)
{
    // A Wait only suspends the send. stepSend returns early, so neither the next message nor the
    // acknowledgement time-out runs until an ACK or NAK clears the flag or AbortSend ends the
    // send.
    if (isAddressedToUs (deviceId) && sending.has_value())
        sending->waitRequested = true;
}

void FileTransferManager::ReceivedCancel (std::uint8_t deviceId)
{
    if (!isAddressedToUs (deviceId) || !sending.has_value())
        return;
    dropReceive();
    // The device ended the send itself, so no cancel is sent back, and onDone gets false.
    endSend (false, false);
}

void FileTransferManager::ReceivedACK (std::uint8_t deviceId, std::uint8_t)
{
    if (!isAddressedToUs (deviceId) || !sending.has_value())
        return;

    auto& send = *sending;
    // The first ACK of a send answers the header. Each later ACK confirms the data packet at the
    // current offset; its packet number is not compared.
    if (send.headerPending)
    {
        send.headerPending = false;
    }
    else
    {
        // The offset moves by the size of the packet just confirmed. A 12320-byte file moves in
        // steps of 112 and reaches its end after 110 packet ACKs, and the end of file follows.
        send.offset += std::min (send.size - send.offset, kMaxPacketData);
        send.packetNumber = (std::uint8_t) ((send.packetNumber + 1) & 0x7f);
    }
    send.awaitingAcknowledgement = false;
    send.waitRequested = false;
    // A message built but not yet sent belongs to the step just acknowledged.
    send.messageBuilt = false;
    // Called at once rather than on the next tick, so the next packet leaves as soon as the
    // previous one is confirmed.
    stepSend();
}

void FileTransferManager::ReceivedNAK (std::uint8_t deviceId, std::uint8_t)
{
    if (!isAddressedToUs (deviceId) || !sending.has_value())
        return;
    // The next tick sends the same header or packet again.
    sending->awaitingAcknowledgement = false;
    sending->waitRequested = false;
    sending->messageBuilt = false;
}

//==============================================================================================================
bool FileTransferManager::SendFile (std::uint8_t destination,
                                    const std::uint8_t* name,
                                    std::size_t nameLength,
                                    const std::uint8_t* data,
                                    std::size_t dataLength,
                                    std::function<void (bool)> onDone)
{
    // Every byte of the header must stay below 0x80 and the header must fit the message buffer.
    if (destination >= 0x80 || ownDeviceId >= 0x80 || nameLength > kMaxNameLength || dataLength > kMaxFileLength ||
        (nameLength > 0 && name == nullptr) || (dataLength > 0 && data == nullptr))
        return false;
    for (std::size_t i = 0; i < nameLength; ++i)
        if (name[i] >= 0x80)
            return false;

    // Clearing the buffer throws away a message left from an earlier send; that send is replaced
    // without its onDone being called.
    message = {};
    SendInfo send;
    send.name.assign (name, name + nameLength);
    send.onDone = std::move (onDone);
    // With a length of 0, no data packet is ever built, because offset < size never holds.
    send.size = dataLength;
    send.data = data;
    send.destination = destination;
    sending = std::move (send);

    buildHeader();
    // If canSend refuses, nothing goes out now and true is still returned. The built header stays
    // in message with messageBuilt set.
    if (canSend == nullptr || canSend (message.length))
        transmit (kHeaderTimeoutMs);
    return true;
}

void FileTransferManager::buildHeader()
{
    auto& send = *sending;
    auto* out = message.bytes.data();
    std::size_t length = 0;
    // The header layout is F0, the non-real-time ID, the destination, the File Dump sub-ID, the
    // header sub-ID and our ID as sender, then the type, four length groups, the name and F7. That
    // is 15 bytes plus the name, which is why kMaxNameLength is 144 − 15.
    for (auto byte : {kSysExStart, kNonRealTime, send.destination, kFileDump, kFileDumpHeader, ownDeviceId})
        out[length++] = byte;
    for (auto c : kBinaryType)
        out[length++] = (std::uint8_t) c;
    // The length is written least significant group first, seven bits per group: 12320 becomes 20
    // 60 00 00 (hex).
    for (int group = 0; group < 4; ++group)
        out[length++] = (std::uint8_t) ((send.size >> (7 * group)) & 0x7f);
    std::copy (send.name.begin(), send.name.end(), out + length);
    length += send.name.size();
    out[length++] = kSysExEnd;

    message.length = length;
    message.engaged = true;
    send.messageBuilt = true;
}

void FileTransferManager::buildDataPacket()
{
    auto& send = *sending;
    // The count is recomputed from the offset, so rebuilding after a NAK reproduces the same
    // packet.
    const auto count = std::min (send.size - send.offset, kMaxPacketData);
    auto* out = message.bytes.data();
    std::size_t length = 0;
    for (auto byte : {kSysExStart, kNonRealTime, send.destination, kFileDump, kFileDumpDataPacket, send.packetNumber})
        out[length++] = byte;
    const auto encoded = utils::bitize7Length (count);
    // The count byte holds the encoded length minus one, matching the check in ReceivedDataPacket.
    out[length++] = (std::uint8_t) (encoded - 1);
    // The data is read straight from the caller's buffer at the current offset, which is why
    // SendFile needs that buffer to stay alive and unchanged.
    const auto checksum = utils::bitize7chksum (send.data + send.offset, count, out + length, 0);
    length += encoded;
    out[length++] = checksum;
    out[length++] = kSysExEnd;

    message.length = length;
    message.engaged = true;
    send.messageBuilt = true;
}

void FileTransferManager::buildEndOfFile()
{
    auto& send = *sending;
    // The end of file uses the handshake layout with packet number 0.
    const std::uint8_t bytes[] = {kSysExStart, kNonRealTime, send.destination, kEndOfFile, 0, kSysExEnd};
    std::copy (std::begin (bytes), std::end (bytes), message.bytes.begin());
    message.length = sizeof (bytes);
    message.engaged = true;
    send.messageBuilt = true;
}

void FileTransferManager::transmit (std::uint32_t timeoutMs)
{
    auto& send = *sending;
    // Cleared so that the next ACK or NAK builds a fresh message for the step it leads to.
    send.messageBuilt = false;
    send.awaitingAcknowledgement = true;
    // The time-out is counted from when the bytes are handed over, not from when the message was
    // built.
    send.lastSendTime = now();
    send.timeout = timeoutMs;
    if (sendBytes)
        sendBytes (message.bytes.data(), message.length);
}

void FileTransferManager::endSend (bool ok, bool sendCancel)
{
    // The state is gone before anyone hears of it, so onDone may start the next send at once.
    auto finished = std::move (*sending);
    sending.reset();
    message = {};
    if (sendCancel)
        SendCancel (finished.destination);
    if (finished.onDone)
        finished.onDone (ok);
}

void FileTransferManager::AbortSend()
{
    if (sending.has_value())
        endSend (false, false);
}

void FileTransferManager::stepSend()
{
    // A Wait from the device parks the send here, with nothing checked.
    if (!sending.has_value() || sending->waitRequested)
        return;

    auto& send = *sending;
    if (send.awaitingAcknowledgement)
    {
        // No retry: a silent device ends the send.
        if ((std::uint32_t) (now() - send.lastSendTime) >= send.timeout)
            endSend (false, true);
        return;
    }

    if (send.headerPending)
    {
        if (!send.messageBuilt)
            buildHeader();
        // While canSend refuses, the message stays built and is offered again on each tick.
        if (canSend == nullptr || canSend (message.length))
            transmit (kHeaderTimeoutMs);
        return;
    }

    if (send.offset < send.size)
    {
        if (!send.messageBuilt)
            buildDataPacket();
        if (canSend == nullptr || canSend (message.length))
            transmit (kPacketTimeoutMs);
        return;
    }

    // Everything acknowledged: the end of file goes out unacknowledged and the send is done.
    if (!send.messageBuilt)
        buildEndOfFile();
    if (canSend == nullptr || canSend (message.length))
    {
        if (sendBytes)
            sendBytes (message.bytes.data(), message.length);
        // The send ends only after the bytes have gone out. If canSend refuses, the end of file
        // waits for a later tick.
        endSend (true, false);
    }
}

void FileTransferManager::timerCallback()
{
    // This uses the same wrap-safe difference as the send time-out. A stalled receive is dropped
    // silently, with no cancel sent.
    if (receiveBuffer.has_value() && (std::uint32_t) (now() - lastReceiveTime) >= receiveTimeout)
        dropReceive();
    // Runs on every tick, after the receive check, whether or not a receive is active.
    stepSend();
}
} // namespace halvane
