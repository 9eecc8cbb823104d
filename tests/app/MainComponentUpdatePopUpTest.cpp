/*
 * Runs the firmware-update pop-up of MainComponent end to end against the simulated Ruvi Touch,
 * using fake MIDI ports, fake native dialogs and real timers. Program owns a temporary folder, the
 * fakes, the plugged device and the main component. Tests wait for conditions with runUntil and
 * press buttons with click. They then check where the pop-up sits and what a click reaches, and
 * follow a full update: the device enters its bootloader, takes the file, restarts, and the panel
 * resets.
 */
#include "app/MainComponent.h"
#include "device/RuviUpdateGUI.h"
#include "support/FakeMidiPorts.h"
#include "support/FakeNativeDialogs.h"
#include "support/MessageLoop.h"
#include "support/Snapshot.h"
#include "support/VirtualRuviTouch.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = std::vector<std::uint8_t>;

/** The program's main component on fake ports with the simulated Ruvi Touch, everything on real timers. */
struct Program
{
    // The constructor body runs after every member exists, so the device is plugged in only once
    // MainComponent is listening on the fake ports.
    Program()
    {
        folder.createDirectory();
        device.plug();
    }
    ~Program() { folder.deleteRecursively(); }

    /** Runs the message loop until the condition holds (at most maxMs). */
    bool runUntil (const std::function<bool()>& done, int maxMs)
    {
        // The deadline is set once, and the loop is pumped in 5 ms slices until the condition
        // holds or the time runs out.
        const auto giveUp = juce::Time::getMillisecondCounter() + (juce::uint32) maxMs;
        while (!done() && juce::Time::getMillisecondCounter() < giveUp)
            testsupport::pumpMessageLoop (5);
        return done();
    }

    void click (juce::Button& button)
    {
        // triggerClick acts asynchronously in JUCE, so the loop is pumped afterwards to let the
        // click take effect before the caller checks.
        button.triggerClick();
        testsupport::pumpMessageLoop (20);
    }

    RuviUpdateGUI& panel() { return main.getFirmwareUpdatePopUp().getUpdateGUI(); }
    juce::TextButton& versionButton() { return main.getTopModeBar().getVersionButton(); }

    // createTempFile only picks an unused path. The constructor turns it into a directory and the
    // destructor deletes it with its contents.
    juce::File folder = juce::File::createTempFile ("ruvimain");
    testsupport::FakeNativeDialogs dialogs;
    testsupport::FakeMidiPorts ports;
    MidiPorts::ScopedOverride portsOverride{ports};
    testsupport::VirtualRuviTouch device{ports, [] { return juce::Time::getMillisecondCounter(); }};
    MainComponent main;
};
} // namespace

TEST (MainComponentUpdatePopUp, TheVersionButtonOpensThePopUpOverTheEditor)
{
    Program program;
    ASSERT_TRUE (program.runUntil ([&program] { return program.main.getMidiSysexInterface().isStatusKnown(); }, 5000));
    ASSERT_TRUE (
        program.runUntil ([&program] { return program.versionButton().getButtonText().contains ("V.1.2.3"); }, 5000));
    auto& popUp = program.main.getFirmwareUpdatePopUp();
    ASSERT_FALSE (popUp.isVisible());

    program.click (program.versionButton());
    ASSERT_TRUE (popUp.isVisible());
    // Below the top bar, over the editor, and what a click in the middle of the window reaches.
    EXPECT_EQ (popUp.getY(), program.main.getTopModeBar().getBottom());
    EXPECT_EQ (popUp.getBottom(), program.main.getHeight());
    // getComponentAt finds nothing in a component that is not visible, so main is shown before the
    // hit test.
    program.main.setVisible (true); // as the window shows it
    const auto centre = program.main.getLocalBounds().getCentre();
    auto* hit = program.main.getComponentAt (centre);
    EXPECT_TRUE (hit == &program.panel() || program.panel().isParentOf (hit))
        << (hit != nullptr ? hit->getName() + " " + juce::String (typeid (*hit).name()) : juce::String ("none"));

    const auto image = testsupport::saveSnapshot (program.main, "RuviUpdatePopUpOverEditor");
    // The panel's bounds are relative to the pop-up, so adding the pop-up's position gives
    // coordinates in main's snapshot. The pixel is sampled 5 px inside the panel's top-left
    // corner.
    const auto panel = program.panel().getBounds() + popUp.getPosition();
    EXPECT_EQ (image.getPixelAt (panel.getX() + 5, panel.getY() + 5).getARGB(), 0xff323238u);

    // A second click on the version button closes the pop-up.
    program.click (program.versionButton());
    EXPECT_FALSE (popUp.isVisible());
}

TEST (MainComponentUpdatePopUp, AWholeUpdateRunsAgainstTheSimulatedDevice)
{
    Program program;
    // The simulated bootloader finishes after three messages, which matches the three sysex
    // messages in the file written below.
    program.device.withDevice ([] (testsupport::SimulatedRuviTouch& d) { d.bootloader.messagesToFinish = 3; });
    auto& link = program.main.getMidiSysexInterface();
    ASSERT_TRUE (program.runUntil ([&link] { return link.isStatusKnown(); }, 5000));

    const Bytes file{0xf0, 0x7d, 0x01, 0xf7, 0xf0, 0x7d, 0x02, 0xf7, 0xf0, 0x7d, 0x03, 0xf7};
    const auto syx = program.folder.getChildFile ("firmware.syx");
    ASSERT_TRUE (syx.replaceWithData (file.data(), file.size()));

    program.click (program.versionButton());
    // Queued before the file button is clicked, so the fake dialog returns this file as the user's
    // choice.
    program.dialogs.chosenFiles.push_back (syx);
    program.click (program.panel().getFileButton());
    ASSERT_TRUE (program.panel().getStartButton().isEnabled());
    program.click (program.panel().getStartButton());
    ASSERT_TRUE (program.panel().isUpdateRunning());

    // The device goes into its bootloader, which the top bar shows ...
    EXPECT_TRUE (
        program.runUntil ([&program] { return program.versionButton().getButtonText() == "Bootloader"; }, 10000));
    // ... takes the file, restarts into its application, and the panel resets the ports.
    ASSERT_TRUE (program.runUntil (
        [&program, &link]
        {
            // The update counts as finished only once the panel has stopped its run and its watch
            // timer, and the link again reports a known status in "master" mode.
            return !program.panel().isUpdateRunning() && !program.panel().isTimerRunning (RuviUpdateGUI::watchTimer) &&
                   link.isStatusKnown() && link.getModeText() == "master";
        },
        20000));
    EXPECT_TRUE (
        program.runUntil ([&program] { return program.versionButton().getButtonText().contains ("V.1.2.3"); }, 5000));

    const auto received =
        program.device.withDevice ([] (testsupport::SimulatedRuviTouch& d) { return d.firmwareReceived; });
    // The device must have received each message of the file separately and in order.
    EXPECT_EQ (received,
               (std::vector<Bytes>{{0xf0, 0x7d, 0x01, 0xf7}, {0xf0, 0x7d, 0x02, 0xf7}, {0xf0, 0x7d, 0x03, 0xf7}}));
    // Exactly one reboot request is sent, the progress bar ends at 1.0, and the file button goes
    // back to its prompt text.
    EXPECT_EQ (program.device.withDevice ([] (testsupport::SimulatedRuviTouch& d) { return d.rebootRequests; }), 1);
    EXPECT_DOUBLE_EQ (program.panel().getProgress(), 1.0);
    EXPECT_EQ (program.panel().getFileButton().getButtonText(), "Drag & Drop or Select an Update File");
}
