#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace testsupport
{
/** A stand-in for the Ruvi Touch on the other end of the MIDI link, for tests.

    It answers the status, identity and data-version requests as told by identity, takes the slot selection
    (bank select 7F/01 and a program change on channel 1), saves its slots to flash and reloads them, and speaks
    the device's side of the File Dump transfers: it takes a "LYT_" or "LYTC" file into one of its 16
    layout slots (acknowledging the header with 00 and each good packet with its number, asking for a resend of
    a bad one, decoding a compressed file and storing the 12,320-byte record at the end of file), and serves a
    slot back as "LYT_" or "LYTC" when asked with a File Dump request (moving on only when the program
    acknowledges the header with 00 and each packet with its number, and resending only the packet named). Its packing,
   checksum and compression code is its own, written apart from the program's, so a mistake the two share cannot pass
   unnoticed.

    Messages in and out are raw MIDI byte vectors (System Exclusive from F0 to F7). Replies are queued with the
    time at which they are due; whoever connects the device takes them with takeDue. Told to, it misbehaves in
    the ways listed in Misbehaviour. */
class SimulatedRuviTouch
{
public:
    using Message = std::vector<std::uint8_t>;

    static constexpr std::uint8_t kDeviceId = 0x01;
    static constexpr std::size_t kSlots = 16;
    static constexpr std::size_t kLayoutSize = 12320;
    static constexpr std::size_t kCompressedLayoutMax = 12325;
    static constexpr std::size_t kPacketData = 112;
    /** What every byte of a slot holds after the factory layouts were restored (the layouts themselves are the
        device's business). */
    static constexpr std::uint8_t kFactoryLayoutByte = 0x5a;

    struct Misbehaviour
    {
        // While taking a file from the program (packet numbers as on the wire; -1: never).
        bool dropHeaderAcknowledgement = false;
        int dropAcknowledgementOf = -1;
        int duplicateAcknowledgementOf = -1;
        int resendRequestsFor = -1;                 // ask for this packet again ...
        int resendRequestCount = 0;                 // ... this many times before taking it
        int waitAt = -1;                            // answer this packet with Wait instead of an acknowledgement
        std::optional<std::uint32_t> resumeAfterMs; // then acknowledge it this much later; none: stay silent
        int cancelAt = -1;                          // answer this packet with Cancel
        std::uint32_t replyDelayMs = 0;             // every reply this late

        // While serving a file to the program.
        int corruptChecksumOf = -1;  // send this packet with a wrong checksum ...
        int corruptCount = 0;        // ... this many times
        int skipPacketNumberAt = -1; // number the packets from this one on one too high
        int silentAfterPacket = -2;  // stop sending after this packet (-1: right after the header)
        bool ignoreRequests = false; // take no notice of a File Dump request at all
        int cancelServingAt = -2;    // answer with Cancel instead of this packet (-1: instead of the header)
        std::optional<std::uint32_t> announcedLength;
        std::optional<std::string> announcedName;
        std::optional<std::string> announcedType;
    };

    Misbehaviour misbehave;

    /** What the device says about itself. */
    struct Identity
    {
        bool answersStatus = true;
        bool bootloader = false;                            // status reply 01 instead of 02
        std::array<std::uint8_t, 4> firmware{'V', 1, 2, 3}; // the identity reply's software version
        std::array<std::uint8_t, 4> dataVersion{'V', 1, 0, 0};
    };

    Identity identity;

    /** The firmware update: the reboot command restarts the device into its bootloader (identity.bootloader),
        which answers status requests with 01 and takes every other System Exclusive message as firmware; after
        the last one it restarts into its application. A bootloader that lost its power starts over: it counts
        the messages from its new start. A restart takes the device off the port list for a while
        (VirtualRuviTouch does that). */
    struct Bootloader
    {
        int messagesToFinish = 1;      // firmware messages after which the bootloader starts the application
        std::uint32_t restartMs = 300; // how long a restart keeps the device away (device clock)
        bool ignoresReboot = false;    // counts the reboot command but stays in its application
    };

    Bootloader bootloader;

    /** A restart under way: due at this time, into the bootloader or the application. */
    struct Restart
    {
        std::uint32_t dueMs = 0;
        bool intoBootloader = false;
    };

    std::optional<Restart> restart;

    SimulatedRuviTouch();

    /** A MIDI message from the program. */
    void receive (const Message& message, std::uint32_t nowMs);
    /** The device's replies due by now, in order. */
    std::vector<Message> takeDue (std::uint32_t nowMs);
    /** Lets delayed actions (a resume after Wait) happen. */
    void tick (std::uint32_t nowMs);
    /** Power lost and back: transfers, pending replies and the slot selection are gone, the slots hold what
        was saved to flash. */
    void powerCycle();
    /** True while a reply or a delayed action is due by now. */
    bool hasDue (std::uint32_t nowMs) const;

    std::array<std::uint8_t, kLayoutSize>& slot (std::size_t index) { return slots.at (index); }
    const std::array<std::uint8_t, kLayoutSize>& slot (std::size_t index) const { return slots.at (index); }

    /** The flash copy of a slot, which save-to-flash writes and reload-from-flash reads back. */
    const std::array<std::uint8_t, kLayoutSize>& flashSlot (std::size_t index) const { return flash.at (index); }

    // What happened, for the tests to look at.
    int statusRequests = 0;
    int identityRequests = 0;
    int dataVersionRequests = 0;
    int flashSaves = 0;
    int flashReloads = 0;
    int slotSelections = 0;
    int selectedSlot = -1; // from the last bank select 7F/01 and program change
    bool selectedAlt = false;
    int filesStored = 0;
    int cancelsReceived = 0;
    int packetsTaken = 0;
    int wrongHandshakeNumbers = 0; // acknowledgements and resend requests ignored while serving a file
    std::string lastRefusal;       // why the last file was refused or dropped, empty when none
    std::vector<Message> fromProgram;
    int rebootRequests = 0;
    int factoryResets = 0;
    std::vector<Message> firmwareReceived; // what the bootloader took, in order

    // The device's own codec, exposed so tests can build messages with it.
    static Message pack7 (const std::uint8_t* data, std::size_t n, std::uint8_t& checksum);
    static std::optional<std::vector<std::uint8_t>>
    unpack7 (const std::uint8_t* encoded, std::size_t m, std::uint8_t& checksum);
    static std::vector<std::uint8_t> compress (const std::vector<std::uint8_t>& input);
    static std::optional<std::vector<std::uint8_t>> decompress (const std::vector<std::uint8_t>& stream);

private:
    struct Incoming
    {
        std::uint8_t sender = 0;
        bool compressed = false;
        std::size_t slot = 0;
        std::vector<std::uint8_t> data;
        std::size_t length = 0;
        std::uint8_t expected = 0;
        int resendsAsked = 0;
    };

    struct Outgoing
    {
        std::uint8_t requester = 0;
        std::vector<std::uint8_t> file;
        std::size_t offset = 0;
        int packet = -1;               // -1: the header is out
        std::uint8_t numberOnWire = 0; // the number the last packet carried
        bool headerAcknowledged = false;
        bool finished = false;
        int corruptionsSent = 0;
    };

    void queue (Message message, std::uint32_t nowMs);
    void handshake (std::uint8_t to, std::uint8_t code, std::uint8_t packet, std::uint32_t nowMs);
    void onChannelMessage (const Message& m);
    void onCommand (const Message& m, std::uint32_t nowMs);
    void onHeader (const Message& m, std::uint32_t nowMs);
    void onDataPacket (const Message& m, std::uint32_t nowMs);
    void onEndOfFile();
    void onRequest (const Message& m, std::uint32_t nowMs);
    void onHandshake (std::uint8_t code, std::uint8_t packet, std::uint32_t nowMs);
    void sendNext (std::uint32_t nowMs);

    std::array<std::array<std::uint8_t, kLayoutSize>, kSlots> slots;
    std::array<std::array<std::uint8_t, kLayoutSize>, kSlots> flash;
    std::uint8_t bankMsb = 0, bankLsb = 0;
    std::optional<Incoming> incoming;
    std::optional<Outgoing> outgoing;
    std::deque<std::pair<std::uint32_t, Message>> outbox;
    std::optional<std::pair<std::uint32_t, Message>> resumeLater;
    int firmwareSinceStart = 0; // firmware messages the bootloader took since it last started
};
} // namespace testsupport
