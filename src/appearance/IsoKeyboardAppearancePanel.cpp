/*
 * Decides which note styles the keyboard panels edit: the isomorphic panel uses the pitch-class
 * selector for the chromatic scale and the degree selector otherwise, while the drum pad and
 * sequencer variants always use degrees. Each change of the degree selection becomes a list of the
 * element's style trees, handed to editStyles. The "Show OffScale" checkbox decides whether the
 * "Off" degree is offered.
 */
#include "appearance/IsoKeyboardAppearancePanel.h"

#include "model/KeyboardAttributesInterface.h"
#include "model/KeyboardInterface.h"
#include "model/Scale.h"

namespace
{
std::vector<DegreeNoteSelector::ScaleDegree> degreesUpTo (int count)
{
    std::vector<DegreeNoteSelector::ScaleDegree> degrees;
    for (int d = 0; d < count; ++d)
        degrees.push_back ((DegreeNoteSelector::ScaleDegree) d);
    return degrees;
}
} // namespace

IsoKeyboardAppearancePanel::IsoKeyboardAppearancePanel (SwatchManager* swatches)
    : KeyboardAppearancePanel ("Keygrid", swatches)
{
    showOffScale.setPropertyAndName (
        "Show OffScale", &KeyboardAttributesInterface::propChromaNotesShown, ItemComponent::Default);
    itemContainer.addAndMakeVisible (showOffScale);
    // Runs only after the checkbox has been added to the container.
    finishConstruction();
}

void IsoKeyboardAppearancePanel::updateAllElementStates()
{
    bindAnimations();
    showOffScale.setPropertyCallback (keyboardAttributes(), undoManager);
    keySelector.setKeySelect (static_cast<Note::Root> (0), true);
    degreeSelector.setKeySelect (0, true);
    finishLoad();
}

void IsoKeyboardAppearancePanel::showDegrees (bool withOffScale)
{
    auto available = degreesUpTo (Scale::getNumNotes ((Scale::Name) scaleMask()));
    if (withOffScale)
        available.insert (available.begin(), DegreeNoteSelector::offScale);
    degreeSelector.setKeyAvailable (available, true);
    degreeSelector.notifyListeners();
    showSelector (false);
}

void IsoKeyboardAppearancePanel::updateKeySelector()
{
    if (scaleMask() == (int) Scale::Name::Chromatic)
    {
        keySelector.notifyListeners();
        showSelector (true);
    }
    else
    {
        // Any nonzero value of the checkbox property offers "Off".
        showDegrees (KeyboardAttributesInterface::propChromaNotesShown.getValueIntFromTree (keyboardAttributes()) != 0);
    }
    resized();
}

void IsoKeyboardAppearancePanel::degreeSelectedChanged (std::vector<DegreeNoteSelector::ScaleDegree> const& degrees)
{
    std::vector<juce::ValueTree> trees;
    for (auto degree : degrees)
        trees.push_back (degree == DegreeNoteSelector::offScale
                             ? KeyboardInterface::getTreeOffScaleNoteStyle (elementTree)
                             : KeyboardInterface::getTreeScaleNoteStyles (elementTree, (int) degree));
    editStyles (trees);
}

void IsoKeyboardAppearancePanel::addKeyRowEntries (Entries& entries)
{
    entries.push_back ({&showOffScale, showOffScale.getTotalHeight()});
}

DrumpadKeyboardAppearancePanel::DrumpadKeyboardAppearancePanel (SwatchManager* swatches)
    : IsoKeyboardAppearancePanel (swatches)
{
    // Twelve cells without "Off", with the key selector and the checkbox hidden, so only degrees
    // are offered.
    degreeSelector.setDegrees (degreesUpTo (12));
    keySelector.selectorShown = false;
    keySelector.setVisible (false);
    showOffScale.showItemComponent (false);
    showOffScale.setVisible (false);
    setTitle ("Drumpad");
}

void DrumpadKeyboardAppearancePanel::updateKeySelector()
{
    // Never offers "Off", whatever the checkbox property holds.
    showDegrees (false);
    resized();
}

void DrumpadKeyboardAppearancePanel::degreeSelectedChanged (std::vector<DegreeNoteSelector::ScaleDegree> const& degrees)
{
    std::vector<juce::ValueTree> trees;
    for (auto degree : degrees)
        trees.push_back (KeyboardInterface::getTreeChromaNoteStyles (elementTree, (int) degree));
    editStyles (trees);
}

SequencerKeyboardAppearancePanel::SequencerKeyboardAppearancePanel (SwatchManager* swatches)
    : IsoKeyboardAppearancePanel (swatches)
{
    // Seven cells without "Off", with the key selector and the checkbox hidden.
    degreeSelector.setDegrees (degreesUpTo (7));
    keySelector.selectorShown = false;
    keySelector.setVisible (false);
    showOffScale.showItemComponent (false);
    showOffScale.setVisible (false);
    setTitle ("Sequencer");
}

void SequencerKeyboardAppearancePanel::updateKeySelector()
{
    showDegrees (false);
    resized();
}

void SequencerKeyboardAppearancePanel::degreeSelectedChanged (
    std::vector<DegreeNoteSelector::ScaleDegree> const& degrees)
{
    std::vector<juce::ValueTree> trees;
    for (auto degree : degrees)
        trees.push_back (KeyboardInterface::getTreeScaleNoteStyles (elementTree, (int) degree));
    editStyles (trees);
}
