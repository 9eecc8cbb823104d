#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace testsupport
{
/** A mouse event for calling a component's mouse callbacks directly, without a window. */
juce::MouseEvent mouseEventAt (juce::Component& component,
                               juce::Point<int> position,
                               juce::ModifierKeys modifiers = {},
                               int numberOfClicks = 1);

/**
    A component put on the desktop as a real window of its own, fed with mouse events through its peer, as the
    operating system would; needs a display. Positions are in the content component's coordinates. The display's
    own pointer is left where it is (tests run side by side on one display), so code that asks the display where
    the pointer is (Component::isMouseOver) does not see these events.
*/
class MouseWindow
{
public:
    explicit MouseWindow (juce::Component& content, const juce::String& title = "Test window");
    ~MouseWindow();

    juce::ComponentPeer* getPeer() const { return content.getPeer(); }

    void move (juce::Point<int> position, juce::ModifierKeys modifiers = {});
    void press (juce::Point<int> position, juce::ModifierKeys modifiers = {});
    void drag (juce::Point<int> position, juce::ModifierKeys modifiers = {});
    void release (juce::Point<int> position, juce::ModifierKeys modifiers = {});

    /** Press and release at one point. */
    void click (juce::Point<int> position, juce::ModifierKeys modifiers = {});

private:
    void send (juce::Point<int> position, juce::ModifierKeys modifiers);

    juce::Component& content;
};
} // namespace testsupport
