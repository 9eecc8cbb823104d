#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MainComponent;

/** The application object: one main window, several instances allowed, command line ignored. */
class GUI_rivuApplication : public juce::JUCEApplication
{
public:
    GUI_rivuApplication() = default;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;

    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    /** Every way of quitting ends here (the window's close button, the system's quit, a session ending): with
        unsaved changes the user is asked first, and the program stays unless the answer is OK. */
    void systemRequestedQuit() override;
    void anotherInstanceStarted (const juce::String& commandLine) override;

    class MainWindow : public juce::DocumentWindow
    {
    public:
        explicit MainWindow (const juce::String& name);
        void closeButtonPressed() override;

        MainComponent* getMainComponent() const;

    private:
        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainWindow)
    };

    MainWindow* getMainWindow() const noexcept { return mainWindow.get(); }

protected:
    /** Ends the message loop. */
    virtual void quitNow();

private:
    std::unique_ptr<MainWindow> mainWindow;
};
