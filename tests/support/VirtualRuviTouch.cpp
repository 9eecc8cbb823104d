#include "support/VirtualRuviTouch.h"

namespace testsupport
{
VirtualRuviTouch::VirtualRuviTouch (FakeMidiPorts& fakePorts, Clock fakeClock, int latency)
    : juce::Thread ("Simulated Ruvi Touch")
    , ports (fakePorts)
    , clock (std::move (fakeClock))
    , latencyMs (latency)
{
    startThread();
}

VirtualRuviTouch::~VirtualRuviTouch()
{
    unplug();
    stopThread (2000);
}

void VirtualRuviTouch::plug (const juce::String& inputIdentifier,
                             const juce::String& outputIdentifier,
                             const juce::String& name,
                             bool inputRefusesToOpen)
{
    unplug();
    {
        const std::lock_guard<std::mutex> guard (lock);
        device.powerCycle();
        inputId = inputIdentifier;
        outputId = outputIdentifier;
        plugged = true;
        inputListed = true;
    }
    ports.addInput (name, inputIdentifier, inputRefusesToOpen);
    ports.addOutput (name, outputIdentifier, [this] (const juce::MidiMessage& m) { fromProgram (m); });
}

void VirtualRuviTouch::unplug()
{
    juce::String in, out;
    bool hadInput = false;
    {
        const std::lock_guard<std::mutex> guard (lock);
        if (!plugged)
            return;
        plugged = false;
        hadInput = inputListed;
        inputListed = false;
        in = inputId;
        out = outputId;
        inbox.clear();
    }
    if (hadInput)
        ports.removeInput (in);
    ports.removeOutput (out);
}

void VirtualRuviTouch::unplugInput()
{
    juce::String in;
    {
        const std::lock_guard<std::mutex> guard (lock);
        if (!inputListed)
            return;
        inputListed = false;
        in = inputId;
    }
    ports.removeInput (in);
}

bool VirtualRuviTouch::isPlugged() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return plugged;
}

bool VirtualRuviTouch::isQuiet (std::uint32_t nowMs) const
{
    const std::lock_guard<std::mutex> guard (lock);
    return inbox.empty() && !device.hasDue (nowMs);
}

bool VirtualRuviTouch::sendToProgram (const SimulatedRuviTouch::Message& message)
{
    juce::String in;
    {
        const std::lock_guard<std::mutex> guard (lock);
        in = inputId;
    }
    return ports.deliver (in, juce::MidiMessage (message.data(), (int) message.size(), 0.0));
}

void VirtualRuviTouch::fromProgram (const juce::MidiMessage& message)
{
    {
        const std::lock_guard<std::mutex> guard (lock);
        if (!plugged)
            return;
        const auto* data = message.getRawData();
        inbox.emplace_back (juce::Time::getMillisecondCounterHiRes(),
                            SimulatedRuviTouch::Message (data, data + message.getRawDataSize()));
    }
    notify();
}

void VirtualRuviTouch::unplugAfterPackets (int count)
{
    const std::lock_guard<std::mutex> guard (lock);
    unplugAfter = count;
}

void VirtualRuviTouch::run()
{
    while (!threadShouldExit())
    {
        bool pullThePlug = false;
        {
            const std::lock_guard<std::mutex> guard (lock);
            const auto now = clock();
            const auto realNow = juce::Time::getMillisecondCounterHiRes();
            while (!inbox.empty() && realNow - inbox.front().first >= latencyMs)
            {
                device.receive (inbox.front().second, now);
                inbox.pop_front();
                if (unplugAfter >= 0 && device.packetsTaken >= unplugAfter)
                {
                    unplugAfter = -1;
                    pullThePlug = true;
                    break;
                }
            }
            device.tick (now);
            if (pullThePlug)
                device.takeDue (now + 0x7fffffffu); // gone with the power
            // Delivered under the lock, so a test that sees the device quiet finds the replies queued.
            for (auto& reply : device.takeDue (now))
                if (plugged && inputListed)
                    ports.deliver (inputId, juce::MidiMessage (reply.data(), (int) reply.size(), 0.0));
        }
        if (pullThePlug)
            unplug();
        wait (1);
    }
}
} // namespace testsupport
