#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

/** Helpers shared by the packed device records: bit fields inside one byte, signed bytes, little-endian numbers
    and whole records as bytes. Every record is a trivially copyable block of bytes without padding, so it can be
    filled, copied and compared with memset, memcpy and memcmp. */
namespace packed
{
/** The value of `width` bits of a byte starting at bit `shift` (bit 0 is the least significant). */
constexpr std::uint8_t getBits (std::uint8_t byte, unsigned shift, unsigned width) noexcept
{
    return static_cast<std::uint8_t> ((static_cast<unsigned> (byte) >> shift) & ((1u << width) - 1u));
}

/** The byte with `width` bits at `shift` replaced by the low bits of `value`; the other bits stay as they were. */
constexpr std::uint8_t setBits (std::uint8_t byte, unsigned shift, unsigned width, unsigned value) noexcept
{
    const unsigned mask = ((1u << width) - 1u) << shift;
    return static_cast<std::uint8_t> ((static_cast<unsigned> (byte) & ~mask) | ((value << shift) & mask));
}

/** A byte read as a two's complement number. */
constexpr std::int8_t toSigned (std::uint8_t byte) noexcept
{
    return static_cast<std::int8_t> (byte < 128 ? static_cast<int> (byte) : static_cast<int> (byte) - 256);
}

/** A signed number stored as its two's complement byte. */
constexpr std::uint8_t fromSigned (std::int8_t value) noexcept
{
    return static_cast<std::uint8_t> (value);
}

/** A number stored low byte first in `numBytes` bytes. */
inline std::uint64_t readLittleEndian (const std::uint8_t* bytes, std::size_t numBytes) noexcept
{
    std::uint64_t value = 0;
    for (std::size_t i = numBytes; i > 0; --i)
        value = (value << 8) | bytes[i - 1];
    return value;
}

/** Stores the low `numBytes` bytes of a number, low byte first. */
inline void writeLittleEndian (std::uint8_t* bytes, std::size_t numBytes, std::uint64_t value) noexcept
{
    for (std::size_t i = 0; i < numBytes; ++i)
    {
        bytes[i] = static_cast<std::uint8_t> (value & 0xFFu);
        value >>= 8;
    }
}

/** A record whose every byte is `fill` (the device's "not written" bytes are 0xFF). */
template<typename Record>
Record filled (std::uint8_t fill = 0xFF) noexcept
{
    static_assert (std::is_trivially_copyable_v<Record>);
    Record record;
    std::memset (static_cast<void*> (&record), fill, sizeof (Record));
    return record;
}

/** A record copied from `sizeof (Record)` bytes. */
template<typename Record>
Record fromBytes (const void* bytes) noexcept
{
    static_assert (std::is_trivially_copyable_v<Record>);
    Record record;
    std::memcpy (static_cast<void*> (&record), bytes, sizeof (Record));
    return record;
}

/** The bytes of a record, as the device stores them. */
template<typename Record>
std::array<std::uint8_t, sizeof (Record)> toBytes (const Record& record) noexcept
{
    static_assert (std::is_trivially_copyable_v<Record>);
    std::array<std::uint8_t, sizeof (Record)> bytes;
    std::memcpy (bytes.data(), static_cast<const void*> (&record), sizeof (Record));
    return bytes;
}

/** True when two records hold the same bytes. */
template<typename Record>
bool sameBytes (const Record& a, const Record& b) noexcept
{
    static_assert (std::is_trivially_copyable_v<Record>);
    return std::memcmp (static_cast<const void*> (&a), static_cast<const void*> (&b), sizeof (Record)) == 0;
}

/** Checks every packed record must pass: exact size, no padding, copyable as bytes. */
template<typename Record, std::size_t expectedSize>
constexpr bool isPackedRecord() noexcept
{
    return sizeof (Record) == expectedSize && alignof (Record) == 1 && std::is_trivially_copyable_v<Record> &&
           std::is_standard_layout_v<Record>;
}
} // namespace packed
