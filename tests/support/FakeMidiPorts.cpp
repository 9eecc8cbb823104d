/*
 * Implements the MIDI port layer over in-memory lists: the endpoint lists say what can be opened,
 * openInput and openOutput hand back handles that report to this registry when started, stopped or
 * destroyed, and sends and deliveries are routed by identifier. One mutex guards the lists, the
 * open-port records and the counters; a delivery runs the client's callback while holding it,
 * while a send runs the output's handler only after releasing it. Removing an endpoint does not
 * close handles already open.
 */
#include "support/FakeMidiPorts.h"

#include <algorithm>

namespace testsupport
{
class FakeMidiPorts::FakeInput : public MidiPorts::Input
{
public:
    FakeInput (FakeMidiPorts& owner, std::unique_ptr<OpenInput> openPort)
        : ports (owner)
        , port (std::move (openPort))
    {
    }
    // Unregisters the record before the owned OpenInput is freed, since members are destroyed
    // after the body, so openInputPorts never keeps a dangling pointer.
    ~FakeInput() override { ports.closeInput (port.get()); }

    void start() override { ports.startInput (port.get(), true); }
    void stop() override { ports.startInput (port.get(), false); }

private:
    FakeMidiPorts& ports;
    std::unique_ptr<OpenInput> port;
};

class FakeMidiPorts::FakeOutput : public MidiPorts::Output
{
public:
    FakeOutput (FakeMidiPorts& owner, juce::String portIdentifier)
        : ports (owner)
        , identifier (std::move (portIdentifier))
    {
    }
    ~FakeOutput() override { ports.closeOutput (identifier); }

    // Routes by identifier, so the message reaches whatever handler is registered for that
    // identifier at send time, or nothing if the output was removed.
    void sendMessageNow (const juce::MidiMessage& message) override { ports.send (identifier, message); }

private:
    FakeMidiPorts& ports;
    juce::String identifier;
};

void FakeMidiPorts::addInput (const juce::String& name, const juce::String& identifier, bool refusesToOpen)
{
    const std::lock_guard<std::mutex> guard (lock);
    inputs.push_back ({juce::MidiDeviceInfo (name, identifier), refusesToOpen});
}

void FakeMidiPorts::addOutput (const juce::String& name, const juce::String& identifier, SendHandler handler)
{
    const std::lock_guard<std::mutex> guard (lock);
    // The handler sits in a shared_ptr so send can copy it out and call it after dropping the
    // lock, even if the output is removed meanwhile.
    outputs.push_back ({juce::MidiDeviceInfo (name, identifier), std::make_shared<SendHandler> (std::move (handler))});
}

void FakeMidiPorts::removeInput (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> guard (lock);
    inputs.erase (std::remove_if (inputs.begin(),
                                  inputs.end(),
                                  [&] (const InputEndpoint& e) { return e.info.identifier == identifier; }),
                  inputs.end());
}

void FakeMidiPorts::removeOutput (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> guard (lock);
    outputs.erase (std::remove_if (outputs.begin(),
                                   outputs.end(),
                                   [&] (const OutputEndpoint& e) { return e.info.identifier == identifier; }),
                   outputs.end());
}

void FakeMidiPorts::setInputRefusesToOpen (const juce::String& identifier, bool refuses)
{
    const std::lock_guard<std::mutex> guard (lock);
    // Affects later openInput calls only; ports already open stay open.
    for (auto& e : inputs)
        if (e.info.identifier == identifier)
            e.refusesToOpen = refuses;
}

bool FakeMidiPorts::deliver (const juce::String& identifier, const juce::MidiMessage& message)
{
    // Held during the callback, so closing or stopping a port waits for a delivery in progress, as JUCE's do.
    const std::lock_guard<std::mutex> guard (lock);
    const bool listed = std::any_of (
        inputs.begin(), inputs.end(), [&] (const InputEndpoint& e) { return e.info.identifier == identifier; });
    // An input pulled out of the list stops receiving even while a handle to it is still open.
    if (!listed)
        return false;
    // Only the first open, started port with this identifier gets the message; stopped ones are
    // skipped, and a second opener of the same identifier gets nothing.
    for (auto* port : openInputPorts)
        if (port->identifier == identifier && port->started)
        {
            port->callback->handleIncomingMidiMessage (nullptr, message);
            return true;
        }
    return false;
}

juce::Array<juce::MidiDeviceInfo> FakeMidiPorts::getAvailableInputs()
{
    const std::lock_guard<std::mutex> guard (lock);
    juce::Array<juce::MidiDeviceInfo> list;
    for (const auto& e : inputs)
        list.add (e.info);
    return list;
}

juce::Array<juce::MidiDeviceInfo> FakeMidiPorts::getAvailableOutputs()
{
    const std::lock_guard<std::mutex> guard (lock);
    juce::Array<juce::MidiDeviceInfo> list;
    for (const auto& e : outputs)
        list.add (e.info);
    return list;
}

std::unique_ptr<MidiPorts::Input> FakeMidiPorts::openInput (const juce::String& identifier,
                                                            juce::MidiInputCallback& callback)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found = std::find_if (
        inputs.begin(), inputs.end(), [&] (const InputEndpoint& e) { return e.info.identifier == identifier; });
    // Unknown and refusing inputs both count as a failure and yield null, with no record added.
    if (found == inputs.end() || found->refusesToOpen)
    {
        ++inputFailureCount;
        return nullptr;
    }
    ++inputOpenCount;
    auto port = std::make_unique<OpenInput>();
    port->identifier = identifier;
    port->callback = &callback;
    // The registry keeps only the raw address; the FakeInput returned below owns the record and
    // removes it on destruction.
    openInputPorts.push_back (port.get());
    return std::make_unique<FakeInput> (*this, std::move (port));
}

std::unique_ptr<MidiPorts::Output> FakeMidiPorts::openOutput (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found = std::find_if (
        outputs.begin(), outputs.end(), [&] (const OutputEndpoint& e) { return e.info.identifier == identifier; });
    // An unknown output yields null without touching any counter; outputs have no failure count.
    if (found == outputs.end())
        return nullptr;
    ++outputOpenCount;
    // Opening the same output twice records the identifier twice; each close removes one entry.
    openOutputPorts.push_back (identifier);
    return std::make_unique<FakeOutput> (*this, identifier);
}

void FakeMidiPorts::closeInput (OpenInput* port)
{
    const std::lock_guard<std::mutex> guard (lock);
    openInputPorts.erase (std::remove (openInputPorts.begin(), openInputPorts.end(), port), openInputPorts.end());
}

void FakeMidiPorts::startInput (OpenInput* port, bool start)
{
    const std::lock_guard<std::mutex> guard (lock);
    // The pointer is the handle's own record, which stays registered until the handle is
    // destroyed.
    port->started = start;
}

void FakeMidiPorts::closeOutput (const juce::String& identifier)
{
    const std::lock_guard<std::mutex> guard (lock);
    const auto found = std::find (openOutputPorts.begin(), openOutputPorts.end(), identifier);
    if (found != openOutputPorts.end())
        openOutputPorts.erase (found);
}

void FakeMidiPorts::send (const juce::String& identifier, const juce::MidiMessage& message)
{
    // The handler runs outside the lock: the device takes its own lock, and delivers under ours.
    std::shared_ptr<SendHandler> handler;
    {
        const std::lock_guard<std::mutex> guard (lock);
        for (const auto& e : outputs)
            if (e.info.identifier == identifier)
                handler = e.handler;
    }
    // A default-constructed SendHandler is empty; messages sent to such an output are dropped.
    if (handler != nullptr && *handler)
        (*handler) (message);
}

int FakeMidiPorts::inputOpens() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return inputOpenCount;
}

int FakeMidiPorts::inputOpenFailures() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return inputFailureCount;
}

int FakeMidiPorts::outputOpens() const
{
    const std::lock_guard<std::mutex> guard (lock);
    return outputOpenCount;
}

std::vector<juce::String> FakeMidiPorts::openInputs() const
{
    const std::lock_guard<std::mutex> guard (lock);
    std::vector<juce::String> ids;
    for (auto* port : openInputPorts)
        ids.push_back (port->identifier);
    return ids;
}

std::vector<juce::String> FakeMidiPorts::openOutputs() const
{
    const std::lock_guard<std::mutex> guard (lock);
    // Returns a copy, so the caller can inspect it without holding the lock.
    return openOutputPorts;
}
} // namespace testsupport
