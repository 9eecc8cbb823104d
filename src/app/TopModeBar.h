#pragma once

#include "app/ComponentDrawable.h"
#include "app/SvgButtonLookAndFeel.h"
#include "app/ToolButtonLookAndFeel.h"
#include "device/RuviTouchListener.h"
#include "widgets/LearnInterface.h"
#include "widgets/SeperatorSection.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <functional>
#include <string>

class PadLayout;
class RuviUpdatePopUpContainer;

/** The top bar of the main window: the open layout's name, the file buttons (open, new, save, save as), the
    live-mode toggle, the device indicator and the device version button, which opens the firmware update
    pop-up. The device link reports the connection to it; the editor screen binds the file buttons, the live
    toggle and the name to the canvas. */
class TopModeBar : public juce::Component, public RuviTouchListener, public juce::Button::Listener
{
public:
    enum FileButton
    {
        openButton = 0,
        newButton,
        saveButton,
        saveAsButton,
        numFileButtons
    };

    static constexpr juce::uint32 barColour = 0xff323238;
    static constexpr int nameAreaWidth = 150;
    static constexpr int horizontalSpacing = 10;
    static constexpr int verticalSpacing = 20;
    static constexpr int indicatorSlotWidth = 70;
    static constexpr int versionSlotWidth = 160;

    static constexpr const char* disconnectedText = "Ruvi Touch Disconnected";
    static constexpr const char* bootloaderText = "Bootloader";
    static constexpr const char* portNotAvailableText = "Ruvi port not available : Please close MIDI applications";
    static constexpr const char* versionPrefix = "RuviTouch: ";

    /** The firmware pop-up is kept, not owned, and may be null. */
    explicit TopModeBar (RuviUpdatePopUpContainer* updatePopUp);
    ~TopModeBar() override;

    /** Shows the connection: indicator, live toggle enabled, and on disconnection "D" and live mode off. */
    void setRuviTouchConnected (bool connected);
    /** Shows a version or a status code ("D", "B", "T") on the version button; the empty text changes nothing. */
    void setRuviTouchVersion (juce::String text);

    void ruviTouchConnected (bool connected) override;
    void ruviTouchVersion (const VersionInquiry& version) override;

    /** The open layout's name. */
    void setLayoutName (const std::string& name);
    /** Gives every hover help of the bar the side panel. */
    void setupLearnInterface (SideInfoPanel* panel);

    /** Toggles the firmware update pop-up. */
    void openUpdateWindow();

    void buttonClicked (juce::Button* button) override;

    /** The canvas that the file buttons act on; null makes them do nothing. */
    void setPadLayout (PadLayout* layout) noexcept { padLayout = layout; }
    PadLayout* getPadLayout() const noexcept { return padLayout; }
    /** What a file button does to the canvas. */
    void setFileAction (FileButton which, std::function<void (PadLayout&)> action);
    /** The live callback: asked to switch live mode, true when the mode took effect. */
    void setLiveCallback (std::function<bool (bool)> callback) { liveCallback = std::move (callback); }

    juce::Label& getNameLabel() noexcept { return nameLabel; }
    SeperatorSection& getNameSeparator() noexcept { return nameSeparator; }
    juce::DrawableButton& getFileButton (FileButton which) noexcept { return *fileButtons[which]; }
    ComponentDrawable& getIndicator() noexcept { return indicator; }
    juce::TextButton& getVersionButton() noexcept { return versionButton; }
    juce::DrawableButton& getLiveButton() noexcept { return liveButton; }
    const juce::OwnedArray<LearnInterface>& getLearnInterfaces() const noexcept { return learnInterfaces; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void fileButtonClicked (FileButton which);

    juce::OwnedArray<LearnInterface> learnInterfaces;
    PadLayout* padLayout = nullptr;
    juce::Label nameLabel;
    SeperatorSection nameSeparator;
    juce::OwnedArray<juce::DrawableButton> fileButtons;
    ToolButtonLookAndFeel toolButtonLookAndFeel;
    ComponentDrawable indicator;
    juce::TextButton versionButton;
    SvgButtonLookAndFeel svgButtonLookAndFeel;
    juce::DrawableButton liveButton{"liveButton", juce::DrawableButton::ImageOnButtonBackgroundOriginalSize};
    std::function<bool (bool)> liveCallback;
    std::array<std::function<void (PadLayout&)>, numFileButtons> fileActions;
    RuviUpdatePopUpContainer* updatePopUp;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TopModeBar)
};
