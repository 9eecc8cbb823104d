#include "support/MouseEvents.h"

namespace testsupport
{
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
    , window (title, juce::Colours::black, juce::DocumentWindow::allButtons)
{
    const auto size = content.getBounds().getBottomRight();
    window.setUsingNativeTitleBar (true);
    window.setContentNonOwned (&content, true);
    window.setTopLeftPosition (40, 40);
    window.setVisible (true);
    // The window manager may give a new window a size of its own once it maps it: insist on the content's until
    // it has held for a few rounds of the message loop.
    for (int attempt = 0, held = 0; attempt < 100 && held < 3; ++attempt)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);

        if (content.getBounds().getBottomRight() == size)
        {
            ++held;
            continue;
        }

        held = 0;
        window.setContentComponentSize (size.x, size.y);
    }
}

MouseWindow::~MouseWindow()
{
    juce::ModifierKeys::currentModifiers = {};
    window.clearContentComponent();
}

void MouseWindow::send (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    auto* peer = window.getPeer();

    if (peer == nullptr)
        return;

    // The peer's coordinates are the window's; with a native title bar the content starts at its origin.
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
    send (position, modifiers.withoutMouseButtons());
}

void MouseWindow::press (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    move (position, modifiers);
    send (position, modifiers.withFlags (juce::ModifierKeys::leftButtonModifier));
}

void MouseWindow::drag (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    send (position, modifiers.withFlags (juce::ModifierKeys::leftButtonModifier));
}

void MouseWindow::release (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    send (position, modifiers.withoutMouseButtons());
}

void MouseWindow::click (juce::Point<int> position, juce::ModifierKeys modifiers)
{
    press (position, modifiers);
    release (position, modifiers);
}
} // namespace testsupport
