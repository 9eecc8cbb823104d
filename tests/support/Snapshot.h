#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
/** Renders a component without a window and writes it to <build>/snapshots/<name>.png so a person can look at it.
    Returns the rendered image. */
juce::Image saveSnapshot (juce::Component& component, const juce::String& name);

/** True when a display is available (the test command runs the suite under Xvfb). */
bool hasDisplay();
} // namespace testsupport
