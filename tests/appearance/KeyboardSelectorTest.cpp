/*
 * Tests KeyboardSelector, twelve KeySelector cells laid out as one piano octave. A plain click
 * selects a single key. A command click adds or removes a key, but the last selected key always
 * stays, and the keys are reported in the order they were selected. Listeners are told after every
 * click. Modifiers sets the global modifier state for the scope of a direct mouse call, while keys
 * and selectedCells convert between ints and Note::Root and read which cells show as selected. One
 * test drives real presses through a window and is skipped when there is no display.
 */
#include "appearance/KeyboardSelector.h"
#include "support/MessageLoop.h"
#include "support/MouseEvents.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
// Roots 0, 4 and 7 stand for C, E and G.
constexpr auto C = Note::Root (0);
constexpr auto E = Note::Root (4);
constexpr auto G = Note::Root (7);

struct KeysRecorder : KeyboardSelectorListener
{
    void keysSelectedChanged (std::vector<Note::Root> const& selected) override { told.push_back (selected); }
    std::vector<std::vector<Note::Root>> told;
};

/** Restores the modifier state that the direct calls below pretend. */
struct Modifiers
{
    // Set for the life of the object and cleared by the destructor, so the command modifier never
    // stays set after clickCell.
    explicit Modifiers (juce::ModifierKeys mods) { juce::ModifierKeys::currentModifiers = mods; }
    ~Modifiers() { juce::ModifierKeys::currentModifiers = {}; }
};

void clickCell (KeySelector& cell, bool command)
{
    Modifiers mods (command ? juce::ModifierKeys (juce::ModifierKeys::commandModifier) : juce::ModifierKeys());
    cell.mouseDown (testsupport::mouseEventAt (cell, {2, 2}, juce::ModifierKeys::currentModifiers));
    cell.mouseUp (testsupport::mouseEventAt (cell, {2, 2}, juce::ModifierKeys::currentModifiers));
}

std::vector<Note::Root> keys (std::initializer_list<int> values)
{
    std::vector<Note::Root> result;
    for (auto v : values)
        result.push_back (Note::Root (v));
    return result;
}

std::vector<int> selectedCells (KeyboardSelector& selector)
{
    std::vector<int> result;
    // Reads the cells in key order 0 to 11, unlike getSelectedKeys, which keeps the order of
    // selection.
    for (int v = 0; v < 12; ++v)
        if (selector.getKey (v).isSelected())
            result.push_back (v);
    return result;
}
} // namespace

TEST (KeyboardSelector, TwelveCellsLaidOutAsAPianoOctaveWithTheBlackKeysOnTop)
{
    KeyboardSelector selector;
    // Seven white keys fill 230 less a 10 pixel margin on each side: 210 / 7 = 30.
    selector.setSize (230, 90); // white keys 30 wide
    selector.setVisible (true);
    EXPECT_EQ (selector.getTotalHeight(), 90);

    // White keys sit at 10 + 30 * i and are 70 high; black keys are 35 high and start 15 before
    // the white boundary, so C# begins at 40 - 15 = 25.
    const juce::Rectangle<int> expected[] = {{10, 10, 30, 70},
                                             {25, 10, 30, 35},
                                             {40, 10, 30, 70},
                                             {55, 10, 30, 35},
                                             {70, 10, 30, 70},
                                             {100, 10, 30, 70},
                                             {115, 10, 30, 35},
                                             {130, 10, 30, 70},
                                             {145, 10, 30, 35},
                                             {160, 10, 30, 70},
                                             {175, 10, 30, 35},
                                             {190, 10, 30, 70}};

    for (int v = 0; v < 12; ++v)
    {
        EXPECT_EQ (selector.getKey (v).getBounds(), expected[v]) << v;
        EXPECT_EQ (selector.getKey (v).getKeyValue(), v);
        EXPECT_FALSE (selector.getKey (v).isSelected());
    }

    // The black keys lie over the white ones: C# wins where it overlaps C.
    EXPECT_EQ (selector.getComponentAt (30, 20), &selector.getKey (1));
    EXPECT_EQ (selector.getComponentAt (30, 60), &selector.getKey (0));

    // Fractional key widths: the keys start where the exact width puts them and are the whole pixels wide.
    selector.setSize (233, 90);
    EXPECT_EQ (selector.getKey (11).getBounds(), juce::Rectangle<int> (192, 10, 30, 70));
    EXPECT_EQ (selector.getKey (10).getBounds(), juce::Rectangle<int> (177, 10, 30, 35));

    selector.selectorShown = false;
    EXPECT_EQ (selector.getTotalHeight(), 0);
}

TEST (KeyboardSelector, PlainClicksSelectOneKeyAndCommandClicksAddAndRemoveButNeverTheLast)
{
    KeyboardSelector selector;
    selector.setSize (230, 90);
    KeysRecorder recorder;
    selector.addListener (&recorder);

    clickCell (selector.getKey (0), false);
    clickCell (selector.getKey (4), false);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({4}));

    clickCell (selector.getKey (0), true);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({4, 0})) << "in the order of selection";
    EXPECT_EQ (selectedCells (selector), (std::vector<int>{0, 4}));

    clickCell (selector.getKey (0), true);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({4}));

    clickCell (selector.getKey (4), true);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({4})) << "the last key stays";
    EXPECT_EQ (selectedCells (selector), (std::vector<int>{4}));

    // Every click is reported, including the last one, which changed nothing.
    const std::vector<std::vector<Note::Root>> expected{keys ({0}), keys ({4}), keys ({4, 0}), keys ({4}), keys ({4})};
    EXPECT_EQ (recorder.told, expected) << "told after every click, also when nothing changed";

    // A plain click on a selected key among several keeps that key alone, on release.
    clickCell (selector.getKey (7), true);
    clickCell (selector.getKey (4), false);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({4}));
    selector.removeListener (&recorder);
}

TEST (KeyboardSelector, ProgramSelectionTellsTheListenersAndRemovalsStopThem)
{
    KeyboardSelector selector;
    KeysRecorder first, second;
    selector.addListener (&first);
    selector.addListener (&second);
    // first is added twice and hears each change twice; second hears it once.
    selector.addListener (&first);

    selector.setKeySelect (G, true);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({7}));
    EXPECT_TRUE (selector.getKey (7).isSelected());
    EXPECT_EQ (first.told.size(), 2u);
    EXPECT_EQ (second.told.size(), 1u);

    selector.setKeySelect (G, false);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({7})) << "never the last";

    clickCell (selector.getKey (0), true);
    selector.setKeySelect (G, false);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({0}));
    EXPECT_FALSE (selector.getKey (7).isSelected());

    selector.removeListener (&first);
    selector.setKeySelect (E, true);
    // Four reports heard twice each give eight; the count does not grow after one removeListener
    // call, so that call ends both registrations.
    EXPECT_EQ (first.told.size(), 8u);
    EXPECT_EQ (second.told.back(), keys ({4}));
    selector.removeListener (&second);
    juce::ignoreUnused (C);
}

TEST (KeyboardSelector, RealPressesAndReleasesWithAndWithoutTheCommandModifier)
{
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    KeyboardSelector selector;
    selector.setSize (230, 90);
    testsupport::MouseWindow window (selector, "Keys");
    KeysRecorder recorder;
    selector.addListener (&recorder);
    const auto command = juce::ModifierKeys (juce::ModifierKeys::commandModifier);
    // C and E are hit on their lower halves, below the black keys, and C# on its upper half.
    const auto onC = juce::Point<int> (15, 70), onE = juce::Point<int> (80, 70), onCSharp = juce::Point<int> (30, 20);

    window.click (onC);
    window.click (onE);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({4}));

    window.click (onC, command);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({4, 0}));

    // A press on a selected key changes nothing until the release.
    const auto toldBefore = recorder.told.size();
    // With command held, a press on a selected key waits for the release; the release then removes
    // C.
    window.press (onC, command);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({4, 0}));
    EXPECT_EQ (recorder.told.size(), toldBefore);
    window.release (onC, command);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({4}));

    // A press on an unselected key acts before the release.
    window.press (onCSharp);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({1}));
    window.release (onCSharp);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({1}));

    window.click (onCSharp, command);
    EXPECT_EQ (selector.getSelectedKeys(), keys ({1})) << "the last key stays";
    EXPECT_EQ (recorder.told.back(), keys ({1}));
    EXPECT_EQ (recorder.told.size(), 6u);

    selector.removeListener (&recorder);
}

TEST (KeyboardSelector, Snapshot)
{
    struct Panel : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff323238)); }
    } panel;
    KeyboardSelector selector;
    panel.setSize (230, 90);
    panel.addAndMakeVisible (selector);
    selector.setBounds (panel.getLocalBounds());
    selector.setKeySelect (C, true);
    // C, E and F# are selected for the snapshot.
    clickCell (selector.getKey (4), true);
    clickCell (selector.getKey (6), true);

    auto image = testsupport::saveSnapshot (panel, "KeyboardSelector");
    EXPECT_EQ (image.getPixelAt (10, 60), juce::Colours::white) << "the frame of the selected C";
    EXPECT_EQ (image.getPixelAt (40, 60), juce::Colours::grey) << "the frame of D";
    // Inside D, below the black keys, the panel colour shows through.
    EXPECT_EQ (image.getPixelAt (50, 60), juce::Colour (0xff323238));
}
