/*
 * Checks the startup placeholder's size and background colour without a display, then builds the
 * real main window (display required). The window test checks the window's title, native title
 * bar, resizability and visibility, that the placeholder is its content at 1200 x 800, and that
 * its constrainer sets a minimum of 1000 x 600.
 */
#include "app/GUI_rivuApplication.h"
#include "app/StartupPlaceholder.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

TEST (StartupPlaceholder, PaintsTheWindowBackgroundColourAtTheContentSize)
{
    StartupPlaceholder placeholder;
    EXPECT_EQ (placeholder.getWidth(), 1200);
    EXPECT_EQ (placeholder.getHeight(), 800);

    auto image = testsupport::saveSnapshot (placeholder, "StartupPlaceholder");
    // Two corners and the centre are sampled, so a colour that fills only part of the placeholder
    // fails.
    for (auto [x, y] : {std::pair{0, 0}, {600, 400}, {1199, 799}})
        EXPECT_EQ (image.getPixelAt (x, y).getARGB(), 0xff242428u) << x << "," << y;
}

TEST (MainWindow, IsTitledResizableAndRespectsItsMinimumSize)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    GUI_rivuApplication::MainWindow window ("RuviZent");
    EXPECT_EQ (window.getName(), "RuviZent");
    EXPECT_TRUE (window.isUsingNativeTitleBar());
    EXPECT_TRUE (window.isResizable());
    // Constructing the window is enough to make it visible; no separate show call is made.
    EXPECT_TRUE (window.isVisible());
    ASSERT_NE (dynamic_cast<StartupPlaceholder*> (window.getContentComponent()), nullptr);
    EXPECT_EQ (window.getContentComponent()->getWidth(), 1200);
    EXPECT_EQ (window.getContentComponent()->getHeight(), 800);

    auto* constrainer = window.getConstrainer();
    ASSERT_NE (constrainer, nullptr);
    EXPECT_EQ (constrainer->getMinimumWidth(), 1000);
    EXPECT_EQ (constrainer->getMinimumHeight(), 600);
}
