#include "device/RuviUpdateGUI.h"

#include "device/RuviProtocol.h"
#include "device/RuviUpdatePopUpContainer.h"
#include "support/DeviceLinkRig.h"
#include "support/FakeNativeDialogs.h"
#include "support/MessageLoop.h"
#include "support/MouseEvents.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;
using testsupport::SimulatedRuviTouch;

const Bytes kTwoMessages{0xf0, 0x7d, 0x01, 0xf7, 0xf0, 0x7d, 0x02, 0xf7};
const Bytes kRebootForUpdate (RuviProtocol::kRebootForUpdate.begin(), RuviProtocol::kRebootForUpdate.end());

/** The pop-up on the device link, with the simulated Ruvi Touch connected and a folder for update files.

    Once an update runs, the rig drives the poll and the panel's timers itself and never runs the message loop,
    so the panel's own timers cannot tick in between: every tick is one the test asked for. */
struct UpdateRig
{
    UpdateRig()
    {
        folder.createDirectory();
        popUp.setSize (1200, 800);
        EXPECT_TRUE (rig.connect());
    }
    ~UpdateRig() { folder.deleteRecursively(); }

    juce::File write (const juce::String& name, const Bytes& bytes)
    {
        auto file = folder.getChildFile (name);
        file.getParentDirectory().createDirectory();
        file.deleteFile();
        file.create(); // an empty file stays, as replaceWithData would delete it
        if (!bytes.empty())
            file.replaceWithData (bytes.data(), bytes.size());
        return file;
    }

    /** A click as the button gets it (nothing when disabled). Only while no update timer runs. */
    void click (juce::Button& button)
    {
        button.triggerClick();
        testsupport::pumpMessageLoop (20);
    }

    void choose (const juce::File& file)
    {
        dialogs.chosenFiles.push_back (file);
        click (panel.getFileButton());
    }

    /** Waits for the device and parses its replies, without the message loop. */
    void settle()
    {
        const auto giveUp = juce::Time::getMillisecondCounter() + 10000; // only a guard against a hang
        for (;;)
        {
            while (!rig.device->isQuiet (rig.now.load()))
            {
                if (juce::Time::getMillisecondCounter() > giveUp)
                {
                    ADD_FAILURE() << "the device did not settle";
                    return;
                }
                juce::Thread::yield();
            }
            if (!rig.link->isUpdatePending())
                return;
            rig.link->handleUpdateNowIfNeeded();
        }
    }

    /** One 200 ms poll, then a tick of the watch timer when it runs. */
    void poll()
    {
        settle();
        rig.link->timerCallback();
        settle();
        rig.now += 200;
        if (panel.isTimerRunning (RuviUpdateGUI::watchTimer))
            panel.timerCallback (RuviUpdateGUI::watchTimer);
        settle();
    }

    bool pollUntil (const std::function<bool()>& done, int maxPolls = 20)
    {
        for (int i = 0; i < maxPolls && !done(); ++i)
            poll();
        return done();
    }

    /** One tick of the streaming timer; the device has taken what it sent when this returns. */
    void streamTick()
    {
        ASSERT_TRUE (panel.isTimerRunning (RuviUpdateGUI::streamTimer));
        panel.timerCallback (RuviUpdateGUI::streamTimer);
        settle();
    }

    std::vector<Bytes> firmware()
    {
        return rig.device->withDevice ([] (SimulatedRuviTouch& d) { return d.firmwareReceived; });
    }
    int reboots()
    {
        return rig.device->withDevice ([] (SimulatedRuviTouch& d) { return d.rebootRequests; });
    }
    bool deviceInBootloader()
    {
        return rig.device->withDevice ([] (SimulatedRuviTouch& d) { return d.identity.bootloader; });
    }

    /** Start, then polls until the device runs its bootloader and the panel streams. */
    void startAndReachTheBootloader()
    {
        click (panel.getStartButton());
        ASSERT_TRUE (panel.isUpdateRunning());
        ASSERT_TRUE (pollUntil ([this] { return panel.isTimerRunning (RuviUpdateGUI::streamTimer); }));
    }

    juce::File folder = juce::File::createTempFile ("ruviupdate");
    testsupport::DeviceLinkRig rig;
    testsupport::FakeNativeDialogs dialogs;
    RuviUpdatePopUpContainer popUp{rig.link.get()};
    RuviUpdateGUI& panel = popUp.getUpdateGUI();
};
} // namespace

TEST (RuviUpdateGUI, StartsWithNothingToSend)
{
    UpdateRig r;
    EXPECT_EQ (r.panel.getFileButton().getButtonText(), "Drag & Drop or Select an Update File");
    EXPECT_EQ (r.panel.getStartButton().getButtonText(), "Start Update");
    EXPECT_EQ (r.panel.getResetButton().getButtonText(), "Reset Factory Layouts");
    EXPECT_EQ (r.panel.getLink().getButtonText(), "Click here to download latest Ruvi Touch firmware");
    EXPECT_FALSE (r.panel.getStartButton().isEnabled());
    EXPECT_DOUBLE_EQ (r.panel.getProgress(), 0.0);
}

TEST (RuviUpdateGUI, TheFileButtonOpensTheChooserAndShowsTheChosenFile)
{
    UpdateRig r;
    const auto file = r.write ("firmware-2.1.syx", kTwoMessages);
    r.choose (file);

    ASSERT_EQ (r.dialogs.countOf (testsupport::FakeNativeDialogs::Kind::openFile), 1);
    const auto call = r.dialogs.lastCall();
    EXPECT_EQ (call.title, "Pick an update file");
    EXPECT_EQ (call.startFolder, juce::File());
    EXPECT_EQ (call.wildcardPattern, "");
    EXPECT_EQ (r.panel.getFileButton().getButtonText(), "File: firmware-2.1.syx");
    EXPECT_TRUE (r.panel.getStartButton().isEnabled());
    EXPECT_TRUE (r.panel.isEnabled());

    // Cancelling the chooser clears the choice.
    r.choose (juce::File());
    EXPECT_EQ (r.panel.getFileButton().getButtonText(), "Drag & Drop or Select an Update File");
    EXPECT_FALSE (r.panel.getStartButton().isEnabled());
    EXPECT_TRUE (r.panel.isEnabled());
}

TEST (RuviUpdateGUI, AValidFileDoesNotEnableStartWithoutTheDevice)
{
    UpdateRig r;
    r.rig.device->unplug();
    r.poll();
    ASSERT_FALSE (r.rig.link->isConnected());

    r.choose (r.write ("firmware.syx", kTwoMessages));
    EXPECT_EQ (r.panel.getFileButton().getButtonText(), "File: firmware.syx");
    EXPECT_FALSE (r.panel.getStartButton().isEnabled());
}

TEST (RuviUpdateGUI, StreamsTheFileThroughTheBootloaderAndResetsThePortsWhenTheDeviceIsBack)
{
    UpdateRig r;
    r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.bootloader.messagesToFinish = 2; });
    r.choose (r.write ("firmware.syx", kTwoMessages));
    ASSERT_TRUE (r.panel.getStartButton().isEnabled());

    r.click (r.panel.getStartButton());
    EXPECT_TRUE (r.panel.isUpdateRunning());
    EXPECT_FALSE (r.panel.getStartButton().isEnabled());
    EXPECT_FALSE (r.panel.getFileButton().isEnabled());
    ASSERT_TRUE (r.panel.isTimerRunning (RuviUpdateGUI::watchTimer));
    EXPECT_EQ (r.panel.getTimerInterval (RuviUpdateGUI::watchTimer), 500);

    // The first watch tick asks the device to restart into its bootloader, once.
    r.panel.timerCallback (RuviUpdateGUI::watchTimer);
    r.settle();
    EXPECT_EQ (r.reboots(), 1);
    EXPECT_FALSE (r.rig.link->isStatusKnown());
    EXPECT_FALSE (r.rig.device->isPlugged());

    ASSERT_TRUE (r.pollUntil ([&r] { return r.panel.isTimerRunning (RuviUpdateGUI::streamTimer); }));
    EXPECT_EQ (r.rig.link->getModeText(), "boot");
    EXPECT_TRUE (r.deviceInBootloader());
    EXPECT_FALSE (r.panel.isTimerRunning (RuviUpdateGUI::watchTimer));
    EXPECT_EQ (r.panel.getTimerInterval (RuviUpdateGUI::streamTimer), 1);
    EXPECT_EQ (r.reboots(), 1);
    EXPECT_TRUE (r.firmware().empty());

    // One message per 1 ms tick, as F0 7D .. F7.
    r.streamTick();
    EXPECT_EQ (r.firmware(), (std::vector<Bytes>{{0xf0, 0x7d, 0x01, 0xf7}}));
    EXPECT_DOUBLE_EQ (r.panel.getProgress(), 0.5);
    r.streamTick();
    EXPECT_EQ (r.firmware(), (std::vector<Bytes>{{0xf0, 0x7d, 0x01, 0xf7}, {0xf0, 0x7d, 0x02, 0xf7}}));
    EXPECT_DOUBLE_EQ (r.panel.getProgress(), 1.0);

    // The tick after the last message ends the stream and waits for the device to come back.
    r.streamTick();
    EXPECT_FALSE (r.panel.isTimerRunning (RuviUpdateGUI::streamTimer));
    EXPECT_TRUE (r.panel.isTimerRunning (RuviUpdateGUI::watchTimer));
    EXPECT_FALSE (r.panel.isUpdateRunning());
    EXPECT_TRUE (r.panel.isUpdateFinished());
    EXPECT_EQ (r.panel.getMessageText(), "");
    EXPECT_TRUE (r.panel.getFileButton().isEnabled());
    EXPECT_FALSE (r.panel.getStartButton().isEnabled());
    EXPECT_EQ (r.panel.getFileButton().getButtonText(), "Drag & Drop or Select an Update File");

    // The device restarts into its application; the next watch tick resets the ports.
    const auto opensBefore = r.rig.ports.outputOpens();
    ASSERT_TRUE (r.pollUntil ([&r] { return !r.panel.isTimerRunning (RuviUpdateGUI::watchTimer); }));
    EXPECT_FALSE (r.deviceInBootloader());
    EXPECT_EQ (r.rig.link->getModeText(), "master");
    EXPECT_FALSE (r.panel.isUpdateFinished());
    EXPECT_FALSE (r.rig.link->isConnected()); // reset by the panel ...
    EXPECT_FALSE (r.rig.link->isStatusKnown());
    r.poll();
    r.poll();
    EXPECT_TRUE (r.rig.link->isConnected()); // ... and opened again by the poll
    EXPECT_TRUE (r.rig.link->isStatusKnown());
    EXPECT_GE (r.rig.ports.outputOpens(), opensBefore + 2); // the application's port, then the reset one

    EXPECT_EQ (r.firmware(), (std::vector<Bytes>{{0xf0, 0x7d, 0x01, 0xf7}, {0xf0, 0x7d, 0x02, 0xf7}}));
    EXPECT_EQ (r.reboots(), 1);
    EXPECT_DOUBLE_EQ (r.panel.getProgress(), 1.0);
    EXPECT_EQ (r.panel.getMessageText(), "");
}

TEST (RuviUpdateGUI, RunsAWholeUpdateOnItsOwnTimers)
{
    UpdateRig r;
    r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.bootloader.messagesToFinish = 2; });
    r.choose (r.write ("firmware.syx", kTwoMessages));
    ASSERT_TRUE (r.panel.getStartButton().isEnabled());

    // Everything on real timers now: the poll, the watch and the stream; the device's clock follows along.
    r.rig.link->startTimer (MidiSysexInterface::kPollIntervalMs);
    r.click (r.panel.getStartButton());
    ASSERT_TRUE (r.panel.isUpdateRunning());

    bool sawBootloader = false;
    const auto giveUp = juce::Time::getMillisecondCounter() + 20000; // only a guard against a hang
    auto last = juce::Time::getMillisecondCounter();
    while (juce::Time::getMillisecondCounter() < giveUp)
    {
        testsupport::pumpMessageLoop (5);
        const auto now = juce::Time::getMillisecondCounter();
        r.rig.now += now - last;
        last = now;
        sawBootloader = sawBootloader || r.rig.link->getModeText() == "boot";
        if (!r.panel.isUpdateRunning() && !r.panel.isTimerRunning (RuviUpdateGUI::watchTimer) &&
            r.rig.link->isStatusKnown() && !r.deviceInBootloader())
            break;
    }
    r.rig.link->stopTimer();

    EXPECT_TRUE (sawBootloader);
    EXPECT_FALSE (r.panel.isTimerRunning (RuviUpdateGUI::watchTimer));
    EXPECT_FALSE (r.panel.isTimerRunning (RuviUpdateGUI::streamTimer));
    EXPECT_EQ (r.firmware(), (std::vector<Bytes>{{0xf0, 0x7d, 0x01, 0xf7}, {0xf0, 0x7d, 0x02, 0xf7}}));
    EXPECT_EQ (r.reboots(), 1);
    EXPECT_EQ (r.rig.link->getModeText(), "master");
    EXPECT_TRUE (r.rig.link->isStatusKnown());
    EXPECT_DOUBLE_EQ (r.panel.getProgress(), 1.0);
}

TEST (RuviUpdateGUI, NothingIsSentForARefusedFile)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
    };
    Bytes tooLarge (1048577, 0x01);
    tooLarge.front() = 0xf0;
    tooLarge.back() = 0xf7;
    const std::vector<Case> cases{
        {"empty", {}},
        {"no complete message", {0xf7, 0xf7}},
        {"truncated download", {0xf0, 0x7d, 0x01, 0xf7, 0xf0, 0x7d, 0x02}},
        {"90 between messages", {0xf0, 0x7d, 0x01, 0xf7, 0x90, 0xf0, 0x7d, 0x02, 0xf7}},
        {"F0 inside a message", {0xf0, 0x7d, 0xf0, 0x02, 0xf7}},
        {"larger than 1 MiB", tooLarge},
    };

    UpdateRig r;
    const auto sentBefore = r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { return d.fromProgram.size(); });
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A good file first: the refused one must take its place.
        r.choose (r.write ("good.syx", kTwoMessages));
        ASSERT_TRUE (r.panel.getStartButton().isEnabled());

        r.choose (r.write ("refused.syx", c.bytes));
        EXPECT_EQ (r.panel.getFileButton().getButtonText(), "Drag & Drop or Select an Update File");
        EXPECT_FALSE (r.panel.getStartButton().isEnabled());
        ASSERT_NE (r.panel.getUpdater(), nullptr);
        EXPECT_FALSE (r.panel.getUpdater()->isValid());

        r.click (r.panel.getStartButton());
        EXPECT_FALSE (r.panel.isUpdateRunning());
        r.poll();
        r.poll();
        r.poll();
        EXPECT_EQ (r.reboots(), 0);
        EXPECT_TRUE (r.firmware().empty());
    }
    // Nothing but the poll's own traffic reached the device.
    r.rig.device->withDevice (
        [sentBefore] (SimulatedRuviTouch& d)
        {
            for (auto i = sentBefore; i < d.fromProgram.size(); ++i)
                EXPECT_NE (d.fromProgram[i], kRebootForUpdate);
        });
}

TEST (RuviUpdateGUI, AMissingFileKeepsThePreviousLoaderButClearsTheChoice)
{
    UpdateRig r;
    r.choose (r.write ("firmware.syx", kTwoMessages));
    const auto* loaded = r.panel.getUpdater();
    r.panel.onFilePicked (r.folder.getChildFile ("gone.syx"));
    EXPECT_EQ (r.panel.getUpdater(), loaded);
    EXPECT_EQ (r.panel.getFileButton().getButtonText(), "Drag & Drop or Select an Update File");
    EXPECT_FALSE (r.panel.getStartButton().isEnabled());
}

namespace
{
std::vector<Bytes> messagesOf (int n)
{
    std::vector<Bytes> messages;
    for (int i = 1; i <= n; ++i)
        messages.push_back ({0xf0, 0x7d, (std::uint8_t) i, 0xf7});
    return messages;
}

/** A firmware file of n messages F0 7D i F7, all of one length, so the progress after k of them is k / n. */
Bytes firmwareFile (int n)
{
    Bytes bytes;
    for (const auto& message : messagesOf (n))
        for (const auto byte : message)
            bytes.push_back (byte);
    return bytes;
}

const juce::String kDeviceLost = "The update did not finish. Reconnect the Ruvi Touch and start the update again.";
const juce::String kNoUpdateMode = "The Ruvi Touch did not enter its update mode. Start the update again.";
} // namespace

TEST (RuviUpdateGUI, AnUpdateTheDeviceDoesNotFollowStopsWithAnErrorAndARetryStreamsTheWholeFile)
{
    constexpr int kMessages = 6;
    struct Fault
    {
        const char* name;
        int pulledOutAfter;       // messages the device takes before it is pulled out; -1: it stays
        bool pollSeesItGone;      // the poll closes the ports before the next message is due
        bool ignoresReboot;       // stays in its application
        std::uint32_t restartMs;  // how long its restart into the bootloader takes
        const juce::String& text; // what the panel then says
    };
    const auto late = RuviUpdateGUI::kBootloaderTimeoutMs + 2000;
    const std::vector<Fault> faults{
        {"pulled out before the first message", 0, false, false, 300, kDeviceLost},
        {"pulled out before the first message, the ports closed", 0, true, false, 300, kDeviceLost},
        {"pulled out after the first message", 1, false, false, 300, kDeviceLost},
        {"pulled out mid-stream, the ports closed", 3, true, false, 300, kDeviceLost},
        {"pulled out as the last message is due", kMessages - 1, false, false, 300, kDeviceLost},
        {"never restarts into its bootloader", -1, false, true, 300, kNoUpdateMode},
        {"reaches its bootloader after the time-out", -1, false, false, late, kNoUpdateMode},
    };

    for (const auto& fault : faults)
    {
        SCOPED_TRACE (fault.name);
        UpdateRig r;
        r.rig.device->withDevice (
            [&fault] (SimulatedRuviTouch& d)
            {
                d.bootloader.messagesToFinish = kMessages;
                d.bootloader.ignoresReboot = fault.ignoresReboot;
                d.bootloader.restartMs = fault.restartMs;
            });
        const auto file = r.write ("firmware.syx", firmwareFile (kMessages));
        r.choose (file);
        r.click (r.panel.getStartButton());
        ASSERT_TRUE (r.panel.isUpdateRunning());

        const auto taken = std::max (0, fault.pulledOutAfter);
        if (fault.pulledOutAfter >= 0)
        {
            ASSERT_TRUE (r.pollUntil ([&r] { return r.panel.isTimerRunning (RuviUpdateGUI::streamTimer); }));
            for (int i = 0; i < fault.pulledOutAfter; ++i)
                r.streamTick();
            r.rig.device->unplug();
            if (fault.pollSeesItGone)
            {
                r.poll();
                ASSERT_FALSE (r.rig.link->isConnected());
            }
            // The next message is due: the update stops right there.
            r.streamTick();
        }
        else
        {
            // Each poll is 200 ms on the link's clock with a watch tick: the panel waits up to the time-out and
            // not a tick longer.
            const auto polls = (int) (RuviUpdateGUI::kBootloaderTimeoutMs / 200);
            for (int i = 1; i < polls; ++i)
                r.poll();
            EXPECT_TRUE (r.panel.isUpdateRunning());
            EXPECT_EQ (r.panel.getMessageText(), "");
            r.poll();
            EXPECT_EQ (r.reboots(), 1);
        }

        // The error, and the file kept for another Start.
        EXPECT_EQ (r.panel.getMessageText(), fault.text);
        EXPECT_FALSE (r.panel.isUpdateRunning());
        EXPECT_FALSE (r.panel.isUpdateFinished());
        EXPECT_FALSE (r.panel.isTimerRunning (RuviUpdateGUI::streamTimer));
        EXPECT_TRUE (r.panel.getFileButton().isEnabled());
        EXPECT_EQ (r.panel.getFileButton().getButtonText(), "File: firmware.syx");
        EXPECT_FALSE (r.panel.getStartButton().isEnabled());
        EXPECT_DOUBLE_EQ (r.panel.getProgress(), (double) taken / kMessages);
        ASSERT_NE (r.panel.getUpdater(), nullptr);
        EXPECT_EQ (r.panel.getUpdater()->getFile(), file);
        const auto all = messagesOf (kMessages);
        const auto firstTry = std::vector<Bytes> (all.begin(), all.begin() + taken);
        EXPECT_EQ (r.firmware(), firstTry);

        // The device comes back (a pulled-out one 1.5 s later, in its bootloader): Start is offered again, and
        // nothing is streamed until it is pressed.
        if (fault.pulledOutAfter >= 0)
        {
            for (int i = 0; i < 8; ++i)
                r.poll();
            EXPECT_FALSE (r.panel.getStartButton().isEnabled());
            r.rig.device->plug();
        }
        // From here on it behaves (a restart under way keeps its time).
        r.rig.device->withDevice (
            [] (SimulatedRuviTouch& d)
            {
                d.bootloader.ignoresReboot = false;
                d.bootloader.restartMs = 300;
            });
        ASSERT_TRUE (r.pollUntil ([&r] { return r.panel.getStartButton().isEnabled(); }, 30));
        EXPECT_EQ (r.rig.link->getModeText(), fault.ignoresReboot ? "master" : "boot");
        r.poll();
        r.poll();
        EXPECT_FALSE (r.panel.isTimerRunning (RuviUpdateGUI::streamTimer));
        EXPECT_FALSE (r.panel.isTimerRunning (RuviUpdateGUI::watchTimer));
        EXPECT_EQ (r.firmware(), firstTry);
        EXPECT_EQ (r.panel.getMessageText(), fault.text);

        // The retry streams the whole file from its first message; a device already in its bootloader is not
        // asked to restart again.
        const auto reboots = r.reboots() + (r.deviceInBootloader() ? 0 : 1);
        r.startAndReachTheBootloader();
        EXPECT_EQ (r.panel.getMessageText(), "");
        while (r.panel.isTimerRunning (RuviUpdateGUI::streamTimer))
            r.streamTick();
        const auto received = r.firmware();
        ASSERT_GE (received.size(), (std::size_t) taken);
        EXPECT_EQ (std::vector<Bytes> (received.begin() + taken, received.end()), all);
        EXPECT_EQ (r.reboots(), reboots);
        EXPECT_TRUE (r.panel.isUpdateFinished());
        EXPECT_DOUBLE_EQ (r.panel.getProgress(), 1.0);

        // ... and ends as an update does.
        ASSERT_TRUE (r.pollUntil ([&r] { return !r.panel.isTimerRunning (RuviUpdateGUI::watchTimer); }));
        EXPECT_FALSE (r.panel.isUpdateFinished());
        EXPECT_FALSE (r.deviceInBootloader());
        EXPECT_EQ (r.rig.link->getModeText(), "master");
        EXPECT_EQ (r.panel.getFileButton().getButtonText(), "Drag & Drop or Select an Update File");
        EXPECT_EQ (r.panel.getMessageText(), "");
    }
}

TEST (RuviUpdateGUI, ADeviceThatReachesItsBootloaderJustInTimeIsStreamedTo)
{
    constexpr int kMessages = 3;
    // On this rig a restart ending 600 ms before the deadline is reported in the very poll that reaches it.
    for (const std::uint32_t early : {1000u, 800u, 600u})
    {
        SCOPED_TRACE (early);
        UpdateRig r;
        r.rig.device->withDevice (
            [early] (SimulatedRuviTouch& d)
            {
                d.bootloader.messagesToFinish = kMessages;
                d.bootloader.restartMs = RuviUpdateGUI::kBootloaderTimeoutMs - early;
            });
        r.choose (r.write ("firmware.syx", firmwareFile (kMessages)));
        r.click (r.panel.getStartButton());

        const auto polls = (int) (RuviUpdateGUI::kBootloaderTimeoutMs / 200);
        for (int i = 0; i < polls && !r.panel.isTimerRunning (RuviUpdateGUI::streamTimer); ++i)
            r.poll();
        ASSERT_TRUE (r.panel.isTimerRunning (RuviUpdateGUI::streamTimer));
        EXPECT_EQ (r.panel.getMessageText(), "");
        while (r.panel.isTimerRunning (RuviUpdateGUI::streamTimer))
            r.streamTick();
        EXPECT_EQ (r.firmware(), messagesOf (kMessages));
        EXPECT_TRUE (r.panel.isUpdateFinished());
    }
}

TEST (RuviUpdateGUI, ATimeOutDoesNotAskTheDeviceForItsVersionAgain)
{
    // The version check behind a fresh status answer would show an old device's "update required" box again, on
    // top of the update's own error.
    UpdateRig r;
    r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.bootloader.ignoresReboot = true; });
    r.choose (r.write ("firmware.syx", firmwareFile (3)));
    r.click (r.panel.getStartButton());
    ASSERT_TRUE (r.pollUntil ([&r] { return r.panel.getMessageText() == kNoUpdateMode; }, 60));
    const auto asked = r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { return d.dataVersionRequests; });

    ASSERT_TRUE (r.pollUntil ([&r] { return r.panel.getStartButton().isEnabled(); }, 10));
    for (int i = 0; i < 5; ++i)
        r.poll();
    EXPECT_EQ (r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { return d.dataVersionRequests; }), asked);
}

TEST (RuviUpdateGUI, InARealWindowAPulledCableShowsItsErrorAndStartStartsTheUpdateAgain)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    UpdateRig r;
    r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.bootloader.messagesToFinish = 2; });
    const auto file = r.write ("firmware.syx", kTwoMessages);
    r.popUp.setSize (600, 450);
    r.popUp.openUpdateWindow();
    testsupport::MouseWindow window (r.popUp, "Firmware update");
    // Only while no update timer runs: the message loop runs for a moment.
    const auto click = [&r, &window] (juce::Component& c)
    {
        window.click (r.popUp.getLocalPoint (&c, c.getLocalBounds().getCentre()));
        testsupport::pumpMessageLoop (20);
    };

    r.dialogs.chosenFiles.push_back (file);
    click (r.panel.getFileButton());
    ASSERT_EQ (r.panel.getFileButton().getButtonText(), "File: firmware.syx");
    click (r.panel.getStartButton());
    ASSERT_TRUE (r.panel.isUpdateRunning());
    ASSERT_TRUE (r.pollUntil ([&r] { return r.panel.isTimerRunning (RuviUpdateGUI::streamTimer); }));
    r.streamTick();
    r.rig.device->unplug();
    r.streamTick();

    ASSERT_EQ (r.panel.getMessageText(), kDeviceLost);
    EXPECT_DOUBLE_EQ (r.panel.getProgress(), 0.5);
    testsupport::pumpMessageLoop (700); // the bar moves up to its value on a timer of its own
    const auto image = testsupport::saveSnapshot (r.panel, "RuviUpdatePanelDeviceLost");
    // The text is drawn in the label's area, light on the panel's colour.
    bool textDrawn = false;
    const auto area = r.panel.getMessageLabel().getBounds();
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            textDrawn = textDrawn || image.getPixelAt (x, y).getBrightness() > 0.6f;
    EXPECT_TRUE (textDrawn);

    // Start stays off while the device is away, and a click on it does nothing.
    click (r.panel.getStartButton());
    EXPECT_FALSE (r.panel.isUpdateRunning());

    r.rig.device->plug();
    ASSERT_TRUE (r.pollUntil ([&r] { return r.panel.getStartButton().isEnabled(); }));
    click (r.panel.getStartButton());
    ASSERT_TRUE (r.panel.isUpdateRunning());
    EXPECT_EQ (r.panel.getMessageText(), "");
    ASSERT_TRUE (r.pollUntil ([&r] { return r.panel.isTimerRunning (RuviUpdateGUI::streamTimer); }));
    while (r.panel.isTimerRunning (RuviUpdateGUI::streamTimer))
        r.streamTick();
    EXPECT_EQ (r.firmware(),
               (std::vector<Bytes>{{0xf0, 0x7d, 0x01, 0xf7}, {0xf0, 0x7d, 0x01, 0xf7}, {0xf0, 0x7d, 0x02, 0xf7}}));
    EXPECT_TRUE (r.panel.isUpdateFinished());
    ASSERT_TRUE (r.pollUntil ([&r] { return !r.panel.isTimerRunning (RuviUpdateGUI::watchTimer); }));
    EXPECT_FALSE (r.deviceInBootloader());
}

TEST (RuviUpdateGUI, ReopeningThePopUpAfterAnErrorLeavesNothingToStart)
{
    UpdateRig r;
    r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.bootloader.ignoresReboot = true; });
    r.choose (r.write ("firmware.syx", kTwoMessages));
    r.click (r.panel.getStartButton());
    ASSERT_TRUE (r.pollUntil ([&r] { return !r.panel.isUpdateRunning(); }, 60));
    ASSERT_EQ (r.panel.getMessageText(), kNoUpdateMode);
    testsupport::saveSnapshot (r.panel, "RuviUpdatePanelNoUpdateMode");

    ASSERT_FALSE (r.popUp.isVisible());
    r.popUp.openUpdateWindow();
    ASSERT_TRUE (r.popUp.isVisible());
    for (int i = 0; i < 5; ++i)
        r.poll();
    EXPECT_EQ (r.panel.getFileButton().getButtonText(), "Drag & Drop or Select an Update File");
    EXPECT_FALSE (r.panel.getStartButton().isEnabled());
    EXPECT_FALSE (r.panel.isTimerRunning (RuviUpdateGUI::watchTimer));
    EXPECT_EQ (r.reboots(), 1);
}

TEST (RuviUpdateGUI, ARestartedUpdateStreamsToADeviceLeftInItsBootloader)
{
    UpdateRig r;
    r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.bootloader.messagesToFinish = 3; });
    r.choose (r.write ("firmware.syx", {0xf0, 0x01, 0xf7, 0xf0, 0x02, 0xf7, 0xf0, 0x03, 0xf7}));
    r.startAndReachTheBootloader();
    r.streamTick();
    r.rig.device->unplug();
    while (r.panel.isTimerRunning (RuviUpdateGUI::streamTimer))
        r.streamTick();

    // The device comes back still in its bootloader, as after a cable pulled mid-update.
    r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.firmwareReceived.clear(); });
    r.rig.device->plug();
    ASSERT_TRUE (r.deviceInBootloader());
    ASSERT_TRUE (r.pollUntil ([&r] { return r.rig.link->isStatusKnown(); }));
    EXPECT_EQ (r.rig.link->getModeText(), "boot");

    r.choose (r.write ("firmware.syx", {0xf0, 0x01, 0xf7, 0xf0, 0x02, 0xf7, 0xf0, 0x03, 0xf7}));
    ASSERT_TRUE (r.panel.getStartButton().isEnabled());
    r.startAndReachTheBootloader();
    while (r.panel.isTimerRunning (RuviUpdateGUI::streamTimer))
        r.streamTick();
    EXPECT_EQ (r.firmware().size(), 3u);
    EXPECT_EQ (r.reboots(), 1);
    ASSERT_TRUE (r.pollUntil ([&r] { return !r.panel.isTimerRunning (RuviUpdateGUI::watchTimer); }));
    EXPECT_FALSE (r.deviceInBootloader());
}

TEST (RuviUpdateGUI, DropsAreIgnoredWhileAnUpdateRuns)
{
    UpdateRig r;
    r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.bootloader.messagesToFinish = 2; });
    r.choose (r.write ("firmware.syx", kTwoMessages));
    const auto* streaming = r.panel.getUpdater();
    r.startAndReachTheBootloader();
    r.streamTick();

    const auto other = r.write ("other.syx", {0xf0, 0x09, 0xf7});
    EXPECT_FALSE (r.panel.isInterestedInFileDrag ({other.getFullPathName()}));
    r.panel.filesDropped ({other.getFullPathName()}, 10, 10);
    EXPECT_EQ (r.panel.getUpdater(), streaming);

    r.streamTick();
    r.streamTick();
    EXPECT_EQ (r.firmware(), (std::vector<Bytes>{{0xf0, 0x7d, 0x01, 0xf7}, {0xf0, 0x7d, 0x02, 0xf7}}));
    // Once the stream is over a drop is taken again.
    EXPECT_TRUE (r.panel.isInterestedInFileDrag ({other.getFullPathName()}));
}

TEST (RuviUpdateGUI, ResetFactoryLayoutsAsksFirst)
{
    UpdateRig r;
    r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.slot (3).fill (0x11); });
    const auto factoryResets = [&r]
    { return r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { return d.factoryResets; }); };

    r.dialogs.okCancelAnswers.push_back (false);
    r.click (r.panel.getResetButton());
    r.settle();
    ASSERT_EQ (r.dialogs.countOf (testsupport::FakeNativeDialogs::Kind::okCancel), 1);
    EXPECT_EQ (r.dialogs.lastCall().title, "Reset Factory Layouts");
    EXPECT_EQ (factoryResets(), 0);
    EXPECT_EQ (r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { return d.slot (3)[0]; }), 0x11);

    r.dialogs.okCancelAnswers.push_back (true);
    r.click (r.panel.getResetButton());
    r.settle();
    EXPECT_EQ (r.dialogs.countOf (testsupport::FakeNativeDialogs::Kind::okCancel), 2);
    EXPECT_EQ (factoryResets(), 1);
    EXPECT_EQ (r.rig.device->withDevice ([] (SimulatedRuviTouch& d) { return d.slot (3)[0]; }),
               SimulatedRuviTouch::kFactoryLayoutByte);
    EXPECT_EQ (r.rig.deviceReceived (
                   Bytes (RuviProtocol::kReloadFactoryProject.begin(), RuviProtocol::kReloadFactoryProject.end())),
               1);
    EXPECT_TRUE (r.panel.getResetButton().isEnabled());
}
