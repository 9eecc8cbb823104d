#pragma once

#include "appearance/KeyboardAppearancePanel.h"
#include "widgets/CheckboxItem.h"

/** The "STYLE" panel of the isomorphic keyboard: pitch classes for the chromatic scale, else scale degrees. */
class IsoKeyboardAppearancePanel : public KeyboardAppearancePanel
{
public:
    explicit IsoKeyboardAppearancePanel (SwatchManager* swatches);

    void updateAllElementStates() override;
    void updateKeySelector() override;
    void degreeSelectedChanged (std::vector<DegreeNoteSelector::ScaleDegree> const& degrees) override;

    CheckboxItem showOffScale{{}, nullptr, ItemComponent::Default};

protected:
    void addKeyRowEntries (Entries& entries) override;
    /** Makes the first degrees of the scale available (and "Off" when asked) and shows the degree selector. */
    void showDegrees (bool withOffScale);
};

/** The drum pad: its degrees I to XII are the pitch classes of its pads. */
class DrumpadKeyboardAppearancePanel final : public IsoKeyboardAppearancePanel
{
public:
    explicit DrumpadKeyboardAppearancePanel (SwatchManager* swatches);

    void updateKeySelector() override;
    void keysSelectedChanged (std::vector<Note::Root> const&) override {}
    void degreeSelectedChanged (std::vector<DegreeNoteSelector::ScaleDegree> const& degrees) override;
};

/** The sequencer: its degrees I to VII are the scale-note styles of its rows. */
class SequencerKeyboardAppearancePanel final : public IsoKeyboardAppearancePanel
{
public:
    explicit SequencerKeyboardAppearancePanel (SwatchManager* swatches);

    void updateKeySelector() override;
    void keysSelectedChanged (std::vector<Note::Root> const&) override {}
    void degreeSelectedChanged (std::vector<DegreeNoteSelector::ScaleDegree> const& degrees) override;
};
