// Compression and decompression of layout-shaped records with the program's compressed stream, beside the size
// zlib's raw deflate reaches at level 9 on the same bytes.
#include "device/UZip.h"
#include "support/FullLayoutRecord.h"
#include "support/LayoutShapes.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Indices 0 to 3 match the transfer benchmark's shapes. Any other index, here 4, gives a
// kLayoutSize buffer of 0xff bytes.
Bytes shape (int index)
{
    using namespace testsupport::layoutshapes;
    switch (index)
    {
        case 0:
            return emptyLayout();
        case 1:
            return typicalLayout();
        case 2:
            return busyLayout();
        case 3:
        {
            const auto layout = testsupport::makeFullLayoutRecord();
            const auto* bytes = reinterpret_cast<const std::uint8_t*> (&layout);
            return Bytes (bytes, bytes + sizeof (layout));
        }
        default:
            return Bytes (kLayoutSize, 0xff); // an erased slot
    }
}

const char* shapeName (int index)
{
    // Kept in the same order as shape(), indices 0 to 4.
    static const char* names[] = {"empty", "typical", "busy", "full-record", "all-FF"};
    return names[index];
}

// Allocates the worst-case length, compresses the whole input in one call, and shrinks the vector
// to the length that call returns.
Bytes compress (const Bytes& input)
{
    Bytes stream (uzip::maxCompressedLength (input.size()));
    stream.resize (uzip::details::compress_inplace_all (input.data(), input.size(), stream.data()));
    return stream;
}

std::size_t deflate9 (const Bytes& input)
{
    z_stream z{};
    // Level 9 with memLevel 9 and the default strategy.
    deflateInit2 (&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY); // raw deflate: no zlib header or trailer
    // deflateBound sizes the output for this stream's settings, so the single Z_FINISH call below
    // has room to finish.
    Bytes out (deflateBound (&z, input.size()));
    z.next_in = const_cast<Bytef*> (input.data());
    z.avail_in = (uInt) input.size();
    z.next_out = out.data();
    z.avail_out = (uInt) out.size();
    deflate (&z, Z_FINISH);
    // total_out is read before deflateEnd releases the stream.
    const auto size = z.total_out;
    deflateEnd (&z);
    return size;
}

void BM_UZipCompress (benchmark::State& state)
{
    const auto input = shape ((int) state.range (0));
    // The output buffer is allocated once, so the loop times only the compression call.
    Bytes stream (uzip::maxCompressedLength (input.size()));
    std::size_t length = 0;
    for (auto _ : state)
    {
        length = uzip::details::compress_inplace_all (input.data(), input.size(), stream.data());
        benchmark::DoNotOptimize (stream.data());
    }
    state.SetLabel (shapeName ((int) state.range (0)));
    // uzip_bytes is the length from the last iteration. The deflate size is computed once, after
    // timing, for comparison.
    state.counters["uzip_bytes"] = (double) length;
    state.counters["deflate9_bytes"] = (double) deflate9 (input);
    // Throughput counts input bytes, not compressed ones.
    state.SetBytesProcessed ((std::int64_t) (state.iterations() * input.size()));
}

void BM_UZipDecompress (benchmark::State& state)
{
    const auto input = shape ((int) state.range (0));
    // The input is compressed once, before timing, and the output buffer is sized to the original
    // length.
    const auto stream = compress (input);
    Bytes output (input.size());
    for (auto _ : state)
    {
        const auto n = uzip::decompress (stream.data(), stream.size(), output.data(), output.size());
        benchmark::DoNotOptimize (n);
        benchmark::DoNotOptimize (output.data());
    }
    state.SetLabel (shapeName ((int) state.range (0)));
    state.counters["uzip_bytes"] = (double) stream.size();
    state.SetBytesProcessed ((std::int64_t) (state.iterations() * input.size()));
}

void BM_Deflate9 (benchmark::State& state)
{
    const auto input = shape ((int) state.range (0));
    std::size_t size = 0;
    // Timing here includes stream setup, buffer allocation and teardown on every call.
    for (auto _ : state)
        benchmark::DoNotOptimize (size = deflate9 (input));
    state.SetLabel (shapeName ((int) state.range (0)));
    state.counters["deflate9_bytes"] = (double) size;
}
} // namespace

// Runs over all five shapes, including the erased slot.
BENCHMARK (BM_UZipCompress)->DenseRange (0, 4)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_UZipDecompress)->DenseRange (0, 4)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_Deflate9)->DenseRange (0, 4)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
