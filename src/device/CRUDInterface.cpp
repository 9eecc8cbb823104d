#include "device/CRUDInterface.h"

#include <cstring>

namespace
{
constexpr std::uint8_t kBankSelectMsb[] = {0xb0, 0x00, 0x7f};
constexpr std::uint8_t kBankSelectLsb[] = {0xb0, 0x20, 0x01};
constexpr std::uint8_t kProgramChange = 0xc0;
} // namespace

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

    const std::uint8_t programChange[] = {kProgramChange, (std::uint8_t) (slot * 2 + (alt ? 1 : 0))};
    sysExCallback (kBankSelectMsb, (int) sizeof (kBankSelectMsb));
    sysExCallback (kBankSelectLsb, (int) sizeof (kBankSelectLsb));
    sysExCallback (programChange, (int) sizeof (programChange));

    fileTransferCallback (getSlotData (slot), kLayoutSize, slot);
    return true;
}
