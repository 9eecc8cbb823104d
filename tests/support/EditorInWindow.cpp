/*
 * Hosts the main component in a real desktop window for GoogleTest fixtures and feeds it synthetic
 * mouse and key events through the window's peer, so they pass the same hit-testing and focus
 * routing as real input. SetUp must succeed before any gesture, since mouseAt and key dereference
 * the peer; each gesture ends by pumping the message loop so the component's reactions have
 * happened before the test checks them.
 */
#include "support/EditorInWindow.h"

#include "support/Snapshot.h"

namespace testsupport
{
EditorInWindow::EditorInWindow (juce::Point<int> windowSize)
    : size (windowSize)
{
}

void EditorInWindow::SetUp()
{
    if (!hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    window = std::make_unique<MainComponent>();
    window->setSize (size.x, size.y);
    window->setTopLeftPosition (810, 20);
    window->addToDesktop (juce::ComponentPeer::windowIsTemporary);
    window->setVisible (true);
    // Lets the window system map the window first; without a peer the assertion below fails, and
    // mouseAt would otherwise dereference null.
    pump (100);
    ASSERT_NE (window->getPeer(), nullptr);
}

void EditorInWindow::TearDown()
{
    if (window != nullptr)
        window->removeFromDesktop();
    window.reset();
}

void EditorInWindow::pump (int ms)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (ms);
}

void EditorInWindow::mouseAt (juce::Component& component, juce::Point<int> local, juce::ModifierKeys buttons)
{
    auto* peer = window->getPeer();
    // Goes through screen coordinates: component-local to global, then global to the peer's own
    // space, which is what handleMouseEvent expects.
    const auto inPeer = peer->globalToLocal (component.localPointToGlobal (local).toFloat());
    peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                            inPeer,
                            buttons,
                            juce::MouseInputSource::defaultPressure,
                            juce::MouseInputSource::defaultOrientation,
                            juce::Time::currentTimeMillis());
}

void EditorInWindow::click (juce::Component& component, juce::Point<int> local)
{
    mouseAt (component, local);
    mouseAt (component, local, juce::ModifierKeys::leftButtonModifier);
    mouseAt (component, local);
    pump (20);
}

void EditorInWindow::drag (juce::Component& from, juce::Component& to, juce::Point<int> target)
{
    const auto start = from.getLocalBounds().getCentre();
    mouseAt (from, start);
    mouseAt (from, start, juce::ModifierKeys::leftButtonModifier);
    const auto startInTarget = to.getLocalPoint (&from, start);
    for (int step = 1; step <= 8; ++step)
        mouseAt (to, startInTarget + (target - startInTarget) * step / 8, juce::ModifierKeys::leftButtonModifier);
    // No button modifiers here: this is the release that drops.
    mouseAt (to, target);
    pump (20);
    // The framework clears the finished drag a moment later; the next one can only start after that.
    for (int i = 0; i < 100 && window->isDragAndDropActive(); ++i)
        pump (10);
}

bool EditorInWindow::key (int keyCode, int modifiers, juce::juce_wchar text)
{
    // Set for the press so handlers that read the global modifier state see the same keys as the
    // KeyPress, and reset afterwards so no later event inherits them.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys (modifiers);
    const auto used =
        window->getPeer()->handleKeyPress (juce::KeyPress (keyCode, juce::ModifierKeys (modifiers), text));
    juce::ModifierKeys::currentModifiers = {};
    pump (20);
    return used;
}
} // namespace testsupport
