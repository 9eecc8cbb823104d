/*
 * Tests the pop-up container that holds the update panel: it starts hidden, centres a 450 by 350
 * panel, toggles with openUpdateWindow, hides on its close button or on a click outside the panel,
 * and takes dropped files by their extension. Files gives a test a temporary folder of update
 * files. PopUpWindow puts the pop-up on the desktop and feeds mouse and drag events through the
 * window's peer, the way desktop events arrive. Tests that need a real window skip when there is
 * no display, and every pop-up here is built with a null link pointer.
 */
#include "device/RuviUpdatePopUpContainer.h"

#include "device/RuviUpdateGUI.h"
#include "support/FakeNativeDialogs.h"
#include "support/MessageLoop.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The content of every file written without explicit bytes: two complete messages, F0 7D i F7 for
// i = 1 and 2.
const std::vector<std::uint8_t> kTwoMessages{0xf0, 0x7d, 0x01, 0xf7, 0xf0, 0x7d, 0x02, 0xf7};

/** A folder of update files, removed afterwards. */
struct Files
{
    Files() { folder.createDirectory(); }
    ~Files() { folder.deleteRecursively(); }

    // Parent folders are created first, so a relative path such as "x.syx/firmware.bin" makes a
    // folder named x.syx that holds the file.
    juce::File write (const juce::String& relativePath, const std::vector<std::uint8_t>& bytes = kTwoMessages)
    {
        auto file = folder.getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        file.replaceWithData (bytes.data(), bytes.size());
        return file;
    }

    // createTempFile only picks a unique name; the constructor turns it into a directory, and the
    // destructor removes it with everything inside.
    juce::File folder = juce::File::createTempFile ("ruvipopup");
};

/** The pop-up shown in a real window, driven by events through the window's peer as the desktop sends them. */
struct PopUpWindow
{
    PopUpWindow()
    {
        // As in the program: a hidden child of the window's content, opened by the version button. The window
        // is one the window manager leaves alone (it would otherwise resize it in its own time), away from the
        // middle of the virtual screen, where its real pointer rests and would send its own events.
        host.addChildComponent (popUp);
        // isMapped compares the peer against exactly these bounds, so they must change together.
        host.setBounds (20, 20, 700, 450);
        popUp.setBounds (host.getLocalBounds());
        host.addToDesktop (juce::ComponentPeer::windowIsTemporary);
        host.setVisible (true);
        // Events are only sent once the peer reports these exact bounds; the wait gives up after 5
        // s and the expectation below then records the failure.
        const auto giveUp = juce::Time::getMillisecondCounter() + 5000;
        while (!isMapped() && juce::Time::getMillisecondCounter() < giveUp)
            testsupport::pumpMessageLoop (10);
        EXPECT_TRUE (isMapped());
        // The pop-up opens only once the window is mapped, and the short pump lets queued messages
        // run before a test starts clicking.
        popUp.openUpdateWindow();
        testsupport::pumpMessageLoop (20);
    }

    ~PopUpWindow() { host.removeFromDesktop(); }

    // A peer that exists but sits at other bounds still counts as not mapped.
    bool isMapped()
    {
        auto* p = host.getPeer();
        return p != nullptr && p->getBounds() == juce::Rectangle<int> (20, 20, 700, 450);
    }

    juce::ComponentPeer& peer()
    {
        auto* p = host.getPeer();
        // ASSERT cannot be used in a function that returns a value, so a missing peer is reported
        // with EXPECT.
        EXPECT_NE (p, nullptr);
        return *p;
    }

    /** A point of the pop-up in the peer's coordinates. */
    juce::Point<float> at (juce::Point<int> inPopUp)
    {
        // The peer's component is host, and popUp fills host from its origin, so a pop-up point
        // such as (8, 8) stays (8, 8) and only becomes a float.
        return peer().getComponent().getLocalPoint (&popUp, inPopUp).toFloat();
    }

    void mouse (juce::Point<float> position, juce::ModifierKeys modifiers)
    {
        // Each call reports one pointer state, at a position in the peer's coordinates, with the
        // current time as its timestamp.
        peer().handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse,
                                 position,
                                 modifiers,
                                 juce::MouseInputSource::defaultPressure,
                                 juce::MouseInputSource::defaultOrientation,
                                 juce::Time::currentTimeMillis());
    }

    void clickAt (juce::Point<int> inPopUp)
    {
        ASSERT_TRUE (isMapped());
        const auto position = at (inPopUp);
        // A move with no button, then a press with the left button, then a release: the release
        // following the press is what makes the click.
        mouse (position, {});
        mouse (position, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        mouse (position, {});
        testsupport::pumpMessageLoop (20);
    }

    /** Drags files over the panel's centre and drops them; true when the window took the drop. */
    bool drop (const juce::StringArray& files)
    {
        juce::ComponentPeer::DragInfo info;
        info.files = files;
        // The panel's bounds are in the pop-up's coordinates, so at() converts their centre into
        // the peer's coordinates.
        info.position = at (panel().getBounds().getCentre()).roundToInt();
        // The drag move comes first so the peer can find the component under the point that wants
        // the files; handleDragDrop then reports whether the drop was taken.
        peer().handleDragMove (info);
        const auto taken = peer().handleDragDrop (info);
        testsupport::pumpMessageLoop (20); // the drop itself arrives asynchronously
        return taken;
    }

    RuviUpdateGUI& panel() { return popUp.getUpdateGUI(); }

    // This member is declared first, so it exists before the pop-up is built and is destroyed
    // after it.
    testsupport::FakeNativeDialogs dialogs; // no native box can block a run
    juce::Component host;
    RuviUpdatePopUpContainer popUp{nullptr};
};
} // namespace

TEST (RuviUpdatePopUpContainer, StartsHiddenAndCentresThePanel)
{
    RuviUpdatePopUpContainer popUp (nullptr);
    EXPECT_FALSE (popUp.isVisible());
    popUp.setSize (1200, 760);
    const auto& panel = popUp.getUpdateGUI();
    // The panel is centred: x = (1200 - 450) / 2 = 375 and y = (760 - 350) / 2 = 205.
    EXPECT_EQ (panel.getBounds(), juce::Rectangle<int> (375, 205, 450, 350));
    EXPECT_TRUE (panel.isVisible());
    // The container hands its MIDI input on to the panel.
    EXPECT_EQ (popUp.getMidiInputCallback(), &popUp.getUpdateGUI());
}

TEST (RuviUpdatePopUpContainer, ThePanelPlacesItsControlsInFractionsOfItsSize)
{
    RuviUpdatePopUpContainer popUp (nullptr);
    popUp.setSize (450, 350);
    auto& panel = popUp.getUpdateGUI();
    // The cross keeps a 15 px margin from the top-right corner: 450 - 15 - 25 = 410. The other
    // controls scale with the panel, for example file x 135 = 0.3 × 450, width 180 = 0.4 × 450,
    // and start y 245 = 0.7 × 350.
    EXPECT_EQ (panel.getCloseButton().getBounds(), juce::Rectangle<int> (410, 15, 25, 25));
    EXPECT_EQ (panel.getFileButton().getBounds(), juce::Rectangle<int> (135, 70, 180, 53));
    EXPECT_EQ (panel.getLink().getBounds(), juce::Rectangle<int> (22, 140, 405, 35));
    EXPECT_EQ (panel.getStartButton().getBounds(), juce::Rectangle<int> (135, 245, 180, 35));
    EXPECT_EQ (panel.getResetButton().getBounds(), juce::Rectangle<int> (135, 298, 180, 35));

    // A panel smaller than the cross and its margin keeps the cross inside.
    panel.setSize (30, 20);
    // At 30 by 20 the panel is smaller than the cross plus its margin, yet the cross must stay
    // within its bounds.
    EXPECT_TRUE (panel.getLocalBounds().contains (panel.getCloseButton().getBounds()));
}

TEST (RuviUpdatePopUpContainer, TheVersionButtonTogglesItAndReopeningClearsTheChoice)
{
    Files files;
    RuviUpdatePopUpContainer popUp (nullptr);
    popUp.openUpdateWindow();
    EXPECT_TRUE (popUp.isVisible());

    popUp.getUpdateGUI().onFilePicked (files.write ("firmware.syx"));
    EXPECT_EQ (popUp.getUpdateGUI().getFileButton().getButtonText(), "File: firmware.syx");

    // A second call hides the pop-up; the third shows it again with the earlier choice cleared.
    popUp.openUpdateWindow();
    EXPECT_FALSE (popUp.isVisible());
    popUp.openUpdateWindow();
    EXPECT_TRUE (popUp.isVisible());
    EXPECT_EQ (popUp.getUpdateGUI().getFileButton().getButtonText(), "Drag & Drop or Select an Update File");
    EXPECT_FALSE (popUp.getUpdateGUI().getStartButton().isEnabled());
}

TEST (RuviUpdatePopUpContainer, TheCloseButtonHidesIt)
{
    RuviUpdatePopUpContainer popUp (nullptr);
    popUp.setSize (800, 600);
    popUp.openUpdateWindow();
    // triggerClick delivers the click through a posted message, so the loop has to run before the
    // pop-up is hidden.
    popUp.getUpdateGUI().getCloseButton().triggerClick();
    testsupport::pumpMessageLoop (20);
    EXPECT_FALSE (popUp.isVisible());
}

TEST (RuviUpdatePopUpContainer, AClickOnTheDimmedAreaClosesItAClickOnThePanelDoesNot)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    PopUpWindow scene;
    ASSERT_TRUE (scene.popUp.isVisible());
    const auto panel = scene.panel().getBounds();

    // These offsets are relative to the panel; adding its top-left corner turns them into pop-up
    // coordinates for clickAt.
    scene.clickAt (panel.getTopLeft() + juce::Point<int> (8, 8)); // the panel's own background
    EXPECT_TRUE (scene.popUp.isVisible());
    scene.clickAt (panel.getTopLeft() + juce::Point<int> (225, 35)); // the message label
    EXPECT_TRUE (scene.popUp.isVisible());
    scene.clickAt (panel.getTopLeft() + scene.panel().getResetButton().getBounds().getCentre().withX (20));
    EXPECT_TRUE (scene.popUp.isVisible());

    // The panel is centred in the 700 by 450 pop-up and spans 125..575 by 50..400, so its corner
    // plus 20 is (595, 420): outside the panel but still inside the pop-up.
    scene.clickAt (panel.getBottomRight() + juce::Point<int> (20, 20)); // the dimmed area
    EXPECT_FALSE (scene.popUp.isVisible());
    // None of the clicks opened a dialog.
    EXPECT_TRUE (scene.dialogs.getCalls().empty());
}

TEST (RuviUpdatePopUpContainer, DroppedFilesAreTakenByTheirExactExtension)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    Files files;
    // Only the name's exact extension is weighed: "update.SYX" is refused, while a .bin file
    // inside a folder named x.syx is taken.
    const auto upperCase = files.write ("update.SYX");
    const auto inSyxFolder = files.write ("x.syx/firmware.bin");
    const auto text = files.write ("notes.txt");
    const auto first = files.write ("first.syx");
    const auto second = files.write ("second.syx");
    const auto& fileText = [] (PopUpWindow& scene) { return scene.panel().getFileButton().getButtonText(); };

    {
        SCOPED_TRACE ("letter case counts");
        PopUpWindow scene;
        EXPECT_FALSE (scene.drop ({upperCase.getFullPathName()}));
        EXPECT_EQ (fileText (scene), "Drag & Drop or Select an Update File");
        // A refused drop leaves no updater at all, not merely an invalid one.
        EXPECT_EQ (scene.panel().getUpdater(), nullptr);
    }
    {
        SCOPED_TRACE ("a folder named x.syx");
        PopUpWindow scene;
        EXPECT_TRUE (scene.drop ({inSyxFolder.getFullPathName()}));
        EXPECT_EQ (fileText (scene), "File: firmware.bin");
    }
    {
        SCOPED_TRACE ("a text file and an update file");
        PopUpWindow scene;
        // In a mixed drop the text file is passed over and the .syx file is loaded.
        EXPECT_TRUE (scene.drop ({text.getFullPathName(), first.getFullPathName()}));
        EXPECT_EQ (fileText (scene), "File: first.syx");
        ASSERT_NE (scene.panel().getUpdater(), nullptr);
        EXPECT_EQ (scene.panel().getUpdater()->getFile(), first);
    }
    {
        SCOPED_TRACE ("two update files: the last one stays");
        PopUpWindow scene;
        EXPECT_TRUE (scene.drop ({first.getFullPathName(), second.getFullPathName()}));
        EXPECT_EQ (fileText (scene), "File: second.syx");
    }
}

TEST (RuviUpdatePopUpContainer, PanelSnapshot)
{
    RuviUpdatePopUpContainer popUp (nullptr);
    popUp.setSize (1200, 760);
    popUp.openUpdateWindow();
    auto& panel = popUp.getUpdateGUI();

    const auto image = testsupport::saveSnapshot (panel, "RuviUpdatePanel");
    // Pixels near the top and near the bottom of the 350-high panel must both match the panel's
    // background value exactly.
    EXPECT_EQ (image.getPixelAt (5, 5).getARGB(), 0xff323238u);
    EXPECT_EQ (image.getPixelAt (5, 345).getARGB(), 0xff323238u);
}
