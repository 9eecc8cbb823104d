/*
 * Backs MidiPorts with JUCE. Listing asks juce::MidiInput and juce::MidiOutput for their devices.
 * Opening wraps the opened JUCE port in a small adapter that owns it, so destroying the adapter
 * closes the port. A port that JUCE fails to open yields nullptr instead of an adapter.
 */
#include "platform/JuceMidiPorts.h"

namespace
{
// Owns the JUCE input port; start and stop forward to it.
class JuceInput : public MidiPorts::Input
{
public:
    explicit JuceInput (std::unique_ptr<juce::MidiInput> openedPort)
        : port (std::move (openedPort))
    {
    }

    void start() override { port->start(); }
    void stop() override { port->stop(); }

private:
    std::unique_ptr<juce::MidiInput> port;
};

// Owns the JUCE output port and forwards each message to it immediately.
class JuceOutput : public MidiPorts::Output
{
public:
    explicit JuceOutput (std::unique_ptr<juce::MidiOutput> openedPort)
        : port (std::move (openedPort))
    {
    }

    void sendMessageNow (const juce::MidiMessage& message) override { port->sendMessageNow (message); }

private:
    std::unique_ptr<juce::MidiOutput> port;
};
} // namespace

juce::Array<juce::MidiDeviceInfo> JuceMidiPorts::getAvailableInputs()
{
    return juce::MidiInput::getAvailableDevices();
}

juce::Array<juce::MidiDeviceInfo> JuceMidiPorts::getAvailableOutputs()
{
    return juce::MidiOutput::getAvailableDevices();
}

std::unique_ptr<MidiPorts::Input> JuceMidiPorts::openInput (const juce::String& identifier,
                                                            juce::MidiInputCallback& callback)
{
    // The callback is passed by address and is not owned, so it must outlive the returned input.
    auto port = juce::MidiInput::openDevice (identifier, &callback);
    if (port == nullptr)
        return nullptr;
    return std::make_unique<JuceInput> (std::move (port));
}

std::unique_ptr<MidiPorts::Output> JuceMidiPorts::openOutput (const juce::String& identifier)
{
    auto port = juce::MidiOutput::openDevice (identifier);
    if (port == nullptr)
        return nullptr;
    return std::make_unique<JuceOutput> (std::move (port));
}
