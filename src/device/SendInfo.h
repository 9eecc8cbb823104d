#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace halvane
{
/** The state of the one outgoing File Dump transfer. */
struct SendInfo
{
    std::vector<std::uint8_t> name; // a copy of the file name
    std::function<void (bool ok)> onDone;
    std::size_t size = 0;               // bytes of data
    std::size_t offset = 0;             // bytes of data already acknowledged
    std::uint32_t lastSendTime = 0;     // ms
    std::uint32_t timeout = 0;          // ms
    const std::uint8_t* data = nullptr; // not owned: the caller keeps it alive until onDone
    std::uint8_t destination = 0;
    std::uint8_t packetNumber = 0; // 0 to 127
    bool headerPending = true;
    bool awaitingAcknowledgement = false;
    bool waitRequested = false;
    bool messageBuilt = false;
};
} // namespace halvane
