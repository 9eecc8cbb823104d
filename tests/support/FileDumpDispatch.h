#pragma once

#include "device/FileTransferManager.h"

#include <cstdint>
#include <vector>

namespace testsupport
{
/** Hands one complete System Exclusive message (F0 to F7) to the transfer manager's receivers, taking File Dump
    messages and handshakes apart the way the program's parser does. Other messages are ignored. */
void dispatchFileDump (halvane::FileTransferManager& manager, const std::vector<std::uint8_t>& message);
} // namespace testsupport
