#pragma once

#include "device/SendInfo.h"
#include "device/TransferInfo.h"

#include <juce_events/juce_events.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace halvane
{
/** Moves files between the program and the device with MIDI File Dump messages: one outgoing and one incoming
    transfer at a time, data packed seven bits to the byte with an XOR checksum, paced by acknowledgements and
    guarded by time-outs that a 1 ms timer runs.

    The device acknowledges with 7E and asks for a resend with 7F (the reverse of the published File Dump
    assignment), in both directions, and an acknowledgement's packet number is not compared: the device relies
    on both. The manager depends only on its four callbacks; everything runs on the message thread. */
class FileTransferManager : public juce::Timer
{
public:
    using FileReceivedCallback = std::function<void (TransferInfo, std::vector<std::uint8_t>&&)>;
    using CanSendCallback = std::function<bool (std::size_t length)>;
    /** Sends one complete message, F0 to F7; the bytes are only valid during the call. */
    using SendBytesCallback = std::function<void (const std::uint8_t* bytes, std::size_t length)>;
    /** Milliseconds, 32 bits, wrapping. */
    using ClockCallback = std::function<std::uint32_t()>;

    static constexpr std::uint8_t kAllDevices = 0x7f;
    static constexpr std::uint8_t kDeviceId = 0x01; // the Ruvi Touch
    static constexpr std::size_t kMaxPacketData = 112;
    static constexpr std::size_t kMessageCapacity = 144;
    static constexpr std::size_t kMaxNameLength = kMessageCapacity - 15;
    static constexpr std::size_t kMaxFileLength = (std::size_t{1} << 28) - 1; // four 7-bit length groups
    static constexpr std::uint32_t kHeaderTimeoutMs = 200;
    static constexpr std::uint32_t kPacketTimeoutMs = 50;
    static constexpr std::uint8_t kMaxBadPackets = 3;

    static constexpr std::size_t kLayoutLength = 12320;
    static constexpr std::size_t kCompressedLayoutMaxLength = 12325;
    static constexpr std::size_t kCompressedProjectMaxLength = 205342;

    FileTransferManager (std::uint8_t ownDeviceId,
                         FileReceivedCallback onFileReceived,
                         CanSendCallback canSend,
                         SendBytesCallback sendBytes,
                         ClockCallback nowMs);
    ~FileTransferManager() override;

    /** Starts sending a file to the destination; replaces a send in progress without calling its onDone.
        Returns false, sending nothing, when the destination or the own ID has bit 7 set, when the name is
        longer than kMaxNameLength or holds a byte of 0x80 or more, or when the data is longer than the header
        can announce. The data is not copied: keep it unchanged and alive until onDone runs. */
    bool SendFile (std::uint8_t destination,
                   const std::uint8_t* name,
                   std::size_t nameLength,
                   const std::uint8_t* data,
                   std::size_t dataLength,
                   std::function<void (bool)> onDone);

    // Incoming File Dump messages, as the System Exclusive parser takes them apart.
    void ReceivedHeader (std::uint8_t deviceId,
                         std::uint8_t senderId,
                         std::array<char, 4> type,
                         std::uint32_t length,
                         const std::uint8_t* name,
                         std::size_t nameLength);
    void ReceivedDataPacket (std::uint8_t deviceId,
                             std::uint8_t packetNumber,
                             std::uint8_t byteCount,
                             const std::uint8_t* data,
                             std::size_t dataLength,
                             std::uint8_t checksum);
    void ReceivedRequest (std::uint8_t deviceId,
                          std::uint8_t requesterId,
                          std::array<char, 4> type,
                          const std::uint8_t* name,
                          std::size_t nameLength);
    void ReceivedEOF (std::uint8_t deviceId);
    void ReceivedWait (std::uint8_t deviceId);
    void ReceivedCancel (std::uint8_t deviceId);
    void ReceivedACK (std::uint8_t deviceId, std::uint8_t packetNumber);
    void ReceivedNAK (std::uint8_t deviceId, std::uint8_t packetNumber);

    /** The kind and slot of a file of type "BIN " named "LYT_", "LYTC" (each followed by the slot as two
        decimal digits), "PRO_" or "PROC"; nothing for any other file. */
    static std::optional<TransferInfo>
    InterpretRequest (std::array<char, 4> type, const std::uint8_t* name, std::size_t nameLength);

    // Handshakes; nothing is sent for a device ID or packet number of 0x80 or more.
    void SendACK (std::uint8_t deviceId, std::uint8_t packetNumber);
    void SendNAK (std::uint8_t deviceId, std::uint8_t packetNumber);
    void SendCancel (std::uint8_t deviceId);
    void SendEOF (std::uint8_t deviceId);

    /** Ends a running send as failed (its onDone gets false) without a word on the wire: the link to the device
        is gone, so a send suspended by Wait would otherwise never end. Nothing happens without a send. */
    void AbortSend();

    bool isSending() const noexcept { return sending.has_value(); }
    bool isReceiving() const noexcept { return receiveBuffer.has_value(); }

    /** Runs the receive time-out and paces the send; called every millisecond. */
    void timerCallback() override;

    /** The clock the transfers are timed by, in milliseconds. */
    std::uint32_t now() const;

private:
    struct StaticMessageBuffer
    {
        std::size_t length = 0;
        std::array<std::uint8_t, kMessageCapacity> bytes{};
        bool engaged = false;
    };

    bool mayAccept (std::uint8_t deviceId) const noexcept;
    bool isAddressedToUs (std::uint8_t deviceId) const noexcept;
    void sendHandshake (std::uint8_t deviceId, std::uint8_t code, std::uint8_t packetNumber);
    void dropReceive() noexcept;
    void stepSend();
    void buildHeader();
    void buildDataPacket();
    void buildEndOfFile();
    void transmit (std::uint32_t timeoutMs);
    void endSend (bool ok, bool sendCancel);
    static bool lengthFitsKind (std::uint8_t kind, std::uint32_t length) noexcept;

    CanSendCallback canSend;
    FileReceivedCallback onFileReceived;
    SendBytesCallback sendBytes;
    ClockCallback nowMs;
    std::uint8_t ownDeviceId;

    // Receive state.
    std::optional<std::vector<std::uint8_t>> receiveBuffer;
    TransferInfo receiveInfo;
    std::uint8_t receiveSenderId = 0;
    std::uint32_t lastReceiveTime = 0;
    std::uint32_t receiveTimeout = 0;
    std::size_t receivedCount = 0;
    std::uint8_t expectedPacket = 0;
    std::uint8_t badPacketCount = 0;

    StaticMessageBuffer message;
    std::optional<SendInfo> sending;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FileTransferManager)
};
} // namespace halvane
