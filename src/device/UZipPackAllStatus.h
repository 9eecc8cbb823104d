#pragma once

#include "device/UZipPackSequencesStatus.h"

namespace uzip::details
{
/** The compressor's matcher: at the current position it offers the best encoding that starts there, a run of
    equal bytes (3 to MaxRun) or a back-reference (3 to MaxReference bytes). Longer wins; at equal length a run
    goes before a back-reference, and a nearer back-reference before a farther one. */
template<std::size_t Window, std::size_t MaxReference, std::size_t MaxRun>
class UZipPackAllStatus
{
public:
    enum class Kind : std::uint8_t
    {
        None,
        Run,
        Reference
    };

    struct Match
    {
        Kind kind = Kind::None;
        std::size_t length = 0;
        std::size_t gap = 0; // back-references only
    };

    UZipPackAllStatus (const std::uint8_t* input, std::size_t size) noexcept
        : data (input)
        , n (size)
        , sequences (input, size)
    {
    }

    std::size_t Position() const noexcept { return sequences.Position(); }

    /** Moves on by one position. */
    void Next() noexcept
    {
        sequences.Next();
        if (runEnd < Position())
            runEnd = Position();
    }

    /** Works out the best encoding at the current position; see GetBest. */
    void UpdateBestMatches() noexcept
    {
        const auto p = Position();
        best = {};
        if (p >= n)
            return;

        ComputeNewRepeated();
        const auto run = runEnd - p;
        if (run >= 3)
            best = {Kind::Run, run, 0};

        // A back-reference can only win by being strictly longer than the run.
        if (run < MaxReference && run < n - p)
        {
            const auto reference = sequences.FindLongest (MaxReference);
            if (reference.length > best.length)
                best = {Kind::Reference, reference.length, reference.gap};
        }
    }

    const Match& GetBest() const noexcept { return best; }

private:
    /** Extends the run of bytes equal to the current one, at most MaxRun long; the scan is kept between
        positions, so each input byte is compared about once. */
    void ComputeNewRepeated() noexcept
    {
        const auto p = Position();
        if (runEnd <= p || data[runEnd - 1] != data[p])
            runEnd = p + 1;
        const auto limit = (n - p) < MaxRun ? n : p + MaxRun;
        if (runEnd > limit)
            runEnd = limit;
        while (runEnd < limit && data[runEnd] == data[p])
            ++runEnd;
    }

    const std::uint8_t* data;
    std::size_t n;
    UZipPackSequencesStatus<Window, MaxReference> sequences;
    std::size_t runEnd = 0; // end of the scanned run of bytes equal to the byte at the current position
    Match best;
};
} // namespace uzip::details
