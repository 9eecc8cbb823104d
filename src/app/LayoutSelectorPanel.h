/*
 * An empty strip that paints itself in the window background colour and keeps a device link
 * pointer that it never reads.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiSysexInterface;

/** The empty strip above the editor. */
class LayoutSelectorPanel : public juce::Component
{
public:
    explicit LayoutSelectorPanel (MidiSysexInterface* deviceLink)
        : midiSysexInterface (deviceLink)
    {
    }

    void paint (juce::Graphics& g) override { g.fillAll (findColour (juce::ResizableWindow::backgroundColourId)); }
    void resized() override {}

private:
    [[maybe_unused]] MidiSysexInterface* midiSysexInterface;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayoutSelectorPanel)
};
