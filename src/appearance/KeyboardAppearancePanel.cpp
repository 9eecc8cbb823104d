/*
 * Shared base of the keyboard colour panels. It holds a style panel, then a key section made of a
 * separator, a title, the subclass's rows and two selectors, and showSelector makes one of those
 * selectors visible. A key choice arrives in keysSelectedChanged, which turns each key into its
 * chroma-note style tree and passes the trees to editStyles. There the first tree is edited and
 * the others receive copies. The subclass must call finishConstruction after adding its rows,
 * because only then are the selectors added and listened to.
 */
#include "appearance/KeyboardAppearancePanel.h"

#include "appearance/KeyAppearancePanel.h"
#include "model/KeyboardAttributesInterface.h"
#include "model/KeyboardInterface.h"
#include "model/ScaleInterface.h"

KeyboardAppearancePanel::KeyboardAppearancePanel (juce::String title, SwatchManager* swatches)
    : AppearancePanel (std::move (title), swatches)
{
    buildColourSection();

    attachStylePanel (stylePanel, KeyAppearancePanel::keyStyles);

    keySeparator.setTyle (SeperatorSection::Plain);
    itemContainer.addAndMakeVisible (keySeparator);
    itemContainer.addAndMakeVisible (keyTitle);
}

KeyboardAppearancePanel::~KeyboardAppearancePanel()
{
    // Harmless if finishConstruction never ran, because removeListener then erases nothing.
    keySelector.removeListener (this);
    degreeSelector.removeListener (this);
    detachStylePanel (stylePanel);
}

void KeyboardAppearancePanel::finishConstruction()
{
    itemContainer.addAndMakeVisible (keySelector);
    itemContainer.addAndMakeVisible (degreeSelector);
    keySelector.addListener (this);
    degreeSelector.addListener (this);
    buildAnimationSection();
}

void KeyboardAppearancePanel::editStyles (const std::vector<juce::ValueTree>& trees,
                                          const std::vector<juce::ValueTree>& dimmed)
{
    // Cleared before the checks, so an empty list or an invalid first tree drops the earlier copy
    // targets but leaves the style panel on its previous main tree.
    stylePanel.clearExtraValueTrees();

    if (trees.empty() || !trees.front().isValid())
        return;

    auto first = trees.front();
    stylePanel.setStyleTree (first, undoManager);
    // Invalid trees after the first are skipped rather than copied to. With keys {A, B, C} the
    // panel edits A's tree and copies each edit to B's and C's.
    for (size_t i = 1; i < trees.size(); ++i)
        if (trees[i].isValid())
            stylePanel.addExtraValueTrees (trees[i], false);
    for (const auto& tree : dimmed)
        if (tree.isValid())
            stylePanel.addExtraValueTrees (tree, true);
}

void KeyboardAppearancePanel::finishLoad()
{
    // The selector is updated first so that resized lays out the key section with the heights of
    // the selector now shown, and the colour row is picked only after that layout.
    updateKeySelector();
    takeSwatches();
    resized();
    selectFirstVisibleRow (stylePanel.getColorSelectorItems());
}

void KeyboardAppearancePanel::showSelector (bool chromatic)
{
    keyTitle.setTitle (chromatic ? "Chromatic key selection" : "Degree key selection");
    // selectorShown drives the heights in addStyleEntries, so the hidden selector takes no space
    // as well as being invisible.
    keySelector.selectorShown = chromatic;
    degreeSelector.selectorShown = !chromatic;
    keySelector.setVisible (chromatic);
    degreeSelector.setVisible (!chromatic);
}

juce::ValueTree KeyboardAppearancePanel::keyboardAttributes() const
{
    return elementTree.getChildWithName (KeyboardAttributesInterface::getTreeIdentifier());
}

juce::ValueTree KeyboardAppearancePanel::scale() const
{
    return keyboardAttributes().getChildWithName (ScaleInterface::getTreeIdentifier());
}

int KeyboardAppearancePanel::scaleMask() const
{
    return (int) ScaleInterface::propName.getValueIntFromTree (scale());
}

void KeyboardAppearancePanel::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key)
{
    // A change to the scale name or to the shown chroma notes only refreshes the selector, and the
    // base class never receives these two keys.
    if (key == ScaleInterface::propName.getProperty() ||
        key == KeyboardAttributesInterface::propChromaNotesShown.getProperty())
        updateKeySelector();
    else
        AppearancePanel::valueTreePropertyChanged (tree, key);
}

void KeyboardAppearancePanel::addStyleEntries (Entries& entries)
{
    entries.push_back ({&stylePanel, stylePanel.getTotalHeight()});
    entries.push_back ({&keySeparator, keySeparator.getTotalHeight()});
    entries.push_back ({&keyTitle, keyTitle.getTotalHeight()});
    addKeyRowEntries (entries);
    entries.push_back ({&keySelector, keySelector.getTotalHeight()});
    // The degree selector's height is asked for at a width 10 px under the panel's, never below
    // zero; a 300 px panel asks at 290.
    const auto width = juce::jmax (0, getWidth() - 10);
    entries.push_back ({&degreeSelector, degreeSelector.selectorShown ? degreeSelector.getTotalHeight (width) : 0});
}

void KeyboardAppearancePanel::keysSelectedChanged (std::vector<Note::Root> const& keys)
{
    std::vector<juce::ValueTree> trees;
    // Keys become trees in the order the selector passes them, so the first key becomes the tree
    // that is shown and edited.
    for (auto key : keys)
        trees.push_back (KeyboardInterface::getTreeChromaNoteStyles (elementTree, (int) key));
    editStyles (trees);
}
