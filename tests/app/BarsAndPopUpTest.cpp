/*
 * Tests the smaller bars and widgets: the credits pop-up and its panel's layout, the bottom bar's
 * version button that opens it, ComponentDrawable's swapping of two drawings, the tool and SVG
 * button looks, and TopCreationBar's forwarding of its menu button to listeners. Geometry is
 * compared with fixed rectangles, and pictures taken by saveSnapshot or drawn into images are
 * sampled pixel by pixel. Clicks made with triggerClick are delivered through the message loop, so
 * pump runs it briefly before any result is checked.
 */
#include "app/BottomPanel.h"
#include "app/ComponentDrawable.h"
#include "app/ProgramVersion.h"
#include "app/SvgButtonLookAndFeel.h"
#include "app/ToolButtonLookAndFeel.h"
#include "app/TopCreationBar.h"
#include "app/ZentUpdatePopUpContainer.h"
#include "resources/HelperText.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
using R = juce::Rectangle<int>;

// A single-click event at the origin with no modifiers whose event and originating component are
// both the one given; since only that component differs between calls, the tests tell a press on
// the dimmed area from one on the panel by it alone.
juce::MouseEvent pressOn (juce::Component& eventComponent)
{
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(),
                             {},
                             {},
                             0.0f,
                             0.0f,
                             0.0f,
                             0.0f,
                             0.0f,
                             &eventComponent,
                             &eventComponent,
                             juce::Time::getCurrentTime(),
                             {},
                             juce::Time::getCurrentTime(),
                             1,
                             false);
}

// Runs the message loop for 20 ms so that clicks posted by triggerClick get delivered.
void pump()
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
}
} // namespace

TEST (ZentUpdatePopUp, CentresTheCreditsPanelAndLaysItOut)
{
    ZentUpdatePopUpContainer popUp;
    popUp.setBounds (0, 0, 1200, 800);
    auto& panel = popUp.getPanel();
    // The 400 x 300 panel is centred in 1200 x 800: x = (1200 - 400) / 2 = 400 and y = (800 - 300)
    // / 2 = 250; the rectangles below are relative to the panel.
    EXPECT_EQ (panel.getBounds(), R (400, 250, 400, 300));
    EXPECT_EQ (panel.getCloseButton().getBounds(), R (360, 15, 25, 25));
    EXPECT_EQ (panel.getVersionLabel().getBounds(), R (20, 60, 360, 60));
    EXPECT_EQ (panel.getLink().getBounds(), R (15, 136, 370, 28));
    EXPECT_EQ (panel.getNoticeLabel().getBounds(), R (20, 210, 360, 60));

    EXPECT_EQ (panel.getVersionLabel().getText(), "Your Current Ruvi Zent version is V.1.0.2");
    EXPECT_EQ (panel.getLink().getButtonText(), "Click Here to download latest Ruvi Zent Software");
    EXPECT_EQ (panel.getLink().getURL().toString (false), HelperText::downloadLatestZentSoftwareLink);
    EXPECT_EQ (panel.getCloseButton().getName(), "crossbutton");

    auto image = testsupport::saveSnapshot (popUp, "ZentUpdatePopUp");
    // The pixel lies 10 px inside the panel's left edge at panel height 150, level with the link
    // but left of it (the link starts at 15), so only panel colour shows there.
    EXPECT_EQ (image.getPixelAt (410, 400), juce::Colour (ZentCreditAndUpdate::panelColour));
}

TEST (ZentUpdatePopUp, ClosesWithItsCrossOrAPressOnTheDimmedAreaButNotOnThePanel)
{
    ZentUpdatePopUpContainer popUp;
    popUp.setBounds (0, 0, 1200, 800);
    popUp.openUpdateWindow();
    ASSERT_TRUE (popUp.isVisible());

    // Presses on the panel or on its link leave the pop-up shown; only a press on the container
    // itself hides it.
    popUp.mouseDown (pressOn (popUp.getPanel()));
    popUp.mouseDown (pressOn (popUp.getPanel().getLink()));
    EXPECT_TRUE (popUp.isVisible());
    popUp.mouseDown (pressOn (popUp));
    EXPECT_FALSE (popUp.isVisible());

    popUp.openUpdateWindow();
    // The cross's click is posted, so the pop-up hides only once pump has run the loop.
    popUp.getPanel().getCloseButton().triggerClick();
    pump();
    EXPECT_FALSE (popUp.isVisible());
}

TEST (BottomPanel, VersionButtonAtTheLeftOpensTheCredits)
{
    ZentUpdatePopUpContainer popUp;
    // Hidden first so that the click's effect can be seen.
    popUp.setVisible (false);
    BottomPanel bottom (&popUp);
    bottom.setBounds (0, 0, 1200, 50);

    auto& button = bottom.getVersionButton();
    EXPECT_EQ (button.getButtonText(), "Ruvi Zent V.1.0.2");
    EXPECT_EQ (button.getX(), 10);
    EXPECT_EQ (button.getY(), 12);
    EXPECT_EQ (button.getHeight(), 26);
    EXPECT_GT (button.getWidth(), 0);
    // The notice label takes the rest of the bar: it starts right after the button at 10 + width
    // and is 1180 - width wide, so it ends at 1190, leaving 10 px at the right.
    EXPECT_EQ (bottom.getNoticeLabel().getBounds(), R (10 + button.getWidth(), 0, 1180 - button.getWidth(), 50));
    EXPECT_EQ (bottom.getNoticeLabel().getText(), ProgramVersion::legalNotice);

    button.triggerClick();
    pump();
    EXPECT_TRUE (popUp.isVisible());
}

TEST (ComponentDrawable, ShowsOneOfItsTwoDrawingsAndReplacesThem)
{
    ComponentDrawable drawable;
    drawable.setBounds (0, 0, 70, 70);
    // Setting a state before either drawing exists must be harmless.
    drawable.setState (true); // nothing to show yet: no crash

    auto make = [] (juce::Colour colour)
    {
        auto shape = std::make_unique<juce::DrawableRectangle>();
        shape->setRectangle (juce::Parallelogram<float> (juce::Rectangle<float> (0, 0, 20, 10)));
        shape->setFill (colour);
        return shape;
    };
    drawable.setDrawableOn (make (juce::Colours::green));
    drawable.setDrawableOff (make (juce::Colours::red));
    // Drawings added later stay hidden until a state is set again.
    EXPECT_FALSE (drawable.getDrawableOn()->isVisible());
    EXPECT_FALSE (drawable.getDrawableOff()->isVisible());

    drawable.setState (true);
    EXPECT_TRUE (drawable.getDrawableOn()->isVisible());
    EXPECT_FALSE (drawable.getDrawableOff()->isVisible());
    // Drawn at its own size, centred.
    auto image = testsupport::saveSnapshot (drawable, "ComponentDrawableOn");
    // A 20 x 10 rectangle centred in 70 x 70 spans x 25 to 45 and y 30 to 40, so (35, 35) is green
    // and (20, 35), left of it, is transparent.
    EXPECT_EQ (image.getPixelAt (35, 35), juce::Colours::green);
    EXPECT_EQ (image.getPixelAt (20, 35).getAlpha(), 0);

    drawable.setState (false);
    EXPECT_FALSE (drawable.getDrawableOn()->isVisible());
    EXPECT_TRUE (drawable.getDrawableOff()->isVisible());

    drawable.setDrawableOff (make (juce::Colours::blue));
    // Replacing a drawing keeps two children: the old one is removed, not left beside the new one.
    EXPECT_EQ (drawable.getNumChildComponents(), 2) << "the replaced drawing is gone";
}

TEST (ButtonLookAndFeels, ToolFacesFollowStateAndSvgFacesKeepTheirColour)
{
    ToolButtonLookAndFeel toolLook;
    SvgButtonLookAndFeel svgLook;
    // An opaque face colour, so alpha changes come only from the look.
    const juce::Colour face (0xff323238);

    struct Case
    {
        bool enabled, highlighted, down;
    };
    for (const auto& c :
         {Case{true, false, false}, Case{false, false, false}, Case{true, true, false}, Case{true, false, true}})
    {
        juce::TextButton button;
        button.setBounds (0, 0, 40, 40);
        button.setEnabled (c.enabled);

        juce::Image toolImage (juce::Image::ARGB, 40, 40, true);
        {
            juce::Graphics g (toolImage);
            toolLook.drawButtonBackground (g, button, face, c.highlighted, c.down);
        }
        // Expected tool face: saturation times 0.9, alpha halved when disabled, then pushed to
        // contrast by 0.2 when down or 0.05 when only highlighted; only red and alpha are
        // compared, within 2 for rounding.
        auto expected = face.withMultipliedSaturation (0.9f).withMultipliedAlpha (c.enabled ? 1.0f : 0.5f);
        if (c.down || c.highlighted)
            expected = expected.contrasting (c.down ? 0.2f : 0.05f);
        const auto got = toolImage.getPixelAt (20, 20);
        EXPECT_NEAR (got.getRed(), expected.getRed(), 2);
        EXPECT_NEAR (got.getAlpha(), expected.getAlpha(), 2);
        // Whatever the state, the top-left pixel stays transparent.
        EXPECT_EQ (toolImage.getPixelAt (0, 0).getAlpha(), 0) << "rounded corner";

        juce::Image svgImage (juce::Image::ARGB, 40, 40, true);
        {
            juce::Graphics g (svgImage);
            svgLook.drawButtonBackground (g, button, face, c.highlighted, c.down);
        }
        // The SVG look paints the face colour unchanged in every state, disabled included.
        EXPECT_EQ (svgImage.getPixelAt (20, 20), face);
    }

    // Connected edges: square corners there and an outline.
    juce::TextButton joined;
    joined.setBounds (0, 0, 40, 40);
    // With the left edge connected, the left corners are drawn square while the right ones stay
    // round.
    joined.setConnectedEdges (juce::Button::ConnectedOnLeft);
    joined.setColour (juce::ComboBox::outlineColourId, juce::Colours::red);
    juce::Image image (juce::Image::ARGB, 40, 40, true);
    {
        juce::Graphics g (image);
        toolLook.drawButtonBackground (g, joined, face, false, false);
    }
    EXPECT_GT (image.getPixelAt (0, 1).getAlpha(), 0) << "square top-left corner";
    EXPECT_EQ (image.getPixelAt (39, 0).getAlpha(), 0) << "round top-right corner";
    // The outline takes its colour from the ComboBox outline id set to red; the face's red is only
    // 0x32, so red above 100 on the top edge can only come from the outline.
    EXPECT_GT (image.getPixelAt (20, 0).getRed(), 100) << "outline";
}

TEST (TopCreationBar, ReportsItsMenuButtonToListeners)
{
    struct Listener : juce::Button::Listener
    {
        void buttonClicked (juce::Button* b) override { clicked = b; }
        juce::Button* clicked = nullptr;
    } listener;

    TopCreationBar bar;
    bar.addButtonListener (&listener);
    bar.getMenuButton().triggerClick();
    pump();
    // The listener receives the menu button itself, not the bar.
    EXPECT_EQ (listener.clicked, &bar.getMenuButton());
    EXPECT_EQ (bar.getMenuButton().getName(), "burgerButton");
    bar.removeButtonListener (&listener);
}
