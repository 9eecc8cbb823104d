#include "app/GUI_rivuApplication.h"

#include "app/StartupPlaceholder.h"

const juce::String GUI_rivuApplication::getApplicationName()
{
    return "RuviZent";
}

const juce::String GUI_rivuApplication::getApplicationVersion()
{
    return "1.0.0";
}

bool GUI_rivuApplication::moreThanOneInstanceAllowed()
{
    return true;
}

void GUI_rivuApplication::initialise (const juce::String&)
{
    mainWindow = std::make_unique<MainWindow> ("RuviZent");
}

void GUI_rivuApplication::shutdown()
{
    mainWindow = nullptr;
}

void GUI_rivuApplication::systemRequestedQuit()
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
    setContentOwned (new StartupPlaceholder(), true);
    setResizable (true, true);
    setResizeLimits (1000, 600, 10000, 10000);
    centreWithSize (getWidth(), getHeight());
    setVisible (true);
}

void GUI_rivuApplication::MainWindow::closeButtonPressed()
{
    juce::JUCEApplication::getInstance()->systemRequestedQuit();
}
