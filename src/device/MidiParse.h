#pragma once

#include "device/ParseStatus.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <cstddef>
#include <cstdint>

/** Sub-ID tables of the System Exclusive parser: (sub-ID, handler) pairs, searched in order. */
namespace MidiHelpers
{
/** p points at the device ID byte after 7E or 7F, n counts from there up to, not including, F7. */
using Handler = PARSE_STATUS (*) (const std::uint8_t* p, std::size_t n, juce::Component* owner);

struct Entry
{
    std::uint8_t subId;
    Handler handler;
};

template<std::size_t N>
struct Parser
{
    std::array<Entry, N> entries;
};

template<typename... Entries>
constexpr Parser<sizeof...(Entries)> makeParser (Entries... entries) noexcept
{
    return Parser<sizeof...(Entries)>{{{entries...}}};
}
} // namespace MidiHelpers

namespace pgm
{
/** Finds the first entry whose sub-ID equals the key and runs its handler; a miss is an unknown sub-ID. */
struct Switcher
{
    template<std::size_t N>
    static PARSE_STATUS dispatch (const MidiHelpers::Parser<N>& table,
                                  std::uint8_t key,
                                  const std::uint8_t* p,
                                  std::size_t n,
                                  juce::Component* owner)
    {
        for (const auto& entry : table.entries)
            if (entry.subId == key)
                return entry.handler (p, n, owner);
        return PARSE_UNKNOWN_SUB_ID;
    }
};
} // namespace pgm

/** The System Exclusive parser: stateless functions that read one complete message from the device and hand
    what it says to the owner (reached as Owner through Owner::from) and to the owner's transfer manager.

    Message thread only. Every length is checked before a byte is read, whatever the bytes hold. */
template<typename Owner>
struct MidiParse
{
    struct M1
    {
        struct SystemMessage
        {
            struct SysEx
            {
                /** data points at F0 and size counts every byte from F0 to F7. Moves data past F0 and shortens
                    size by the two frame bytes. */
                static PARSE_STATUS method (const std::uint8_t*& data, std::size_t& size, juce::Component* owner);

                struct UniNonRT
                {
                    static PARSE_STATUS ignored (const std::uint8_t* p, std::size_t n, juce::Component* owner);
                    static PARSE_STATUS
                    GeneralInformation (const std::uint8_t* p, std::size_t n, juce::Component* owner);
                    static PARSE_STATUS FileDump (const std::uint8_t* p, std::size_t n, juce::Component* owner);
                    static PARSE_STATUS EndOfFile (const std::uint8_t* p, std::size_t n, juce::Component* owner);
                    static PARSE_STATUS Wait (const std::uint8_t* p, std::size_t n, juce::Component* owner);
                    static PARSE_STATUS Cancel (const std::uint8_t* p, std::size_t n, juce::Component* owner);
                    static PARSE_STATUS ACK (const std::uint8_t* p, std::size_t n, juce::Component* owner);
                    static PARSE_STATUS NAK (const std::uint8_t* p, std::size_t n, juce::Component* owner);
                };

                struct UniRT
                {
                    static PARSE_STATUS ignored (const std::uint8_t* p, std::size_t n, juce::Component* owner);
                };

                /** PARSE_MATCHED when the first 8 body bytes are the program's address, else PARSE_NOT_FOR_US. */
                static PARSE_STATUS
                specificMatchFunction (const std::uint8_t*& body, std::size_t& n, juce::Component* owner);
                /** The device's status and data-version replies; body at the first address byte. */
                static PARSE_STATUS
                interpretSpecificSysEx (const std::uint8_t* body, std::size_t n, juce::Component* owner);
            };
        };
    };
};

class RuviTouchOwner;

/** The program's parser: its reports go to a RuviTouchOwner. */
using RuviMidiParse = MidiParse<RuviTouchOwner>;
