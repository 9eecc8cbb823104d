/*
 * Exercises CRUDInterface, which holds sixteen layout slots of 12320 bytes. It dumps a slot by
 * sending three short messages through its SysEx callback and then handing the slot's raw record
 * to its file-transfer callback. Recorder captures both callbacks. The last test wires them
 * instead to a FileTransferRig, so the record is compressed, sent by FileTransferManager and
 * checked inside the simulated device. The tests expect a dump to go ahead only when both
 * callbacks are set and the slot exists.
 */
#include "device/CRUDInterface.h"
#include "device/UZip.h"
#include "support/FileTransferRig.h"
#include "support/FullLayoutRecord.h"
#include "support/LayoutShapes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using Bytes = std::vector<std::uint8_t>;
using testsupport::bytesOf;
using testsupport::makeFullLayout;

namespace
{
// Keeps every message and every handed-on record with its slot, in order of arrival, for
// comparison afterwards.
struct Recorder
{
    std::vector<Bytes> messages;
    std::vector<std::pair<Bytes, std::uint8_t>> records;

    void attach (CRUDInterface& store)
    {
        store.setSysExCallback (
            [this] (const void* bytes, int length)
            {
                const auto* p = static_cast<const std::uint8_t*> (bytes);
                messages.emplace_back (p, p + length);
            });
        store.setFileTransferCallback ([this] (const std::uint8_t* record, std::size_t length, std::uint8_t slot)
                                       { records.emplace_back (Bytes (record, record + length), slot); });
    }
};

} // namespace

TEST (CRUDInterface, SelectsTheSlotAndHandsItsRecordOn)
{
    struct Case
    {
        std::uint8_t slot;
        bool alt;
        std::uint8_t program;
    };
    // The byte in the last message is twice the slot, plus one when alt is set. Slot 5 gives 10,
    // or 11 with alt, and slot 15 with alt gives 31.
    for (auto c : {Case{5, true, 11}, Case{5, false, 10}, Case{0, false, 0}, Case{15, true, 31}})
    {
        auto store = std::make_unique<CRUDInterface>();
        Recorder recorder;
        recorder.attach (*store);
        // Each slot gets a distinct seed, so a record handed on from the wrong slot would not
        // match.
        const auto layout = makeFullLayout (0x1122334455667788ull + c.slot);
        ASSERT_TRUE (store->setLayout (c.slot, *layout));

        EXPECT_TRUE (store->DumpWholeLayout (c.slot, c.alt));
        EXPECT_EQ (recorder.messages, (std::vector<Bytes>{{0xb0, 0x00, 0x7f}, {0xb0, 0x20, 0x01}, {0xc0, c.program}}));
        ASSERT_EQ (recorder.records.size(), 1u);
        EXPECT_EQ (recorder.records[0].first, bytesOf (*layout));
        EXPECT_EQ (recorder.records[0].second, c.slot);
    }
}

TEST (CRUDInterface, RefusesWithoutSendingWhenItCannotSend)
{
    auto store = std::make_unique<CRUDInterface>();
    Recorder recorder;
    recorder.attach (*store);
    // Slot 16 is past the last of the sixteen slots, so the dump is refused.
    EXPECT_FALSE (store->DumpWholeLayout (16, false));

    store->clearSysExCallback();
    EXPECT_FALSE (store->DumpWholeLayout (3, false));

    auto noFileTransfer = std::make_unique<CRUDInterface>();
    Recorder other;
    noFileTransfer->setSysExCallback ([&other] (const void*, int) { other.messages.push_back ({}); });
    // Only the file-transfer callback is missing here. other.messages staying empty shows the
    // refusal comes before any selection message is sent.
    EXPECT_FALSE (noFileTransfer->DumpWholeLayout (3, false));

    EXPECT_TRUE (recorder.messages.empty());
    EXPECT_TRUE (recorder.records.empty());
    EXPECT_TRUE (other.messages.empty());
    EXPECT_FALSE (store->setLayout (16, *makeFullLayout (1)));
    EXPECT_EQ (store->getSlotData (16), nullptr);
}

TEST (CRUDInterface, SlotsStartEmptyAndClearAllDataEmptiesThemAgain)
{
    auto store = std::make_unique<CRUDInterface>();
    // An unwritten or cleared slot reads as 12320 bytes of 0xff.
    const Bytes empty (12320, 0xff);
    for (std::uint8_t slot = 0; slot < 16; ++slot)
        ASSERT_EQ (Bytes (store->getSlotData (slot), store->getSlotData (slot) + 12320), empty) << (int) slot;

    for (std::uint8_t slot = 0; slot < 16; ++slot)
        store->setLayout (slot, *makeFullLayout (slot));
    EXPECT_NE (Bytes (store->getSlotData (7), store->getSlotData (7) + 12320), empty);
    // Slots lie back to back from byte 24: writing one leaves its neighbours alone.
    EXPECT_EQ (Bytes (store->getSlotData (8), store->getSlotData (8) + 12320), bytesOf (*makeFullLayout (8)));

    store->ClearAllData();
    for (std::uint8_t slot = 0; slot < 16; ++slot)
        EXPECT_EQ (Bytes (store->getSlotData (slot), store->getSlotData (slot) + 12320), empty) << (int) slot;
}

TEST (CRUDInterface, ALayoutRecordPushedIntoSlot4ArrivesByteIdenticalInTheDevice)
{
    testsupport::FileTransferRig rig;
    auto store = std::make_unique<CRUDInterface>();
    const auto layout = makeFullLayout (0x0102030405060708ull);

    // As the layout sender does it: the slot selection goes to the device, the record is compressed and sent.
    Bytes stream;
    std::optional<bool> result;
    // Starts from cleared slots before writing slot 4.
    store->ClearAllData();
    ASSERT_TRUE (store->setLayout (4, *layout));
    store->setSysExCallback (
        [&rig] (const void* bytes, int length)
        {
            const auto* p = static_cast<const std::uint8_t*> (bytes);
            rig.programSends (Bytes (p, p + length));
        });
    store->setFileTransferCallback (
        [&] (const std::uint8_t* record, std::size_t length, std::uint8_t slot)
        {
            // Sized for the worst case first, then shrunk to the length compress_inplace_all
            // reports it wrote.
            stream.resize (uzip::maxCompressedLength (length));
            stream.resize (uzip::details::compress_inplace_all (record, length, stream.data()));
            // LYTC followed by the slot as two decimal digits, so slot 4 becomes LYTC04.
            const Bytes name{'L', 'Y', 'T', 'C', (std::uint8_t) ('0' + slot / 10), (std::uint8_t) ('0' + slot % 10)};
            rig.manager.SendFile (
                0x01, name.data(), name.size(), stream.data(), stream.size(), [&result] (bool ok) { result = ok; });
        });
    ASSERT_TRUE (store->DumpWholeLayout (4, false));
    rig.runUntil ([&result] { return result.has_value(); }, 5000);
    // Lets a few more milliseconds pass after onDone before the device's slot and message log are
    // inspected.
    rig.runFor (5);

    EXPECT_EQ (result, true);
    const auto& device = rig.device;
    EXPECT_EQ (Bytes (device.slot (4).begin(), device.slot (4).end()), bytesOf (*layout));
    ASSERT_GE (device.fromProgram.size(), 4u);
    // Slot 4 without alt gives 2 × 4 = 8; index 2 is the third of the three selection messages.
    EXPECT_EQ (device.fromProgram[2], (Bytes{0xc0, 0x08}));
    EXPECT_EQ (device.fromProgram[3][0], 0xf0); // then the File Dump header
}
