// Bytes from outside (a "LYTC" file from the device) into the decoder of the compressed stream: it must never
// read past the bytes it is given nor write past its capacity, and what it decodes must survive a round trip
// through the compressor within the compressor's bound.
#include "device/UZip.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
void check (bool condition)
{
    if (!condition)
        std::abort();
}

std::size_t
decodeInto (const std::uint8_t* data, std::size_t size, std::size_t capacity, std::vector<std::uint8_t>& out)
{
    // Exactly sized heap copies, so the address sanitizer sees every byte read or written outside them.
    std::unique_ptr<std::uint8_t[]> source (new std::uint8_t[size == 0 ? 1 : size]);
    if (size > 0)
        std::memcpy (source.get(), data, size);
    std::unique_ptr<std::uint8_t[]> destination (new std::uint8_t[capacity == 0 ? 1 : capacity]);
    const auto n = uzip::decompress (source.get(), size, destination.get(), capacity);
    check (n <= capacity);
    out.assign (destination.get(), destination.get() + n);
    return n;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> decoded;
    const auto n = decodeInto (data, size, 12320, decoded);

    // A smaller capacity either refuses or gives the same bytes.
    std::vector<std::uint8_t> again;
    const auto smaller = decodeInto (data, size, (size * 7) % 12321, again);
    check (smaller == 0 || (smaller == n && again == decoded));

    if (n == 0)
        return 0;

    const auto bound = uzip::maxCompressedLength (n);
    std::unique_ptr<std::uint8_t[]> stream (new std::uint8_t[bound]);
    const auto length = uzip::details::compress_inplace_all (decoded.data(), n, stream.get());
    check (length <= bound);

    std::vector<std::uint8_t> roundTrip;
    check (decodeInto (stream.get(), length, n, roundTrip) == n);
    check (roundTrip == decoded);
    return 0;
}
