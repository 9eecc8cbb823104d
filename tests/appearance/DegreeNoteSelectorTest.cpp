#include "appearance/DegreeNoteSelector.h"
#include "support/MouseEvents.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
using Degrees = std::vector<DegreeNoteSelector::ScaleDegree>;

struct DegreesRecorder : DegreeNoteSelectorListener
{
    void degreeSelectedChanged (Degrees const& selected) override { told.push_back (selected); }
    std::vector<Degrees> told;
};

// Direct calls do not go through the windowing system, so the modifier state is set by hand,
// passed in the event and then cleared so it cannot leak into later clicks.
void clickCell (KeySelector& cell, bool command)
{
    juce::ModifierKeys::currentModifiers =
        command ? juce::ModifierKeys (juce::ModifierKeys::commandModifier) : juce::ModifierKeys();
    cell.mouseDown (testsupport::mouseEventAt (cell, {2, 2}, juce::ModifierKeys::currentModifiers));
    cell.mouseUp (testsupport::mouseEventAt (cell, {2, 2}, juce::ModifierKeys::currentModifiers));
    juce::ModifierKeys::currentModifiers = {};
}

// Returns the cell that shows the degree; a missing cell is reported as a test failure naming the
// degree.
KeySelector& cellOf (DegreeNoteSelector& selector, DegreeNoteSelector::ScaleDegree degree)
{
    auto* cell = selector.findCell (degree);
    EXPECT_NE (cell, nullptr) << int (degree);
    return *cell;
}
} // namespace

TEST (DegreeNoteSelector, NamesTheFourteenDegrees)
{
    const char* names[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "All", "Off"};
    for (int d = 0; d < 14; ++d)
        EXPECT_EQ (DegreeNoteSelector::scaleDegreeToName ((DegreeNoteSelector::ScaleDegree) d), names[d]);
    // 14 lies past the last degree and gives an empty name.
    EXPECT_EQ (DegreeNoteSelector::scaleDegreeToName (14), "");
}

TEST (DegreeNoteSelector, StartsWithElevenDegreesAndOffOnTwoRowsAndAnOffScaleRow)
{
    DegreeNoteSelector selector;
    selector.setSize (250, 90);
    ASSERT_EQ (selector.getNumCells(), 12);
    EXPECT_EQ (selector.getCell (0).getKeyLabel().getText(), "I");
    EXPECT_EQ (selector.getCell (10).getKeyLabel().getText(), "XI");
    EXPECT_EQ (selector.getCell (11).getKeyLabel().getText(), "Off");
    EXPECT_TRUE (selector.getSelectedDegrees().empty());
    // Two rows of 25 start at y 5 and 30, and the Off row starts at y 65 and ends at 90.
    EXPECT_EQ (selector.getTotalHeight (250), 90);

    // Cells start at x 95, after the 90 wide label at x 5, six to a row: cell 5 sits at 95 + 5 *
    // 25 = 220.
    EXPECT_EQ (selector.getCell (0).getBounds(), juce::Rectangle<int> (95, 5, 25, 25));
    EXPECT_EQ (selector.getCell (5).getBounds(), juce::Rectangle<int> (220, 5, 25, 25));
    EXPECT_EQ (selector.getCell (6).getBounds(), juce::Rectangle<int> (95, 30, 25, 25));
    EXPECT_EQ (selector.getCell (11).getBounds(), juce::Rectangle<int> (95, 65, 25, 25));
    EXPECT_EQ (selector.getDegreesLabel().getBounds(), juce::Rectangle<int> (5, 5, 90, 20));
    EXPECT_EQ (selector.getOffScaleLabel().getBounds(), juce::Rectangle<int> (5, 65, 90, 20));

    // Without an available Off cell no off-scale row is reserved, and the label keeps its place.
    selector.setKeyAvailable ({DegreeNoteSelector::offScale}, false);
    // Without an available Off cell the height drops to 60: two rows of 25 plus 5 above and below.
    EXPECT_EQ (selector.getTotalHeight (250), 60);
    selector.setSize (310, 60);
    // At width 310 each cell is (310 - 95 - 5) / 6 = 35 wide.
    EXPECT_EQ (selector.getCell (0).getBounds(), juce::Rectangle<int> (95, 5, 35, 35));
    // The unavailable Off cell keeps the bounds it had before.
    EXPECT_EQ (selector.getCell (11).getBounds(), juce::Rectangle<int> (95, 65, 25, 25));
    EXPECT_EQ (selector.getOffScaleLabel().getBounds(), juce::Rectangle<int> (5, 65, 90, 20));

    // A hidden selector and an empty degree list both report a height of 0.
    selector.selectorShown = false;
    EXPECT_EQ (selector.getTotalHeight (250), 0);
    selector.selectorShown = true;
    selector.setDegrees ({});
    EXPECT_EQ (selector.getTotalHeight (250), 0);
}

TEST (DegreeNoteSelector, HeightsFollowTheNumberOfDegrees)
{
    struct Case
    {
        Degrees degrees;
        int height;
    };
    // Six degrees fill one row; a seventh starts a second; Off needs its own row, and Off alone
    // takes a single row.
    const Case cases[] = {{{0, 1, 2, 3, 4, 5}, 30},
                          {{0, 1, 2, 3, 4, 5, 6}, 60},
                          {{0, 1, 2, 3, 4, 5, 13}, 60},
                          {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, 120},
                          {{13}, 30}};

    for (const auto& c : cases)
    {
        DegreeNoteSelector selector;
        selector.setDegrees (c.degrees);
        EXPECT_EQ (selector.getNumCells(), (int) c.degrees.size());
        EXPECT_EQ (selector.getTotalHeight (250), c.height) << c.degrees.size();
    }
}

TEST (DegreeNoteSelector, ClicksFollowTheSelectionRuleAndUnavailableCellsIgnoreThem)
{
    DegreeNoteSelector selector;
    selector.setSize (250, 90);
    DegreesRecorder recorder;
    selector.addListener (&recorder);

    // Plain click selects 0, command clicks add 4 and 13, a command click on 4 removes it, and a
    // plain click on 13 keeps 13 alone; each of the five clicks is reported.
    clickCell (cellOf (selector, 0), false);
    clickCell (cellOf (selector, 4), true);
    clickCell (cellOf (selector, 13), true);
    EXPECT_EQ (selector.getSelectedDegrees(), (Degrees{0, 4, 13}));
    clickCell (cellOf (selector, 4), true);
    EXPECT_EQ (selector.getSelectedDegrees(), (Degrees{0, 13}));
    clickCell (cellOf (selector, 13), false);
    EXPECT_EQ (selector.getSelectedDegrees(), (Degrees{13}));
    EXPECT_EQ (recorder.told.size(), 5u);

    // Both plain and command clicks on an unavailable cell are ignored.
    selector.setKeyAvailable ({2}, false);
    const auto told = recorder.told.size();
    clickCell (cellOf (selector, 2), false);
    clickCell (cellOf (selector, 2), true);
    EXPECT_EQ (recorder.told.size(), told) << "an unavailable cell tells nobody";
    EXPECT_EQ (selector.getSelectedDegrees(), (Degrees{13}));
    EXPECT_FALSE (cellOf (selector, 2).isSelected());

    // Selecting by program a degree that has no cell does nothing.
    selector.setKeySelect (11, true);
    EXPECT_EQ (selector.getSelectedDegrees(), (Degrees{13}));
    EXPECT_EQ (recorder.told.size(), told);
    selector.removeListener (&recorder);
}

TEST (DegreeNoteSelector, MakingTheOnlySelectedDegreeUnavailableSelectsTheFirstAvailable)
{
    DegreeNoteSelector selector;
    DegreesRecorder recorder;
    selector.addListener (&recorder);
    selector.setKeySelect (0, true);

    // Degree 0 was the only selection, so the first available degree, 2, is selected; this is the
    // second report after the one from setKeySelect.
    selector.setKeyAvailable ({0, 1}, false);
    EXPECT_FALSE (cellOf (selector, 0).isAvailable());
    EXPECT_TRUE (cellOf (selector, 2).isAvailable());
    EXPECT_EQ (selector.getSelectedDegrees(), (Degrees{2}));
    EXPECT_TRUE (cellOf (selector, 2).isSelected());
    ASSERT_EQ (recorder.told.size(), 2u);
    EXPECT_EQ (recorder.told.back(), (Degrees{2}));

    // Listing degrees as available makes every other one unavailable.
    selector.setKeyAvailable ({5, 6}, true);
    EXPECT_TRUE (cellOf (selector, 5).isAvailable());
    EXPECT_FALSE (cellOf (selector, 2).isAvailable());
    EXPECT_EQ (selector.getSelectedDegrees(), (Degrees{5}));
    selector.removeListener (&recorder);
}

TEST (DegreeNoteSelector, DegreesThatBecomeUnavailableLeaveTheSelection)
{
    DegreeNoteSelector selector;
    DegreesRecorder recorder;
    selector.addListener (&recorder);
    selector.setKeySelect (0, true);
    clickCell (cellOf (selector, 1), true);
    clickCell (cellOf (selector, 13), true);
    ASSERT_EQ (selector.getSelectedDegrees(), (Degrees{0, 1, 13}));
    recorder.told.clear();

    // Removing unavailable degrees from the selection sends one report with what remains.
    selector.setKeyAvailable ({1, 13}, false);
    EXPECT_EQ (selector.getSelectedDegrees(), (Degrees{0}));
    ASSERT_EQ (recorder.told.size(), 1u) << "the panels rebuild the styles they edit from what they are told";
    EXPECT_EQ (recorder.told[0], (Degrees{0}));

    // A later command click on the remaining degree cannot remove it either.
    clickCell (cellOf (selector, 0), true);
    EXPECT_EQ (selector.getSelectedDegrees(), (Degrees{0}));

    // Nothing pruned: nobody is told.
    recorder.told.clear();
    // The same call again removes nothing, so no report follows.
    selector.setKeyAvailable ({1, 13}, false);
    EXPECT_TRUE (recorder.told.empty());
    selector.removeListener (&recorder);
}

TEST (DegreeNoteSelector, NewDegreesKeepTheSelection)
{
    DegreeNoteSelector selector;
    selector.setKeySelect (3, true);
    // Degree 3 is still in the new set and stays selected; 12 is shown as "All" and 13 has no
    // cell.
    selector.setDegrees ({0, 1, 2, 3, 12});
    EXPECT_EQ (selector.getNumCells(), 5);
    EXPECT_EQ (selector.getSelectedDegrees(), (Degrees{3}));
    EXPECT_EQ (cellOf (selector, 12).getKeyLabel().getText(), "All");
    EXPECT_EQ (selector.findCell (13), nullptr);
}

TEST (DegreeNoteSelector, Snapshot)
{
    // The dark fill gives the snapshot a known background to compare frame pixels against.
    struct Panel : juce::Component
    {
        void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff323238)); }
    } panel;
    DegreeNoteSelector selector;
    panel.setSize (250, 90);
    panel.addAndMakeVisible (selector);
    selector.setBounds (panel.getLocalBounds());
    selector.setKeySelect (0, true);
    clickCell (cellOf (selector, 4), true);
    selector.setKeyAvailable ({6}, false);

    auto image = testsupport::saveSnapshot (panel, "DegreeNoteSelector");
    EXPECT_EQ (image.getPixelAt (95, 15), juce::Colours::white) << "the frame of the selected I";
    EXPECT_EQ (image.getPixelAt (120, 15), juce::Colours::grey) << "the frame of II";
    const auto line = image.getPixelAt (108, 42);
    EXPECT_NEAR (line.getBrightness(), juce::Colours::darkgrey.getBrightness(), 0.02f)
        << "the cross line of the unavailable VII";
}
