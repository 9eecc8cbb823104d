/*
 * Tests that MainComponent, running on fake MIDI ports, turns device-owner reports into top-bar
 * state, passes on only whole layout records, and is torn down in an order that keeps the device
 * link open while the editor is destroyed. The fixture records what the creation component hands
 * on, through replacement layout and version receivers. The lifetime tests plug a VirtualRuviTouch
 * into the same fake ports. They then pump the JUCE message loop, within a deadline, until the
 * real poll has updated the top bar.
 */
#include "app/MainComponent.h"
#include "device/RuviProtocol.h"
#include "editor/PadLayout.h"
#include "support/FakeMidiPorts.h"
#include "support/FullLayoutRecord.h"
#include "support/VirtualRuviTouch.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
// Each test gets a fresh MainComponent whose layout and data-version outputs are captured in
// received and versions.
struct MainComponentFixture : ::testing::Test
{
    MainComponentFixture()
    {
        // Each layout the main component passes on is stored as its bytes, so cases can compare it
        // byte for byte with the expected record.
        main.getCreationComponent().setLayoutReceiver ([this] (const Layout& layout)
                                                       { received.push_back (testsupport::bytesOf (layout)); });
        main.getCreationComponent().setDataVersionReceiver ([this] (Version v) { versions.push_back (v); });
    }

    // Builds the callback that MainComponent gives for finished file transfers and calls it
    // directly, as though a transfer of this kind had just completed with these bytes.
    void deliver (std::uint8_t kind, std::vector<std::uint8_t> bytes)
    {
        auto callback = MainComponent::receiveFileTransferLambdaGen (&main);
        callback (halvane::TransferInfo{kind, 3}, std::move (bytes));
    }

    testsupport::FakeMidiPorts ports;
    // Members are built in declaration order, so the override points MidiPorts at the fake ports
    // before MainComponent is constructed. Because destruction runs in reverse, main is destroyed
    // before the override is lifted.
    MidiPorts::ScopedOverride portsOverride{ports};
    MainComponent main;
    std::vector<std::vector<std::uint8_t>> received;
    std::vector<Version> versions;
};
} // namespace

TEST_F (MainComponentFixture, OwnerReportsDriveTheTopBar)
{
    auto& bar = main.getTopModeBar();
    // The test requires the owner found from the component to be the component itself, so the
    // calls below reach MainComponent directly.
    RuviTouchOwner* owner = RuviTouchOwner::from (&main);
    ASSERT_EQ (owner, &main) << "the device link finds the owner's operations";

    struct Case
    {
        const char* text;
        const char* shown;
        bool enabled;
    };
    // Each report text maps to the text the version button shows. Only "D", the disconnected
    // report, disables the button.
    for (const auto& c : {Case{"V.1.2.3", "RuviTouch: V.1.2.3", true},
                          Case{"B", "Bootloader", true},
                          Case{"T", "Ruvi port not available : Please close MIDI applications", true},
                          Case{"D", "Ruvi Touch Disconnected", false}})
    {
        owner->setRuviTouchVersion (c.text);
        EXPECT_EQ (bar.getVersionButton().getButtonText(), c.shown) << c.text;
        EXPECT_EQ (bar.getVersionButton().isEnabled(), c.enabled) << c.text;
    }

    // Connecting shows the on-drawable and enables the Live button. Disconnecting shows the
    // off-drawable, disables Live and leaves the disconnected text in place.
    owner->setRuviTouchConnected (true);
    EXPECT_TRUE (bar.getIndicator().getDrawableOn()->isVisible());
    EXPECT_TRUE (bar.getLiveButton().isEnabled());
    owner->setRuviTouchConnected (false);
    EXPECT_TRUE (bar.getIndicator().getDrawableOff()->isVisible());
    EXPECT_FALSE (bar.getLiveButton().isEnabled());
    EXPECT_EQ (bar.getVersionButton().getButtonText(), "Ruvi Touch Disconnected");

    auto& link = main.getMidiSysexInterface();
    // The owner and the sysex link must share one file-transfer manager, and a status set through
    // the owner must be visible on the link together with its mode text.
    EXPECT_EQ (owner->getFileTransferMgr(), link.getFileTransferMgr());
    owner->setStatusKnown (true, "boot");
    EXPECT_TRUE (owner->isStatusKnown());
    EXPECT_TRUE (link.isStatusKnown());
    EXPECT_EQ (link.getModeText(), "boot");
    owner->setStatusKnown (false, "master");
    EXPECT_FALSE (owner->isStatusKnown());

    Version version;
    version.setPrefix ('V');
    version.setMajor (2);
    // A dispatched data version must reach the version receiver exactly once, with its major
    // number unchanged.
    owner->dispatchTouchDataVersion (version);
    ASSERT_EQ (versions.size(), 1u);
    EXPECT_EQ (versions[0].getMajor(), 2);
}

TEST_F (MainComponentFixture, OnlyWholeLayoutRecordsReachTheEditor)
{
    const auto record = testsupport::bytesOf (testsupport::makeFullLayoutRecord());
    // A whole layout record is 12,320 bytes. The cases below use copies one byte shorter (12,319)
    // and one byte longer (12,321).
    ASSERT_EQ (record.size(), 12320u);
    const std::vector<std::uint8_t> shorter (record.begin(), record.end() - 1);
    auto longer = record;
    longer.push_back (0x42);

    using Kind = halvane::TransferInfo;
    struct Case
    {
        const char* what;
        std::uint8_t kind;
        std::vector<std::uint8_t> bytes;
        bool reaches;
    };
    // Only a whole record sent as a layout reaches the editor, whether it arrives raw or
    // compressed. The following are dropped: a wrong length, raw bytes labelled as compressed,
    // empty data, both project kinds, and the unknown kind 7.
    const Case cases[] = {
        {"compressed whole record", Kind::LayoutCompressed, testsupport::SimulatedRuviTouch::compress (record), true},
        {"compressed to 12,319 bytes",
         Kind::LayoutCompressed,
         testsupport::SimulatedRuviTouch::compress (shorter),
         false},
        {"compressed to 12,321 bytes",
         Kind::LayoutCompressed,
         testsupport::SimulatedRuviTouch::compress (longer),
         false},
        {"not a compressed stream", Kind::LayoutCompressed, record, false},
        {"empty", Kind::LayoutCompressed, {}, false},
        {"raw whole record", Kind::LayoutRaw, record, true},
        {"raw 12,319 bytes", Kind::LayoutRaw, shorter, false},
        {"project", Kind::ProjectRaw, record, false},
        {"compressed project", Kind::ProjectCompressed, testsupport::SimulatedRuviTouch::compress (record), false},
        {"unknown kind", 7, record, false},
    };
    for (const auto& c : cases)
    {
        // Cleared for each case, so the count checked below belongs to this delivery alone.
        received.clear();
        deliver (c.kind, c.bytes);
        ASSERT_EQ (received.size(), c.reaches ? 1u : 0u) << c.what;
        if (c.reaches)
        {
            // A compressed whole record must come out decompressed to exactly the original bytes.
            EXPECT_EQ (received[0], record) << c.what;
        }
    }
}

// Builds its own MainComponent without the fixture, so the editor's own layout receiver stays
// connected and the effect on the open pad layout can be checked.
TEST (MainComponentFiles, AShortCompressedLayoutLeavesTheOpenLayoutAlone)
{
    // The editor's own receivers, as wired at start.
    testsupport::FakeMidiPorts ports;
    MidiPorts::ScopedOverride portsOverride{ports};
    MainComponent main;
    auto* pad = main.getPadLayout();
    ASSERT_NE (pad, nullptr);
    const auto before = pad->getLayoutManager().getRootTree().toXmlString();
    const auto elementsBefore = pad->getElements().size();

    const auto record = testsupport::bytesOf (testsupport::makeFullLayoutRecord());
    const std::vector<std::uint8_t> shorter (record.begin(), record.end() - 1);
    MainComponent::receiveFileTransferLambdaGen (&main) (
        halvane::TransferInfo{halvane::TransferInfo::LayoutCompressed, 4},
        testsupport::SimulatedRuviTouch::compress (shorter));
    // Gives any work posted to the message thread 50 ms to run before the layout is compared with
    // its earlier state.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);

    EXPECT_EQ (pad->getLayoutManager().getRootTree().toXmlString(), before);
    EXPECT_EQ (pad->getElements().size(), elementsBefore);
    // The layout must not be marked as needing a save, as well as keeping its tree and element
    // count.
    EXPECT_FALSE (pad->getLayoutManager().layoutNeedSave);
}

TEST (MainComponentLifetime, TheEditorGoesBeforeTheDeviceLinkAndTheDeviceLeavesLiveMode)
{
    testsupport::FakeMidiPorts ports;
    MidiPorts::ScopedOverride portsOverride{ports};
    testsupport::VirtualRuviTouch device (ports, [] { return juce::Time::getMillisecondCounter(); });
    device.plug();

    // Held in a unique_ptr so that the test can destroy it at a chosen point with reset while the
    // watcher listens.
    auto main = std::make_unique<MainComponent>();
    auto& bar = main->getTopModeBar();

    // The real poll finds the device, which answers; the top bar shows it.
    const auto deadline = juce::Time::getMillisecondCounter() + 10000;
    // The status answer lights the indicator; the identity reply that follows names the version.
    while ((!bar.getIndicator().getDrawableOn()->isVisible() ||
            bar.getVersionButton().getButtonText() != "RuviTouch: V.1.2.3") &&
           juce::Time::getMillisecondCounter() < deadline)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    // Asserted again after the loop, because the loop also stops when the 10-second deadline
    // passes.
    ASSERT_TRUE (bar.getIndicator().getDrawableOn()->isVisible());
    ASSERT_EQ (bar.getVersionButton().getButtonText(), "RuviTouch: V.1.2.3");

    // Watch the canvas go: the device link must still hold its ports then.
    struct Watcher : juce::ComponentListener
    {
        // Runs while the pad layout is being deleted. It records whether the link was still
        // connected and the fake ports still had an open output at that moment.
        void componentBeingDeleted (juce::Component&) override
        {
            linkWasOpen = link->isConnected() && !ports->openOutputs().empty();
        }
        MidiSysexInterface* link = nullptr;
        testsupport::FakeMidiPorts* ports = nullptr;
        // Stays empty if the pad layout is never deleted, which the first assertion after reset
        // detects.
        std::optional<bool> linkWasOpen;
    } watcher;
    watcher.link = &main->getMidiSysexInterface();
    watcher.ports = &ports;
    main->getPadLayout()->addComponentListener (&watcher);

    main.reset();

    ASSERT_TRUE (watcher.linkWasOpen.has_value()) << "the canvas was destroyed";
    EXPECT_TRUE (*watcher.linkWasOpen) << "the editor goes before the device link";
    EXPECT_TRUE (ports.openOutputs().empty()) << "the ports are closed on quit";
    EXPECT_TRUE (ports.openInputs().empty());

    // The reload-from-flash command went out while the output was open, so the device has it.
    const std::vector<std::uint8_t> reload (RuviProtocol::kReloadFromFlash.begin(),
                                            RuviProtocol::kReloadFromFlash.end());
    // Waits up to 5 s for the virtual device to go quiet, so that every message sent during
    // shutdown has been received before counting.
    const auto quietBy = juce::Time::getMillisecondCounter() + 5000;
    while (!device.isQuiet (juce::Time::getMillisecondCounter()) && juce::Time::getMillisecondCounter() < quietBy)
        juce::Thread::yield();
    // Counts the program-to-device messages equal to the reload-from-flash command. Exactly one
    // must have arrived.
    const auto reloads =
        device.withDevice ([&reload] (testsupport::SimulatedRuviTouch& d)
                           { return (int) std::count (d.fromProgram.begin(), d.fromProgram.end(), reload); });
    EXPECT_EQ (reloads, 1);
}

TEST (MainComponentLifetime, TheTopBarFollowsTheDeviceComingAndGoing)
{
    testsupport::FakeMidiPorts ports;
    MidiPorts::ScopedOverride portsOverride{ports};
    testsupport::VirtualRuviTouch device (ports, [] { return juce::Time::getMillisecondCounter(); });
    MainComponent main;
    auto& bar = main.getTopModeBar();
    // Pumps the loop in 20 ms steps for up to 10 s and returns the final check, so a timeout shows
    // up as a failed assertion.
    auto waitFor = [] (const std::function<bool()>& done)
    {
        const auto deadline = juce::Time::getMillisecondCounter() + 10000;
        while (!done() && juce::Time::getMillisecondCounter() < deadline)
            juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
        return done();
    };

    // Set before plugging, so the device's first identity reply already reports the bootloader.
    device.withDevice ([] (testsupport::SimulatedRuviTouch& d) { d.identity.bootloader = true; });
    device.plug();
    ASSERT_TRUE (waitFor ([&] { return bar.getIndicator().getDrawableOn()->isVisible(); }));
    ASSERT_TRUE (waitFor ([&] { return bar.getVersionButton().getButtonText() == "Bootloader"; }));
    // In the bootloader the device still counts as connected, so the Live button stays enabled.
    EXPECT_TRUE (bar.getLiveButton().isEnabled());

    // After unplugging, the off-drawable appears and both the version and Live buttons are
    // disabled.
    device.unplug();
    ASSERT_TRUE (waitFor ([&] { return bar.getIndicator().getDrawableOff()->isVisible(); }));
    EXPECT_EQ (bar.getVersionButton().getButtonText(), "Ruvi Touch Disconnected");
    EXPECT_FALSE (bar.getVersionButton().isEnabled());
    EXPECT_FALSE (bar.getLiveButton().isEnabled());
}
