/*
 * Holds a byte image of the device's memory, with every byte 0xFF meaning empty, and 16 layout
 * records packed back to back from offset 24. setLayout writes a record and getSlotData reads one.
 * DumpWholeLayout first selects a slot through the raw-message callback, then passes that slot's
 * record to the file-transfer callback, so both callbacks must be set beforehand.
 */
#include "device/CRUDInterface.h"

#include "device/RuviProtocol.h"

#include <cstring>

CRUDInterface::CRUDInterface()
    : store (kStoreSize, 0xff)
{
}

void CRUDInterface::setSysExCallback (const SysExCallback& callback)
{
    sysExCallback = callback;
}

void CRUDInterface::setFileTransferCallback (const FileTransferCallback& callback)
{
    fileTransferCallback = callback;
}

void CRUDInterface::clearSysExCallback()
{
    sysExCallback = nullptr;
}

void CRUDInterface::ClearAllData()
{
    std::fill (store.begin(), store.end(), (std::uint8_t) 0xff);
}

bool CRUDInterface::setLayout (std::uint8_t slot, const Layout& layout)
{
    if (slot >= kNumSlots)
        return false;
    // Slot 2, for instance, starts at 24 + 2 × 12320 = 24664.
    std::memcpy (store.data() + kFirstSlotOffset + slot * kLayoutSize, &layout, kLayoutSize);
    return true;
}

const std::uint8_t* CRUDInterface::getSlotData (std::uint8_t slot) const
{
    return slot < kNumSlots ? store.data() + kFirstSlotOffset + slot * kLayoutSize : nullptr;
}

bool CRUDInterface::DumpWholeLayout (std::uint8_t slot, bool alt) const
{
    if (!sysExCallback || slot >= kNumSlots || !fileTransferCallback)
        return false;

    const auto programChange = RuviProtocol::makeSlotSelectProgram (slot, alt);
    sysExCallback (RuviProtocol::kSlotSelectBankMsb.data(), (int) RuviProtocol::kSlotSelectBankMsb.size());
    sysExCallback (RuviProtocol::kSlotSelectBankLsb.data(), (int) RuviProtocol::kSlotSelectBankLsb.size());
    sysExCallback (programChange.data(), (int) programChange.size());

    // getSlotData cannot return null here, because the slot was range-checked above.
    fileTransferCallback (getSlotData (slot), kLayoutSize, slot);
    return true;
}
