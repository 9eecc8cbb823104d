// Messages and bytes on the wire for pushing a layout to the device, compressed ("LYTC") and not ("LYT_"),
// against a peer that acknowledges every header and packet at once.
#include "device/FileTransferManager.h"
#include "device/UZip.h"
#include "support/FullLayoutRecord.h"
#include "support/LayoutShapes.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Indices 0 to 2 return the shared layout shapes, and any other index except 3 also falls through
// to the busy one. Index 3 copies the in-memory bytes of the full layout record, so its length is
// exactly sizeof the record.
Bytes shape (int index)
{
    using namespace testsupport::layoutshapes;
    if (index == 3)
    {
        const auto layout = testsupport::makeFullLayoutRecord();
        const auto* bytes = reinterpret_cast<const std::uint8_t*> (&layout);
        return Bytes (bytes, bytes + sizeof (layout));
    }
    return index == 0 ? emptyLayout() : index == 1 ? typicalLayout() : busyLayout();
}

const char* shapeName (int index)
{
    // Kept in the same order as shape(); only indices 0 to 3 are valid, which matches the
    // DenseRange (0, 3) registrations.
    static const char* names[] = {"empty", "typical", "busy", "full-record"};
    return names[index];
}

// Totals gathered by one push(): "out" counts what the manager sends, and "in" counts the
// acknowledgements fed back to it.
struct Wire
{
    std::size_t messagesOut = 0, bytesOut = 0, messagesIn = 0, bytesIn = 0;
};

Wire push (const Bytes& file, bool compressedName)
{
    Wire wire;
    std::deque<std::uint8_t> acknowledgements; // packet numbers the peer owes
    bool done = false;
    std::uint32_t now = 0;
    // The file receiver ignores everything, the send predicate always allows a send, and the clock
    // returns a value that never moves. The transfer therefore advances only through
    // acknowledgements.
    halvane::FileTransferManager manager (
        0x40,
        [] (halvane::TransferInfo, Bytes&&) {},
        [] (std::size_t) { return true; },
        [&] (const std::uint8_t* bytes, std::size_t length)
        {
            ++wire.messagesOut;
            wire.bytesOut += length;
            if (bytes[3] == 0x07) // header or data packet: the peer acknowledges it
                acknowledgements.push_back (bytes[4] == 0x01 ? 0 : bytes[5]);
        },
        [&now] { return now; });
    // With the timer stopped, nothing but the loop below drives the transfer.
    manager.stopTimer();

    const Bytes name = compressedName ? Bytes{'L', 'Y', 'T', 'C', '0', '4'} : Bytes{'L', 'Y', 'T', '_', '0', '4'};
    manager.SendFile (0x01, name.data(), name.size(), file.data(), file.size(), [&done] (bool) { done = true; });
    // Each acknowledgement can make the manager send its next packet, which queues the next
    // acknowledgement. The loop ends when the completion callback fires or when nothing more is
    // owed. Every acknowledgement is counted as a 6-byte message.
    while (!done && !acknowledgements.empty())
    {
        const auto packet = acknowledgements.front();
        acknowledgements.pop_front();
        ++wire.messagesIn;
        wire.bytesIn += 6;
        manager.ReceivedACK (0x40, packet);
    }
    return wire;
}

void report (benchmark::State& state, const Wire& wire)
{
    state.counters["msgs_to_device"] = (double) wire.messagesOut;
    state.counters["bytes_to_device"] = (double) wire.bytesOut;
    state.counters["msgs_from_device"] = (double) wire.messagesIn;
    state.counters["bytes_from_device"] = (double) wire.bytesIn;
}

void BM_PushCompressed (benchmark::State& state)
{
    const auto record = shape ((int) state.range (0));
    Wire wire;
    for (auto _ : state)
    {
        // The buffer is sized to the worst-case compressed length and then shrunk to the real one.
        // Compression is inside the timed loop, so it counts toward the push's time.
        Bytes stream (uzip::maxCompressedLength (record.size()));
        stream.resize (uzip::details::compress_inplace_all (record.data(), record.size(), stream.data()));
        wire = push (stream, true);
    }
    state.SetLabel (shapeName ((int) state.range (0)));
    report (state, wire);
}

void BM_PushRaw (benchmark::State& state)
{
    const auto record = shape ((int) state.range (0));
    Wire wire;
    // The uncompressed record is sent under the "LYT_" name with no compression step.
    for (auto _ : state)
        wire = push (record, false);
    state.SetLabel (shapeName ((int) state.range (0)));
    report (state, wire);
}
} // namespace

BENCHMARK (BM_PushCompressed)->DenseRange (0, 3)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_PushRaw)->DenseRange (0, 3)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
