#pragma once

#include "appearance/DegreeNoteSelectorListener.h"
#include "appearance/KeySelector.h"

/** A grid of scale-degree cells ("I" to "XII", "All") with the off-scale cell ("Off") in a row of its own. */
class DegreeNoteSelector : public juce::Component
{
public:
    using ScaleDegree = ScaleDegreeValue;

    static constexpr ScaleDegree allDegrees = 12;
    static constexpr ScaleDegree offScale = 13;

    /** The cell text of a degree: "I" to "XII", "All", "Off"; empty for any other value. */
    static juce::String scaleDegreeToName (ScaleDegree degree);

    DegreeNoteSelector();

    /** Replaces the cells, one per degree in order; the selection stays as it is. */
    void setDegrees (std::vector<ScaleDegree> const& degrees);

    /** The click rule: a plain click selects the degree alone, a command click adds or removes it (never the last). */
    void keySelectedChanged (KeySelector* cell);

    /** Selects the degree alone, or removes it (never the last); the listeners are told. Nothing happens for a
        degree without a cell. */
    void setKeySelect (ScaleDegree const& degree, bool select);

    /**
        The listed degrees get the availability, every other one the opposite. Degrees that become unavailable leave
        the selection (the listeners are told); when nothing is left selected, the first available degree is.
    */
    void setKeyAvailable (std::vector<ScaleDegree> const& degrees, bool available);

    void addListener (DegreeNoteSelectorListener* listener);
    /** Removes every registration of the listener. */
    void removeListener (DegreeNoteSelectorListener* listener);

    /** 30 per row of degrees, plus a row for the off-scale cell while it is available; 0 when hidden or empty. */
    int getTotalHeight (int const& width) const;

    const std::vector<ScaleDegree>& getSelectedDegrees() const noexcept { return selectedDegrees; }
    int getNumCells() const noexcept { return keys.size(); }
    KeySelector& getCell (int index) { return *keys[index]; }
    /** The cell of a degree, or null. */
    KeySelector* findCell (ScaleDegree degree) const;

    const juce::Label& getDegreesLabel() const noexcept { return degreesLabel; }
    const juce::Label& getOffScaleLabel() const noexcept { return offScaleLabel; }

    void resized() override;

    /** Whether the owning panel shows the selector. */
    bool selectorShown = true;

private:
    void showSelectionAndTell();
    int countDegreeRows() const;
    bool hasAvailableOffScaleCell() const;

    juce::OwnedArray<KeySelector> keys;
    std::vector<ScaleDegree> selectedDegrees;
    std::vector<DegreeNoteSelectorListener*> selectorListeners;
    juce::Label offScaleLabel{{}, "Off Scale"};
    juce::Label degreesLabel{{}, "Degrees"};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DegreeNoteSelector)
};
