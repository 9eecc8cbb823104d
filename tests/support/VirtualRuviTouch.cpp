/*
 * Simulates a device behind fake MIDI ports. Messages the program sends to the output port wait in
 * an inbox, stamped with their real arrival time. Once the latency has passed, a background thread
 * feeds them to the simulated device and advances the device on the test clock. The same thread
 * follows restarts and delivers due replies through the input port. One mutex guards the device,
 * the inbox and the plug state, and the methods ending in Locked expect their caller to hold it.
 * plug records the identifiers a restart comes back under, and every unplug drops the messages
 * still in the inbox.
 */
#include "support/VirtualRuviTouch.h"

namespace testsupport
{
VirtualRuviTouch::VirtualRuviTouch (FakeMidiPorts& fakePorts, Clock fakeClock, int latency)
    : juce::Thread ("Simulated Ruvi Touch")
    , ports (fakePorts)
    , clock (std::move (fakeClock))
    , latencyMs (latency)
{
    // The thread runs from construction on; fromProgram ignores messages until the device is
    // plugged, so the inbox stays empty until then.
    startThread();
}

VirtualRuviTouch::~VirtualRuviTouch()
{
    unplug();
    // stopThread waits up to 2000 ms for run to leave its loop, which checks threadShouldExit
    // after each 1 ms wait.
    stopThread (2000);
}

void VirtualRuviTouch::plug (const juce::String& inputIdentifier,
                             const juce::String& outputIdentifier,
                             const juce::String& name,
                             bool inputRefusesToOpen)
{
    // Ports are listed and removed under the device's lock (the order the device's own deliveries take), so
    // what isPlugged says is what the port list shows, even while the device pulls its own plug.
    const std::lock_guard<std::mutex> guard (lock);
    unplugLocked();
    // The restart is reset only after unplugLocked, so a restart under way ends here instead of
    // bringing the device back later.
    device.restart.reset();
    pluggedInputId = inputIdentifier;
    pluggedOutputId = outputIdentifier;
    portName = name;
    inputRefuses = inputRefusesToOpen;
    plugLocked (inputIdentifier, outputIdentifier);
}

void VirtualRuviTouch::plugLocked (const juce::String& inputIdentifier, const juce::String& outputIdentifier)
{
    // Every listing, manual or at the end of a restart, power-cycles the device first.
    device.powerCycle();
    inputId = inputIdentifier;
    outputId = outputIdentifier;
    plugged = true;
    inputListed = true;
    ports.addInput (portName, inputIdentifier, inputRefuses);
    ports.addOutput (portName, outputIdentifier, [this] (const juce::MidiMessage& m) { fromProgram (m); });
}

void VirtualRuviTouch::unplug()
{
    const std::lock_guard<std::mutex> guard (lock);
    unplugLocked();
    device.restart.reset();
}

// Works in two phases: the first call during a restart drops pending replies and takes the ports
// off the list. Later calls wait for the due time, then list the ports again, with "-boot"
// appended when the restart goes into the bootloader.
void VirtualRuviTouch::followRestart (std::uint32_t now)
{
    if (!device.restart.has_value())
        return;
    if (plugged)
    {
        // Replies due within the next 0x7fffffff ms are taken and dropped, so none arrives after
        // the device has left.
        device.takeDue (now + 0x7fffffffu); // gone with the restart
        unplugLocked();
        return;
    }
    // The signed difference stays right across the 32-bit clock wrap: with now at 5 and dueMs at
    // 0xfffffffb, the difference is 10, so the restart is due.
    if ((std::int32_t) (now - device.restart->dueMs) < 0)
        return;

    // The flag is copied before the reset empties the optional.
    const bool boot = device.restart->intoBootloader;
    device.restart.reset();
    device.identity.bootloader = boot;
    if (boot)
        plugLocked (pluggedInputId + "-boot", pluggedOutputId + "-boot");
    else
        plugLocked (pluggedInputId, pluggedOutputId);
}

void VirtualRuviTouch::unplugLocked()
{
    if (!plugged)
        return;
    plugged = false;
    // unplugInput may already have removed the input, so it is removed only while still listed.
    if (inputListed)
        ports.removeInput (inputId);
    inputListed = false;
    ports.removeOutput (outputId);
    // Messages the device has not yet taken are lost with the ports.
    inbox.clear();
}

void VirtualRuviTouch::unplugInput()
{
    const std::lock_guard<std::mutex> guard (lock);
    if (!inputListed)
        return;
    inputListed = false;
    ports.removeInput (inputId);
}

bool VirtualRuviTouch::isPlugged() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return plugged;
}

bool VirtualRuviTouch::isQuiet (std::uint32_t nowMs) const
{
    const std::lock_guard<std::mutex> guard (lock);
    // A restart that has yet to take the device off the port list is due at once.
    return inbox.empty() && !device.hasDue (nowMs) && !(device.restart.has_value() && plugged);
}

bool VirtualRuviTouch::sendToProgram (const SimulatedRuviTouch::Message& message)
{
    juce::String in;
    {
        const std::lock_guard<std::mutex> guard (lock);
        in = inputId;
    }
    // Only reading the identifier needs the lock; the delivery runs without it.
    return ports.deliver (in, juce::MidiMessage (message.data(), (int) message.size(), 0.0));
}

void VirtualRuviTouch::fromProgram (const juce::MidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        if (!plugged)
            return;
        const auto* data = message.getRawData();
        // The real-time stamp is what run compares with latencyMs.
        inbox.emplace_back (juce::Time::getMillisecondCounterHiRes(),
                            SimulatedRuviTouch::Message (data, data + message.getRawDataSize()));
    }
    // Wakes run from its 1 ms wait so the message is looked at sooner.
    notify();
}

void VirtualRuviTouch::unplugAfterPackets (int count)
{
    const std::lock_guard<std::mutex> guard (lock);
    // A negative count turns this off. The count is compared with the device's running packet
    // total, so a count of 3 with 2 packets already taken unplugs after the next packet.
    unplugAfter = count;
}

void VirtualRuviTouch::run()
{
    while (!threadShouldExit())
    {
        {
            bool pullThePlug = false;
            const std::lock_guard<std::mutex> guard (lock);
            const auto now = clock();
            const auto realNow = juce::Time::getMillisecondCounterHiRes();
            // Messages leave in arrival order once they are latencyMs old in real time: with
            // latency 1, a message stamped 100.4 ms is taken at 101.4 ms or later.
            while (!inbox.empty() && realNow - inbox.front().first >= latencyMs)
            {
                device.receive (inbox.front().second, now);
                inbox.pop_front();
                if (unplugAfter >= 0 && device.packetsTaken >= unplugAfter)
                {
                    unplugAfter = -1;
                    pullThePlug = true;
                    // Whatever is left in the inbox is cleared by the unplug below, and the
                    // device's replies to the last packet are dropped with it.
                    break;
                }
            }
            device.tick (now);
            followRestart (now);
            if (pullThePlug)
            {
                device.takeDue (now + 0x7fffffffu); // gone with the power
                // Under the same lock: a test that sees the device quiet also sees it unplugged.
                unplugLocked();
            }
            // Delivered under the lock, so a test that sees the device quiet finds the replies queued.
            for (auto& reply : device.takeDue (now))
                if (plugged && inputListed)
                    ports.deliver (inputId, juce::MidiMessage (reply.data(), (int) reply.size(), 0.0));
        }
        // Sleeps 1 ms, or less when notify is called.
        wait (1);
    }
}
} // namespace testsupport
