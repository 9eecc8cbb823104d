#include "device/UZip.h"

#include "device/UZipPackAllStatus.h"

#include <algorithm>
#include <cstring>

namespace uzip
{
namespace
{
constexpr std::size_t kMaxSizeGroups = 5; // 5 groups of 7 bits hold any 32-bit length
constexpr std::size_t kLongestRun = 65;
constexpr std::size_t kLongestLiteral = 64;
constexpr std::size_t kLongestReference = 34;
constexpr std::size_t kWindow = 1023;

std::size_t writeSizeField (std::size_t n, std::uint8_t* out) noexcept
{
    std::size_t k = 0;
    while (n >= 0x80)
    {
        out[k++] = (std::uint8_t) ((n & 0x7f) | 0x80);
        n >>= 7;
    }
    out[k++] = (std::uint8_t) n;
    return k;
}

std::size_t writeRawForm (const std::uint8_t* source, std::size_t n, std::uint8_t* destination) noexcept
{
    destination[0] = kMagic0;
    destination[1] = kMagic1;
    auto length = 2 + writeSizeField (n, destination + 2);
    destination[length++] = 0;
    if (n > 0)
        std::memcpy (destination + length, source, n);
    return length + n;
}
} // namespace

std::size_t decompress (const std::uint8_t* source,
                        std::size_t sourceLength,
                        std::uint8_t* destination,
                        std::size_t capacity) noexcept
{
    if (source == nullptr || sourceLength < 3 || source[0] != kMagic0 || source[1] != kMagic1)
        return 0;

    // Size field: refused as soon as the sum passes the capacity, and after as many groups as 32 bits need.
    std::size_t pos = 2;
    std::size_t n = 0;
    for (std::size_t group = 0;; ++group)
    {
        if (group == kMaxSizeGroups || pos >= sourceLength)
            return 0;
        const auto byte = source[pos++];
        n += (std::size_t) (byte & 0x7f) << (7 * group);
        if (n > capacity)
            return 0;
        if ((byte & 0x80) == 0)
            break;
    }
    if (n == 0)
        return 0;
    const auto limit = std::min (capacity, n);

    // Scan the command stream up to its terminator; it must lie inside the source and cannot be longer than
    // the output it could make.
    const auto commandsStart = pos;
    for (;;)
    {
        if (pos >= sourceLength)
            return 0;
        const auto b = source[pos];
        if (b == 0)
            break;
        const std::size_t size = b < 0x80 ? 1 : 2;
        if ((pos - commandsStart) + size - 1 > limit || pos + size > sourceLength)
            return 0;
        pos += size;
    }
    const auto commandsEnd = pos;
    auto dataPos = commandsEnd + 1;

    std::size_t written = 0;
    for (auto cmd = commandsStart; cmd < commandsEnd && written < n;)
    {
        const auto b = source[cmd];
        const auto room = limit - written;

        if (b >= 0x80)
        {
            const auto c = source[cmd + 1];
            cmd += 2;
            const std::size_t length = (std::size_t) (c & 0x1f) + 3;
            const std::size_t gap = ((std::size_t) (b & 0x7f) << 3) | (std::size_t) (c >> 5);
            if (length > room || gap + length > written)
                return 0;
            // The source ends gap bytes before the output position, so the two never overlap.
            std::memcpy (destination + written, destination + written - gap - length, length);
            written += length;
        }
        else if (b < 0x40)
        {
            ++cmd;
            const std::size_t length = (std::size_t) b + 2;
            if (length > room || dataPos >= sourceLength)
                return 0;
            std::memset (destination + written, source[dataPos++], length);
            written += length;
        }
        else
        {
            ++cmd;
            const std::size_t length = (std::size_t) (b & 0x3f) + 1;
            if (length > room || length > sourceLength - dataPos)
                return 0;
            std::memcpy (destination + written, source + dataPos, length);
            dataPos += length;
            written += length;
        }
    }

    // Whatever the commands left out follows as trailing raw bytes.
    if (written < n)
    {
        const auto missing = n - written;
        if (dataPos > sourceLength || missing > sourceLength - dataPos)
            return 0;
        std::memcpy (destination + written, source + dataPos, missing);
    }

    return n;
}

namespace details
{
std::size_t compress_inplace_all (const std::uint8_t* source, std::size_t n, std::uint8_t* destination) noexcept
{
    destination[0] = kMagic0;
    destination[1] = kMagic1;
    const auto k = writeSizeField (n, destination + 2);
    const auto total = n + k + 3;
    if (n < 3)
        return writeRawForm (source, n, destination);

    // Commands grow forward from behind the size field, the data stream backwards from the buffer's end.
    // commandBytes + dataBytes + the bytes still waiting for a literal must stay within n: then header,
    // commands, terminator and data together never exceed n + k + 3, and the two ends never meet.
    const auto commandsStart = 2 + k;
    std::size_t commandBytes = 0;
    std::size_t dataBytes = 0;
    std::size_t pendingStart = 0; // first input byte not yet covered by a command
    auto pushData = [&] (std::uint8_t byte) { destination[total - 1 - dataBytes++] = byte; };

    using Matcher = UZipPackAllStatus<kWindow, kLongestReference, kLongestRun>;
    Matcher matcher (source, n);

    // The last byte never starts an encoding: the walk ends at n - 2.
    while (matcher.Position() + 2 <= n)
    {
        const auto p = matcher.Position();
        matcher.UpdateBestMatches();
        const auto& best = matcher.GetBest();

        if (best.length < 3)
        {
            matcher.Next();
            continue;
        }

        const auto pending = p - pendingStart;
        const auto literalCommands = (pending + kLongestLiteral - 1) / kLongestLiteral;
        const std::size_t commandSize = best.kind == Matcher::Kind::Run ? 1 : 2;
        const std::size_t dataSize = best.kind == Matcher::Kind::Run ? 1 : 0;

        if (commandBytes + literalCommands + commandSize + dataBytes + pending + dataSize > n)
            return writeRawForm (source, n, destination);

        for (auto start = pendingStart; start < p; start += kLongestLiteral)
        {
            const auto count = std::min (kLongestLiteral, p - start);
            destination[commandsStart + commandBytes++] = (std::uint8_t) ((count - 1) | 0x40);
            for (std::size_t i = 0; i < count; ++i)
                pushData (source[start + i]);
        }

        if (best.kind == Matcher::Kind::Run)
        {
            destination[commandsStart + commandBytes++] = (std::uint8_t) (best.length - 2);
            pushData (source[p]);
        }
        else
        {
            destination[commandsStart + commandBytes++] = (std::uint8_t) (0x80 | (best.gap >> 3));
            destination[commandsStart + commandBytes++] = (std::uint8_t) (((best.gap & 7) << 5) | (best.length - 3));
        }

        for (std::size_t i = 0; i < best.length; ++i)
            matcher.Next();
        pendingStart = p + best.length;
    }

    // Everything no command covers follows as trailing raw bytes.
    const auto trailing = n - pendingStart;
    if (commandBytes + dataBytes + trailing > n)
        return writeRawForm (source, n, destination);

    auto pos = commandsStart + commandBytes;
    destination[pos++] = 0;
    // The data stream was written backwards from the end: restore input order right behind the terminator.
    std::reverse (destination + total - dataBytes, destination + total);
    std::memmove (destination + pos, destination + total - dataBytes, dataBytes);
    pos += dataBytes;
    if (trailing > 0)
        std::memcpy (destination + pos, source + pendingStart, trailing);
    return pos + trailing;
}
} // namespace details
} // namespace uzip
