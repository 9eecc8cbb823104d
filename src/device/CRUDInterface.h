#pragma once

#include "model/Layout.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

/** The program's copy of the device's 16 layout slots, from which one slot is sent.

    A send selects the slot with bank select and program change on MIDI channel 1 through the raw-message
    callback, then hands the slot's record to the file-transfer callback; both callbacks belong to the sender,
    so the store knows nothing of ports or compression. The store keeps the device's memory image: two blocks,
    the records of slots 0 to 15 in the first one from byte 24 on. An empty slot holds 0xFF in every byte. */
class CRUDInterface
{
public:
    using SysExCallback = std::function<void (const void* bytes, int length)>;
    using FileTransferCallback =
        std::function<void (const std::uint8_t* record, std::size_t length, std::uint8_t slot)>;

    static constexpr std::size_t kNumSlots = 16;
    static constexpr std::size_t kLayoutSize = sizeof (Layout);
    static constexpr std::size_t kBlockSize = 205336;
    static constexpr std::size_t kStoreSize = 2 * kBlockSize;
    static constexpr std::size_t kFirstSlotOffset = 24;
    static_assert (kLayoutSize == 12320, "a slot holds one packed layout record");
    static_assert (kFirstSlotOffset + kNumSlots * kLayoutSize <= kBlockSize, "the slots lie in the first block");

    /** Both callbacks empty, every slot empty. */
    CRUDInterface();

    void setSysExCallback (const SysExCallback& callback);
    void setFileTransferCallback (const FileTransferCallback& callback);
    void clearSysExCallback();

    /** Empties the whole store (every byte 0xFF). */
    void ClearAllData();

    /** Copies a record into a slot; false for a slot above 15. */
    bool setLayout (std::uint8_t slot, const Layout& layout);
    /** The 12,320 bytes of a slot, or null for a slot above 15. */
    const std::uint8_t* getSlotData (std::uint8_t slot) const;

    /** Selects the slot on the device (main or alt half) and hands its record to the file-transfer callback.
        False, and nothing sent, without a raw-message callback, for a slot above 15 or without a file-transfer
        callback. Both callbacks run before this returns. */
    bool DumpWholeLayout (std::uint8_t slot, bool alt) const;

private:
    SysExCallback sysExCallback;
    FileTransferCallback fileTransferCallback;
    std::vector<std::uint8_t> store; // kStoreSize bytes, on the heap: the owner is a component
};
