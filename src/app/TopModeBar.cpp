/*
 * Builds the top bar's controls, wires their clicks and lays them out from left to right. Device
 * events arrive through the listener overrides, which forward to setRuviTouchConnected and
 * setRuviTouchVersion; these set the indicator, whether the live toggle is enabled and the version
 * button's text. A file button click goes through fileButtonClicked to the action stored for that
 * button and runs it on the canvas held in padLayout, so both must be set before a click does
 * anything. The live toggle changes state only when liveCallback accepts the change.
 */
#include "app/TopModeBar.h"

#include "device/RuviUpdatePopUpContainer.h"
#include "resources/HelperText.h"

#include <BinaryData.h>

namespace
{
// Parses embedded image data into a drawable; JUCE returns null when the data cannot be read.
std::unique_ptr<juce::Drawable> svg (const char* data, int size)
{
    return juce::Drawable::createFromImageData (data, (size_t) size);
}
} // namespace

TopModeBar::TopModeBar (RuviUpdatePopUpContainer* popUp)
    : updatePopUp (popUp)
{
    nameLabel.setColour (juce::Label::textColourId, juce::Colours::white);
    nameLabel.setColour (juce::Label::textWhenEditingColourId, juce::Colours::white);
    nameLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    nameLabel.setColour (juce::Label::outlineWhenEditingColourId, juce::Colours::transparentBlack);
    nameLabel.setJustificationType (juce::Justification::left);
    nameLabel.setBorderSize (juce::BorderSize<int> (0));
    nameLabel.setEditable (false);
    addAndMakeVisible (nameLabel);

    nameSeparator.setPaddingWidth (0);
    addAndMakeVisible (nameSeparator);

    struct FileButtonLook
    {
        const char* name;
        const char* data;
        int size;
    };
    // Indexed by FileButton, so the order must match the enum: fileButtons[openButton] is built
    // from the first entry.
    const FileButtonLook looks[numFileButtons] = {
        {"openButton", BinaryData::btn_open_svg, BinaryData::btn_open_svgSize},
        {"newButton", BinaryData::btn_new_svg, BinaryData::btn_new_svgSize},
        {"saveButton", BinaryData::btn_save_svg, BinaryData::btn_save_svgSize},
        {"saveAsButton", BinaryData::btn_saveas_svg, BinaryData::btn_saveas_svgSize},
    };
    for (int i = 0; i < numFileButtons; ++i)
    {
        auto* button = fileButtons.add (
            new juce::DrawableButton (looks[i].name, juce::DrawableButton::ImageOnButtonBackgroundOriginalSize));
        auto picture = svg (looks[i].data, looks[i].size);
        // DrawableButton::setImages copies the drawable, so picture may be freed at the end of
        // this iteration.
        button->setImages (picture.get());
        button->setColour (juce::TextButton::buttonColourId, juce::Colour (barColour));
        button->setLookAndFeel (&toolButtonLookAndFeel);
        // i is captured by value and cast back to the enum, so each button reaches its own slot in
        // fileActions.
        button->onClick = [this, i] { fileButtonClicked (static_cast<FileButton> (i)); };
        addAndMakeVisible (button);
    }

    indicator.setDrawableOn (svg (BinaryData::ruvitouch_on_svg, BinaryData::ruvitouch_on_svgSize));
    indicator.setDrawableOff (svg (BinaryData::ruvitouch_off_svg, BinaryData::ruvitouch_off_svgSize));
    indicator.setState (false);
    addAndMakeVisible (indicator);

    versionButton.setColour (juce::TextButton::buttonColourId, juce::Colour (barColour));
    versionButton.setColour (juce::ComboBox::outlineColourId, juce::Colour (barColour));
    versionButton.setButtonText (disconnectedText);
    versionButton.onClick = [this] { openUpdateWindow(); };
    addAndMakeVisible (versionButton);

    {
        auto off = svg (BinaryData::mirror_off_svg, BinaryData::mirror_off_svgSize);
        auto unavailable = svg (BinaryData::mirror_notavailable_svg, BinaryData::mirror_notavailable_svgSize);
        auto on = svg (BinaryData::mirror_on_svg, BinaryData::mirror_on_svgSize);
        // The arguments are the normal, over, down, disabled and normal-on images. The disabled
        // picture shows while no device is connected, and the on picture shows once live mode is
        // on.
        liveButton.setImages (off.get(), nullptr, nullptr, unavailable.get(), on.get());
    }
    // A click does not flip the state by itself; buttonClicked sets it only after liveCallback
    // accepts the change.
    liveButton.setClickingTogglesState (false);
    liveButton.setColour (juce::TextButton::buttonColourId, juce::Colour (barColour));
    liveButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (barColour));
    liveButton.setLookAndFeel (&svgButtonLookAndFeel);
    // Only setRuviTouchConnected (true) enables it.
    liveButton.setEnabled (false);
    liveButton.addListener (this);
    addAndMakeVisible (liveButton);

    // Hover help, in the order of the controls on screen; the editor screen supplies the side panel.
    learnInterfaces.add (new LearnInterface (nameLabel, HelperText::layoutNameHelpText, nullptr));
    learnInterfaces.add (new LearnInterface (*fileButtons[openButton], HelperText::openButtonHelpText, nullptr));
    learnInterfaces.add (new LearnInterface (*fileButtons[newButton], HelperText::newButtonHelpText, nullptr));
    learnInterfaces.add (new LearnInterface (*fileButtons[saveButton], HelperText::saveButtonHelpText, nullptr));
    learnInterfaces.add (new LearnInterface (*fileButtons[saveAsButton], HelperText::saveAsButtonHelpText, nullptr));
    learnInterfaces.add (new LearnInterface (liveButton, HelperText::liveButtonHelpText, nullptr));
    learnInterfaces.add (new LearnInterface (indicator, HelperText::rivuTouchConnectedHelpText, nullptr));
    learnInterfaces.add (new LearnInterface (versionButton, HelperText::ruviTouchVersionButtonHelpText, nullptr));
}

TopModeBar::~TopModeBar()
{
    // Dropped first, so no later step here can invoke it.
    liveCallback = nullptr;
    liveButton.removeListener (this);
    // The look-and-feel members are destroyed around the buttons; toolButtonLookAndFeel is
    // declared after fileButtons and so dies first. Each button lets go of its look-and-feel here.
    liveButton.setLookAndFeel (nullptr);
    for (auto* button : fileButtons)
        button->setLookAndFeel (nullptr);
    // Detaches every hover help from the side panel before the hover helps are deleted.
    setupLearnInterface (nullptr);
    // The hover help listens to the controls, which die before the array would.
    learnInterfaces.clear();
}

void TopModeBar::setRuviTouchConnected (bool connected)
{
    // A disconnection also resets the version text and switches live mode off, telling
    // liveCallback false; its answer is not used here.
    if (!connected)
    {
        setRuviTouchVersion ("D");
        liveButton.setToggleState (false, juce::dontSendNotification);
        if (liveCallback)
            liveCallback (false);
    }

    // Runs on both paths: the indicator follows the flag, and the live toggle is clickable only
    // while connected.
    indicator.setState (connected);
    liveButton.setEnabled (connected);
}

void TopModeBar::setRuviTouchVersion (juce::String text)
{
    if (text.isEmpty())
        return;

    // Status codes map to fixed texts. "D" shows the disconnected text and disables the button,
    // "B" shows the bootloader text and "T" the port text. Any other text is treated as a version,
    // so "2.1" is shown as versionPrefix followed by "2.1".
    if (text == "D")
    {
        versionButton.setButtonText (disconnectedText);
        versionButton.setEnabled (false);
        return;
    }

    if (text == "B")
        versionButton.setButtonText (bootloaderText);
    else if (text == "T")
        versionButton.setButtonText (portNotAvailableText);
    else
        versionButton.setButtonText (versionPrefix + text);

    // Every status except "D" enables the button, which opens the update pop-up.
    versionButton.setEnabled (true);
}

void TopModeBar::ruviTouchConnected (bool connected)
{
    setRuviTouchConnected (connected);
}

void TopModeBar::ruviTouchVersion (const VersionInquiry& version)
{
    // Converts the inquiry to text and reuses the same mapping.
    setRuviTouchVersion (version.toString());
}

void TopModeBar::setLayoutName (const std::string& name)
{
    nameLabel.setText (juce::String (name), juce::dontSendNotification);
}

void TopModeBar::setupLearnInterface (SideInfoPanel* panel)
{
    for (auto* help : learnInterfaces)
        help->setSideInfoPanel (panel);
}

void TopModeBar::openUpdateWindow()
{
    // With no pop-up the version button does nothing.
    if (updatePopUp != nullptr)
        updatePopUp->openUpdateWindow();
}

void TopModeBar::setFileAction (FileButton which, std::function<void (PadLayout&)> action)
{
    // Indices outside the enum, numFileButtons included, are ignored.
    if (which >= 0 && which < numFileButtons)
        fileActions[(size_t) which] = std::move (action);
}

void TopModeBar::fileButtonClicked (FileButton which)
{
    // A click does nothing until both the canvas and that button's action are set.
    if (padLayout != nullptr && fileActions[(size_t) which])
        fileActions[(size_t) which](*padLayout);
}

void TopModeBar::buttonClicked (juce::Button* button)
{
    // Ignores other buttons, and ignores clicks while the live button is disabled.
    if (button != &liveButton || !liveButton.isEnabled())
        return;

    // The requested state is the opposite of the shown one; with no callback nothing changes.
    const auto wanted = !liveButton.getToggleState();
    if (!liveCallback)
        return;

    // The toggle follows only when the callback reports success, so a refused switch leaves the
    // button as it was.
    if (liveCallback (wanted))
        liveButton.setToggleState (wanted, juce::dontSendNotification);
}

void TopModeBar::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (barColour));
}

void TopModeBar::resized()
{
    // Example for a bar 1000 wide and 60 high: after the 10-pixel margins the area starts at x 10
    // with width 980. The name area is 150 wide, trimmed to x 15, width 140, y 10 and height 40,
    // and the separator takes its lowest 10 pixels.
    const auto h = getHeight();
    auto area = getLocalBounds();
    area.removeFromLeft (horizontalSpacing);
    area.removeFromRight (horizontalSpacing);

    auto nameArea = area.removeFromLeft (nameAreaWidth)
                        .withTrimmedLeft (horizontalSpacing / 2)
                        .withTrimmedRight (horizontalSpacing / 2)
                        .withTrimmedTop (verticalSpacing / 2)
                        .withTrimmedBottom (verticalSpacing / 2);
    nameSeparator.setBounds (nameArea.removeFromBottom (10));
    nameLabel.setBounds (nameArea);

    for (auto* button : fileButtons)
    {
        // Each button is an h-by-h square, and the vertical offset is 0 because area keeps the
        // full height. Four 60-pixel buttons take 240 pixels; jmin keeps the area from going below
        // zero width when space runs out.
        button->setBounds (area.getX(), area.getY() + (area.getHeight() - h) / 2, h, h);
        area.removeFromLeft (juce::jmin (h, area.getWidth()));
    }

    // Centres a 70-pixel square across the slot's width, and places it vertically by the bar
    // height: with h = 60 its top is at -5.
    auto centredIn = [h] (juce::Rectangle<int> slot)
    {
        return juce::Rectangle<int> (slot.getX() + (slot.getWidth() - indicatorSlotWidth) / 2,
                                     (h - indicatorSlotWidth) / 2,
                                     indicatorSlotWidth,
                                     indicatorSlotWidth);
    };
    // Slots are taken from the right: the indicator at the far right, the live button to its left,
    // then the version button.
    indicator.setBounds (centredIn (area.removeFromRight (indicatorSlotWidth)));
    liveButton.setBounds (centredIn (area.removeFromRight (indicatorSlotWidth)));

    // The version button gets its 160-pixel slot less 5 pixels on each side and 10 at the top and
    // bottom.
    versionButton.setBounds (area.removeFromRight (versionSlotWidth)
                                 .withTrimmedLeft (horizontalSpacing / 2)
                                 .withTrimmedRight (horizontalSpacing / 2)
                                 .withTrimmedTop (verticalSpacing / 2)
                                 .withTrimmedBottom (verticalSpacing / 2));
}
