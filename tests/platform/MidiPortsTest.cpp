/*
 * Tests the MIDI port indirection. MidiPorts::get returns a JuceMidiPorts by default. A
 * ScopedOverride reroutes it to another port set for its lifetime, and nested overrides restore in
 * reverse order. The system ports return null for an unknown identifier, and the fake port set
 * delivers a message only to an input that is open and started.
 */
#include "platform/MidiPorts.h"
#include "platform/JuceMidiPorts.h"
#include "support/FakeMidiPorts.h"

#include <gtest/gtest.h>

namespace
{
// This callback discards every message; openInput needs one to be passed in.
struct NullCallback : juce::MidiInputCallback
{
    void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override {}
};
} // namespace

TEST (MidiPorts, AScopedOverrideRoutesEveryPortAndRestoresTheOneBefore)
{
    // The default is captured before any override so that its return can be checked at the end.
    auto* defaultPorts = &MidiPorts::get();
    EXPECT_NE (dynamic_cast<JuceMidiPorts*> (defaultPorts), nullptr);
    testsupport::FakeMidiPorts outer, inner;
    {
        MidiPorts::ScopedOverride first (outer);
        EXPECT_EQ (&MidiPorts::get(), &outer);
        {
            MidiPorts::ScopedOverride second (inner);
            EXPECT_EQ (&MidiPorts::get(), &inner);
        }
        EXPECT_EQ (&MidiPorts::get(), &outer);
    }
    EXPECT_EQ (&MidiPorts::get(), defaultPorts);
}

TEST (MidiPorts, TheSystemsPortsRefuseAnUnknownIdentifier)
{
    // This machine may have no MIDI system at all: listing must still work and opening must fail cleanly.
    JuceMidiPorts ports;
    NullCallback callback;
    (void) ports.getAvailableInputs();
    (void) ports.getAvailableOutputs();
    // An unknown identifier gives null rather than a port.
    EXPECT_EQ (ports.openInput ("no such port", callback), nullptr);
    EXPECT_EQ (ports.openOutput ("no such port"), nullptr);
}

TEST (MidiPorts, FakeInputsDeliverOnlyBetweenStartAndStop)
{
    struct Counter : juce::MidiInputCallback
    {
        int count = 0;
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage&) override { ++count; }
    } counter;
    testsupport::FakeMidiPorts ports;
    // The input is registered by name and identifier; openInput and deliver both use the
    // identifier "in".
    ports.addInput ("Ruvi Touch MIDI 1", "in");
    const auto note = juce::MidiMessage::noteOn (1, 60, (std::uint8_t) 1);
    auto input = ports.openInput ("in", counter);
    ASSERT_NE (input, nullptr);
    // Before start, deliver reports false and the callback is not called.
    EXPECT_FALSE (ports.deliver ("in", note));
    input->start();
    EXPECT_TRUE (ports.deliver ("in", note));
    input->stop();
    EXPECT_FALSE (ports.deliver ("in", note));
    input->start();
    // Removing a started input stops delivery. The single count comes from the one delivery made
    // between the first start and stop.
    ports.removeInput ("in");
    EXPECT_FALSE (ports.deliver ("in", note));
    EXPECT_EQ (counter.count, 1);
}
