/*
 * JUCE application object: it creates the main window on start-up and destroys it on shutdown.
 * Both the window's close button and the system's quit request go to systemRequestedQuit, which
 * asks the main component to confirm before calling quitNow.
 */
#include "app/GUI_rivuApplication.h"

#include "app/MainComponent.h"

const juce::String GUI_rivuApplication::getApplicationName()
{
    return "RuviZent";
}

const juce::String GUI_rivuApplication::getApplicationVersion()
{
    return "0.0.1";
}

bool GUI_rivuApplication::moreThanOneInstanceAllowed()
{
    return true;
}

void GUI_rivuApplication::initialise (const juce::String&)
{
    // The window shows itself from its constructor.
    mainWindow = std::make_unique<MainWindow> (getApplicationName());
}

void GUI_rivuApplication::shutdown()
{
    // Resetting the pointer destroys the window and its content before the application ends.
    mainWindow = nullptr;
}

void GUI_rivuApplication::systemRequestedQuit()
{
    // Unsaved changes are never dropped without a question, whoever asks to quit.
    if (mainWindow != nullptr)
        if (auto* content = mainWindow->getMainComponent())
            if (!content->confirmClose())
                return;

    // quitNow is virtual, so a subclass can replace how the message loop is ended.
    quitNow();
}

void GUI_rivuApplication::quitNow()
{
    quit();
}

void GUI_rivuApplication::anotherInstanceStarted (const juce::String&) {}

GUI_rivuApplication::MainWindow::MainWindow (const juce::String& name)
    : DocumentWindow (
          name,
          juce::Desktop::getInstance().getDefaultLookAndFeel().findColour (juce::ResizableWindow::backgroundColourId),
          DocumentWindow::allButtons)
{
    setUsingNativeTitleBar (true);
    // The true argument sizes the window to its content, and MainComponent sets 1200×800, so the
    // centring below uses that size.
    setContentOwned (new MainComponent(), true);
    setResizable (true, true);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
    setResizeLimits (1000, 600, 10000, 10000);
}

MainComponent* GUI_rivuApplication::MainWindow::getMainComponent() const
{
    // This returns nullptr when the content is not a MainComponent.
    return dynamic_cast<MainComponent*> (getContentComponent());
}

void GUI_rivuApplication::MainWindow::closeButtonPressed()
{
    // The application asks about unsaved changes, for this button and for the system's quit alike.
    if (auto* app = juce::JUCEApplication::getInstance())
        app->systemRequestedQuit();
}
