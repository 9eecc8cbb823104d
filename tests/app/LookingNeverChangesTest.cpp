// Opening or pulling a layout and then only looking at it (selecting, switching tabs, pages, colour rows, keys and
// halves) must leave it as it came: the same record bytes, no undo step, nothing unsaved.
#include "app/MainComponent.h"
#include "appearance/DegreeNoteSelector.h"
#include "appearance/KeyboardSelector.h"
#include "editor/BaseElement.h"
#include "editor/PadLayout.h"
#include "model/AltLayoutInterface.h"
#include "model/ChromaNoteStylesInterface.h"
#include "model/GeometryInterface.h"
#include "model/IntensityChangeInterface.h"
#include "model/KeyboardAttributesInterface.h"
#include "model/KeyboardInterface.h"
#include "model/LayoutInterface.h"
#include "model/LayoutUtils.h"
#include "model/MainLayoutInterface.h"
#include "model/OffScaleNoteStyleInterface.h"
#include "model/PackedRecord.h"
#include "model/PressureTuneInterface.h"
#include "model/RuviZentLayoutInterface.h"
#include "model/ScaleInterface.h"
#include "model/ScaleNoteStylesInterface.h"
#include "model/StyleAttributesInterface.h"
#include "model/StyleInterface.h"
#include "support/FakeMidiPorts.h"
#include "support/FakeNativeDialogs.h"
#include "support/FullLayoutRecord.h"
#include "support/LayoutTreeFactory.h"
#include "support/MessageLoop.h"
#include "support/TreeDiff.h"
#include "widgets/ColorSelectorItem.h"
#include "widgets/ToggleButtonsBar.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Converts a layout node to its packed record and returns the record's bytes, which is the form
// every check compares.
Bytes recordOf (const juce::ValueTree& layoutNode)
{
    auto record = std::make_unique<Layout> (packed::filled<Layout>());
    LayoutInterface::createDataStruct (layoutNode, *record);
    return testsupport::bytesOf (*record);
}

/** The record as the converter gives it back, so that adopting it and converting again gives the same bytes. */
std::unique_ptr<Layout> canonicalRecord (const Layout& record)
{
    auto canonical = std::make_unique<Layout> (packed::filled<Layout>());
    // Record to tree and back to record: whatever passes through this once is in the form the
    // converter keeps, so a second pass gives the same bytes.
    LayoutInterface::createDataStruct (LayoutInterface::createTreeFromDataStruct (record), *canonical);
    return canonical;
}

// The canonical record of a whole root tree, so that a case's expected bytes are the bytes that
// adopting it can reproduce.
std::unique_ptr<Layout> recordOfRoot (const juce::ValueTree& root)
{
    auto record = std::make_unique<Layout> (packed::filled<Layout>());
    LayoutInterface::createDataStruct (testsupport::getLayoutNode (root), *record);
    return canonicalRecord (*record);
}

// Visits each node before its children, depth first; ValueTree copies are handles to shared data,
// so properties set inside visit change the tree itself.
void forEachNode (juce::ValueTree node, const std::function<void (juce::ValueTree&)>& visit)
{
    visit (node);
    for (auto child : node)
        forEachNode (child, visit);
}

/** Every minimum/maximum pair of the layout (pressure and every control change: they share the keys) set to the
    given values. */
void setEveryMinMax (juce::ValueTree root, int minimum, int maximum)
{
    forEachNode (root,
                 [&] (juce::ValueTree& node)
                 {
                     const auto& minKey = PressureTuneInterface::propMinValue.property;
                     const auto& maxKey = PressureTuneInterface::propMaxValue.property;
                     if (node.hasProperty (minKey) && node.hasProperty (maxKey))
                     {
                         // With a null undo manager, no undo step is recorded while the case is
                         // being built.
                         node.setProperty (minKey, minimum, nullptr);
                         node.setProperty (maxKey, maximum, nullptr);
                     }
                 });
}

/** Gives every style its own colours, brightness change and duration. */
void varyStyles (juce::ValueTree root)
{
    // n advances once for each intensity change and once for each node under a style's attributes,
    // so successive styles get different values.
    int n = 1;
    forEachNode (root,
                 [&n] (juce::ValueTree& node)
                 {
                     if (node.hasType (IntensityChangeInterface::treeIdentifer))
                     {
                         // The value falls in -128..127 and the time in 0..255; n = 1 gives -91
                         // and 53, n = 2 gives -54 and 106.
                         node.setProperty (IntensityChangeInterface::propValue.property, (n * 37) % 256 - 128, nullptr);
                         node.setProperty (IntensityChangeInterface::propTime.property, (n * 53) % 256, nullptr);
                         ++n;
                     }
                     else if (node.getParent().hasType (StyleAttributesInterface::treeIdentifer))
                     {
                         // Only properties whose names end in "color", in any case, are changed;
                         // mixing in the property index keeps the colours of one style apart, and
                         // the mask keeps each value within 24 bits.
                         for (int i = 0; i < node.getNumProperties(); ++i)
                         {
                             const auto key = node.getPropertyName (i);
                             if (key.toString().endsWithIgnoreCase ("color"))
                                 node.setProperty (key, (n * 0x2f3b19 + i * 0x1f0713 + 0x102030) & 0xffffff, nullptr);
                         }
                         ++n;
                     }
                 });
}

// Writes x, y, width and height, in grid units, on the element's geometry child.
void place (juce::ValueTree element, int x, int y, int w, int h)
{
    auto geometry = element.getChildWithName (GeometryInterface::treeIdentifer);
    geometry.setProperty (GeometryInterface::propXPos.property, x, nullptr);
    geometry.setProperty (GeometryInterface::propYPos.property, y, nullptr);
    geometry.setProperty (GeometryInterface::propWidth.property, w, nullptr);
    geometry.setProperty (GeometryInterface::propHeight.property, h, nullptr);
}

// The main or the alt half node under the root's layout node.
juce::ValueTree half (const juce::ValueTree& root, bool alt)
{
    return testsupport::getLayoutNode (root).getChildWithName (alt ? AltLayoutInterface::treeIdentifer
                                                                   : MainLayoutInterface::treeIdentifer);
}

/** Note styles of every kind, also kinds no keyboard panel offers (disabled, a fader's, a button's). */
void restyleNotes (juce::ValueTree keyboard, int offset)
{
    const Style::Type kinds[] = {Style::Type::SolidColor,
                                 Style::Type::LinearGradient,
                                 Style::Type::CircularGradient,
                                 Style::Type::RectangularGradient,
                                 Style::Type::EdgeColor,
                                 Style::Type::Disabled,
                                 Style::Type::Fader2D,
                                 Style::Type::ButtonDualColor,
                                 Style::Type::SequencerGradient};
    // Note n gets kind (n + offset) wrapped over the nine kinds; with offset 4, note 0 gets
    // EdgeColor and note 5 wraps round to SolidColor.
    testsupport::restyleKeyboardNotes (keyboard, [&kinds, offset] (int n) { return kinds[(n + offset) % 9]; });
}

/** Per half: every grid element kind in a row and the four keyboards above. */
juce::ValueTree elementsOfEveryKind()
{
    auto root = testsupport::makeMinimalRootTree();
    for (const auto alt : {false, true})
    {
        auto h = half (root, alt);
        int i = 0;
        for (const auto type : testsupport::allGridElementTypes)
        {
            // Faders get their own fader style kind; every other kind gets a solid colour.
            auto element =
                testsupport::makeGridElementTree (type,
                                                  type == GridElement::Type::Fader1D   ? Style::Type::Fader1D
                                                  : type == GridElement::Type::Fader2D ? Style::Type::Fader2D
                                                                                       : Style::Type::SolidColor);
            // Each element is 4 by 3 and placed in row 0 at x = (i % 8) * 5.
            place (element, (i % 8) * 5, 0, 4, 3);
            h.appendChild (element, nullptr);
            ++i;
        }
        for (int k = 0; k < 4; ++k)
        {
            auto keyboard = testsupport::makeKeyboardTree (static_cast<Keyboard::Type> (k));
            // The four keyboards are stacked from y = 4 at a pitch of 5, each 42 wide and 4 high,
            // clear of the element row of height 3.
            place (keyboard, 0, 4 + k * 5, 42, 4);
            h.appendChild (keyboard, nullptr);
        }
    }
    return root;
}

struct LayoutCase
{
    std::string name;
    // Owned by the case; the test reads it both for the pull and for the file.
    std::unique_ptr<Layout> record;
};

std::vector<LayoutCase> layoutCases()
{
    std::vector<LayoutCase> cases;

    // Every min/max pair kind with the minimum above the maximum, and equal.
    for (const auto& [lo, hi] : {std::pair{100, 20}, {127, 0}, {64, 64}, {0, 0}})
    {
        auto root = elementsOfEveryKind();
        setEveryMinMax (root, lo, hi);
        cases.push_back ({"min/max " + std::to_string (lo) + "/" + std::to_string (hi), recordOfRoot (root)});
    }

    // Keyboards whose scale-note, off-scale and chroma styles all differ, under several scales.
    const int scales[][2] = {{2741, 4095}, {1257, 2477}, {4095, 419}};
    // Each pass takes one row of scale values: main-half keyboards get the first, alt-half
    // keyboards the second.
    for (int s = 0; s < 3; ++s)
    {
        auto root = elementsOfEveryKind();
        for (const auto alt : {false, true})
        {
            for (auto element : half (root, alt))
            {
                if (!element.hasType (KeyboardInterface::treeIdentifer))
                    continue;
                // Alt keyboards start 4 kinds further on than main ones, so the two halves cycle
                // through the note kinds differently.
                restyleNotes (element, s + (alt ? 4 : 0));
                auto attributes = element.getChildWithName (KeyboardAttributesInterface::treeIdentifer);
                // Chroma notes are shown on the main half and hidden on the alt half.
                attributes.setProperty (
                    KeyboardAttributesInterface::propChromaNotesShown.property, alt ? 0 : 1, nullptr);
                attributes.getChildWithName (ScaleInterface::treeIdentifer)
                    .setProperty (ScaleInterface::propName.property, scales[s][alt ? 1 : 0], nullptr);
            }
        }
        varyStyles (root);
        cases.push_back ({"keyboard styles " + std::to_string (s), recordOfRoot (root)});
    }

    // Every style kind on every grid element kind, the kinds that do not fit included.
    {
        // 48 slots per half, 8 columns by 6 rows at a pitch of 5 by 4 units; the first 48
        // combinations go to the main half and the rest to the alt half.
        auto root = testsupport::makeMinimalRootTree();
        int i = 0;
        for (const auto type : testsupport::allGridElementTypes)
        {
            for (const auto style : testsupport::allStyleTypes)
            {
                auto element = testsupport::makeGridElementTree (type, style);
                const auto slot = i % 48;
                place (element, (slot % 8) * 5, (slot / 8) * 4, 4, 3);
                half (root, i >= 48).appendChild (element, nullptr);
                ++i;
            }
        }
        varyStyles (root);
        cases.push_back ({"every style on every element", recordOfRoot (root)});
    }

    // Random records, as the converter reads them.
    const auto seed = 20240611u;
    // The fixed seed is printed so that a failing random case can be rebuilt.
    std::printf ("LookingNeverChanges random layout seed %u\n", seed);
    std::mt19937 random (seed);
    for (int r = 0; r < 6; ++r)
    {
        auto bytes = std::make_unique<std::array<std::uint8_t, sizeof (Layout)>>();
        for (auto& b : *bytes)
            b = static_cast<std::uint8_t> (random());
        // Four small counts, two drawn below 12 and two below 5, written at bytes 20 to 23.
        const std::uint8_t counts[] = {(std::uint8_t) (random() % 12),
                                       (std::uint8_t) (random() % 5),
                                       (std::uint8_t) (random() % 12),
                                       (std::uint8_t) (random() % 5)};
        std::copy (std::begin (counts), std::end (counts), bytes->begin() + 20);
        // The header (id and data version) of a real record: a version is text that must read as one.
        const auto header = testsupport::bytesOf (testsupport::makeFullLayoutRecord());
        // The header copy covers only bytes 0 to 19, so the counts written at 20 to 23 stay in
        // place.
        std::copy (header.begin(), header.begin() + 20, bytes->begin());
        auto record = packed::fromBytes<Layout> (bytes->data());
        // Kinds the device knows, so that the layout opens; everything else stays random.
        auto anyStyle = [&random] (Style& style)
        { style.setType (testsupport::allStyleTypes[random() % std::size (testsupport::allStyleTypes)]); };
        for (auto h : {Layout::Half::Main, Layout::Half::Alt})
        {
            // Every grid element slot and every keyboard slot of both halves gets a known type,
            // and every style in them a known kind; all other bytes stay random.
            for (int e = 0; e < Layout::maxGridElements; ++e)
            {
                auto& element = record.getGridElements (h)[e];
                // random() % 8 picks among the first eight entries of allGridElementTypes.
                element.setType (testsupport::allGridElementTypes[random() % 8]);
                anyStyle (element.getStyle());
            }
            for (int k = 0; k < Layout::maxKeyboards; ++k)
            {
                auto& keyboard = record.getKeyboards (h)[k];
                keyboard.setType (static_cast<Keyboard::Type> (random() % 4));
                for (int i = 0; i < 12; ++i)
                    anyStyle (keyboard.getChromaNoteStyles()[i]);
                for (int i = 0; i < 11; ++i)
                    anyStyle (keyboard.getScaleNoteStyles()[i]);
                anyStyle (keyboard.getOffScaleNoteStyle());
            }
        }
        // The canonical form is checked for a valid tree, and a failure is reported with the
        // case's number.
        auto canonical = canonicalRecord (record);
        const auto tree = LayoutInterface::createTreeFromDataStruct (*canonical);
        EXPECT_TRUE (LayoutInterface::checkTreeValid (tree)) << "random " << r;
        cases.push_back ({"random " + std::to_string (r), std::move (canonical)});
    }

    return cases;
}

struct LookingNeverChanges : ::testing::Test
{
    LookingNeverChanges()
    {
        // The picker's first colour report, posted at construction, is delivered before anybody looks.
        testsupport::drainMessageLoop();
    }

    PadLayout& pad() { return *main.getPadLayout(); }
    TabSettingsPanel& settings() { return main.getCreationComponent().getSettingsPanel(); }

    /** The first step after which the layout is no longer as it came, with what changed; empty while it is. */
    juce::String check (const juce::String& step)
    {
        // Posted messages are drained first, so changes the last step sent asynchronously are
        // charged to that step.
        testsupport::drainMessageLoop();
        auto& manager = pad().getLayoutManager();
        juce::String what;
        // An action still open in the current transaction counts as a step as well, since it is a
        // change that has already been recorded.
        if (manager.undoManager.canUndo() || manager.undoManager.getNumActionsInCurrentTransaction() > 0)
            what << " an undo step appeared";
        if (manager.layoutNeedSave)
            what << " the layout is marked unsaved";
        const auto now = recordOf (manager.currentLayout.getValueTree());
        if (now != expected)
        {
            // Both byte vectors are full Layout records of equal length; the index of the first
            // mismatch is reported.
            const auto at = std::mismatch (now.begin(), now.end(), expected.begin()).first - now.begin();
            what << " record byte " << juce::String ((int) at) << " changed";
        }
        // Empty means unchanged; otherwise the step's name leads, followed by every kind of change
        // found.
        return what.isEmpty() ? juce::String() : step + ":" + what;
    }

    juce::String describe (BaseElement& element, bool alt)
    {
        const auto tree = element.getElementTree();
        // Names the element by its half, its node type and its index among its siblings.
        return juce::String (alt ? "alt " : "main ") + tree.getType().toString() + " #" +
               juce::String (tree.getParent().indexOf (tree));
    }

    /** Presses every page button of every bar of the panel, and after each press selects every colour row on show. */
    juce::String walkPanel (SettingsPanel& panel, const juce::String& where)
    {
        for (auto* bar : testsupport::findComponents<ToggleButtonsBar> (panel))
        {
            for (int b = 0; b < bar->getNumButtons(); ++b)
            {
                bar->getButton (b)->triggerClick();
                const auto page = where + " page \"" + bar->getButton (b)->getButtonText() + "\"";
                // Every walk returns at the first change, so a failure names the first step that
                // altered the layout and no later step runs.
                if (auto changed = check (page); changed.isNotEmpty())
                    return changed;
                if (auto changed = walkColourRows (panel, page); changed.isNotEmpty())
                    return changed;
            }
        }
        return {};
    }

    juce::String walkColourRows (SettingsPanel& panel, const juce::String& where)
    {
        for (auto* row : testsupport::findComponents<ColorSelectorItem> (panel))
        {
            // Rows that are not flagged as shown, or not visible, are skipped.
            if (!row->isShown() || !row->isVisible())
                continue;
            // The click on the row's colour button selects that row, and the check then catches
            // anything the selection writes.
            row->colourButton.triggerClick();
            if (auto changed = check (where + " colour row \"" + row->getLabel().getText() + "\"");
                changed.isNotEmpty())
                return changed;
        }
        return {};
    }

    /** Chooses every available key of the key and degree selectors on show, each alone. */
    juce::String walkKeys (SettingsPanel& panel, const juce::String& where)
    {
        // Cells are gathered from every shown key selector and degree selector before any of them
        // is chosen.
        std::vector<KeySelector*> cells;
        for (auto* selector : testsupport::findComponents<KeyboardSelector> (panel))
            if (selector->selectorShown)
                for (auto* cell : testsupport::findComponents<KeySelector> (*selector))
                    cells.push_back (cell);
        for (auto* selector : testsupport::findComponents<DegreeNoteSelector> (panel))
            if (selector->selectorShown)
                for (auto* cell : testsupport::findComponents<KeySelector> (*selector))
                    cells.push_back (cell);

        for (auto* cell : cells)
        {
            // Unavailable cells and cells without a handler are skipped; the handler is called
            // directly rather than through a mouse click.
            if (!cell->isAvailable() || cell->onKeyClicked == nullptr)
                continue;
            cell->onKeyClicked (cell);
            const auto step = where + " key \"" + cell->getKeyLabel().getText() + "\"";
            if (auto changed = check (step); changed.isNotEmpty())
                return changed;
            if (auto changed = walkColourRows (panel, step); changed.isNotEmpty())
                return changed;
        }
        return {};
    }

    juce::String walkLayout()
    {
        // This first check catches changes made by adopting the layout, before any looking.
        if (auto changed = check ("adopting"); changed.isNotEmpty())
            return changed;

        for (const auto alt : {false, true})
        {
            // Main is walked first, then alt, and the switch itself counts as a step.
            if (pad().isAltLayoutShown() != alt)
            {
                pad().buttonAltClicked();
                if (auto changed = check (alt ? "switching to alt" : "switching to main"); changed.isNotEmpty())
                    return changed;
            }

            for (int i = 0; i < pad().getElements().size(); ++i)
            {
                auto* element = pad().getElements()[i];
                const auto name = describe (*element, alt);
                // Counted so that the test can assert the walk reached at least one element.
                ++elementsLookedAt;
                pad().selectElement (element);
                if (auto changed = check ("selecting " + name); changed.isNotEmpty())
                    return changed;

                // Tab 0 is "TUNE", showing the MIDI panel; tab 1 is "STYLE", showing the
                // appearance panel with its key selectors.
                settings().setCurrentTabIndex (0);
                if (auto changed = check (name + " \"TUNE\""); changed.isNotEmpty())
                    return changed;
                if (auto* midi = settings().getShownMidiPanel())
                    if (auto changed = walkPanel (*midi, name + " \"TUNE\""); changed.isNotEmpty())
                        return changed;

                settings().setCurrentTabIndex (1);
                if (auto changed = check (name + " \"STYLE\""); changed.isNotEmpty())
                    return changed;
                if (auto* appearance = settings().getShownAppearancePanel())
                {
                    if (auto changed = walkPanel (*appearance, name + " \"STYLE\""); changed.isNotEmpty())
                        return changed;
                    if (auto changed = walkKeys (*appearance, name + " \"STYLE\""); changed.isNotEmpty())
                        return changed;
                }
            }
        }

        // The canvas's and the keyboards' timers (rebuilds, edit grouping) run out.
        testsupport::pumpMessageLoop (260);
        // After the timers run out, a last check catches any change they made late.
        return check ("letting the timers run");
    }

    /** Leaves the layout as nobody had touched it, so that the next one opens without a question. */
    void forget()
    {
        // The flag and the history are cleared by hand rather than by a save, so the layout's
        // bytes stay as they are and the next open has nothing to ask about.
        pad().getLayoutManager().layoutNeedSave = false;
        pad().getLayoutManager().undoManager.clearUndoHistory();
    }

    testsupport::FakeNativeDialogs dialogs;
    testsupport::FakeMidiPorts ports;
    // Members are constructed in declaration order, so the fake dialogs, the fake ports and this
    // override all exist before MainComponent is built.
    MidiPorts::ScopedOverride portsOverride{ports};
    MainComponent main;
    // The bytes of the current case, set before each adoption.
    Bytes expected;
    // Reset for each case and checked after its pulled walk.
    int elementsLookedAt = 0;
};
} // namespace

TEST_F (LookingNeverChanges, PulledOrOpenedLayoutsStayByteIdenticalWithNoUndoStepAndNothingUnsaved)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                            .getNonexistentChildFile ("ruvizent-looking", "", false);
    ASSERT_TRUE (folder.createDirectory().wasOk());

    for (const auto& layout : layoutCases())
    {
        // Set before adopting, so every check compares against this case's record.
        expected = testsupport::bytesOf (*layout.record);

        // Pulled: the received-file path of the editor screen.
        elementsLookedAt = 0;
        // Feeds the record to the editor through its receive callback, the same path a pull from
        // the device takes.
        main.getCreationComponent().getReceiveFromPadLayoutCB() (*layout.record);
        // Before any looking, the adopted layout must already convert back to the exact bytes it
        // came from.
        EXPECT_EQ (recordOf (pad().getLayoutManager().currentLayout.getValueTree()), expected)
            << layout.name << ": the pulled layout must convert back to what the device sent";
        if (auto changed = walkLayout(); changed.isNotEmpty())
            ADD_FAILURE() << layout.name << ", pulled: first change after " << changed;
        // A walk that reached no element would pass without having looked at anything.
        EXPECT_GT (elementsLookedAt, 0) << layout.name;
        forget();

        // Opened: the same layout saved as a file and opened.
        const auto file = folder.getChildFile ("looking.rvl");
        // The same record wrapped as a layout file, written over the same file for every case.
        const auto root = RuviZentLayoutInterface::createTreeFromDataStruct (
            "looking", LayoutUtils::createRuviZentVersion(), {*layout.record});
        ASSERT_TRUE (root.createXml()->writeTo (file));
        ASSERT_TRUE (pad().loadLayoutFile (file)) << layout.name;
        if (auto changed = walkLayout(); changed.isNotEmpty())
            ADD_FAILURE() << layout.name << ", opened: first change after " << changed;
        forget();
    }

    // Removes the temporary folder and the file written in it.
    folder.deleteRecursively();
}
