/*
 * Drives the device link through DeviceLinkRig, which pairs fake MIDI ports with a simulated Ruvi
 * Touch, and checks what the link sends, opens and reports on each poll. The handshake under test
 * sends status requests until the device answers, then one identity request and one data-version
 * request; the results land in the rig owner's log and in registered listeners. Other tests cover
 * picking ports by name, sends while the output is closed or renamed, unplugging, and the queue
 * that carries incoming messages from any thread to the message thread. Each test builds its own
 * rig, so no state carries over between tests.
 */
#include "device/MidiSysexInterface.h"
#include "device/RuviProtocol.h"
#include "support/DeviceLinkRig.h"
#include "support/FullLayoutRecord.h"

#include <gtest/gtest.h>

#include <algorithm>

using Bytes = std::vector<std::uint8_t>;
using testsupport::DeviceLinkRig;
using testsupport::SimulatedRuviTouch;

namespace
{
// Copies a protocol constant into a vector so it can be compared with, and counted among, the
// messages the simulated device received.
template<std::size_t N>
Bytes bytesOf (const std::array<std::uint8_t, N>& a)
{
    return Bytes (a.begin(), a.end());
}

// Request byte strings kept as vectors; deviceReceived counts how often each one reached the
// simulated device, which is how these tests see what the link sent.
const Bytes kStatus = bytesOf (RuviProtocol::kStatusRequest);
const Bytes kIdentity = bytesOf (RuviProtocol::kIdentityRequest);
const Bytes kDataVersion = bytesOf (RuviProtocol::kDataVersionRequest);

// Counts whole-entry matches only; used where the same report can repeat once per poll.
int countOf (const std::vector<std::string>& log, const std::string& entry)
{
    return (int) std::count (log.begin(), log.end(), entry);
}

// Builds identifiers in the form the fake ports report open ones, so the two lists compare
// directly with EXPECT_EQ.
std::vector<juce::String> ids (std::initializer_list<const char*> list)
{
    std::vector<juce::String> out;
    for (auto* s : list)
        out.emplace_back (s);
    return out;
}
} // namespace

TEST (MidiSysexInterface, AsksForTheStatusEveryPollUntilTheDeviceAnswersThenForItsVersions)
{
    DeviceLinkRig rig;
    // With status replies switched off, each poll after the one that opens the ports sends exactly
    // one status request, so after tick k the device has seen k, and nothing else is asked while
    // the status is unknown.
    rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.identity.answersStatus = false; });

    rig.poll(); // opens the ports; the request goes out on the next tick
    EXPECT_TRUE (rig.link->isConnected());
    EXPECT_EQ (rig.deviceReceived (kStatus), 0);
    for (int tick = 1; tick <= 4; ++tick)
    {
        rig.poll();
        EXPECT_EQ (rig.deviceReceived (kStatus), tick);
    }
    EXPECT_FALSE (rig.owner.connected);
    EXPECT_EQ (rig.deviceReceived (kIdentity), 0);

    // Once the device answers, the fifth status request is answered within the same poll, and only
    // then do the identity and data-version requests go out, once each.
    rig.device->withDevice ([] (SimulatedRuviTouch& d) { d.identity.answersStatus = true; });
    rig.poll();
    EXPECT_EQ (rig.deviceReceived (kStatus), 5);
    EXPECT_TRUE (rig.link->isStatusKnown());
    EXPECT_EQ (rig.link->getModeText(), "master");
    EXPECT_TRUE (rig.owner.connected);
    EXPECT_EQ (rig.deviceReceived (kIdentity), 1);
    EXPECT_EQ (rig.deviceReceived (kDataVersion), 1);
    // The log fixes the order: status report, the owner's ask entry, the connect report, then both
    // version replies.
    EXPECT_EQ (rig.owner.log,
               (std::vector<std::string>{"status 1 master", "ask", "connected 1", "version V.1.2.3", "data V.1.0.0"}));

    // Answered: no more requests of any kind.
    for (int tick = 0; tick < 3; ++tick)
        rig.poll();
    EXPECT_EQ (rig.deviceReceived (kStatus), 5);
    EXPECT_EQ (rig.deviceReceived (kIdentity), 1);
    EXPECT_EQ (rig.deviceReceived (kDataVersion), 1);
}

// Each case sets the simulated firmware and data versions and checks what reaches the owner after
// three polls, enough to open the ports and run the handshake.
TEST (MidiSysexInterface, TheDevicesVersionsReachTheOwner)
{
    struct Case
    {
        const char* what;
        bool bootloader;
        std::array<std::uint8_t, 4> firmware;
        std::array<std::uint8_t, 4> data;
        std::vector<std::string> log;
        std::string mode;
    };
    // The wrong-prefix and different-major cases show the link passes data versions to the owner
    // as received, without judging them; the bootloader case answers with boot and its log has no
    // ask or data entry, only the B version before the connect report.
    const std::vector<Case> cases{
        {"application",
         false,
         {'V', 2, 10, 7},
         {'V', 1, 4, 0},
         {"status 1 master", "ask", "connected 1", "version V.2.10.7", "data V.1.4.0"},
         "master"},
        {"wrong data prefix",
         false,
         {'V', 1, 0, 0},
         {'X', 1, 0, 0},
         {"status 1 master", "ask", "connected 1", "version V.1.0.0", "data X.1.0.0"},
         "master"},
        {"different data major",
         false,
         {'V', 1, 0, 0},
         {'V', 2, 0, 0},
         {"status 1 master", "ask", "connected 1", "version V.1.0.0", "data V.2.0.0"},
         "master"},
        {"bootloader", true, {'V', 1, 0, 0}, {'V', 1, 0, 0}, {"status 1 boot", "version B", "connected 1"}, "boot"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        DeviceLinkRig rig;
        rig.device->withDevice (
            [&c] (SimulatedRuviTouch& d)
            {
                d.identity.bootloader = c.bootloader;
                d.identity.firmware = c.firmware;
                d.identity.dataVersion = c.data;
            });
        for (int tick = 0; tick < 3; ++tick)
            rig.poll();
        EXPECT_EQ (rig.owner.log, c.log);
        EXPECT_EQ (rig.link->getModeText().toStdString(), c.mode);
        EXPECT_TRUE (rig.link->isStatusKnown());
        // Whatever packed::toBytes adds after the first four bytes of the last data version the
        // owner got must be 0xff.
        if (!rig.owner.dataVersions.empty())
        {
            const auto bytes = packed::toBytes (rig.owner.dataVersions.back());
            EXPECT_TRUE (std::all_of (bytes.begin() + 4, bytes.end(), [] (std::uint8_t b) { return b == 0xff; }));
        }
    }
}

TEST (MidiSysexInterface, UnplugTellsEveryListenerAndClosesBothPorts)
{
    // Records every connected flag it is told, so the test can count reports.
    struct Listener : RuviTouchListener
    {
        std::vector<bool> heard;
        void ruviTouchConnected (bool connected) override { heard.push_back (connected); }
        void ruviTouchVersion (const VersionInquiry&) override {}
    };

    // Runs once for a full unplug and once with only the input gone; in both, a single poll must
    // close both ports, forget the status and tell each listener of the disconnect exactly once.
    for (const bool inputOnly : {false, true})
    {
        SCOPED_TRACE (inputOnly ? "input only" : "whole device");
        DeviceLinkRig rig;
        Listener second;
        rig.link->addRuviTouchListener (&second);
        rig.link->addRuviTouchListener (&second); // no duplicates
        ASSERT_TRUE (rig.connect());
        rig.owner.log.clear();

        if (inputOnly)
            rig.device->unplugInput();
        else
            rig.device->unplug();
        rig.poll();

        // The identity request goes out only while the output is still listed.
        EXPECT_EQ (rig.deviceReceived (kIdentity), inputOnly ? 2 : 1);
        // The owner reports the disconnect as listener 0, and the second listener hears one false
        // despite being added twice.
        EXPECT_EQ (rig.owner.log, std::vector<std::string>{"listener 0"});
        EXPECT_EQ (second.heard, std::vector<bool>{false});
        EXPECT_TRUE (rig.ports.openInputs().empty());
        EXPECT_TRUE (rig.ports.openOutputs().empty());
        EXPECT_FALSE (rig.link->isConnected());
        EXPECT_FALSE (rig.link->isStatusKnown());

        // Nothing more while the device is away: no opens, no requests, no second report.
        const auto statusBefore = rig.deviceReceived (kStatus);
        // Output opens and status requests taken as a baseline; three polls with the device away
        // must change neither, and no second report may arrive.
        const auto opens = rig.ports.outputOpens();
        for (int tick = 0; tick < 3; ++tick)
            rig.poll();
        EXPECT_EQ (rig.ports.outputOpens(), opens);
        EXPECT_EQ (rig.deviceReceived (kStatus), statusBefore);
        EXPECT_EQ (second.heard.size(), 1u);

        // Back: both ports open and the status requests resume.
        rig.device->plug();
        // The no-argument plug brings the device back as ruvi-in-1 and ruvi-out-1, the identifiers
        // the reopened ports must have.
        rig.link->removeRuviTouchListener (&second);
        EXPECT_TRUE (rig.connect());
        EXPECT_EQ (rig.ports.openInputs(), ids ({"ruvi-in-1"}));
        EXPECT_EQ (rig.ports.openOutputs(), ids ({"ruvi-out-1"}));
        EXPECT_TRUE (rig.owner.connected);
    }
}

TEST (MidiSysexInterface, AnInputThatCannotOpenShowsTOnEveryPoll)
{
    // Built with false the rig lists no device ports, so plug adds them here, and the input then
    // refuses to open until told otherwise.
    DeviceLinkRig rig (false);
    rig.device->plug ("ruvi-in-1", "ruvi-out-1", "Ruvi Touch MIDI 1", true);
    for (int tick = 0; tick < 3; ++tick)
        rig.poll();
    // Each poll retries the input and reports version T per failure: three polls, three reports,
    // three failures.
    EXPECT_EQ (countOf (rig.owner.log, "version T"), 3);
    EXPECT_EQ (rig.ports.inputOpenFailures(), 3);
    EXPECT_TRUE (rig.link->isConnected()); // the output opened
    EXPECT_FALSE (rig.owner.connected);    // the answer has no way in

    // Once the input opens, the handshake completes and no further version T is reported.
    rig.ports.setInputRefusesToOpen ("ruvi-in-1", false);
    rig.owner.log.clear();
    EXPECT_TRUE (rig.connect());
    EXPECT_EQ (countOf (rig.owner.log, "version T"), 0);
    EXPECT_TRUE (rig.owner.connected);
}

// Every case fits one rule: a port is picked when its name, ignoring case, contains ruvi touch
// with the space, so RuviTouch, Ruvi Pad and Touch Ruvi are passed over.
TEST (MidiSysexInterface, PortsAreMatchedByNameInAnyCase)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<const char*, const char*>> inputs, outputs; // name, identifier
        const char* openInput;                                            // nullptr: none
        const char* openOutput;
    };
    // Input and output are chosen separately, each as the first match in its own list, so a-in
    // goes with b-out; the input-only and output-only cases show neither port opens unless both
    // lists have a match.
    const std::vector<Case> cases{
        {"upper case", {{"RUVI TOUCH MIDI 1", "i1"}}, {{"RUVI TOUCH MIDI 1", "o1"}}, "i1", "o1"},
        {"contained", {{"Ruvi Toucher", "i1"}}, {{"Ruvi Toucher", "o1"}}, "i1", "o1"},
        {"after other ports",
         {{"Midi Through Port-0", "i0"}, {"My Ruvi touch 2", "i1"}},
         {{"Midi Through Port-0", "o0"}, {"ruvi touch", "o1"}},
         "i1",
         "o1"},
        {"two devices: the first listed of each",
         {{"Ruvi Touch MIDI 1", "a-in"}, {"Ruvi Touch MIDI 2", "b-in"}},
         {{"Ruvi Touch MIDI 2", "b-out"}, {"Ruvi Touch MIDI 1", "a-out"}},
         "a-in",
         "b-out"},
        {"no space", {{"RuviTouch", "i1"}}, {{"RuviTouch", "o1"}}, nullptr, nullptr},
        {"another device", {{"Ruvi Pad", "i1"}}, {{"Touch Ruvi", "o1"}}, nullptr, nullptr},
        {"input only", {{"Ruvi Touch MIDI 1", "i1"}}, {{"Synth", "o1"}}, nullptr, nullptr},
        {"output only", {}, {{"Ruvi Touch MIDI 1", "o1"}}, nullptr, nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        DeviceLinkRig rig (false);
        for (auto& [name, id] : c.inputs)
            rig.ports.addInput (name, id);
        for (auto& [name, id] : c.outputs)
            rig.ports.addOutput (name, id);
        rig.poll();
        EXPECT_EQ (rig.ports.openInputs(), c.openInput ? ids ({c.openInput}) : std::vector<juce::String>{});
        EXPECT_EQ (rig.ports.openOutputs(), c.openOutput ? ids ({c.openOutput}) : std::vector<juce::String>{});
        // isConnected follows the output alone.
        EXPECT_EQ (rig.link->isConnected(), c.openOutput != nullptr);
    }
}

TEST (MidiSysexInterface, SendsAreDroppedWhileTheOutputIsClosed)
{
    DeviceLinkRig rig;
    // Before any poll there is no output; the request is dropped rather than held back, so
    // settling delivers nothing.
    rig.link->fetchRuviVersion(); // before the first poll: no port open
    rig.settle();
    EXPECT_EQ (rig.deviceReceived (kIdentity), 0);

    ASSERT_TRUE (rig.connect());
    // The reset closes both ports and forgets the status.
    rig.link->resetMidiConnections();
    EXPECT_FALSE (rig.link->isConnected());
    EXPECT_FALSE (rig.link->isStatusKnown());
    EXPECT_EQ (countOf (rig.owner.log, "listener 0"), 0); // a reset tells no listener
    rig.link->fetchRuviVersion();
    rig.settle();
    // The count is still the single identity request from connect's handshake, so the fetch after
    // the reset went nowhere.
    EXPECT_EQ (rig.deviceReceived (kIdentity), 1);

    // The next poll reopens and asks for the status again.
    rig.owner.log.clear();
    // Clearing the log first lets front() show that reopening starts with a fresh status report.
    EXPECT_TRUE (rig.connect());
    EXPECT_EQ (rig.owner.log.front(), "status 1 master");

    // Between two polls the port's identifier comes back under another name: not the port that was opened.
    rig.device->plug ("ruvi-in-1", "ruvi-out-1", "Some Synth");
    // The identity count must not grow: the send checks the opened port under the name it was
    // opened with.
    const auto before = rig.deviceReceived (kIdentity);
    rig.link->fetchRuviVersion();
    rig.settle();
    EXPECT_EQ (rig.deviceReceived (kIdentity), before);
}

// Compares the return value of sendToOutputs with what actually reached the device, across a
// sequence of port states on one rig.
TEST (MidiSysexInterface, SendToOutputsTellsWhetherTheMessageWentOutToTheDevice)
{
    DeviceLinkRig rig;
    const auto send = [&rig]
    { return rig.link->sendToOutputs (juce::MidiMessage (kIdentity.data(), (int) kIdentity.size(), 0.0)); };
    // Settles, then returns how many identity requests the device got since the previous call;
    // before lives on in the mutable lambda between calls.
    auto arrived = [&rig, before = 0]() mutable
    {
        rig.settle();
        const auto now = rig.deviceReceived (kIdentity);
        const auto delta = now - before;
        before = now;
        return delta;
    };

    struct Step
    {
        const char* name;
        std::function<void()> before;
        bool wentOut;
    };
    // Steps run in order, each leaving the state the next starts from; pulled out but not yet
    // polled already expects false, before any poll has closed the port.
    const std::vector<Step> steps{
        {"no port open yet", [] {}, false},
        {"connected", [&rig] { ASSERT_TRUE (rig.connect()); }, true},
        {"pulled out, not yet polled", [&rig] { rig.device->unplug(); }, false},
        {"the poll closed the ports", [&rig] { rig.poll(); }, false},
        {"back and connected",
         [&rig]
         {
             rig.device->plug();
             ASSERT_TRUE (rig.connect());
         },
         true},
        {"the identifier now under another name",
         [&rig] { rig.device->plug ("ruvi-in-1", "ruvi-out-1", "Other"); },
         false},
    };
    // First call sets the baseline.
    arrived();
    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.name);
        step.before();
        // Draining here absorbs any identity request the step itself caused, such as connect's
        // handshake, so the count after send is the send's alone.
        arrived();
        EXPECT_EQ (send(), step.wentOut);
        EXPECT_EQ (arrived(), step.wentOut ? 1 : 0);
    }
}

// 600 data-version replies and 600 note-ons arrive from a second thread; the message thread must
// report every reply, none lost or reordered, and skip the notes.
TEST (MidiSysexInterface, MessagesFromAnotherThreadAreParsedInArrivalOrder)
{
    DeviceLinkRig rig;
    ASSERT_TRUE (rig.connect());
    // Drops the version from connect's handshake, so entry i matches reply i.
    rig.owner.dataVersions.clear();

    constexpr int kMessages = 600;
    struct Sender : juce::Thread
    {
        explicit Sender (testsupport::VirtualRuviTouch& d)
            : juce::Thread ("sender")
            , device (d)
        {
        }
        void run() override
        {
            for (int i = 0; i < kMessages; ++i)
            {
                // Data-version replies numbered by their minor and patch numbers, with a note between them.
                Bytes reply (RuviProtocol::kDataVersionReply.begin(), RuviProtocol::kDataVersionReply.end());
                // Number i is split into minor i/128 and patch i%128 so each stays a 7-bit data
                // byte: 300 becomes minor 2, patch 44.
                for (auto b :
                     {(std::uint8_t) 'V', (std::uint8_t) 1, (std::uint8_t) (i / 128), (std::uint8_t) (i % 128)})
                    reply.push_back (b);
                reply.push_back (0xf7);
                device.sendToProgram (reply);
                device.sendToProgram ({0x90, 0x3c, 0x40});
            }
        }
        testsupport::VirtualRuviTouch& device;
    } sender (*rig.device);

    sender.startThread();
    // Pumps the message loop 1 ms at a time until the sender is done and no update is pending,
    // giving up after 10 s so a lost update fails the size check instead of hanging.
    const auto giveUp = juce::Time::getMillisecondCounter() + 10000;
    while ((sender.isThreadRunning() || rig.link->isUpdatePending()) && juce::Time::getMillisecondCounter() < giveUp)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    sender.stopThread (1000);

    ASSERT_EQ (rig.owner.dataVersions.size(), (std::size_t) kMessages);
    // minor times 128 plus patch rebuilds i, so each entry must carry its own index.
    for (int i = 0; i < kMessages; ++i)
        ASSERT_EQ (rig.owner.dataVersions[(std::size_t) i].getMinor() * 128 +
                       rig.owner.dataVersions[(std::size_t) i].getPatch(),
                   i);
}

TEST (MidiSysexInterface, SeveralQueuedMessagesAreParsedInOneUpdate)
{
    DeviceLinkRig rig (false);
    auto message = [] (std::uint8_t patch)
    {
        Bytes reply (RuviProtocol::kDataVersionReply.begin(), RuviProtocol::kDataVersionReply.end());
        for (auto b : {(std::uint8_t) 'V', (std::uint8_t) 1, (std::uint8_t) 0, patch})
            reply.push_back (b);
        reply.push_back (0xf7);
        return juce::MidiMessage (reply.data(), (int) reply.size(), 0.0);
    };
    // Called directly, handleIncomingMidiMessage only queues; nothing is parsed until
    // handleAsyncUpdate runs, and then one call handles the whole queue.
    rig.link->handleIncomingMidiMessage (nullptr, message (3));
    rig.link->handleIncomingMidiMessage (nullptr, juce::MidiMessage::noteOn (1, 60, (std::uint8_t) 100));
    rig.link->handleIncomingMidiMessage (nullptr, message (1));
    rig.link->handleIncomingMidiMessage (nullptr, message (2));
    EXPECT_TRUE (rig.owner.log.empty()); // nothing before the message thread's turn
    EXPECT_TRUE (rig.link->isUpdatePending());
    rig.link->handleAsyncUpdate();
    // 3, 1, 2 is the arrival order, kept as is, and the note-on leaves no entry.
    EXPECT_EQ (rig.owner.log, (std::vector<std::string>{"data V.1.0.3", "data V.1.0.1", "data V.1.0.2"}));
}

TEST (MidiSysexInterface, ConstructionStartsThe200msPollAndOpensNothing)
{
    // Builds the link without the rig, on fake ports installed by ScopedOverride for this scope,
    // and checks the constructor only sets timers: a poll every 200 ms, the transfer manager every
    // 1 ms, and mode text master before any status.
    testsupport::FakeMidiPorts ports;
    MidiPorts::ScopedOverride useFakes (ports);
    ports.addInput ("Ruvi Touch MIDI 1", "in");
    ports.addOutput ("Ruvi Touch MIDI 1", "out");
    MidiSysexInterface link (nullptr, nullptr, {});
    EXPECT_EQ (link.getTimerInterval(), 200);
    EXPECT_EQ (link.getFileTransferMgr()->getTimerInterval(), 1);
    EXPECT_FALSE (link.isConnected());
    EXPECT_FALSE (link.isStatusKnown());
    EXPECT_EQ (link.getModeText(), "master");
    EXPECT_EQ (ports.inputOpens() + ports.outputOpens(), 0);

    // Without an owner that takes reports the poll still opens the ports, and a refused input shows nothing.
    link.stopTimer();
    ports.setInputRefusesToOpen ("in", true);
    link.timerCallback();
    EXPECT_TRUE (link.isConnected());
    EXPECT_EQ (ports.inputOpenFailures(), 1);
}
