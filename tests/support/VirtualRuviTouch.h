#pragma once

#include "support/FakeMidiPorts.h"
#include "support/SimulatedRuviTouch.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace testsupport
{
/** The simulated Ruvi Touch as a MIDI device behind the fake ports: plugged in, it lists an input and an output
    port (by default both named "Ruvi Touch MIDI 1"); what the program sends to the output reaches the device,
    whose own thread answers a little later through the input, like a real device on a MIDI driver thread.

    The device's clock is the test's fake millisecond clock (delayed replies and resumes follow it); the latency
    is real time, so tests wait for the device with isQuiet, never by sleeping. */
class VirtualRuviTouch : private juce::Thread
{
public:
    using Clock = std::function<std::uint32_t()>;

    VirtualRuviTouch (FakeMidiPorts& ports, Clock clock, int latencyMs = 1);
    ~VirtualRuviTouch() override;

    /** Lists the device's ports; re-plugging with other identifiers gives the device new ones. Plugging in
        (again) ends a restart under way.

        A restart (the reboot command, or the bootloader after the last firmware message) takes the device off
        the port list; when it is due on the device's clock the device comes back, in its bootloader under the
        identifiers with "-boot" appended, in its application under the identifiers plugged in. */
    void plug (const juce::String& inputIdentifier = "ruvi-in-1",
               const juce::String& outputIdentifier = "ruvi-out-1",
               const juce::String& name = "Ruvi Touch MIDI 1",
               bool inputRefusesToOpen = false);
    /** Removes the device's ports; what it still had to say is lost, and a restart under way never ends. */
    void unplug();
    /** Unplugs only the input port (the output stays listed). */
    void unplugInput();
    bool isPlugged() const;

    /** True when the device has taken everything sent to it and delivered every reply due by now. */
    bool isQuiet (std::uint32_t nowMs) const;

    /** Runs a function on the device's state under its lock (settings, misbehaviour, slots, counters). */
    template<typename Function>
    auto withDevice (Function&& function) -> decltype (function (std::declval<SimulatedRuviTouch&>()))
    {
        const std::lock_guard<std::mutex> guard (lock);
        return function (device);
    }

    /** Makes the device pull its own plug right after it has taken this many data packets (counted since it
        was made), before it answers the last one. */
    void unplugAfterPackets (int count);

    /** Sends a message to the program from another thread than the device's, for the ordering test. */
    bool sendToProgram (const SimulatedRuviTouch::Message& message);

private:
    void run() override;
    void fromProgram (const juce::MidiMessage& message);
    /** Removes the ports; the caller holds the lock. */
    void unplugLocked();
    /** Lists the ports under these identifiers; the caller holds the lock. */
    void plugLocked (const juce::String& inputIdentifier, const juce::String& outputIdentifier);
    /** Leaves or comes back during a restart; the caller holds the lock. */
    void followRestart (std::uint32_t now);

    FakeMidiPorts& ports;
    Clock clock;
    const double latencyMs;
    mutable std::mutex lock;
    SimulatedRuviTouch device;
    std::deque<std::pair<double, SimulatedRuviTouch::Message>> inbox; // arrival time (real ms), message
    juce::String inputId, outputId;
    juce::String pluggedInputId, pluggedOutputId, portName;
    bool inputRefuses = false;
    bool plugged = false;
    bool inputListed = false;
    int unplugAfter = -1;
};
} // namespace testsupport
