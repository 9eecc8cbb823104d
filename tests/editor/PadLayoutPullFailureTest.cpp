// A pull that brings no layout says so in one box and leaves the open layout alone; one that brings it says nothing.
// End to end through the device link and the port layer against the simulated Ruvi Touch, on the rig's fake clock.
#include "editor/PadLayout.h"
#include "support/FakeNativeDialogs.h"
#include "support/PadLayoutLinkRig.h"

#include <gtest/gtest.h>

using testsupport::FakeNativeDialogs;
using testsupport::PadLayoutLinkRig;
using testsupport::SimulatedRuviTouch;

namespace
{
/** What a failed pull must leave as it was. */
struct OpenLayout
{
    // Captures the layout tree as XML, the file path, the unsaved flag, the component count and
    // the last name passed to the layout-name callback.
    explicit OpenLayout (PadLayoutLinkRig& rig, const std::string& shownName)
        : tree (rig.pad.getLayoutManager().getRootTree().toXmlString())
        , path (rig.pad.getLayoutManager().layoutPath)
        , unsaved (rig.pad.getLayoutManager().layoutNeedSave)
        , elements (rig.pad.getElements().size())
        , name (shownName)
    {
    }

    // Equal only when all five captured fields match.
    bool operator== (const OpenLayout& other) const
    {
        return tree == other.tree && path == other.path && unsaved == other.unsaved && elements == other.elements &&
               name == other.name;
    }

    juce::String tree;
    std::string path;
    bool unsaved;
    int elements;
    std::string name;
};

// Applies the change to the simulated device's misbehaviour settings through withDevice.
void misbehave (PadLayoutLinkRig& rig, std::function<void (SimulatedRuviTouch::Misbehaviour&)> change)
{
    rig.link.device->withDevice ([&change] (SimulatedRuviTouch& d) { change (d.misbehave); });
}
} // namespace

TEST (PadLayoutPullFailure, APullThatGetsNoLayoutShowsOneBoxAndChangesNothingThenAWorkingPullShowsNone)
{
    struct Case
    {
        const char* what;
        std::function<void (PadLayoutLinkRig&)> fault;
    };
    // Each fault is set before the pull; the labels say how the device fails.
    const Case cases[] = {
        {"unplugged", [] (PadLayoutLinkRig& r) { r.link.device->unplug(); }},
        {"unplugged and noticed",
         [] (PadLayoutLinkRig& r)
         {
             r.link.device->unplug();
             // 500 ms on the fake clock lets the link notice the unplug before the pull; the
             // ASSERT returns only from this lambda.
             r.advance (500);
             ASSERT_FALSE (r.link.link->isConnected());
         }},
        {"never answers", [] (PadLayoutLinkRig& r) { misbehave (r, [] (auto& m) { m.ignoreRequests = true; }); }},
        {"stops after the header",
         [] (PadLayoutLinkRig& r) { misbehave (r, [] (auto& m) { m.silentAfterPacket = -1; }); }},
        {"stops mid-file", [] (PadLayoutLinkRig& r) { misbehave (r, [] (auto& m) { m.silentAfterPacket = 20; }); }},
        {"cancels instead of the header",
         [] (PadLayoutLinkRig& r) { misbehave (r, [] (auto& m) { m.cancelServingAt = -1; }); }},
        {"cancels mid-file", [] (PadLayoutLinkRig& r) { misbehave (r, [] (auto& m) { m.cancelServingAt = 30; }); }},
        {"sends bad packets until the program cancels",
         [] (PadLayoutLinkRig& r)
         {
             misbehave (r,
                        [] (auto& m)
                        {
                            m.corruptChecksumOf = 5;
                            m.corruptCount = 10;
                        });
         }},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // A fresh rig and dialog record per case, so counts and the clock start over.
        FakeNativeDialogs dialogs;
        PadLayoutLinkRig rig;
        std::string shownName;
        // The callback is the only way the test sees the shown name.
        rig.pad.setUpdateLayoutNameCb ([&shownName] (const std::string& name) { shownName = name; });

        // The device's slot 5 holds a layout; the open one was saved to a file and changed since.
        rig.pad.layoutIdChanged (4);
        ASSERT_TRUE (rig.canvas.add (ElementType::Key, {0, 0, 4, 4}));
        // The push puts a layout with one key in the device's slot for the later pull.
        rig.pad.buttonPushClicked();
        ASSERT_TRUE (rig.finishSend());
        const juce::TemporaryFile file (".rvl");
        // Saving sets a path, and the button added next makes the layout unsaved again, so all
        // snapshot fields carry non-default values.
        ASSERT_TRUE (rig.pad.getLayoutManager().saveLayout (file.getFile().getFullPathName().toStdString()));
        ASSERT_TRUE (rig.canvas.add (ElementType::ButtonNote, {10, 10, 3, 3}));
        ASSERT_TRUE (rig.pad.getLayoutManager().layoutNeedSave);
        const OpenLayout before (rig, shownName);
        ASSERT_EQ (dialogs.getCalls().size(), 0u);

        c.fault (rig);
        rig.pad.buttonPullClicked();
        // Runs the fake clock until the first box, allowing the pull's timeout plus 1000 ms.
        ASSERT_TRUE (rig.advanceUntil ([&dialogs] { return !dialogs.getCalls().empty(); },
                                       (std::uint32_t) PadLayout::kPullAnswerTimeoutMs + 1000));
        // Nothing more comes later.
        rig.advance ((std::uint32_t) PadLayout::kPullAnswerTimeoutMs * 2);

        // One box only, and none after a further double timeout.
        ASSERT_EQ (dialogs.getCalls().size(), 1u);
        EXPECT_EQ (dialogs.lastCall().kind, FakeNativeDialogs::Kind::messageBox);
        EXPECT_EQ (dialogs.lastCall().title, "The layout was not received");
        EXPECT_EQ (dialogs.lastCall().message,
                   "Layout 5 could not be read from the Ruvi Touch. Check that the Ruvi Touch is connected and pull "
                   "again.");
        // The failed pull changed none of tree, path, flag, components or name.
        EXPECT_TRUE (OpenLayout (rig, shownName) == before);
        EXPECT_EQ (rig.layoutsDelivered, 0);
        // The failed pull is no longer waiting.
        EXPECT_FALSE (rig.pad.isPullWaiting());

        // The device well again: a pull brings the layout and no box but the unsaved-changes question.
        rig.link.device->withDevice ([] (SimulatedRuviTouch& d) { d.misbehave = {}; });
        if (!rig.link.device->isPlugged())
        {
            rig.link.device->plug();
            ASSERT_TRUE (rig.link.connect());
        }
        dialogs.clear();
        // Answers the unsaved-changes question with OK so the pull goes on.
        dialogs.okCancelAnswers = {true};
        rig.pad.buttonPullClicked();
        ASSERT_TRUE (rig.advanceUntil ([&rig] { return rig.layoutsDelivered == 1; }, 5000));
        rig.advance ((std::uint32_t) PadLayout::kPullAnswerTimeoutMs * 2);
        ASSERT_EQ (dialogs.getCalls().size(), 1u);
        EXPECT_EQ (dialogs.lastCall().title, PadLayout::kUnsavedChangesTitle);
        EXPECT_EQ (shownName, "LayoutTouch_5");
        // The pulled layout holds only the key pushed earlier, not the button added after the
        // push.
        EXPECT_EQ (rig.pad.getElements().size(), 1);
    }
}

TEST (PadLayoutPullFailure, APullWithoutADeviceLinkSaysSoAtOnce)
{
    // A plain canvas rig with no device link, so the box comes without any clock advance.
    FakeNativeDialogs dialogs;
    testsupport::PadLayoutRig canvas;
    ASSERT_TRUE (canvas.add (ElementType::Key, {0, 0, 4, 4}));
    canvas.pad.layoutIdChanged (15);
    const auto before = canvas.pad.getLayoutManager().getRootTree().toXmlString();
    const auto unsaved = canvas.pad.getLayoutManager().layoutNeedSave;

    canvas.pad.buttonPullClicked();
    ASSERT_EQ (dialogs.getCalls().size(), 1u);
    EXPECT_EQ (dialogs.lastCall().title, PadLayout::kReceiveFailedTitle);
    // Layout id 15 is shown as 16.
    EXPECT_TRUE (dialogs.lastCall().message.startsWith ("Layout 16 "));
    EXPECT_FALSE (canvas.pad.isPullWaiting());
    EXPECT_EQ (canvas.pad.getLayoutManager().getRootTree().toXmlString(), before);
    // Neither the tree nor the unsaved flag changed.
    EXPECT_EQ (canvas.pad.getLayoutManager().layoutNeedSave, unsaved);
}

TEST (PadLayoutPullFailure, PullingAgainWhileAPullWaitsStartsTheWaitAnewAndTheLayoutThatComesEndsIt)
{
    FakeNativeDialogs dialogs;
    PadLayoutLinkRig rig;
    rig.pad.layoutIdChanged (2);
    rig.pad.buttonPushClicked();
    ASSERT_TRUE (rig.finishSend());

    // The first request gets a header and then nothing; the wait has almost run out when the user pulls again.
    misbehave (rig, [] (auto& m) { m.silentAfterPacket = -1; });
    rig.pad.buttonPullClicked();
    // The first wait has 100 ms left when the second pull starts.
    rig.advance ((std::uint32_t) PadLayout::kPullAnswerTimeoutMs - 100);
    EXPECT_TRUE (rig.pad.isPullWaiting());
    EXPECT_TRUE (dialogs.getCalls().empty());

    // The second request is served in full.
    misbehave (rig, [] (auto& m) { m.silentAfterPacket = -2; });
    rig.pad.buttonPullClicked();
    ASSERT_TRUE (rig.advanceUntil ([&rig] { return rig.layoutsDelivered == 1; }, 5000));
    // Two further timeouts pass with no box, so the first pull's wait did not fire after it was
    // restarted.
    rig.advance ((std::uint32_t) PadLayout::kPullAnswerTimeoutMs * 2);
    EXPECT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 0);
    EXPECT_FALSE (rig.pad.isPullWaiting());
}

TEST (PadLayoutPullFailure, TheWaitForAPulledLayoutDoesNotRunWhileAPushHoldsTheDevice)
{
    FakeNativeDialogs dialogs;
    PadLayoutLinkRig rig;
    rig.pad.layoutIdChanged (6);
    ASSERT_TRUE (rig.canvas.add (ElementType::Key, {0, 0, 4, 4}));

    // The device asks the push to wait, well past the pull's own wait, and never answers the pull.
    misbehave (rig,
               [] (auto& m)
               {
                   // The device pauses the push well past the pull's timeout and never answers the
                   // pull.
                   m.waitAt = 3;
                   m.resumeAfterMs = (std::uint32_t) PadLayout::kPullAnswerTimeoutMs + 1500;
                   m.ignoreRequests = true;
               });
    rig.pad.buttonPushClicked();
    // The pull starts only once the push is under way.
    ASSERT_TRUE (rig.advanceUntil ([&rig] { return rig.pad.isSendInProgress(); }, 100));
    rig.pad.buttonPullClicked();

    // No verdict while our own send holds the device: an answer may still come after it.
    rig.advance ((std::uint32_t) PadLayout::kPullAnswerTimeoutMs + 500);
    ASSERT_TRUE (rig.pad.isSendInProgress());
    EXPECT_TRUE (rig.pad.isPullWaiting());
    EXPECT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 0);

    // Once the push is through, the wait runs and ends in one box.
    ASSERT_TRUE (rig.advanceUntil ([&rig] { return !rig.pad.isSendInProgress(); }, 5000));
    // After the push ends, the pull's wait runs to its timeout.
    rig.advance ((std::uint32_t) PadLayout::kPullAnswerTimeoutMs * 2);
    EXPECT_FALSE (rig.pad.isPullWaiting());
    // Exactly one box, and no layout arrived.
    EXPECT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 1);
    EXPECT_EQ (rig.layoutsDelivered, 0);
}
