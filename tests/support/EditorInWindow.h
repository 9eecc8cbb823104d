#pragma once

#include "app/MainComponent.h"
#include "platform/MidiPorts.h"
#include "support/FakeMidiPorts.h"
#include "support/FakeNativeDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace testsupport
{
/**
    The program's main content in a window of its own on the virtual display, driven by mouse and key events through
    the window's peer as the window system would deliver them; skipped without a display. The window manager leaves
    such a window where it is, whatever other windows come and go; it stays clear of the display's resting pointer
    (its middle), whose crossings would otherwise reach the window as real mouse events when other windows open and
    close above it.
*/
struct EditorInWindow : ::testing::Test
{
    explicit EditorInWindow (juce::Point<int> windowSize = {1000, 600});

    void SetUp() override;
    void TearDown() override;

    static void pump (int ms = 10);

    /** A mouse event at a point of a component, as the window system would deliver it. */
    void mouseAt (juce::Component& component, juce::Point<int> local, juce::ModifierKeys buttons = {});

    // A gesture's events follow each other without the message loop in between, as a quick hand would give
    // them: other programs' windows opening on the same display cannot cut into it.
    void click (juce::Component& component, juce::Point<int> local);
    void click (juce::Component& component) { click (component, component.getLocalBounds().getCentre()); }

    /** Presses on a component, moves in steps to a point of another one and lets go there. */
    void drag (juce::Component& from, juce::Component& to, juce::Point<int> target);

    /** A key as the window system delivers it: to the component that has the keyboard focus. */
    bool key (int keyCode, int modifiers = 0, juce::juce_wchar text = 0);

    FakeMidiPorts ports;
    MidiPorts::ScopedOverride portsOverride{ports};
    FakeNativeDialogs dialogs;
    std::unique_ptr<MainComponent> window;

private:
    juce::Point<int> size;
};
} // namespace testsupport
