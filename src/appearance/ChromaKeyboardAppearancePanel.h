#pragma once

#include "appearance/KeyboardAppearancePanel.h"
#include "midipanels/NoteItemStruct.h"
#include "widgets/ListSelectorItem.h"

/**
    The "STYLE" panel of the piano keyboard. Its "Style" list chooses between colouring each pitch class ("CUSTOM")
    and colouring by degree, where "All" edits the scale notes together and the root a lighter shade of them.
*/
class ChromaKeyboardAppearancePanel final : public KeyboardAppearancePanel
{
public:
    explicit ChromaKeyboardAppearancePanel (SwatchManager* swatches);

    void updateAllElementStates() override;
    void updateKeySelector() override;
    void degreeSelectedChanged (std::vector<DegreeNoteSelector::ScaleDegree> const& degrees) override;

    static const std::vector<std::pair<std::string, int>> styleList;

    ListSelectorItem scaleStyle{{}, nullptr, ItemComponent::Default};
    NoteItemStruct note;

protected:
    void addKeyRowEntries (Entries& entries) override;
};
