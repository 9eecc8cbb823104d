/*
 * Drives the editor's appearance panels on default element trees: an element is loaded, a colour
 * row gets selected, the picker is moved, and the test reads what landed in the tree. The tests
 * check which row is chosen after a load and that picks only reach a selected row that is shown.
 * They also check how hiding an animation row drops its selection, how keyboard panels route
 * colours to chroma, degree and off-scale styles depending on the scale, and how undo and shape
 * edits refresh rows. Helpers reach the style, release event and scale subtrees of an element.
 */
#include "appearance/ButtonAppearancePanel.h"
#include "appearance/ChromaKeyboardAppearancePanel.h"
#include "appearance/FaderAppearancePanel.h"
#include "appearance/IsoKeyboardAppearancePanel.h"
#include "appearance/KeyAppearancePanel.h"
#include "editor/ElementDefaults.h"
#include "model/AnimationEventInterface.h"
#include "model/AnimationInterface.h"
#include "model/AnimationReleaseInterface.h"
#include "model/KeyboardAttributesInterface.h"
#include "model/KeyboardInterface.h"
#include "model/ScaleInterface.h"
#include "model/StyleAttributesInterface.h"
#include "model/StyleFader2DInterface.h"
#include "model/StyleInterface.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
juce::ValueTree element (ElementType type)
{
    // Builds a default tree for the type at a fixed grid rectangle; an invalid tree fails the
    // calling test but does not stop it.
    auto tree = ElementDefaults::createElementTree (type, {2, 2, 8, 6});
    EXPECT_TRUE (tree.isValid()) << (int) type;
    return tree;
}

juce::ValueTree propertiesOf (const juce::ValueTree& style)
{
    // Reaches the property tree of a style, where the colour rows read and write their values.
    return StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (style));
}

juce::ValueTree styleOf (const juce::ValueTree& gridElement)
{
    return gridElement.getChildWithName (StyleInterface::getTreeIdentifier());
}

juce::ValueTree releaseEvent (const juce::ValueTree& tree)
{
    // Walks from the animation node down to its release event; if any level is missing, the result
    // is an invalid tree.
    return tree.getChildWithName (AnimationInterface::getTreeIdentifier())
        .getChildWithName (AnimationReleaseInterface::getTreeIdentifier())
        .getChildWithName (AnimationEventInterface::getTreeIdentifier());
}

void setScale (juce::ValueTree& keyboard, int mask)
{
    auto scale = keyboard.getChildWithName (KeyboardAttributesInterface::getTreeIdentifier())
                     .getChildWithName (ScaleInterface::getTreeIdentifier());
    // Stores the scale mask without undo, either as the element's starting state before a load or
    // as an outside edit that the loaded panel must follow.
    ScaleInterface::propName.setValueIntToTree (scale, mask, nullptr, false);
}

/** Moves the picker as the user does: it tells the panel once the message loop delivers the change. */
void pick (AppearancePanel& panel, juce::Colour colour)
{
    // With notify true the picker posts its change, and draining the loop delivers it to the panel
    // before the test reads the tree.
    panel.getPicker().setColor (colour, true);
    testsupport::drainMessageLoop();
}

/** A panel laid out at the column's size, as the tab shows it. */
template<typename Panel>
struct Shown
{
    template<typename... Args>
    explicit Shown (Args&&... args)
        : panel (&swatches, std::forward<Args> (args)...)
    {
        swatches.initializeButtons();
        panel.setSize (230, 700);
    }

    SwatchManager::Colours colours{};
    SwatchManager swatches{&colours};
    // Declared after the swatch manager, so the pointer the panel receives refers to a constructed
    // object.
    Panel panel;
};

/** The same for the button panel, whose title comes first. */
struct ShownButton
{
    ShownButton() { panel.setSize (230, 700); }
    SwatchManager::Colours colours{};
    SwatchManager swatches{&colours};
    // Also declared after the swatches it is given by pointer; its constructor takes the title as
    // the first argument.
    ButtonAppearancePanel panel{"Button Note", &swatches};
};
} // namespace

TEST (AppearancePanels, AfterALoadTheFirstVisibleStyleColourRowIsSelectedNeverAHiddenAnimationRow)
{
    Shown<KeyAppearancePanel> key;
    auto tree = element (ElementType::Key);
    juce::UndoManager undo;
    key.panel.loadElementState (tree, &undo);

    // The row chosen at load has to be one the user can see: on the shown style page, and not the
    // hidden release-animation row.
    auto* selected = key.panel.getSelectedRow();
    ASSERT_NE (selected, nullptr);
    EXPECT_TRUE (key.panel.isRowVisible (selected));
    EXPECT_TRUE (key.panel.stylePanel.isOnShownPage (selected));
    EXPECT_EQ (selected->getValueTree(), propertiesOf (styleOf (tree)));
    EXPECT_FALSE (key.panel.releaseAnimation.color.isSelected());
    // The picker takes the row's colour at load; setting alpha to 1 on the picker's side means
    // only red, green and blue are compared.
    EXPECT_EQ (key.panel.getPicker().getColor().withAlpha (1.0f), selected->getCurrentColour());

    // The release colour stays what it was when the picker moves: only the shown style row takes it.
    const auto releaseBefore = releaseEvent (tree).createCopy();
    pick (key.panel, juce::Colour (0xff123456));
    EXPECT_TRUE (releaseEvent (tree).isEquivalentTo (releaseBefore));
    EXPECT_EQ (selected->getCurrentColour(), juce::Colour (0xff123456));
}

TEST (AppearancePanels, RowsOfHiddenStylePagesKeepNoElementAndAreNeverSelected)
{
    Shown<KeyAppearancePanel> key;
    juce::UndoManager undo;

    // The first key has a linear gradient, the second a solid colour: the gradient page then hides.
    auto first = element (ElementType::Key);
    auto firstStyle = styleOf (first);
    // Gives the first key a default linear-gradient style before it is loaded.
    firstStyle.copyPropertiesAndChildrenFrom (ElementDefaults::createDefaultStyleTree (Style::Type::LinearGradient),
                                              nullptr);
    key.panel.loadElementState (first, &undo);
    auto second = element (ElementType::Key);
    key.panel.loadElementState (second, &undo);

    // Only rows on hidden pages are checked: after the second load they hold no tree, and a change
    // reported by one of them does not select it.
    for (auto* row : key.panel.stylePanel.getColorSelectorItems())
    {
        if (key.panel.stylePanel.isOnShownPage (row))
            continue;
        EXPECT_FALSE (row->getValueTree().isValid()) << row->getLabel().getText().toStdString();
        // A hidden row that reports a value is not chosen either.
        key.panel.colorSelectorItemChanged (row);
        EXPECT_FALSE (row->isSelected());
    }

    const auto firstBefore = first.createCopy();
    // The first key, loaded and then replaced by the second, keeps every value through a pick.
    pick (key.panel, juce::Colour (0xff00ff00));
    EXPECT_TRUE (first.isEquivalentTo (firstBefore));
}

TEST (AppearancePanels, ThePickerWritesOnlyIntoTheSelectedRowOfTheSelectedElement)
{
    juce::UndoManager undo;
    auto a = element (ElementType::Key);
    auto b = element (ElementType::Key);

    Shown<KeyAppearancePanel> key;
    // Loading b after a makes b the element being edited.
    key.panel.loadElementState (a, &undo);
    key.panel.loadElementState (b, &undo);
    const auto aBefore = a.createCopy();
    const auto bBefore = b.createCopy();

    pick (key.panel, juce::Colour (0xffaa5500));
    EXPECT_TRUE (a.isEquivalentTo (aBefore)) << "the element selected before is untouched";
    EXPECT_FALSE (b.isEquivalentTo (bBefore));
    EXPECT_EQ (key.panel.getSelectedRow()->getCurrentColour(), juce::Colour (0xffaa5500));

    // The release animation switched on ("Glow") shows its colour row on the release page.
    auto& release = key.panel.releaseAnimation.color;
    // Index 2 shows the release page, where the release colour row lives.
    key.panel.getAnimationBar().setSelectedButton (2);
    const auto shapeKey = AnimationEventInterface::propShape.getProperty();
    const auto releaseColour = [&b]
    { return AnimationEventInterface::propColor.getValueIntFromTree (releaseEvent (b)); };
    // Setting shape 0 straight on the tree shows the row with no loop run, because the panel
    // follows the node.
    releaseEvent (b).setProperty (shapeKey, 0, &undo);
    ASSERT_TRUE (release.isShown());
    ASSERT_TRUE (key.panel.isRowVisible (&release));

    // Clicking a swatch selects that row alone, shows its colour and writes nothing.
    const auto bBeforeClick = b.createCopy();
    // Calls buttonClicked directly, as a click on that row's swatch would.
    key.panel.buttonClicked (&release.colourButton);
    EXPECT_TRUE (release.isSelected());
    EXPECT_EQ (key.panel.getSelectedRow(), &release);
    EXPECT_TRUE (b.isEquivalentTo (bBeforeClick));
    pick (key.panel, juce::Colour (0xff3366cc));
    // The tree stores the colour without its alpha byte, so a pick of 0xff3366cc reads back as
    // 0x3366cc.
    EXPECT_EQ (releaseColour(), 0x3366cc) << "a pick lands in the selected row while it shows";

    // Switching the animation off hides the row, which loses the selection: the next pick writes nothing.
    releaseEvent (b).setProperty (shapeKey, ReleaseAnimationItemStruct::disabledShape, &undo);
    // Setting disabledShape on the tree just above hides the row at once.
    ASSERT_FALSE (release.isShown());
    EXPECT_FALSE (release.isSelected()) << "a row that gets hidden loses the selection";
    EXPECT_EQ (key.panel.getSelectedRow(), nullptr);
    const auto bAfterHiding = b.createCopy();
    pick (key.panel, juce::Colour (0xffcc6633));
    EXPECT_TRUE (b.isEquivalentTo (bAfterHiding));

    // Even a hidden row that is selected (its swatch clicked) never takes a pick.
    key.panel.buttonClicked (&release.colourButton);
    ASSERT_TRUE (release.isSelected());
    pick (key.panel, juce::Colour (0xff118844));
    EXPECT_EQ (releaseColour(), 0x3366cc) << "no pick lands in a hidden row";
    EXPECT_TRUE (b.isEquivalentTo (bAfterHiding));
}

TEST (AppearancePanels, ButtonAndFaderPanelsSelectTheirFirstStyleColour)
{
    juce::UndoManager undo;
    ShownButton button;
    auto buttonTree = element (ElementType::ButtonNote);
    button.panel.loadElementState (buttonTree, &undo);
    ASSERT_NE (button.panel.getSelectedRow(), nullptr);
    EXPECT_TRUE (button.panel.stylePanel.isOnShownPage (button.panel.getSelectedRow()));

    Shown<Fader2DAppearancePanel> fader;
    auto faderTree = element (ElementType::Fader2D);
    fader.panel.loadElementState (faderTree, &undo);
    // The bar colour row is already selected at load, before any loop run.
    EXPECT_EQ (fader.panel.getSelectedRow(), &fader.panel.barColor);
    testsupport::drainMessageLoop(); // the posted click on "Bar"
    EXPECT_EQ (fader.panel.getSelectedRow(), &fader.panel.barColor);

    pick (fader.panel, juce::Colour (0xff0000ff));
    // The pick lands in the bar colour property as 0x0000ff, with the alpha dropped.
    EXPECT_EQ (StyleFader2DInterface::propBarColor.getValueIntFromTree (propertiesOf (styleOf (faderTree))), 0x0000ff);
}

TEST (KeyboardAppearancePanels, PianoAllGivesTheScaleNotesTheColourAndTheRootALighterShadeInOneUndoStep)
{
    juce::UndoManager undo;
    Shown<ChromaKeyboardAppearancePanel> piano;
    auto tree = element (ElementType::ChromaKeyboard);
    // With this mask the piano panel works by degrees, as the title checked below shows.
    setScale (tree, 2741);
    const auto before = tree.createCopy();

    piano.panel.loadElementState (tree, &undo);
    // All degrees are selected at load, so each pick writes into every degree style at once.
    EXPECT_EQ (piano.panel.keyTitle.getTitleLabel().getText(), "Degree key selection");
    EXPECT_EQ (piano.panel.degreeSelector.getSelectedDegrees(),
               std::vector<DegreeNoteSelector::ScaleDegree> ({DegreeNoteSelector::allDegrees}));
    EXPECT_TRUE (piano.panel.note.root.isShown());

    // Every colour of the edited style goes black, one colour row at a time, in one step.
    undo.beginNewTransaction();
    std::vector<juce::Identifier> keys;
    for (auto* row : piano.panel.stylePanel.getColorSelectorItems())
    {
        // Hidden rows are skipped, since they take no pick.
        if (!piano.panel.isRowVisible (row))
            continue;
        piano.panel.buttonClicked (&row->colourButton);
        pick (piano.panel, juce::Colours::black);
        keys.push_back (row->getPropertyHolder()->getProperty());
    }
    ASSERT_FALSE (keys.empty());

    // Degree 0 gets 0x7F7F7F instead of black, while degrees 1 to 10 get the picked black, 0, in
    // every colour property written.
    for (int d = 0; d <= 10; ++d)
    {
        const auto properties = propertiesOf (KeyboardInterface::getTreeScaleNoteStyles (tree, d));
        for (const auto& key : keys)
            EXPECT_EQ ((int) properties[key], d == 0 ? 0x7F7F7F : 0) << "degree " << d << " " << key.toString();
    }
    // Nothing else changed: the chroma-note and off-scale styles keep theirs.
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE (KeyboardInterface::getTreeChromaNoteStyles (tree, k).isEquivalentTo (
            KeyboardInterface::getTreeChromaNoteStyles (before, k)));

    // A single undo brings the whole tree back to its copy, so all the writes fell in one step.
    undo.undo();
    EXPECT_TRUE (tree.isEquivalentTo (before));
}

TEST (KeyboardAppearancePanels, PianoStyleListSwitchesBetweenKeysAndDegrees)
{
    juce::UndoManager undo;
    Shown<ChromaKeyboardAppearancePanel> piano;
    auto tree = element (ElementType::ChromaKeyboard);
    setScale (tree, 4095);
    piano.panel.loadElementState (tree, &undo);
    // With this mask the piano works by chromatic key: the key selector is shown, while the degree
    // selector and root row are hidden.
    EXPECT_EQ (piano.panel.keyTitle.getTitleLabel().getText(), "Chromatic key selection");
    EXPECT_TRUE (piano.panel.keySelector.selectorShown);
    EXPECT_FALSE (piano.panel.degreeSelector.selectorShown);
    EXPECT_FALSE (piano.panel.note.root.isShown());

    // Choosing a key edits its pitch class.
    piano.panel.keySelector.setKeySelect (static_cast<Note::Root> (2), true);
    pick (piano.panel, juce::Colour (0xff112233));
    EXPECT_EQ ((int) propertiesOf (KeyboardInterface::getTreeChromaNoteStyles (
                   tree, 2))[piano.panel.getSelectedRow()->getPropertyHolder()->getProperty()],
               0x112233);

    // The scale is changed on the tree in its own transaction, and the panel follows at once,
    // switching to degrees and showing the root row.
    undo.beginNewTransaction();
    setScale (tree, 2741);
    EXPECT_EQ (piano.panel.keyTitle.getTitleLabel().getText(), "Degree key selection");
    EXPECT_TRUE (piano.panel.note.root.isShown());
    undo.beginNewTransaction();
}

TEST (KeyboardAppearancePanels, IsomorphicDegreesFollowTheScaleAndTheOffScaleSwitch)
{
    juce::UndoManager undo;
    Shown<IsoKeyboardAppearancePanel> iso;
    auto tree = element (ElementType::IsoKeyboard);
    setScale (tree, 2741);
    auto attributes = tree.getChildWithName (KeyboardAttributesInterface::getTreeIdentifier());
    // Off-scale notes are hidden before the load, so the off-scale cell starts out unavailable.
    KeyboardAttributesInterface::propChromaNotesShown.setValueIntToTree (attributes, 0, nullptr, false);
    iso.panel.loadElementState (tree, &undo);

    auto& degrees = iso.panel.degreeSelector;
    // For this mask the test expects degrees 0 to 6 to be available and 7 to 10 not.
    for (int d = 0; d < 11; ++d)
        EXPECT_EQ (degrees.findCell ((DegreeNoteSelector::ScaleDegree) d)->isAvailable(), d < 7) << d;
    EXPECT_FALSE (degrees.findCell (DegreeNoteSelector::offScale)->isAvailable());

    // Showing off-scale notes on the tree makes that cell available without a reload.
    KeyboardAttributesInterface::propChromaNotesShown.setValueIntToTree (attributes, 1, &undo, false);
    EXPECT_TRUE (degrees.findCell (DegreeNoteSelector::offScale)->isAvailable());
    degrees.setKeySelect (DegreeNoteSelector::offScale, true);
    pick (iso.panel, juce::Colour (0xff445566));
    const auto key = iso.panel.getSelectedRow()->getPropertyHolder()->getProperty();
    EXPECT_EQ ((int) propertiesOf (KeyboardInterface::getTreeOffScaleNoteStyle (tree))[key], 0x445566);

    // Degree III, then V added: a colour lands in both.
    degrees.setKeySelect (2, true);
    // After degree 2 is selected alone, the command key is set only around this call, because
    // currentModifiers is global. With the key held, the click adds degree 4 instead of replacing
    // degree 2, and the modifiers are cleared right after.
    juce::ModifierKeys::currentModifiers = juce::ModifierKeys::commandModifier;
    degrees.keySelectedChanged (degrees.findCell (4));
    juce::ModifierKeys::currentModifiers = {};
    pick (iso.panel, juce::Colour (0xff778899));
    EXPECT_EQ ((int) propertiesOf (KeyboardInterface::getTreeScaleNoteStyles (tree, 2))[key], 0x778899);
    EXPECT_EQ ((int) propertiesOf (KeyboardInterface::getTreeScaleNoteStyles (tree, 4))[key], 0x778899);
    // Degree 3 is not selected, so it keeps its own colour.
    EXPECT_NE ((int) propertiesOf (KeyboardInterface::getTreeScaleNoteStyles (tree, 3))[key], 0x778899);
}

TEST (KeyboardAppearancePanels, DrumPadAndSequencerDegreesEditTheirOwnStyles)
{
    juce::UndoManager undo;
    {
        Shown<DrumpadKeyboardAppearancePanel> drum;
        auto tree = element (ElementType::DrumpadKeyboard);
        setScale (tree, 4095);
        drum.panel.loadElementState (tree, &undo);
        // Twelve cells and no key selector for the drum pad.
        EXPECT_EQ (drum.panel.degreeSelector.getNumCells(), 12);
        EXPECT_FALSE (drum.panel.keySelector.selectorShown);
        drum.panel.degreeSelector.setKeySelect (11, true);
        // Drum pad cell 11 writes the chroma note style of the same index.
        auto expected = KeyboardInterface::getTreeChromaNoteStyles (tree, 11);
        ASSERT_NE (drum.panel.getSelectedRow(), nullptr)
            << "a new style type shows a new page, with its first row chosen";
        pick (drum.panel, juce::Colour (0xff010203));
        const auto key = drum.panel.getSelectedRow()->getPropertyHolder()->getProperty();
        EXPECT_EQ ((int) propertiesOf (expected)[key], 0x010203);
    }
    {
        Shown<SequencerKeyboardAppearancePanel> sequencer;
        auto tree = element (ElementType::Sequencer);
        setScale (tree, 1257); // six notes: VII is not offered
        sequencer.panel.loadElementState (tree, &undo);
        // Seven cells are listed, even though the last one is not available.
        EXPECT_EQ (sequencer.panel.degreeSelector.getNumCells(), 7);
        EXPECT_FALSE (sequencer.panel.degreeSelector.findCell (6)->isAvailable());
        EXPECT_TRUE (sequencer.panel.degreeSelector.findCell (5)->isAvailable());
    }
}

TEST (AppearancePanels, UndoReselectsTheRowAndAnAnimationEditShowsOrHidesRowsAtOnce)
{
    juce::UndoManager undo;
    Shown<KeyAppearancePanel> key;
    auto tree = element (ElementType::Key);
    key.panel.loadElementState (tree, &undo);
    // The row chosen at load, followed through a pick and an undo.
    auto* styleRow = key.panel.getSelectedRow();
    ASSERT_NE (styleRow, nullptr);
    const auto before = styleRow->getCurrentColour();

    // The pick gets its own transaction, so the undo below reverts only the pick.
    undo.beginNewTransaction();
    pick (key.panel, juce::Colour (0xff335577));
    // Button 0 shows the click animation page used at the end of the test.
    key.panel.getAnimationBar().setSelectedButton (0);
    auto& clickColour = key.panel.clickAnimation.color;
    auto& clickShape = key.panel.clickAnimation.shape;

    // Undo gives the row its colour back, keeps it selected and shows the colour without writing anything.
    undo.beginNewTransaction();
    undo.undo();
    EXPECT_EQ (styleRow->getCurrentColour(), before);
    EXPECT_TRUE (styleRow->isSelected());
    EXPECT_EQ (key.panel.getPicker().getColor().withAlpha (1.0f), before);
    // Draining after the undo shows that the picker's move back posts no write into the row.
    testsupport::drainMessageLoop();
    EXPECT_EQ (styleRow->getCurrentColour(), before);

    // A click shape other than "Disabled" shows its rows, "Disabled" hides them and shrinks the bar at once.
    auto click = tree.getChildWithName (AnimationInterface::getTreeIdentifier())
                     .getChild (0)
                     .getChildWithName (AnimationEventInterface::getTreeIdentifier());
    // Child 0 of the animation node is taken as the click event; shape 0 on it shows the click
    // rows.
    AnimationEventInterface::propShape.setValueIntToTree (click, 0, &undo, false);
    // Bar height while the click rows show, for comparison after hiding them.
    const auto openHeight = key.panel.getAnimationBar().getTotalHeight();
    EXPECT_TRUE (clickShape.isShown());
    AnimationEventInterface::propShape.setValueIntToTree (click, AnimationItemStruct::disabledShape, &undo, false);
    EXPECT_FALSE (clickColour.isShown());
    // The height drops without any loop run.
    EXPECT_LT (key.panel.getAnimationBar().getTotalHeight(), openHeight);
}
