/*
 * Checks the app's top bar. A fixture sizes the bar to 1200 by 50 and gives it a firmware pop-up,
 * and each test drives the bar through its public calls and reads back its child controls. The
 * tests cover the layout from both ends, the start state, and how version strings and connection
 * reports set the version button, live toggle and indicator. They also cover how file buttons
 * reach a canvas, the help texts handed to a side panel, and a painted snapshot.
 */
#include "app/TopModeBar.h"
#include "device/RuviUpdatePopUpContainer.h"
#include "editor/PadLayout.h"
#include "resources/HelperText.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using R = juce::Rectangle<int>;

struct TopBarFixture : ::testing::Test
{
    // Every test starts from this size, and the layout test resizes the bar once per width.
    TopBarFixture() { bar.setBounds (0, 0, 1200, 50); }

    // Declared before the bar, so it is built first and destroyed last; the bar keeps its address
    // so the version button can show and hide it.
    RuviUpdatePopUpContainer firmwarePopUp{nullptr};
    TopModeBar bar{&firmwarePopUp};
    // Each value the live callback receives, in call order, for comparison with an expected
    // sequence.
    std::vector<bool> liveRequests;
};
} // namespace

TEST_F (TopBarFixture, LaysItsPiecesOutFromBothEnds)
{
    // The left pieces keep fixed positions and the right pieces move with the width: at 1200 the
    // indicator starts at x 1120, the live button at 1050 and the version button at 895.
    for (int width : {1200, 1000, 2400})
    {
        bar.setBounds (0, 0, width, 50);
        EXPECT_EQ (bar.getNameLabel().getBounds(), R (15, 10, 140, 20)) << width;
        EXPECT_EQ (bar.getNameSeparator().getBounds(), R (15, 30, 140, 10)) << width;
        // File buttons sit in a row right of the name, each 50 wide, so button i starts at 160 +
        // 50·i and the fourth ends at 360.
        for (int i = 0; i < TopModeBar::numFileButtons; ++i)
            EXPECT_EQ (bar.getFileButton ((TopModeBar::FileButton) i).getBounds(), R (160 + 50 * i, 0, 50, 50))
                << width;
        // Indicator and live button are 70 square and start 10 above the top, overhanging the
        // 50-high bar. The live button ends where the indicator begins, and the version button
        // ends 5 short of the live button.
        EXPECT_EQ (bar.getIndicator().getBounds(), R (width - 80, -10, 70, 70)) << width;
        EXPECT_EQ (bar.getLiveButton().getBounds(), R (width - 150, -10, 70, 70)) << width;
        EXPECT_EQ (bar.getVersionButton().getBounds(), R (width - 305, 10, 150, 30)) << width;
    }

    // Narrower than its pieces: the file buttons keep their size.
    bar.setBounds (0, 0, 300, 50);
    // At 300 the right pieces would reach over the file buttons, so the check only asks that the
    // last file button keeps its width of 50.
    EXPECT_EQ (bar.getFileButton (TopModeBar::saveAsButton).getBounds().getWidth(), 50);
}

TEST_F (TopBarFixture, StartsDisconnectedWithTheLiveToggleOffAndDisabled)
{
    // Before any name or version arrives, the label is empty and not editable. The version button
    // already reads disconnected but is still enabled here, whereas setRuviTouchVersion ("D") in
    // the next test disables it.
    EXPECT_TRUE (bar.getNameLabel().getText().isEmpty());
    EXPECT_FALSE (bar.getNameLabel().isEditable());
    EXPECT_EQ (bar.getVersionButton().getButtonText(), "Ruvi Touch Disconnected");
    EXPECT_TRUE (bar.getVersionButton().isEnabled());
    EXPECT_FALSE (bar.getLiveButton().isEnabled());
    EXPECT_FALSE (bar.getLiveButton().getToggleState());
    // The indicator holds two drawables and shows one of them: the off drawable until a connection
    // is reported.
    EXPECT_FALSE (bar.getIndicator().getDrawableOn()->isVisible());
    EXPECT_TRUE (bar.getIndicator().getDrawableOff()->isVisible());

    // Expected component names indexed by FileButton value, so the enum is taken to count from 0
    // in this order.
    const char* names[] = {"openButton", "newButton", "saveButton", "saveAsButton"};
    for (int i = 0; i < TopModeBar::numFileButtons; ++i)
        EXPECT_EQ (bar.getFileButton ((TopModeBar::FileButton) i).getName(), names[i]);
    EXPECT_EQ (bar.getLiveButton().getName(), "liveButton");
}

TEST_F (TopBarFixture, ShowsVersionsAndStatusCodesOnTheVersionButton)
{
    // Single-letter codes map to fixed messages. Any other text, even a lower-case "d", is shown
    // after the "RuviTouch: " prefix, and among these cases only "D" and the empty text leave the
    // button disabled.
    struct Case
    {
        const char* text;
        const char* shown;
        bool enabled;
    };
    // Cases are applied one on top of the other, so order matters: the empty text changes nothing
    // and only keeps the disabled state that the "D" before it set.
    const Case cases[] = {
        {"D", "Ruvi Touch Disconnected", false},
        {"B", "Bootloader", true},
        {"T", "Ruvi port not available : Please close MIDI applications", true},
        {"V.1.2.3", "RuviTouch: V.1.2.3", true},
        {"d", "RuviTouch: d", true},
        {"D", "Ruvi Touch Disconnected", false},
        {"", "Ruvi Touch Disconnected", false}, // empty: nothing changes
    };
    for (const auto& c : cases)
    {
        bar.setRuviTouchVersion (c.text);
        EXPECT_EQ (bar.getVersionButton().getButtonText(), c.shown) << c.text;
        EXPECT_EQ (bar.getVersionButton().isEnabled(), c.enabled) << c.text;
    }

    // The inquiry form builds the same text from a letter and three numbers joined by dots: 'V',
    // 2, 0, 7 gives "V.2.0.7".
    bar.ruviTouchVersion (VersionInquiry{'V', 2, 0, 7});
    EXPECT_EQ (bar.getVersionButton().getButtonText(), "RuviTouch: V.2.0.7");
}

TEST_F (TopBarFixture, DisconnectionSwitchesLiveModeOffOnceAndDisablesTheToggle)
{
    // This callback accepts every request, so the toggle takes whatever state is asked.
    bar.setLiveCallback (
        [this] (bool on)
        {
            liveRequests.push_back (on);
            return true;
        });
    // Connecting enables the live toggle and switches the indicator to its on drawable.
    bar.ruviTouchConnected (true);
    EXPECT_TRUE (bar.getIndicator().getDrawableOn()->isVisible());
    EXPECT_FALSE (bar.getIndicator().getDrawableOff()->isVisible());
    ASSERT_TRUE (bar.getLiveButton().isEnabled());

    // triggerClick posts the click to the message loop, so the loop has to run before the callback
    // sees it.
    bar.getLiveButton().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    ASSERT_EQ (liveRequests, std::vector<bool> ({true}));
    EXPECT_TRUE (bar.getLiveButton().getToggleState());

    // Disconnecting while live asks the callback to switch off exactly once, synchronously with no
    // loop run. It then turns the toggle off, disables it, and resets the version button and
    // indicator.
    bar.ruviTouchConnected (false);
    EXPECT_EQ (liveRequests, std::vector<bool> ({true, false}));
    EXPECT_FALSE (bar.getLiveButton().getToggleState());
    EXPECT_FALSE (bar.getLiveButton().isEnabled());
    EXPECT_EQ (bar.getVersionButton().getButtonText(), "Ruvi Touch Disconnected");
    EXPECT_FALSE (bar.getVersionButton().isEnabled());
    EXPECT_TRUE (bar.getIndicator().getDrawableOff()->isVisible());
    EXPECT_FALSE (bar.getIndicator().getDrawableOn()->isVisible());
}

TEST_F (TopBarFixture, TheLiveToggleFollowsOnlyWhatTheCanvasAccepts)
{
    // Disabled: nothing is asked.
    bar.setLiveCallback (
        [this] (bool on)
        {
            liveRequests.push_back (on);
            return false;
        });
    // buttonClicked is called directly, without the message loop; while the toggle is disabled the
    // callback is not asked at all.
    bar.buttonClicked (&bar.getLiveButton());
    EXPECT_TRUE (liveRequests.empty());

    // Once connected, a click asks the callback for true, and the callback's false return keeps
    // the toggle off.
    bar.setRuviTouchConnected (true);
    bar.buttonClicked (&bar.getLiveButton());
    EXPECT_EQ (liveRequests, std::vector<bool> ({true}));
    EXPECT_FALSE (bar.getLiveButton().getToggleState()) << "refused: the toggle stays off";

    // Another button is not the toggle.
    bar.buttonClicked (&bar.getVersionButton());
    // Still one request: a click on the version button never reaches the live callback.
    EXPECT_EQ (liveRequests.size(), 1u);

    // With an empty callback there is nothing to ask, and the toggle stays off.
    bar.setLiveCallback ({});
    bar.buttonClicked (&bar.getLiveButton());
    EXPECT_FALSE (bar.getLiveButton().getToggleState());
}

TEST_F (TopBarFixture, FileButtonsActOnlyOnACanvasAndTheVersionButtonTogglesTheFirmwarePopUp)
{
    // Each action pushes its button index, so the vector records the order in which actions ran.
    std::vector<int> calls;
    for (int i = 0; i < TopModeBar::numFileButtons; ++i)
        bar.setFileAction ((TopModeBar::FileButton) i, [&calls, i] (PadLayout&) { calls.push_back (i); });

    // No canvas is set yet, so none of these clicks runs an action.
    for (int i = 0; i < TopModeBar::numFileButtons; ++i)
        bar.getFileButton ((TopModeBar::FileButton) i).triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (calls.empty()) << "no canvas yet";

    // A real canvas built over a side panel; the actions receive it by reference.
    SideInfoPanel help;
    PadLayout canvas (help);
    std::vector<PadLayout*> targets;
    for (int i = 0; i < TopModeBar::numFileButtons; ++i)
        bar.setFileAction ((TopModeBar::FileButton) i,
                           [&calls, &targets, i] (PadLayout& p)
                           {
                               calls.push_back (i);
                               targets.push_back (&p);
                           });
    bar.setPadLayout (&canvas);
    // Clicking from the last button down shows that each button runs its own action: the order
    // recorded is 3, 2, 1, 0, and every call gets the same canvas.
    for (int i = TopModeBar::numFileButtons; --i >= 0;)
        bar.getFileButton ((TopModeBar::FileButton) i).triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (calls, std::vector<int> ({3, 2, 1, 0}));
    EXPECT_EQ (targets, std::vector<PadLayout*> (4, &canvas));

    // Clearing the canvas turns the actions off again, so the count stays at four.
    bar.setPadLayout (nullptr);
    bar.getFileButton (TopModeBar::openButton).triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_EQ (calls.size(), 4u);

    // Each click on the version button flips the pop-up's visibility once the loop delivers it.
    ASSERT_FALSE (firmwarePopUp.isVisible());
    bar.getVersionButton().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (firmwarePopUp.isVisible());
    bar.getVersionButton().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_FALSE (firmwarePopUp.isVisible());
}

TEST_F (TopBarFixture, EveryControlCarriesItsHelpTextOnceAPanelIsGiven)
{
    // Expected texts in the order in which getLearnInterfaces lists them.
    const juce::String texts[] = {HelperText::layoutNameHelpText,
                                  HelperText::openButtonHelpText,
                                  HelperText::newButtonHelpText,
                                  HelperText::saveButtonHelpText,
                                  HelperText::saveAsButtonHelpText,
                                  HelperText::liveButtonHelpText,
                                  HelperText::rivuTouchConnectedHelpText,
                                  HelperText::ruviTouchVersionButtonHelpText};
    const auto& help = bar.getLearnInterfaces();
    ASSERT_EQ (help.size(), (int) std::size (texts));
    for (int i = 0; i < help.size(); ++i)
    {
        EXPECT_EQ (help[i]->getHelpText(), texts[i]) << i;
        // Until a panel is given, no interface points to one.
        EXPECT_EQ (help[i]->getSideInfoPanel(), nullptr) << i;
    }

    SideInfoPanel panel;
    bar.setupLearnInterface (&panel);
    for (auto* h : help)
        EXPECT_EQ (h->getSideInfoPanel(), &panel);
    // The fixture's bar outlives this local panel, so the pointer is cleared before the panel is
    // destroyed.
    bar.setupLearnInterface (nullptr);
}

TEST_F (TopBarFixture, PaintsTheBarWithNameAndVersion)
{
    // Name, version and connection are all set so that the snapshot shows a filled bar.
    bar.setLayoutName ("My Layout");
    bar.setRuviTouchVersion ("V.1.2.3");
    bar.setRuviTouchConnected (true);
    EXPECT_EQ (bar.getNameLabel().getText(), "My Layout");
    auto image = testsupport::saveSnapshot (bar, "TopModeBar");
    // x 600 lies between the last file button, which ends at 360, and the version button, which
    // starts at 895, so this pixel shows only the bar's background colour.
    EXPECT_EQ (image.getPixelAt (600, 25), juce::Colour (TopModeBar::barColour));
}
