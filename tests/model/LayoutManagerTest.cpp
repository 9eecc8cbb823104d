// The open layout: adopting only valid roots, the ".rvl" file, the save that replaces the target only when it is
// complete, and the undo history that ends with the layout it belongs to.

#include "model/LayoutManager.h"
#include "model/LayoutSchema.h"
#include "support/FakeNativeDialogs.h"
#include "support/LayoutTreeFactory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace
{
// Key of the root's name property. Opening keeps the stored name, and saving replaces it with the
// target file's name without its extension.
const juce::Identifier nameKey{"name"};

/** Counts what a listener on the root hears, the way the editor's canvas listens. */
struct RecordingListener : juce::ValueTree::Listener
{
    // Counts every property change the listened tree reports and keeps the key of the latest, so a
    // test can tell that a renaming of the open layout was heard and which key it touched.
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property) override
    {
        ++propertyChanges;
        lastProperty = property;
    }
    // The two counters tell a test whether a child appended to a half reached the listener, and
    // how many times the tree the listener sits on was pointed at another layout.
    void valueTreeChildAdded (juce::ValueTree&, juce::ValueTree&) override { ++childrenAdded; }
    void valueTreeRedirected (juce::ValueTree&) override { ++redirects; }

    // All counters start at zero. The test reads them after each single step, so each expected
    // value is a running total, not a per-step count.
    int propertyChanges = 0;
    int childrenAdded = 0;
    int redirects = 0;
    // Stays an empty identifier until the first property change.
    juce::Identifier lastProperty;
};

/** Marks the layout unsaved on every change, as the editor does. */
struct UnsavedMarker : juce::ValueTree::Listener
{
    // Registers on the root the manager holds at construction. It keeps only a reference, so the
    // manager must outlive the marker.
    explicit UnsavedMarker (LayoutManager& m)
        : manager (m)
    {
        manager.getRootTree().addListener (this);
    }
    // Deregisters from the manager's current root, so the marker has to be destroyed before the
    // manager.
    ~UnsavedMarker() override { manager.getRootTree().removeListener (this); }

    // Sets the flag for any property change, including the renaming that saveLayout does, which
    // lets the test below check that the save clears the flag only after its own rename.
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override
    {
        manager.layoutNeedSave = true;
    }

    // Not owned; see the constructor.
    LayoutManager& manager;
};

// Each test gets its own empty folder and a FakeNativeDialogs whose recorded calls the tests read
// through getCalls, countOf and lastCall to tell whether a box was shown.
class LayoutManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A name of its own: ctest runs the tests of this fixture in parallel processes, and a name that is merely
        // free when asked for could be taken (and removed) by another of them.
        folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                     .getChildFile ("LayoutManagerTest-" + juce::Uuid().toString());
        // An ASSERT here stops the test before any file is written when the folder cannot be made.
        ASSERT_TRUE (folder.createDirectory());
    }

    void TearDown() override
    {
        // One test makes the folder read-only with mode 0555. Permissions are restored recursively
        // first so that deleteRecursively can remove what lies inside.
        folder.setReadOnly (false, true);
        folder.deleteRecursively();
    }

    // Returns std::string because loadLayout and saveLayout are called with std::string paths
    // throughout.
    std::string pathOf (const juce::String& fileName) const
    {
        return folder.getChildFile (fileName).getFullPathName().toStdString();
    }

    /** Writes a root tree to a file as the layout file format has it. */
    juce::File writeLayoutFile (const juce::String& fileName, const juce::ValueTree& root) const
    {
        // Writes the tree as the layout file format has it. EXPECT rather than ASSERT lets the
        // helper still return the file, so the caller's own checks report what follows.
        auto file = folder.getChildFile (fileName);
        EXPECT_TRUE (file.replaceWithText (root.toXmlString()));
        return file;
    }

    /** The XML of a tree, to compare whole layouts. */
    static juce::String xmlOf (const juce::ValueTree& tree) { return tree.toXmlString(); }

    // Declared before folder, so it is destroyed after folder.
    FakeNativeDialogs dialogs;
    juce::File folder;
};

/** A valid root whose halves hold the given numbers of grid elements and keyboards. */
juce::ValueTree makeRootWithHalves (int mainGridElements, int mainKeyboards, int altGridElements, int altKeyboards)
{
    // Starts from a minimal valid root. Children are appended without an undo manager, so building
    // the tree leaves no history.
    auto root = makeMinimalRootTree();
    const auto layout = getLayoutNode (root);

    // Every grid element is a ButtonNote and every keyboard an Iso one, so only the counts vary
    // between cases.
    const auto fill = [] (juce::ValueTree half, int gridElements, int keyboards)
    {
        for (int i = 0; i < gridElements; ++i)
            half.appendChild (makeGridElementTree (GridElement::Type::ButtonNote), nullptr);
        for (int i = 0; i < keyboards; ++i)
            half.appendChild (makeKeyboardTree (Keyboard::Type::Iso), nullptr);
    };

    fill (layout.getChildWithName ("MainLayout"), mainGridElements, mainKeyboards);
    fill (layout.getChildWithName ("AltLayout"), altGridElements, altKeyboards);
    return root;
}

// Not recursive: counts the entries directly in the folder, directories as well as files.
int countFilesIn (const juce::File& folder)
{
    // Hidden files included: a temporary file left behind counts.
    return folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*").size();
}
} // namespace

TEST_F (LayoutManagerTest, ANewManagerHoldsAnEmptyLayoutNamedNewLayout)
{
    LayoutManager manager;

    const auto root = manager.getRootTree();
    // A new manager builds its layout itself, and that layout passes the same check that refused
    // roots fail.
    EXPECT_TRUE (RuviZentLayoutInterface::checkTreeValid (root));
    EXPECT_EQ (root[nameKey].toString(), "New Layout");
    // layoutRoot and currentLayout wrap the very tree getRootTree returns and its first tag's
    // Layout node, not copies of them.
    EXPECT_EQ (manager.layoutRoot.getValueTree(), root);
    EXPECT_EQ (manager.currentLayout.getValueTree(), getLayoutNode (root));
    EXPECT_EQ (manager.currentLayout.getMainLayoutTree().getNumChildren(), 0);
    EXPECT_EQ (manager.currentLayout.getAltLayoutTree().getNumChildren(), 0);
    // The version child of a new layout carries the patch number as the text "2".
    EXPECT_EQ (root.getChildWithName ("VersionRuviZent")["patch"].toString(), "2");

    EXPECT_TRUE (manager.layoutPath.empty());
    EXPECT_FALSE (manager.layoutNeedSave);
    EXPECT_FALSE (manager.undoManager.canUndo());
    EXPECT_EQ (dialogs.getCalls().size(), 0u);

    // An empty half has the whole budget: 48 grid elements and 4 keyboards in each of the main and
    // alt halves.
    EXPECT_EQ (manager.getNumGridElementAvailable (false), 48);
    EXPECT_EQ (manager.getNumGridElementAvailable (true), 48);
    EXPECT_EQ (manager.getNumKeyboardsAvailable (false), 4);
    EXPECT_EQ (manager.getNumKeyboardsAvailable (true), 4);

    // Every new layout gets an id of its own. The id has 16 bits, so four new layouts share one by chance about
    // once in 11,000 runs; a fixed or shared id fails every time.
    std::set<juce::int64> ids{(juce::int64) manager.currentLayout.getValueTree()["uniqueID"]};
    // Checked on its own, because a missing id reads as 0 and four missing ids would only show up
    // as one id in the set.
    ASSERT_TRUE (manager.currentLayout.getValueTree().hasProperty ("uniqueID"));
    // Each temporary LayoutManager builds a new layout of its own, so the set should grow by one
    // each time.
    for (int i = 0; i < 3; ++i)
        ids.insert ((juce::int64) LayoutManager().currentLayout.getValueTree()["uniqueID"]);
    EXPECT_EQ (ids.size(), 4u);
}

// Each half's budget is 48 minus its grid elements and 4 minus its keyboards, never below zero.
// For example, 47 grid elements and 3 keyboards leave 1 and 1.
TEST_F (LayoutManagerTest, TheBudgetOfEachHalfIsWhatItsPackedRecordCanStillTake)
{
    struct Case
    {
        int mainGrid, mainKeyboards, altGrid, altKeyboards;
        int expectedMainGrid, expectedMainKeyboards, expectedAltGrid, expectedAltKeyboards;
    };
    // In the last case the main half holds 50 and 5, so both budgets stop at 0 rather than going
    // negative. The alt half's single grid element leaves 48 - 1 = 47.
    const Case cases[] = {
        {48, 0, 0, 0, /* -> */ 0, 4, 48, 4},
        {47, 3, 0, 4, /* -> */ 1, 1, 48, 0},
        {0, 4, 47, 3, /* -> */ 48, 0, 1, 1},
        {2, 1, 48, 4, /* -> */ 46, 3, 0, 0},
        // The record keeps the first 48 and 4 of a half that holds more.
        {50, 5, 1, 0, /* -> */ 0, 0, 47, 4},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.mainGrid) + "/" + juce::String (c.mainKeyboards) + " and " +
                      juce::String (c.altGrid) + "/" + juce::String (c.altKeyboards));
        auto root = makeRootWithHalves (c.mainGrid, c.mainKeyboards, c.altGrid, c.altKeyboards);
        // The XML is taken before and compared after, so counting must not change the tree.
        const auto before = xmlOf (root);
        LayoutManager manager (root);

        EXPECT_EQ (manager.getNumGridElementAvailable (false), c.expectedMainGrid);
        EXPECT_EQ (manager.getNumKeyboardsAvailable (false), c.expectedMainKeyboards);
        EXPECT_EQ (manager.getNumGridElementAvailable (true), c.expectedAltGrid);
        EXPECT_EQ (manager.getNumKeyboardsAvailable (true), c.expectedAltKeyboards);
        EXPECT_EQ (xmlOf (root), before);
    }

    // A layout read from a file holds every value as text and counts the same.
    const auto file = writeLayoutFile ("Counted.rvl", makeRootWithHalves (47, 3, 48, 4));
    // Read from the file the numbers are text, yet main gives 48 - 47 = 1 and 4 - 3 = 1, and alt
    // gives 48 - 48 = 0 and 4 - 4 = 0, exactly as for the tree built in memory.
    LayoutManager manager;
    ASSERT_TRUE (manager.loadLayout (file.getFullPathName().toStdString()));
    EXPECT_EQ (manager.getNumGridElementAvailable (false), 1);
    EXPECT_EQ (manager.getNumKeyboardsAvailable (false), 1);
    EXPECT_EQ (manager.getNumGridElementAvailable (true), 0);
    EXPECT_EQ (manager.getNumKeyboardsAvailable (true), 0);

    // Elements added by the editor count at once.
    auto main = manager.currentLayout.getMainLayoutTree();
    // Appended through the undo manager. The budget drops to 0 at once and returns to 1 after
    // undo, so it follows the tree as it is now.
    main.appendChild (makeGridElementTree (GridElement::Type::Key), &manager.undoManager);
    EXPECT_EQ (manager.getNumGridElementAvailable (false), 0);
    manager.undoManager.undo();
    EXPECT_EQ (manager.getNumGridElementAvailable (false), 1);
}

// The manager adopts a full root first. The id is then removed from its layout node behind the
// manager's back.
TEST_F (LayoutManagerTest, ACurrentLayoutThatNoLongerConformsCountsAsIfNothingWereConverted)
{
    auto root = makeRootWithHalves (48, 4, 48, 4);
    LayoutManager manager (root);
    getLayoutNode (root).removeProperty ("uniqueID", nullptr);

    // Once the id is removed, each half reports 49 and 5 even though it holds 48 grid elements and
    // 4 keyboards, so the budgets no longer follow what the halves hold.
    EXPECT_EQ (manager.getNumGridElementAvailable (false), 49);
    EXPECT_EQ (manager.getNumGridElementAvailable (true), 49);
    EXPECT_EQ (manager.getNumKeyboardsAvailable (false), 5);
    EXPECT_EQ (manager.getNumKeyboardsAvailable (true), 5);
}

TEST_F (LayoutManagerTest, ANewLayoutForgetsThePathButNotTheFlag)
{
    LayoutManager manager;
    const auto file = writeLayoutFile ("Opened.rvl", makeRootTree (2, 1));
    ASSERT_TRUE (manager.loadLayout (file.getFullPathName().toStdString()));
    // Set by hand to check that createNewLayout leaves the flag as it was.
    manager.layoutNeedSave = true;
    const auto opened = manager.getRootTree();

    manager.createNewLayout();
    // ValueTree equality compares identity, so this checks that the new layout is another tree,
    // not the opened one emptied.
    EXPECT_NE (manager.getRootTree(), opened);
    EXPECT_EQ (manager.getRootTree()[nameKey].toString(), "New Layout");
    EXPECT_EQ (manager.currentLayout.getMainLayoutTree().getNumChildren(), 0);
    EXPECT_EQ (manager.getNumGridElementAvailable (false), 48);
    EXPECT_TRUE (manager.layoutPath.empty());
    // The flag survives the new layout; clearing it is left to a save.
    EXPECT_TRUE (manager.layoutNeedSave);
    EXPECT_EQ (dialogs.getCalls().size(), 0u);
}

TEST_F (LayoutManagerTest, AdoptsTheGivenRootItselfAndTheLayoutOfItsFirstTag)
{
    auto root = makeRootTree (2, 1);
    LayoutManager manager (root);

    // The given root is adopted itself: equality here means the manager and the test share one
    // tree, so edits by either are seen by both.
    EXPECT_EQ (manager.getRootTree(), root);
    EXPECT_EQ (manager.layoutRoot.getRevisions().getValueTree(), root.getChildWithName ("Revisions"));
    const auto layout = getLayoutNode (root);
    EXPECT_EQ (manager.currentLayout.getValueTree(), layout);
    EXPECT_EQ (manager.currentLayout.getMainLayoutTree(), layout.getChildWithName ("MainLayout"));
    EXPECT_EQ (manager.currentLayout.getAltLayoutTree(), layout.getChildWithName ("AltLayout"));
    EXPECT_TRUE (manager.layoutPath.empty());
    EXPECT_FALSE (manager.layoutNeedSave);
    EXPECT_EQ (dialogs.getCalls().size(), 0u);

    // Of two revisions, the first one is edited.
    auto twoTags = makeRootTree (0, 0);
    // The second tag is a deep copy of the first, so the two can only be told apart by position.
    auto revisions = twoTags.getChildWithName ("Revisions");
    auto secondTag = revisions.getChild (0).createCopy();
    revisions.appendChild (secondTag, nullptr);
    ASSERT_TRUE (manager.loadLayoutTree (twoTags));
    // Of two tags the first one is edited, so currentLayout is the Layout child of child 0.
    EXPECT_EQ (manager.currentLayout.getValueTree(), revisions.getChild (0).getChildWithName ("Layout"));
}

TEST_F (LayoutManagerTest, ARootThatDoesNotConformIsRefusedWithTheBoxAndChangesNothing)
{
    auto root = makeRootTree (1, 0);
    LayoutManager manager (root);
    // Path and flag are set by hand so that each refusal can be seen to leave them alone.
    manager.layoutPath = "/somewhere/kept.rvl";
    manager.layoutNeedSave = true;
    const auto before = xmlOf (root);

    auto withoutVersion = makeMinimalRootTree();
    withoutVersion.removeChild (withoutVersion.getChildWithName ("VersionRuviZent"), nullptr);
    auto badGeometry = makeRootTree (1, 0);
    badGeometry.getChildWithName ("Revisions")
        .getChild (0)
        .getChildWithName ("Layout")
        .getChildWithName ("MainLayout")
        .getChild (0)
        .getChildWithName ("Geometry")
        .removeProperty ("xPos", nullptr);

    // Refused, in order: an invalid tree, a bare Layout node, a valid root's Layout node on its
    // own, a root without its version child, and a root whose first grid element's Geometry lacks
    // xPos.
    const juce::ValueTree refused[] = {
        {},
        juce::ValueTree ("Layout"),
        getLayoutNode (makeMinimalRootTree()),
        withoutVersion,
        badGeometry,
    };

    for (const auto& tree : refused)
    {
        // Cleared for each tree, so exactly one box must come from this refusal alone.
        dialogs.clear();
        EXPECT_FALSE (manager.loadLayoutTree (tree));
        ASSERT_EQ (dialogs.getCalls().size(), 1u);
        const auto box = dialogs.lastCall();
        EXPECT_EQ (box.kind, FakeNativeDialogs::Kind::messageBox);
        EXPECT_EQ (box.title, "Layout loading error");
        EXPECT_EQ (box.message,
                   "Layout format is not conform, make sure you are using the latest software "
                   "versions:\n\n https://ruvi-touch.example/downloads");

        // After a refusal the manager still holds the same tree object, its XML is unchanged, and
        // path and flag are as they were.
        EXPECT_EQ (manager.getRootTree(), root);
        EXPECT_EQ (manager.currentLayout.getValueTree(), getLayoutNode (root));
        EXPECT_EQ (xmlOf (root), before);
        EXPECT_EQ (manager.layoutPath, "/somewhere/kept.rvl");
        EXPECT_TRUE (manager.layoutNeedSave);
    }
}

TEST_F (LayoutManagerTest, AReceivedLayoutKeepsThePathAndTheFlag)
{
    LayoutManager manager (makeMinimalRootTree());
    const auto file = writeLayoutFile ("Opened.rvl", makeRootTree (1, 1));
    // Opening a file sets layoutPath to that file's full path.
    ASSERT_TRUE (manager.loadLayout (file.getFullPathName().toStdString()));
    manager.layoutNeedSave = true;

    auto received = makeRootTree (3, 0);
    // A tree handed in directly replaces the layout but keeps the file path and the unsaved flag
    // from before.
    ASSERT_TRUE (manager.loadLayoutTree (received));
    EXPECT_EQ (manager.getRootTree(), received);
    EXPECT_EQ (manager.layoutPath, file.getFullPathName().toStdString());
    EXPECT_TRUE (manager.layoutNeedSave);
}

TEST_F (LayoutManagerTest, FilesThatAreNotXmlAreRefusedWithoutAnyBox)
{
    auto root = makeRootTree (1, 1);
    LayoutManager manager (root);
    manager.layoutPath = "/previous.rvl";
    const auto before = xmlOf (root);

    // Cut off inside a start tag, so the text is not well-formed.
    folder.getChildFile ("Malformed.rvl").replaceWithText ("<RivuZentLayout name=\"x\"><VersionRuviZent");
    folder.getChildFile ("Empty.rvl").replaceWithText ("");
    // These four bytes include a zero byte, so they are written with an explicit length instead of
    // as text.
    folder.getChildFile ("Binary.rvl").replaceWithData ("\x00\xff\xfe\x01", 4);
    // A folder with a layout's name cannot be read as a file.
    folder.getChildFile ("Folder.rvl").createDirectory();

    // The last name is never created, so it stands for a file that does not exist.
    for (const auto* name : {"Malformed.rvl", "Empty.rvl", "Binary.rvl", "Folder.rvl", "Missing.rvl"})
    {
        SCOPED_TRACE (name);
        // None of these reaches the layout check, so no box is shown, and root, XML and path stay
        // as before.
        EXPECT_FALSE (manager.loadLayout (pathOf (name)));
        EXPECT_EQ (dialogs.getCalls().size(), 0u);
        EXPECT_EQ (manager.getRootTree(), root);
        EXPECT_EQ (xmlOf (root), before);
        EXPECT_EQ (manager.layoutPath, "/previous.rvl");
    }
}

TEST_F (LayoutManagerTest, DocumentsTheXmlParserCannotCopeWithAreRefusedBeforeParsing)
{
    auto root = makeRootTree (1, 0);
    LayoutManager manager (root);

    // Deep enough to overflow the stack of the recursive parser.
    constexpr int levels = 300000;
    // Each of the 300000 levels opens a tag whose quoted attribute value holds a '>'; all are
    // closed again, so the document is well-formed and only its depth is at fault.
    juce::MemoryOutputStream deep;
    deep << "<RivuZentLayout name=\"deep\">";
    for (int i = 0; i < levels; ++i)
        deep << "<a b='>'>";
    for (int i = 0; i < levels; ++i)
        deep << "</a>";
    deep << "</RivuZentLayout>";
    folder.getChildFile ("Deep.rvl").replaceWithData (deep.getData(), deep.getDataSize());

    // The parser loops forever on a processing instruction followed by text inside an element, whether it stands
    // in the file or comes out of an entity.
    folder.getChildFile ("Instruction.rvl")
        .replaceWithText ("<RivuZentLayout name=\"x\"><a><?pi?>text</a></RivuZentLayout>");
    // The same instruction-then-text content as above, this time reached only by expanding the
    // entity e.
    folder.getChildFile ("Entity.rvl")
        .replaceWithText ("<!DOCTYPE RivuZentLayout [<!ENTITY e \"<a><?pi?>text</a>\">]>"
                          "<RivuZentLayout name=\"x\">&e;</RivuZentLayout>");

    // After an error the parser carries on from where the error left it: here it takes the instruction hidden in
    // the quotes for one inside an element.
    folder.getChildFile ("Recovery.rvl")
        .replaceWithText ("<RivuZentLayout name=\"x\"><a x <b c=\"<?p?>t</a></RivuZentLayout>");

    // An attribute given twice is not well-formed: the tree would read the first value, a save write the last.
    auto twice =
        makeMinimalRootTree().toXmlString().replace ("<RivuZentLayout name=", "<RivuZentLayout name=\"a\" name=");
    // The root's start tag gets name="a" in front of the name attribute already written.
    folder.getChildFile ("Twice.rvl").replaceWithText (twice);

    for (const auto* name : {"Deep.rvl", "Instruction.rvl", "Entity.rvl", "Recovery.rvl", "Twice.rvl"})
    {
        SCOPED_TRACE (name);
        // Each of these must be refused before parsing starts, without a box, leaving the open
        // root in place.
        EXPECT_FALSE (manager.loadLayout (pathOf (name)));
        EXPECT_EQ (dialogs.getCalls().size(), 0u);
        EXPECT_EQ (manager.getRootTree(), root);
    }

    // Comments, CDATA, instructions before the root and quoted '>' or '/' open no element: a layout with them opens.
    const auto layoutText = makeRootTree (2, 1).toXmlString();
    // Despite its name this is the index where the root's start tag begins, so the 100
    // comment-and-instruction pairs go after the declaration and before the root.
    const auto firstTagEnd = layoutText.indexOf ("<RivuZentLayout");
    auto decorated = layoutText.substring (0, firstTagEnd);
    for (int i = 0; i < 100; ++i)
        decorated << "<!-- <a><b><c> --><?pi <x>?>";
    decorated << layoutText.substring (firstTagEnd);
    // The note value is written with an escaped '<' and holds a '/'. Revisions gets a comment and
    // a CDATA section, both full of tag-like text.
    decorated = decorated.replace ("<VersionRuviZent ", "<VersionRuviZent note=\"&lt;a>/\" ")
                    .replace ("<Revisions>", "<Revisions><!-- <a> --><![CDATA[<a><b>]]>");
    folder.getChildFile ("Decorated.rvl").replaceWithText (decorated);

    ASSERT_TRUE (manager.loadLayout (pathOf ("Decorated.rvl")));
    // The escaped value reads back with its '<', and none of the tag-like text became an element.
    EXPECT_EQ (manager.getRootTree().getChildWithName ("VersionRuviZent")["note"].toString(), "<a>/");
}

TEST_F (LayoutManagerTest, MalformedFilesAreRefusedWithoutAnyBoxAndChangeNothing)
{
    auto root = makeRootTree (1, 1);
    LayoutManager manager (root);
    // Made through the undo manager, so canUndo is true and must still be true after every refused
    // file.
    manager.getRootTree().setProperty (nameKey, "Edited", &manager.undoManager);
    manager.layoutPath = "/previous.rvl";
    manager.layoutNeedSave = true;
    const auto before = xmlOf (root);

    // A layout the program writes, to break in one place at a time.
    const auto layout = makeRootTree (1, 1).toXmlString().toStdString();
    // Finds where the root element starts. Everything before it is the declaration, which several
    // cases move or replace.
    const auto rootStart = layout.find ("<RivuZentLayout");
    const auto declaration = layout.substr (0, rootStart);
    const auto body = layout.substr (rootStart);
    // Replaces only the first occurrence. When the text is missing it records a failure and
    // returns the layout unbroken, so the case then shows up as a file that opened.
    const auto replaced = [&layout] (const std::string& from, const std::string& to)
    {
        auto text = layout;
        const auto at = text.find (from);
        EXPECT_NE (at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace (at, from.size(), to);
    };
    const std::string endOfRoot = "</RivuZentLayout>";
    // 4 MiB of 'x', used for attribute values far longer than any real layout holds.
    const std::string huge (4 * 1024 * 1024, 'x');

    // 100000 nested <a> elements, all closed again, so only the depth is at fault.
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<a>";
    for (int i = 0; i < 100000; ++i)
        deep += "</a>";

    // The file that once kept the editor busy for ever.
    const unsigned char hung[] = {0x3c, 0x3f, 0x3e, 0x3c, 0x41, 0x2f, 0x3e, 0x0d, 0x22, 0x20,
                                  0x3f, 0x3e, 0x0d, 0x0a, 0x3c, 0x56, 0x65, 0x20, 0x3e, 0x0d,
                                  0x20, 0x3c, 0x3f, 0x78, 0x6d, 0x3f, 0x3e, 0x5a, 0x6e};

    struct Case
    {
        const char* what;
        std::string bytes;
    };
    // The "unterminated attribute value" case keeps the text up to 4 bytes past the first =" after
    // the root start: the =" itself and two characters of its value. The "zero byte" case gives
    // its std::string 17 bytes so the embedded zero is kept, for example 10 for "<Revisions" plus
    // 7 for ' a="', the zero, '"' and '>'.
    const Case cases[] = {
        {"the 29 bytes that hung the editor", std::string (reinterpret_cast<const char*> (hung), sizeof (hung))},
        {"instruction without a target", "<?>" + body},
        {"instruction inside the root", replaced ("<Revisions>", "<Revisions><?pi data?>")},
        {"instruction after the root", layout + "<?pi?>"},
        {"unterminated instruction", declaration + "<?pi " + body},
        {"declaration after a comment", "<!-- first -->" + layout},
        {"unterminated comment", replaced (endOfRoot, "<!-- " + endOfRoot)},
        {"unterminated CDATA", replaced (endOfRoot, "<![CDATA[ " + endOfRoot)},
        {"unterminated attribute value", layout.substr (0, layout.find ("=\"", rootStart) + 4)},
        {"unterminated start tag", replaced ("<Revisions>", "<Revisions")},
        {"unterminated root", replaced (endOfRoot, "")},
        {"unterminated entity reference", replaced ("<Revisions>", "<Revisions a=\"&amp b\">")},
        {"document type", declaration + "<!DOCTYPE RivuZentLayout>" + body},
        {"external entity",
         declaration + "<!DOCTYPE RivuZentLayout [<!ENTITY e SYSTEM \"/etc/hostname\">]>" +
             replaced ("<Revisions>", "<Revisions a=\"&e;\">").substr (rootStart)},
        {"entity outside a document type", declaration + "<!ENTITY e \"x\">" + body},
        {"undefined entity", replaced ("<Revisions>", "<Revisions a=\"&e;\">")},
        {"deep nesting", replaced ("<Revisions>", "<Revisions>" + deep)},
        {"huge unterminated attribute value", declaration + "<RivuZentLayout name=\"" + huge},
        {"huge attribute value with a '<'", replaced ("<Revisions>", "<Revisions a=\"" + huge + "<" + huge + "\">")},
        {"attribute as text and as binary data", replaced ("<Revisions>", "<Revisions a=\"x\" base64:a=\"QQ==\">")},
        {"overlong UTF-8", replaced ("<Revisions>", "<Revisions a=\"\xc0\xaf\">")},
        {"lone UTF-8 continuation byte", replaced ("<Revisions>", "<Revisions a=\"\x80\">")},
        {"UTF-8 surrogate", replaced ("<Revisions>", "<Revisions a=\"\xed\xa0\x80\">")},
        {"cut UTF-8 sequence", replaced ("<Revisions>", "<Revisions a=\"\xe2\x82\">")},
        {"Latin-1 declared as such",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" +
             replaced ("<Revisions>", "<Revisions a=\"\xe9\">").substr (rootStart)},
        {"zero byte", replaced ("<Revisions>", std::string ("<Revisions a=\"\0\">", 17))},
        {"text after the root", layout + "x"},
        {"second root", layout + body},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        const auto file = folder.getChildFile ("Malformed.rvl");
        // One file name is reused for every case, so only its bytes change.
        ASSERT_TRUE (file.replaceWithData (c.bytes.data(), c.bytes.size()));

        // Every broken file is refused without a box, and the open layout, its path, its flag and
        // its undo history all stay as they were.
        EXPECT_FALSE (manager.loadLayout (file.getFullPathName().toStdString()));
        EXPECT_EQ (dialogs.getCalls().size(), 0u);
        EXPECT_EQ (manager.getRootTree(), root);
        EXPECT_EQ (xmlOf (root), before);
        EXPECT_EQ (manager.layoutPath, "/previous.rvl");
        EXPECT_TRUE (manager.layoutNeedSave);
        EXPECT_TRUE (manager.undoManager.canUndo());
    }

    // The layout the cases were made from opens.
    folder.getChildFile ("Whole.rvl").replaceWithText (layout);
    // The unbroken source opens, so each refusal above comes from the one change made to it.
    EXPECT_TRUE (manager.loadLayout (pathOf ("Whole.rvl")));
}

TEST_F (LayoutManagerTest, ElementsAreReadUpToTheReadersLimitsAndNoFurther)
{
    LayoutManager manager (makeRootTree (1, 0));

    // Depth counts the root: nested (64) is the root plus 63 nested <a> elements, 64 levels in
    // all.
    const auto nested = [] (int levels)
    {
        std::string text = "<RivuZentLayout name=\"deep\">";
        for (int i = 1; i < levels; ++i)
            text += "<a>";
        for (int i = 1; i < levels; ++i)
            text += "</a>";
        return text + "</RivuZentLayout>";
    };
    // Puts count empty attributes a0, a1 and so on on a self-closing root.
    const auto withAttributes = [] (int count)
    {
        std::string text = "<RivuZentLayout";
        for (int i = 0; i < count; ++i)
            text += " a" + std::to_string (i) + "=\"\"";
        return text + "/>";
    };

    // Distinct names come to exactly count: two from the root, plus n2 to n(count-1). The final
    // <n2/> repeats a name, and since 4096 is still read, a repeated name does not count again.
    const auto withNames = [] (int count)
    {
        // The root's own name and its attribute's make two.
        std::string text = "<RivuZentLayout name=\"names\">";
        for (int i = 2; i < count; ++i)
            text += "<n" + std::to_string (i) + "/>";
        return text + "<n2/></RivuZentLayout>";
    };

    // Up to a limit the tree is read and then fails the layout check with the box; past it the file is refused as
    // it is read, without one.
    struct Case
    {
        const char* what;
        std::string text;
        bool read;
    };
    // Each pair sits on the two sides of a limit: 64 levels, 1024 attributes, 4096 names. The last
    // value read and the first refused are both tested.
    const Case cases[] = {
        {"64 levels", nested (64), true},
        {"65 levels", nested (65), false},
        {"1024 attributes", withAttributes (1024), true},
        {"1025 attributes", withAttributes (1025), false},
        {"4096 names", withNames (4096), true},
        {"4097 names", withNames (4097), false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        folder.getChildFile ("Limit.rvl").replaceWithData (c.text.data(), c.text.size());

        dialogs.clear();
        // Always false: a tree read at a limit is no valid layout and fails the check with one
        // box, while one past the limit is refused as it is read, with none.
        EXPECT_FALSE (manager.loadLayout (pathOf ("Limit.rvl")));
        EXPECT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), c.read ? 1 : 0);
    }
}

TEST_F (LayoutManagerTest, TextOutsideAsciiOpensAsWritten)
{
    // Files written by hand or by other tools may hold UTF-8 as it is, line ends of any kind and a byte order mark.
    auto stored = makeRootTree (1, 0);
    // Holds characters of two, three and four UTF-8 bytes.
    const auto name = juce::String::fromUTF8 ("Caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8e\xb9");
    stored.setProperty (nameKey, "placeholder", nullptr);
    // The name is put in after the XML is made, so its UTF-8 stands in the file as it is. Every
    // line end then becomes CR LF.
    auto text = stored.toXmlString().replace ("placeholder", name).replace ("\n", "\r\n");
    juce::MemoryOutputStream bytes;
    // The three bytes of the UTF-8 byte order mark come first.
    bytes << "\xef\xbb\xbf" << text;
    folder.getChildFile ("Unicode.rvl").replaceWithData (bytes.getData(), bytes.getDataSize());

    LayoutManager manager;
    ASSERT_TRUE (manager.loadLayout (pathOf ("Unicode.rvl")));
    EXPECT_EQ (manager.getRootTree()[nameKey].toString(), name);

    // What the program writes of it opens as the same tree.
    ASSERT_TRUE (manager.saveLayout (pathOf ("Saved.rvl")));
    // Set after a first save and without the undo manager. Tab, newline, CR, quotes, '&' and angle
    // brackets must all survive the writer's escaping and the reader.
    manager.getRootTree().setProperty ("note", juce::String::fromUTF8 ("a\tb\nc\r\"d\" & <e> \xc3\xa9"), nullptr);
    ASSERT_TRUE (manager.saveLayout (pathOf ("Saved.rvl")));
    LayoutManager reopened;
    ASSERT_TRUE (reopened.loadLayout (pathOf ("Saved.rvl")));
    // Compares the tree reopened from the second save with the open one, property by property.
    EXPECT_TRUE (reopened.getRootTree().isEquivalentTo (manager.getRootTree()));
}

TEST_F (LayoutManagerTest, WellFormedXmlOfAnotherRootShowsTheBoxAndKeepsTheLayout)
{
    auto root = makeRootTree (1, 1);
    LayoutManager manager (root);
    manager.layoutPath = "/previous.rvl";

    // Well-formed XML whose root is a Song, so it reaches the layout check and fails it with the
    // box.
    folder.getChildFile ("Foreign.rvl").replaceWithText ("<?xml version=\"1.0\"?>\n<Song name=\"x\"/>");
    // A Layout node written on its own, without the root above it.
    writeLayoutFile ("JustALayout.rvl", getLayoutNode (makeMinimalRootTree()));

    for (const auto* name : {"Foreign.rvl", "JustALayout.rvl"})
    {
        dialogs.clear();
        EXPECT_FALSE (manager.loadLayout (pathOf (name)));
        EXPECT_EQ (dialogs.countOf (FakeNativeDialogs::Kind::messageBox), 1);
        EXPECT_EQ (dialogs.lastCall().title, "Layout loading error");
        EXPECT_EQ (manager.getRootTree(), root);
        EXPECT_EQ (manager.layoutPath, "/previous.rvl");
    }
}

TEST_F (LayoutManagerTest, OpeningKeepsTheStoredNameAndSavingNamesTheLayoutAfterTheFile)
{
    auto stored = makeRootTree (2, 1);
    // The stored name differs from the file's name, so each test below can tell which one a step
    // used.
    stored.setProperty (nameKey, "Name In The File", nullptr);
    const auto file = writeLayoutFile ("Other Name.rvl", stored);

    LayoutManager manager (makeMinimalRootTree());
    ASSERT_TRUE (manager.loadLayout (file.getFullPathName().toStdString()));
    EXPECT_EQ (manager.getRootTree()[nameKey].toString(), "Name In The File");
    EXPECT_EQ (manager.layoutPath, file.getFullPathName().toStdString());
    // Every value read from a file is text; the tree is the stored one.
    EXPECT_TRUE (manager.getRootTree().isEquivalentTo (roundTripThroughXml (stored)));

    const auto target = pathOf ("Live Set.rvl");
    manager.layoutNeedSave = true;
    // The name after saving is the target file's name without ".rvl".
    ASSERT_TRUE (manager.saveLayout (target));
    EXPECT_EQ (manager.getRootTree()[nameKey].toString(), "Live Set");
    EXPECT_FALSE (manager.layoutNeedSave);
    EXPECT_EQ (manager.layoutPath, target);

    // The saved file is parsed again on its own, away from the manager, to check what was written.
    const auto written = juce::XmlDocument::parse (juce::File (target));
    ASSERT_NE (written, nullptr);
    EXPECT_TRUE (written->hasTagName ("RivuZentLayout"));
    EXPECT_EQ (written->getStringAttribute ("name"), "Live Set");
    EXPECT_TRUE (juce::ValueTree::fromXml (*written).isEquivalentTo (manager.getRootTree()));

    // The renaming is an edit of its own that can be undone.
    EXPECT_TRUE (manager.undoManager.undo());
    // Undoing the rename restores the name read from the file.
    EXPECT_EQ (manager.getRootTree()[nameKey].toString(), "Name In The File");

    // The file is the exact document the layout format writes, and nothing is left beside it.
    EXPECT_EQ (juce::File (target).loadFileAsString(), written->toString());
    // The opened file and the saved one are the only two entries, so the save left no temporary
    // file beside its target.
    EXPECT_EQ (countFilesIn (folder), 2);
}

TEST_F (LayoutManagerTest, SavingOverAnExistingFileReplacesIt)
{
    LayoutManager manager (makeRootTree (1, 0));
    const auto target = folder.getChildFile ("Layout.rvl");
    // The old content is longer than a short layout would be, so a write that did not truncate
    // would leave old text behind.
    target.replaceWithText ("an older layout that is much longer than nothing at all");

    ASSERT_TRUE (manager.saveLayout (target.getFullPathName().toStdString()));
    const auto reread = juce::XmlDocument::parse (target);
    ASSERT_NE (reread, nullptr);
    EXPECT_TRUE (juce::ValueTree::fromXml (*reread).isEquivalentTo (manager.getRootTree()));
    // One entry: the target was replaced in place and nothing was left beside it.
    EXPECT_EQ (countFilesIn (folder), 1);

    // Saving again under the same name changes nothing in the tree, so there is nothing new to undo.
    manager.undoManager.clearUndoHistory();
    // The name already equals the file's name, so the second save makes no edit for the undo
    // manager to record.
    ASSERT_TRUE (manager.saveLayout (target.getFullPathName().toStdString()));
    EXPECT_FALSE (manager.undoManager.canUndo());
}

TEST_F (LayoutManagerTest, RefusedSavePathsWriteNothingAndChangeNothing)
{
    auto root = makeRootTree (1, 0);
    LayoutManager manager (root);
    manager.layoutNeedSave = true;
    manager.layoutPath = "/previous.rvl";
    const auto before = xmlOf (root);

    // Saving takes none of these: an upper or mixed case extension, a name that is only ".rvl",
    // another extension, or none at all. isLayoutFile, tested below, still recognises the first
    // two.
    for (const auto* name : {"a.RVL", "a.Rvl", ".rvl", "a.rvlx", "a.xml", "a"})
    {
        SCOPED_TRACE (name);
        EXPECT_FALSE (manager.saveLayout (pathOf (name)));
        // No file appears in the folder, and neither the tree, the flag, the path nor the undo
        // history changes.
        EXPECT_EQ (countFilesIn (folder), 0);
        EXPECT_EQ (xmlOf (root), before);
        EXPECT_TRUE (manager.layoutNeedSave);
        EXPECT_EQ (manager.layoutPath, "/previous.rvl");
        EXPECT_FALSE (manager.undoManager.canUndo());
    }
}

TEST_F (LayoutManagerTest, LayoutFilesAreRecognisedByTheirExtensionInAnyCase)
{
    struct Case
    {
        const char* name;
        bool isLayout;
    };
    // Only the last extension counts, in any letter case: "a.b.rvl" is a layout, while "a.rvl.bak"
    // and "arvl" are not.
    const Case cases[] = {
        {"a.rvl", true},
        {"a.RVL", true},
        {"Live Set.Rvl", true},
        {"a.b.rvl", true},
        {"a.rvl.bak", false},
        {"arvl", false},
        {"a.rv", false},
        {"a.xml", false},
    };

    for (const auto& c : cases)
        EXPECT_EQ (LayoutManager::isLayoutFile (folder.getChildFile (c.name)), c.isLayout) << c.name;
}

TEST_F (LayoutManagerTest, AttributesTheSchemaDoesNotListSurviveOpenAndSave)
{
    auto stored = makeRootTree (1, 1);
    // Neither this root attribute nor futureFlag below is listed by the schema.
    stored.setProperty ("comment", "made on stage", nullptr);
    auto geometry = getLayoutNode (stored).getChildWithName ("MainLayout").getChild (0).getChildWithName ("Geometry");
    // Stored as the number 7. It goes through the file as text and reads back as "7".
    geometry.setProperty ("futureFlag", 7, nullptr);
    const auto file = writeLayoutFile ("In.rvl", stored);

    LayoutManager manager (makeMinimalRootTree());
    ASSERT_TRUE (manager.loadLayout (file.getFullPathName().toStdString()));
    ASSERT_TRUE (manager.saveLayout (pathOf ("Out.rvl")));

    const auto written = juce::XmlDocument::parse (folder.getChildFile ("Out.rvl"));
    ASSERT_NE (written, nullptr);
    EXPECT_EQ (written->getStringAttribute ("comment"), "made on stage");
    const auto* geometryElement = written->getChildByName ("Revisions")
                                      ->getChildByName ("LayoutTag")
                                      ->getChildByName ("Layout")
                                      ->getChildByName ("MainLayout")
                                      ->getChildByName ("GridElement")
                                      ->getChildByName ("Geometry");
    ASSERT_NE (geometryElement, nullptr);
    EXPECT_EQ (geometryElement->getStringAttribute ("futureFlag"), "7");
}

TEST_F (LayoutManagerTest, ANameStoredAsBinaryDataIsSavedAsText)
{
    // JUCE writes binary property values as "base64:" attributes and reads them back as binary data.
    auto text = makeMinimalRootTree().toXmlString();
    // The root's name attribute is replaced by a base64 one holding the six bytes of "Binary", so
    // the name opens as binary data.
    text = text.replace ("<RivuZentLayout name=\"Factory Layout\"",
                         "<RivuZentLayout base64:name=\"" + juce::MemoryBlock ("Binary", 6).toBase64Encoding() + "\"");
    folder.getChildFile ("Binary Name.rvl").replaceWithText (text);

    LayoutManager manager (makeMinimalRootTree());
    ASSERT_TRUE (manager.loadLayout (pathOf ("Binary Name.rvl")));
    // The name does open as binary data, not as text.
    ASSERT_NE (manager.getRootTree()[nameKey].getBinaryData(), nullptr);

    ASSERT_TRUE (manager.saveLayout (pathOf ("Saved.rvl")));
    const auto written = juce::XmlDocument::parse (folder.getChildFile ("Saved.rvl"));
    ASSERT_NE (written, nullptr);
    // The save writes the new name as plain text taken from the file name, and no base64 form of
    // it is left.
    EXPECT_EQ (written->getStringAttribute ("name"), "Saved");
    EXPECT_FALSE (written->hasAttribute ("base64:name"));

    LayoutManager reopened (makeMinimalRootTree());
    ASSERT_TRUE (reopened.loadLayout (pathOf ("Saved.rvl")));
    EXPECT_TRUE (reopened.getRootTree().isEquivalentTo (manager.getRootTree()));
}

TEST_F (LayoutManagerTest, BinaryDataWhoseSizeItsCharactersCannotFillIsReadAsText)
{
    // JUCE writes "<size>.<base64>"; a size that is no plain number or more than the characters fill is text.
    const auto written = juce::MemoryBlock ("Binary", 6).toBase64Encoding();
    // Each case is the value given to a base64:blob attribute, and whether it should read as
    // binary data.
    struct Case
    {
        juce::String value;
        bool binary;
    };
    // Four base64 characters fill at most 3 bytes, so "3.AAAA" reads as binary and "4.AAAA" does
    // not. A sign, a missing size, a size far beyond the characters, and a value with no proper
    // size all read as text.
    const Case cases[] = {
        {written, true},
        {"2026412103T-1:02:53.357Z", false},
        {"2000000000.AAAA", false},
        {"4.AAAA", false},
        {"3.AAAA", true},
        {"-5.AAAA", false},
        {"+3.AAAA", false},
        {".AAAA", false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.value);
        auto text = makeMinimalRootTree().toXmlString();
        text = text.replace ("<RivuZentLayout name=\"Factory Layout\"",
                             "<RivuZentLayout name=\"Factory Layout\" base64:blob=\"" + c.value + "\"");
        folder.getChildFile ("Blob.rvl").replaceWithText (text);

        LayoutManager manager (makeMinimalRootTree());
        ASSERT_TRUE (manager.loadLayout (pathOf ("Blob.rvl")));
        const auto root = manager.getRootTree();

        if (c.binary)
        {
            ASSERT_NE (root["blob"].getBinaryData(), nullptr);
            // Only the size in front of the dot is compared, between the value read and its new
            // encoding.
            EXPECT_EQ (root["blob"].getBinaryData()->toBase64Encoding().upToFirstOccurrenceOf (".", false, false),
                       c.value.upToFirstOccurrenceOf (".", false, false));
        }
        else
        {
            // Read as text, the property keeps the attribute's full name "base64:blob" as its key,
            // and no "blob" property exists.
            EXPECT_FALSE (root.hasProperty ("blob"));
            EXPECT_EQ (root["base64:blob"].toString(), c.value);
        }

        // Either way the layout saves and opens again as the same tree.
        ASSERT_TRUE (manager.saveLayout (pathOf ("Saved.rvl")));
        LayoutManager reopened (makeMinimalRootTree());
        ASSERT_TRUE (reopened.loadLayout (pathOf ("Saved.rvl")));
        EXPECT_TRUE (reopened.getRootTree().isEquivalentTo (manager.getRootTree()));
    }
}

TEST_F (LayoutManagerTest, ASaveIntoAReadOnlyFolderFailsAndChangesNothing)
{
    auto root = makeRootTree (1, 0);
    // The name is set so the test can see that the save's renaming did not happen.
    root.setProperty (nameKey, "Before", nullptr);
    LayoutManager manager (root);
    manager.layoutNeedSave = true;
    manager.layoutPath = "/previous.rvl";

    const auto existing = folder.getChildFile ("Live Set.rvl");
    // Existing content the failed save must leave untouched.
    ASSERT_TRUE (existing.replaceWithText ("the file that was there"));
    // Mode 0555: the folder can be read and entered but not written.
    ASSERT_EQ (chmod (folder.getFullPathName().toRawUTF8(), 0555), 0);

    // The super-user writes into read-only folders: run the save as an ordinary user.
    const auto wasSuperUser = geteuid() == 0;
    // The effective user changes only when the test runs as the super-user. When it cannot change,
    // the test is skipped.
    if (wasSuperUser && seteuid (65534) != 0)
        GTEST_SKIP() << "cannot leave the super-user here, so no folder is read-only";

    // Whether the folder really refuses new files is checked with a probe. If the probe can be
    // created, the save is not attempted and the test is skipped below.
    const auto probe = folder.getChildFile ("probe");
    const auto folderIsWritable = probe.create().wasOk();
    const auto saved = folderIsWritable ? false : manager.saveLayout (existing.getFullPathName().toStdString());

    // The super-user is restored before any skip or check can end the test, so later tests run as
    // they began.
    if (wasSuperUser)
    {
        ASSERT_EQ (seteuid (0), 0);
    }

    if (folderIsWritable)
        GTEST_SKIP() << "this system lets the test write into a read-only folder";

    // The failed save changes neither the flag, the path, the name nor the history, and it leaves
    // the old file as the only entry in the folder.
    EXPECT_FALSE (saved);
    EXPECT_TRUE (manager.layoutNeedSave);
    EXPECT_EQ (manager.layoutPath, "/previous.rvl");
    EXPECT_EQ (manager.getRootTree()[nameKey].toString(), "Before");
    EXPECT_FALSE (manager.undoManager.canUndo());
    EXPECT_EQ (existing.loadFileAsString(), "the file that was there");
    EXPECT_EQ (countFilesIn (folder), 1);
}

TEST_F (LayoutManagerTest, AWriteThatFailsHalfWayLeavesTheTargetAndTheLayoutAlone)
{
    // A file size limit cuts the write short after the file was created, as a full disk would. The layouts lie on
    // both sides of the 16 KiB that a buffered file stream keeps in memory until its flush.
    constexpr juce::int64 streamBufferSize = 16384;
    // Each case holds a layout and which side of the 16384-byte stream buffer its XML falls on.
    // The short ones fail only when the buffer is flushed; the full one fails while it is being
    // written.
    struct Case
    {
        const char* what;
        juce::ValueTree root;
        bool fitsTheStreamBuffer;
    };
    const Case cases[] = {
        {"empty layout", RuviZentLayoutInterface::createTreeEmptyLayout ("Before"), true},
        {"a few elements", makeRootTree (2, 0), true},
        {"full layout", makeFullRootTree(), false},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto root = c.root;
        root.setProperty (nameKey, "Before", nullptr);
        // Size of the UTF-8 XML the save would write, checked against the buffer size.
        const auto documentSize = static_cast<juce::int64> (root.toXmlString().getNumBytesAsUTF8());
        // Checks the case against its stated side of the buffer, so a factory change that moves a
        // layout across 16384 bytes is reported here.
        ASSERT_EQ (documentSize < streamBufferSize, c.fitsTheStreamBuffer) << documentSize << " bytes";

        LayoutManager manager (root);
        manager.layoutNeedSave = true;
        manager.layoutPath = "/previous.rvl";
        const auto before = xmlOf (root);

        const auto existing = folder.getChildFile ("Full Disk.rvl");
        ASSERT_TRUE (existing.replaceWithText ("the file that was there"));

        rlimit previousLimit{};
        ASSERT_EQ (getrlimit (RLIMIT_FSIZE, &previousLimit), 0);
        // Writing past the file size limit raises SIGXFSZ, which by default ends the process.
        // While it is ignored, the write fails with an error instead.
        const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
        rlimit smallLimit = previousLimit;
        // The limit is half the document, so the file can be created but not completed. For
        // example, a 20000-byte document gets a 10000-byte limit.
        smallLimit.rlim_cur = static_cast<rlim_t> (documentSize / 2);
        const auto limited = setrlimit (RLIMIT_FSIZE, &smallLimit) == 0;

        // The save is only tried when the limit could be set, and it must fail.
        const auto saved = limited && manager.saveLayout (existing.getFullPathName().toStdString());

        // Limit and handler are restored before any ASSERT can end the test, so later cases and
        // tests write without the limit.
        setrlimit (RLIMIT_FSIZE, &previousLimit);
        std::signal (SIGXFSZ, previousHandler);

        ASSERT_TRUE (limited);
        EXPECT_FALSE (saved);
        EXPECT_EQ (manager.getRootTree(), root);
        EXPECT_EQ (xmlOf (root), before);
        EXPECT_EQ (manager.getRootTree()[nameKey].toString(), "Before");
        EXPECT_TRUE (manager.layoutNeedSave);
        EXPECT_EQ (manager.layoutPath, "/previous.rvl");
        EXPECT_FALSE (manager.undoManager.canUndo());
        EXPECT_EQ (existing.loadFileAsString(), "the file that was there");
        // One entry: the cut write left no partial file beside the target.
        EXPECT_EQ (countFilesIn (folder), 1);

        // With room on the disk again the same save goes through.
        EXPECT_TRUE (manager.saveLayout (existing.getFullPathName().toStdString()));
        // The retried save writes exactly the XML of the root, whose name is by now "Full Disk".
        EXPECT_EQ (existing.loadFileAsString(), manager.getRootTree().toXmlString());
        EXPECT_FALSE (manager.layoutNeedSave);
        // Removed so that the next case starts with only its own old file.
        ASSERT_TRUE (existing.deleteFile());
    }
}

TEST_F (LayoutManagerTest, TheFlagIsClearedAfterTheRenamingThatMarksTheLayoutUnsaved)
{
    LayoutManager manager (makeRootTree (1, 0));
    // Marks the layout unsaved on every property change, as the editor does.
    UnsavedMarker marker (manager);

    ASSERT_TRUE (manager.saveLayout (pathOf ("Renamed.rvl")));
    EXPECT_EQ (manager.getRootTree()[nameKey].toString(), "Renamed");
    // The marker set the flag during the save's own rename, and the save cleared it after that, so
    // the flag ends false.
    EXPECT_FALSE (manager.layoutNeedSave);

    // A later edit sets the flag again, so the marker is still listening.
    manager.getRootTree().setProperty (nameKey, "edited", &manager.undoManager);
    EXPECT_TRUE (manager.layoutNeedSave);
}

TEST_F (LayoutManagerTest, NothingCanBeUndoneOrRedoneAfterAnotherLayoutIsAdopted)
{
    LayoutManager manager (makeRootTree (2, 0));

    // Builds three transactions: an append, a rename, a removal. The removal is then undone, so
    // both undo and redo are available before each adoption.
    auto editTheOpenLayout = [&manager]
    {
        manager.undoManager.beginNewTransaction();
        auto main = manager.currentLayout.getMainLayoutTree();
        main.appendChild (makeGridElementTree (GridElement::Type::Key), &manager.undoManager);
        manager.undoManager.beginNewTransaction();
        manager.getRootTree().setProperty (nameKey, "edited", &manager.undoManager);
        manager.undoManager.beginNewTransaction();
        main.removeChild (0, &manager.undoManager);
        ASSERT_TRUE (manager.undoManager.undo());
        ASSERT_TRUE (manager.undoManager.canUndo());
        ASSERT_TRUE (manager.undoManager.canRedo());
    };

    editTheOpenLayout();
    // Adopting another tree, opening a file and making a new layout each clear both undo and redo.
    ASSERT_TRUE (manager.loadLayoutTree (makeRootTree (1, 1)));
    EXPECT_FALSE (manager.undoManager.canUndo());
    EXPECT_FALSE (manager.undoManager.canRedo());

    editTheOpenLayout();
    const auto file = writeLayoutFile ("Other.rvl", makeRootTree (0, 1));
    ASSERT_TRUE (manager.loadLayout (file.getFullPathName().toStdString()));
    EXPECT_FALSE (manager.undoManager.canUndo());
    EXPECT_FALSE (manager.undoManager.canRedo());

    editTheOpenLayout();
    manager.createNewLayout();
    EXPECT_FALSE (manager.undoManager.canUndo());
    EXPECT_FALSE (manager.undoManager.canRedo());

    // Refused layouts and the same root again leave the history of the open layout alone.
    editTheOpenLayout();
    // A refused tree leaves the history of the open layout.
    EXPECT_FALSE (manager.loadLayoutTree (juce::ValueTree ("Song")));
    EXPECT_TRUE (manager.undoManager.canUndo());
    // Loading the root already open succeeds and keeps both undo and redo.
    EXPECT_TRUE (manager.loadLayoutTree (manager.getRootTree()));
    EXPECT_TRUE (manager.undoManager.canUndo());
    EXPECT_TRUE (manager.undoManager.canRedo());
}

TEST_F (LayoutManagerTest, AListenerOnTheRootKeepsHearingTheLayoutThatIsOpen)
{
    auto first = makeRootTree (1, 0);
    LayoutManager manager (first);
    RecordingListener listener;
    // The listener sits on the root object the manager holds, not on any one layout's data.
    manager.getRootTree().addListener (&listener);

    auto received = makeRootTree (0, 1);
    ASSERT_TRUE (manager.loadLayoutTree (received));
    // Adopting a layout redirects the listened root once, and from then on changes made through
    // the received tree reach the listener.
    EXPECT_EQ (listener.redirects, 1);
    received.setProperty (nameKey, "received", nullptr);
    EXPECT_EQ (listener.propertyChanges, 1);

    const auto file = writeLayoutFile ("Opened.rvl", makeRootTree (2, 0));
    ASSERT_TRUE (manager.loadLayout (file.getFullPathName().toStdString()));
    // Opening a file is a second redirect; the grid element appended below to its main half
    // reaches the listener.
    EXPECT_EQ (listener.redirects, 2);
    auto main = manager.currentLayout.getMainLayoutTree();
    main.appendChild (makeGridElementTree (GridElement::Type::Fader2D), nullptr);
    EXPECT_EQ (listener.childrenAdded, 1);

    manager.createNewLayout();
    // A new layout is a third redirect. Renaming it and adding a keyboard to its main half are
    // heard as the second property change and the second child.
    EXPECT_EQ (listener.redirects, 3);
    manager.getRootTree().setProperty (nameKey, "renamed", &manager.undoManager);
    EXPECT_EQ (listener.propertyChanges, 2);
    EXPECT_EQ (listener.lastProperty, nameKey);
    auto newMain = manager.currentLayout.getMainLayoutTree();
    newMain.appendChild (makeKeyboardTree(), nullptr);
    EXPECT_EQ (listener.childrenAdded, 2);

    // Layouts that were closed are no longer heard.
    first.setProperty (nameKey, "closed", nullptr);
    // The first, the received and the opened layouts are no longer open, so their changes leave
    // every counter as it was.
    received.setProperty (nameKey, "closed", nullptr);
    main.appendChild (makeGridElementTree (GridElement::Type::Fader2D), nullptr);
    EXPECT_EQ (listener.propertyChanges, 2);
    EXPECT_EQ (listener.childrenAdded, 2);

    // The listener was declared after the manager and is destroyed before it, so it is removed
    // here rather than left registered on the manager's root.
    manager.getRootTree().removeListener (&listener);
}
