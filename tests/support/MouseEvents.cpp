/*
 * Makes mouse input for tests in two ways. mouseEventAt builds a MouseEvent to pass straight to a
 * component's callbacks. MouseWindow puts a component on the desktop and feeds events through its
 * peer. Its move, press, drag, release and click all come down to send, which sets the global
 * modifier state and then calls the peer's handler with the point in peer coordinates.
 */
#include "support/MouseEvents.h"

namespace testsupport
{
// The given component is both the event component and the originator, and the mouse-down point and
// time equal the event's own, so the event starts with no distance from drag start and is not
// flagged as dragged.
juce::MouseEvent
mouseEventAt (juce::Component& component, juce::Point<int> position, juce::ModifierKeys modifiers, int numberOfClicks)
{
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(),
                             position.toFloat(),
                             modifiers,
                             juce::MouseInputSource::defaultPressure,
                             juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation,
                             juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY,
                             &component,
                             &component,
                             now,
                             position.toFloat(),
                             now,
                             numberOfClicks,
                             false);
}

MouseWindow::MouseWindow (juce::Component& contentToShow, const juce::String& title)
    : content (contentToShow)
{
    // A window of its own that no window manager resizes or moves, so the layout under test stays as it was set.
    content.setName (title);
    content.setTopLeftPosition (40, 40);
    content.addToDesktop (juce::ComponentPeer::windowIsTemporary);
    content.setVisible (true);
    // Gives the message loop 10 ms to handle what adding the window posted before any event is
    // sent.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
}

MouseWindow::~MouseWindow()
{
    // Clears the global modifiers that send set, so a test that ends with a button held leaves
    // none held for the next one.
    juce::ModifierKeys::currentModifiers = {};
    content.removeFromDesktop();
}

void MouseWindow::send (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    auto* peer = content.getPeer();

    // With no peer the event is dropped without a trace.
    if (peer == nullptr)
        return;

    // The peer belongs to the content itself: its coordinates are the content's.
    const auto inPeer = peer->getComponent().getLocalPoint (&content, position);
    // The native layer records the modifiers before it hands an event on; so do we.
    juce::ModifierKeys::currentModifiers = modifiers;
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                            inPeer.toFloat(),
                            modifiers,
                            juce::MouseInputSource::defaultPressure,
                            juce::MouseInputSource::defaultOrientation,
                            juce::Time::currentTimeMillis());
}

void MouseWindow::move (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    // A move never carries a button, whatever the caller passes, so a stray button flag cannot
    // turn it into a drag.
    send (position, modifiers.withoutMouseButtons());
}

void MouseWindow::press (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    // The button-free move first puts the peer's pointer at the point, so the press lands where a
    // real pointer would already be.
    move (position, modifiers);
    send (position, modifiers.withFlags (juce::ModifierKeys::leftButtonModifier));
}

void MouseWindow::drag (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    // Sends with the left button held; after a press the peer reports it as a drag.
    send (position, modifiers.withFlags (juce::ModifierKeys::leftButtonModifier));
}

void MouseWindow::release (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    // Sending with no button after one was held is what makes the peer report the release.
    send (position, modifiers.withoutMouseButtons());
}

void MouseWindow::click (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    // Both halves use the same point and modifiers, so nothing moves between press and release.
    press (position, modifiers);
    release (position, modifiers);
}
} // namespace testsupport
