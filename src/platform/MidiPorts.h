#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

/** The MIDI ports the program can see: listing inputs and outputs (name and identifier), opening one by its
    identifier and sending. The default (JuceMidiPorts) uses juce::MidiInput and juce::MidiOutput; tests install
    a replacement with setInstance or a ScopedOverride.

    Listing, opening and sending happen on the message thread; an open input calls its callback on a thread of
    its own, as JUCE's MIDI input thread does. */
class MidiPorts
{
public:
    /** An open input port; it delivers to its callback between start and stop. Closed when destroyed. */
    class Input
    {
    public:
        virtual ~Input() = default;
        virtual void start() = 0;
        virtual void stop() = 0;
    };

    /** An open output port. Closed when destroyed. */
    class Output
    {
    public:
        virtual ~Output() = default;
        virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
    };

    virtual ~MidiPorts() = default;

    virtual juce::Array<juce::MidiDeviceInfo> getAvailableInputs() = 0;
    virtual juce::Array<juce::MidiDeviceInfo> getAvailableOutputs() = 0;

    /** Opens an input by its identifier; nullptr when it cannot be opened. The callback is not owned. */
    virtual std::unique_ptr<Input> openInput (const juce::String& identifier, juce::MidiInputCallback& callback) = 0;
    /** Opens an output by its identifier; nullptr when it cannot be opened. */
    virtual std::unique_ptr<Output> openOutput (const juce::String& identifier) = 0;

    /** The installed replacement, or the default on JUCE's MIDI ports. */
    static MidiPorts& get();

    /** Routes every port operation to the given object (not owned; nullptr restores the default). Returns what
        was installed before, nullptr for the default. */
    static MidiPorts* setInstance (MidiPorts* replacement) noexcept;

    /** Installs a replacement for its own lifetime and then restores whatever was installed before it. */
    class ScopedOverride
    {
    public:
        explicit ScopedOverride (MidiPorts& replacement) noexcept;
        ~ScopedOverride();

    private:
        MidiPorts* previous;

        JUCE_DECLARE_NON_COPYABLE (ScopedOverride)
    };
};
