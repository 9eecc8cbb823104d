#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace uzip::details
{
/** Finds back-references for the compressor: earlier copies of the bytes at the current position.

    Window is one more than the largest gap the format can express (the gap d is the number of bytes between
    the end of the source and the current position); MaxLength is the longest back-reference. Earlier positions
    are chained by a hash of their first three bytes; only the positions a back-reference can still reach are
    followed, nearest first, so the first longest match found also has the smallest gap. The state has a fixed
    size: nothing is allocated. */
template<std::size_t Window, std::size_t MaxLength>
class UZipPackSequencesStatus
{
public:
    static constexpr std::size_t kMinLength = 3;
    static constexpr std::size_t kMaxGap = Window - 1; // the compressor keeps one gap value in reserve

    struct Reference
    {
        std::size_t length = 0; // 0: none found
        std::size_t gap = 0;
    };

    UZipPackSequencesStatus (const std::uint8_t* input, std::size_t size) noexcept
        : data (input)
        , n (size)
    {
        head.fill (kNone);
        chain.fill (kNone);
    }

    std::size_t Position() const noexcept { return position; }

    /** Moves on by one position, making the position just left reachable for later back-references. */
    void Next() noexcept
    {
        if (position + kMinLength <= n)
        {
            auto& first = head[hashAt (position)];
            chain[position & kChainMask] = first;
            first = (std::int32_t) position;
        }
        ++position;
    }

    /** The longest back-reference starting at the current position that is no longer than the limit (the
        smallest gap among equally long ones), or length 0. */
    Reference FindLongest (std::size_t limit) const noexcept
    {
        Reference best;
        const auto p = position;
        limit = limit < MaxLength ? limit : MaxLength;
        if (limit > n - p)
            limit = n - p;
        if (limit < kMinLength)
            return best;

        // A source must end at most kMaxGap bytes back and may be at most MaxLength long.
        const auto reach = kMaxGap + MaxLength;

        for (auto candidate = head[hashAt (p)]; candidate != kNone;
             candidate = chain[(std::size_t) candidate & kChainMask])
        {
            const auto q = (std::size_t) candidate;
            if (p - q > reach)
                break;

            // The source must not overlap the bytes it produces.
            auto room = p - q < limit ? p - q : limit;
            if (room < kMinLength || room <= best.length)
                continue;

            std::size_t length = 0;
            while (length < room && data[q + length] == data[p + length])
                ++length;

            if (length < kMinLength || length <= best.length)
                continue;

            // Longer than the candidate's overlap limit is impossible; too far back needs a longer match.
            const auto gap = p - q - length;
            if (gap > kMaxGap)
                continue;

            best = {length, gap};
            if (length == limit)
                break;
        }

        return best;
    }

private:
    static constexpr std::int32_t kNone = -1;
    static constexpr std::size_t kHashBits = 12;
    static constexpr std::size_t kChainSize = 2048; // a power of two above the reach
    static constexpr std::size_t kChainMask = kChainSize - 1;
    static_assert (kChainSize > Window + MaxLength, "the chain must hold every reachable position");

    std::size_t hashAt (std::size_t p) const noexcept
    {
        const auto key =
            (std::uint32_t) data[p] | ((std::uint32_t) data[p + 1] << 8) | ((std::uint32_t) data[p + 2] << 16);
        return (std::size_t) ((key * 2654435761u) >> (32 - kHashBits));
    }

    const std::uint8_t* data;
    std::size_t n;
    std::size_t position = 0;
    std::array<std::int32_t, (std::size_t) 1 << kHashBits> head{};
    std::array<std::int32_t, kChainSize> chain{};
};
} // namespace uzip::details
