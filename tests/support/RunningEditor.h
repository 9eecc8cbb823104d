#pragma once

#include "app/MainComponent.h"
#include "editor/PadLayout.h"
#include "platform/MidiPorts.h"
#include "support/FakeMidiPorts.h"
#include "support/FakeNativeDialogs.h"
#include "support/VirtualRuviTouch.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace testsupport
{
/** The whole editor (MainComponent, no window) connected through the port layer to the simulated Ruvi Touch on
    the real clock, with the dialog layer faked. Construction waits until the device is connected and its data
    version has been through the gate. */
struct RunningEditor : ::testing::Test
{
    explicit RunningEditor (std::array<std::uint8_t, 4> dataVersion = {'V', 1, 0, 0});
    ~RunningEditor() override;

    /** Runs the program's message loop until the condition holds; false after maxMs. */
    bool pumpUntil (const std::function<bool()>& done, int maxMs = 10000);

    /** The open layout as the device would store it. */
    std::vector<std::uint8_t> packedLayout();

    /** What the device holds in one of its slots. */
    std::vector<std::uint8_t> deviceSlot (std::size_t slot);

    static std::uint32_t realNow();

    FakeNativeDialogs dialogs;
    FakeMidiPorts ports;
    MidiPorts::ScopedOverride portsOverride{ports};
    VirtualRuviTouch device{ports, realNow};
    std::unique_ptr<MainComponent> main;
    PadLayout* pad = nullptr;
};
} // namespace testsupport
