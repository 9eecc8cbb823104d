/*
 * Keeps the degree cells, the ordered list of selected degrees and the listeners; every change of
 * the selection goes through showSelectionAndTell, which paints the cells from the list and then
 * tells each listener. Clicks arrive through each cell's onKeyClicked, set in setDegrees, and
 * follow the shared KeySelection rule, while setKeyAvailable changes which cells can be chosen and
 * repairs the selection. The layout puts every cell but "Off" on a six-column grid and gives "Off"
 * a band of its own below, placed only while that cell is available.
 */
#include "appearance/DegreeNoteSelector.h"
#include "appearance/KeySelection.h"

juce::String DegreeNoteSelector::scaleDegreeToName (ScaleDegree degree)
{
    static const char* const names[] = {
        "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "All", "Off"};

    // The index check turns any value past "Off" into an empty name, and KeySelector shows a cell
    // with empty text without a label.
    return degree < std::size (names) ? juce::String (names[degree]) : juce::String();
}

DegreeNoteSelector::DegreeNoteSelector()
{
    for (auto* label : {&offScaleLabel, &degreesLabel})
    {
        label->setColour (juce::Label::textColourId, juce::Colours::white);
        label->setJustificationType (juce::Justification::centredLeft);
    }

    // Starts with the cells "I" to "XI" and "Off"; the drum pad and sequencer panels replace them.
    setDegrees ({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, offScale});
    addAndMakeVisible (offScaleLabel);
    addAndMakeVisible (degreesLabel);
}

void DegreeNoteSelector::setDegrees (std::vector<ScaleDegree> const& degrees)
{
    // The selection is not cleared here, so it may name degrees without a cell until
    // setKeyAvailable prunes them.
    keys.clear();

    for (auto degree : degrees)
    {
        auto* cell = keys.add (new KeySelector (degree, scaleDegreeToName (degree).toStdString()));
        cell->onKeyClicked = [this] (KeySelector* clicked) { keySelectedChanged (clicked); };
        addAndMakeVisible (cell);
    }
}

KeySelector* DegreeNoteSelector::findCell (ScaleDegree degree) const
{
    for (auto* cell : keys)
        if (cell->getKeyValue() == (int) degree)
            return cell;

    return nullptr;
}

void DegreeNoteSelector::keySelectedChanged (KeySelector* cell)
{
    KeySelection::click (selectedDegrees, *cell, KeySelection::isCommandDown());
    showSelectionAndTell();
}

void DegreeNoteSelector::setKeySelect (ScaleDegree const& degree, bool select)
{
    // A degree without a cell leaves both the selection and the listeners untouched.
    if (findCell (degree) == nullptr)
        return;

    if (select)
        selectedDegrees.assign (1, degree);
    else
        KeySelection::removeKeepingOne (selectedDegrees, (int) degree);

    showSelectionAndTell();
}

void DegreeNoteSelector::setKeyAvailable (std::vector<ScaleDegree> const& degrees, bool available)
{
    for (auto* cell : keys)
    {
        const auto listed = KeySelection::contains (degrees, cell->getKeyValue());
        // Unlisted cells get the opposite, so passing the scale's degrees with true makes every
        // other cell unavailable, which also clears its select state.
        cell->setAvailable (listed ? available : !available);
    }

    // A degree that can no longer be chosen must not stay in the selection, or its notes would keep receiving
    // the style edits.
    const auto before = selectedDegrees.size();
    selectedDegrees.erase (std::remove_if (selectedDegrees.begin(),
                                           selectedDegrees.end(),
                                           [this] (ScaleDegree degree)
                                           {
                                               auto* cell = findCell (degree);
                                               return cell == nullptr || !cell->isAvailable();
                                           }),
                           selectedDegrees.end());
    const auto pruned = selectedDegrees.size() != before;

    // Reads the cells, not the list: a cell made unavailable above has already lost its select
    // state.
    const auto anySelected = std::any_of (keys.begin(), keys.end(), [] (KeySelector* c) { return c->isSelected(); });

    // Falls back to the first available cell in cell order; setKeySelect tells the listeners
    // itself, so the return keeps them from being told twice.
    if (!anySelected)
    {
        for (auto* cell : keys)
        {
            if (cell->isAvailable())
            {
                setKeySelect ((ScaleDegree) cell->getKeyValue(), true);
                return;
            }
        }
    }

    // Only a pruned selection needs a new announcement; an unchanged one is already shown.
    if (pruned && !selectedDegrees.empty())
        showSelectionAndTell();
}

void DegreeNoteSelector::showSelectionAndTell()
{
    KeySelection::showOnCells (keys, selectedDegrees);

    // Iterating over a copy lets a listener add or remove listeners during its callback without
    // breaking the loop.
    const auto listeners = selectorListeners;
    for (auto* listener : listeners)
        listener->degreeSelectedChanged (selectedDegrees);
}

void DegreeNoteSelector::addListener (DegreeNoteSelectorListener* listener)
{
    selectorListeners.push_back (listener);
}

void DegreeNoteSelector::removeListener (DegreeNoteSelectorListener* listener)
{
    selectorListeners.erase (std::remove (selectorListeners.begin(), selectorListeners.end(), listener),
                             selectorListeners.end());
}

int DegreeNoteSelector::countDegreeRows() const
{
    auto cells = keys.size();

    if (findCell (offScale) != nullptr)
        --cells;

    // Rounds up to whole rows of six: 11 degree cells give (11 + 5) / 6 = 2 rows.
    return (cells + 5) / 6;
}

bool DegreeNoteSelector::hasAvailableOffScaleCell() const
{
    auto* cell = findCell (offScale);
    return cell != nullptr && cell->isAvailable();
}

int DegreeNoteSelector::getTotalHeight (int const&) const
{
    if (!selectorShown || keys.isEmpty())
        return 0;

    // With 11 degree cells and an available "Off" this gives 30 * (2 + 1) = 90.
    return 30 * (countDegreeRows() + (hasAvailableOffScaleCell() ? 1 : 0));
}

void DegreeNoteSelector::resized()
{
    const auto width = getWidth();
    const auto rows = countDegreeRows();
    // The label is at most 90 wide, shrinks with a narrow selector and never goes below 0.
    const auto labelWidth = juce::jmax (0, juce::jmin (90, width - 10));

    degreesLabel.setBounds (5, 5, labelWidth, 20);

    const auto side = (int) ((float) (width - 100) / 6.0f);
    // The grid starts at x = 95 and splits the width beyond 100 into six columns; at width 280 the
    // step is 30, so column 5 starts at 245 and ends at 275. Rows use the same step, keeping the
    // cells square.
    const auto step = (float) (width - 100) / 6.0f;
    const auto cellSide = juce::jmax (0, side);

    auto placeOnGrid = [&] (KeySelector& cell, int index, int top)
    {
        const auto col = index % 6;
        const auto row = index / 6;
        cell.setBounds (
            (int) (95.0f + (float) col * step), (int) ((float) top + (float) row * step), cellSide, cellSide);
    };

    int index = 0;
    for (auto* cell : keys)
        if (cell->getKeyValue() != (int) offScale)
            placeOnGrid (*cell, index++, 5);

    // Without an available "Off" cell, neither its label nor its band is placed.
    if (!hasAvailableOffScaleCell())
        return;

    // The band starts below the degree rows at 30 per row, the same height per row that
    // getTotalHeight counts.
    const auto bandTop = 30 * rows;
    offScaleLabel.setBounds (5, bandTop + 5, labelWidth, 20);

    index = 0;
    for (auto* cell : keys)
        if (cell->getKeyValue() == (int) offScale)
            placeOnGrid (*cell, index++, bandTop + 5);
}
