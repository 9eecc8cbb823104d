// Bytes from the device into the System Exclusive parser. The input is cut into messages at every F7 (each one
// framed with F0 if it does not start with it) and each goes through the parser's entry with an owner that
// records its reports and holds a transfer manager with a small send under way, so handshakes and File Dump
// messages act on real state; between messages the clock moves and the manager's timer runs. The whole input
// also goes in once as it is. The parser must not crash, must return one of its statuses, must leave data just
// past F0 and size shortened by the frame, and must report only what a message can say.
#include "device/FileTransferManager.h"
#include "device/MidiParse.h"
#include "device/RuviTouchOwner.h"

#include <juce_events/juce_events.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace
{
void check (bool condition)
{
    if (!condition)
        std::abort();
}

struct FuzzOwner : juce::Component, RuviTouchOwner
{
    FuzzOwner()
        : manager (
              0x40,
              [] (halvane::TransferInfo info, std::vector<std::uint8_t>&& file)
              {
                  check (info.slot <= 15);
                  check (!file.empty());
              },
              [] (std::size_t) { return true; },
              [this] (const std::uint8_t* bytes, std::size_t length)
              {
                  // Everything the program answers is framed and clean.
                  check (length >= 2 && bytes[0] == 0xf0 && bytes[length - 1] == 0xf7);
                  for (std::size_t i = 1; i + 1 < length; ++i)
                      check (bytes[i] < 0x80);
                  ++sent;
              },
              [this] { return now; })
    {
        manager.stopTimer();
    }

    void setRuviTouchVersion (juce::String text) override { check (text.isNotEmpty()); }
    void setStatusKnown (bool known, juce::String mode) override
    {
        check (known && (mode == "master" || mode == "boot"));
        check (!statusKnown); // a status counts once
        statusKnown = known;
    }
    bool isStatusKnown() override { return statusKnown; }
    void askVersion() override { ++asks; }
    void dispatchTouchDataVersion (Version) override {}
    halvane::FileTransferManager* getFileTransferMgr() override { return &manager; }
    void setRuviTouchConnected (bool connected) override { check (connected); }

    std::uint32_t now = 0xfffff000u;
    int sent = 0;
    int asks = 0;
    bool statusKnown = false;
    halvane::FileTransferManager manager;
};

bool isStatus (PARSE_STATUS s)
{
    return s == PARSE_MATCHED || s == PARSE_HANDLED || s == PARSE_NOT_FOR_US || s == PARSE_NO_OWNER ||
           s == PARSE_TOO_SHORT || s == PARSE_UNKNOWN_SUB_ID;
}

PARSE_STATUS parse (const std::vector<std::uint8_t>& message, juce::Component* owner)
{
    const auto* data = message.empty() ? nullptr : message.data();
    auto size = message.size();
    const auto status = RuviMidiParse::M1::SystemMessage::SysEx::method (data, size, owner);
    check (isStatus (status));
    if (message.size() >= 2)
    {
        check (data == message.data() + 1);
        check (size == message.size() - 2);
    }
    return status;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* bytes, std::size_t length)
{
    FuzzOwner owner;
    static const std::uint8_t file[300] = {};
    static const std::uint8_t name[] = {'L', 'Y', 'T', 'C', '0', '1'};
    owner.manager.SendFile (0x01, name, sizeof (name), file, sizeof (file), [] (bool) {});

    // Once as it is, to a missing owner and to the recorder.
    const std::vector<std::uint8_t> whole (bytes, bytes + length);
    parse (whole, nullptr);
    parse (whole, &owner);

    std::vector<std::uint8_t> message;
    for (std::size_t i = 0; i < length; ++i)
    {
        if (message.empty() && bytes[i] != 0xf0)
            message.push_back (0xf0);
        message.push_back (bytes[i]);
        if (bytes[i] == 0xf7 || i + 1 == length)
        {
            const auto asksBefore = owner.asks;
            const bool knownBefore = owner.statusKnown;
            parse (message, &owner);
            check (owner.asks - asksBefore <= 1);
            check (owner.asks == asksBefore || !knownBefore); // only a first status asks for the versions
            message.clear();
            owner.now += 7;
            owner.manager.timerCallback();
        }
    }
    return 0;
}
