/*
 * Builds the piano keyboard's style panel: a "Style" list bound to the scale property, the note
 * rows with the octave row hidden, and a degree selector that offers all degrees and off-scale
 * notes. Each load binds the animations, the style list and the note rows to the element, then
 * puts both selectors back on their first choice. A degree choice gathers the matching note-style
 * trees and passes them to editStyles, with the root's tree in a separate dimmed list.
 */
#include "appearance/ChromaKeyboardAppearancePanel.h"

#include "midipanels/SettingsPanelUtils.h"

#include "model/KeyAttributesInterface.h"
#include "model/KeyboardInterface.h"
#include "model/NoteInterface.h"
#include "model/Scale.h"
#include "model/ScaleInterface.h"

const std::vector<std::pair<std::string, int>> ChromaKeyboardAppearancePanel::styleList =
    SettingsPanelUtils::makeScaleListItems (SettingsPanelUtils::ScaleList::PianoAppearance);

ChromaKeyboardAppearancePanel::ChromaKeyboardAppearancePanel (SwatchManager* swatches)
    : KeyboardAppearancePanel ("Keyboard ", swatches)
{
    scaleStyle.setPropertyAndName ("Style", &ScaleInterface::propName, ItemComponent::Default);
    scaleStyle.addItems (styleList);
    itemContainer.addAndMakeVisible (scaleStyle);
    // The octave row is added with the other note rows but hidden, both its item component and the
    // row itself.
    note.octave.showItemComponent (false);
    for (auto* row : note.itemComponents)
        itemContainer.addAndMakeVisible (row);
    note.octave.setVisible (false);

    degreeSelector.setDegrees ({DegreeNoteSelector::allDegrees, DegreeNoteSelector::offScale});
    finishConstruction();
}

void ChromaKeyboardAppearancePanel::updateAllElementStates()
{
    bindAnimations();
    scaleStyle.setPropertyCallback (scale(), undoManager);
    auto noteTree = elementTree.getChildWithName (KeyAttributesInterface::getTreeIdentifier())
                        .getChildWithName (NoteInterface::getTreeIdentifier());
    note.updateAllElementStates (noteTree, undoManager);
    // Each reload puts the key selector back on root 0 and the degree selector on all degrees.
    keySelector.setKeySelect (static_cast<Note::Root> (0), true);
    degreeSelector.setKeySelect (DegreeNoteSelector::allDegrees, true);
    finishLoad();
}

void ChromaKeyboardAppearancePanel::updateKeySelector()
{
    // With the chromatic scale the key selector announces its choice again, otherwise the degree
    // selector does, so the styles being edited follow the scale; the root row shows only for
    // non-chromatic scales.
    const auto chromatic = scaleMask() == (int) Scale::Name::Chromatic;
    if (chromatic)
        keySelector.notifyListeners();
    else
        degreeSelector.notifyListeners();
    showSelector (chromatic);
    note.root.showItemComponent (!chromatic);
    resized();
}

void ChromaKeyboardAppearancePanel::degreeSelectedChanged (std::vector<DegreeNoteSelector::ScaleDegree> const& degrees)
{
    std::vector<juce::ValueTree> trees, dimmed;
    for (auto degree : degrees)
    {
        if (degree == DegreeNoteSelector::offScale)
        {
            trees.push_back (KeyboardInterface::getTreeOffScaleNoteStyle (elementTree));
        }
        else if (degree == DegreeNoteSelector::allDegrees)
        {
            // The scale notes alike, the root a lighter shade of them.
            for (int d = 1; d <= 10; ++d)
                trees.push_back (KeyboardInterface::getTreeScaleNoteStyles (elementTree, d));
            // Degrees 1 to 10 are edited together, while degree 0 goes only into the dimmed list.
            dimmed.push_back (KeyboardInterface::getTreeScaleNoteStyles (elementTree, 0));
        }
        else
        {
            trees.push_back (KeyboardInterface::getTreeScaleNoteStyles (elementTree, (int) degree));
        }
    }
    // A selection of only off-scale notes or single degrees leaves the dimmed list empty.
    editStyles (trees, dimmed);
}

void ChromaKeyboardAppearancePanel::addKeyRowEntries (Entries& entries)
{
    // Each entry pairs a component with its height: the style list first, then every note row in
    // order, the hidden octave row included.
    entries.push_back ({&scaleStyle, scaleStyle.getTotalHeight()});
    for (auto* row : note.itemComponents)
        entries.push_back ({row, row->getTotalHeight()});
}
