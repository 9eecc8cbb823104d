#pragma once

#include "appearance/AppearancePanel.h"
#include "appearance/DegreeNoteSelector.h"
#include "appearance/KeyboardSelector.h"
#include "appearance/StylePanel.h"

/**
    What the keyboard colour panels share: the style panel, and a key-selection section whose keys or scale degrees
    choose the note styles the style panel edits together (the first one shown, the others copied to).
*/
class KeyboardAppearancePanel : public AppearancePanel,
                                public KeyboardSelectorListener,
                                public DegreeNoteSelectorListener
{
public:
    ~KeyboardAppearancePanel() override;

    /** Shows the selector that fits the keyboard's scale and tells the style panel the chosen styles again. */
    virtual void updateKeySelector() = 0;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;

    /** Chosen keys edit their chroma-note styles together. */
    void keysSelectedChanged (std::vector<Note::Root> const& keys) override;

    StylePanel stylePanel;
    SeperatorSection keySeparator;
    TitleSection keyTitle{"Key selection", false, false};
    KeyboardSelector keySelector;
    DegreeNoteSelector degreeSelector;

protected:
    KeyboardAppearancePanel (juce::String title, SwatchManager* swatches);

    /** Adds the selectors and the animation section; the subclass has added its rows of the key section. */
    void finishConstruction();

    /** The style panel edits the first tree and copies every edit to the others and, mixed with white, to the dimmed.
     */
    void editStyles (const std::vector<juce::ValueTree>& trees, const std::vector<juce::ValueTree>& dimmed = {});

    /** The end of every load: the shown selector, the swatches and the first style colour row on show. */
    void finishLoad();

    /** Shows one of the two selectors, with the key section's title. */
    void showSelector (bool chromatic);

    juce::ValueTree keyboardAttributes() const;
    juce::ValueTree scale() const;
    int scaleMask() const;

    void addStyleEntries (Entries& entries) override;
    virtual void addKeyRowEntries (Entries& entries) = 0;
};
