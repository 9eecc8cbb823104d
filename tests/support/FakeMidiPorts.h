#pragma once

#include "platform/MidiPorts.h"

#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace testsupport
{
/** MIDI ports for tests: a list of inputs and outputs that tests (and the simulated device) plug in and pull
    out at any time. An output hands what is sent to its handler; an input delivers what the device sends, from
    the device's own thread, to the callback of whoever opened it, between start and stop. An input can be told
    to refuse to open. Thread-safe. */
class FakeMidiPorts : public MidiPorts
{
public:
    using SendHandler = std::function<void (const juce::MidiMessage&)>;

    void addInput (const juce::String& name, const juce::String& identifier, bool refusesToOpen = false);
    void addOutput (const juce::String& name, const juce::String& identifier, SendHandler handler = {});
    void removeInput (const juce::String& identifier);
    void removeOutput (const juce::String& identifier);
    void setInputRefusesToOpen (const juce::String& identifier, bool refuses);

    /** Delivers a message to the open, started input with this identifier; false when there is none. */
    bool deliver (const juce::String& identifier, const juce::MidiMessage& message);

    juce::Array<juce::MidiDeviceInfo> getAvailableInputs() override;
    juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() override;
    std::unique_ptr<Input> openInput (const juce::String& identifier, juce::MidiInputCallback& callback) override;
    std::unique_ptr<Output> openOutput (const juce::String& identifier) override;

    // What happened.
    int inputOpens() const;
    int inputOpenFailures() const;
    int outputOpens() const;
    /** The identifiers of the ports open right now. */
    std::vector<juce::String> openInputs() const;
    std::vector<juce::String> openOutputs() const;

private:
    struct InputEndpoint
    {
        juce::MidiDeviceInfo info;
        bool refusesToOpen = false;
    };
    struct OutputEndpoint
    {
        juce::MidiDeviceInfo info;
        std::shared_ptr<SendHandler> handler;
    };
    struct OpenInput
    {
        juce::String identifier;
        juce::MidiInputCallback* callback = nullptr;
        bool started = false;
    };

    class FakeInput;
    class FakeOutput;

    void closeInput (OpenInput* port);
    void startInput (OpenInput* port, bool start);
    void closeOutput (const juce::String& identifier);
    void send (const juce::String& identifier, const juce::MidiMessage& message);

    mutable std::mutex lock;
    std::vector<InputEndpoint> inputs;
    std::vector<OutputEndpoint> outputs;
    std::vector<OpenInput*> openInputPorts;
    std::vector<juce::String> openOutputPorts;
    int inputOpenCount = 0;
    int inputFailureCount = 0;
    int outputOpenCount = 0;
};
} // namespace testsupport
