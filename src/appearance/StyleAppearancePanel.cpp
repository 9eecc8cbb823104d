#include "appearance/StyleAppearancePanel.h"

#include "model/StyleInterface.h"

StyleAppearancePanel::StyleAppearancePanel (juce::String title, SwatchManager* swatches, StyleList const& styles)
    : AppearancePanel (std::move (title), swatches)
{
    buildColourSection();

    stylePanel.addStyleAvailable (styles);
    for (auto* row : stylePanel.getColorSelectorItems())
        registerColorSelectorItem (row);
    itemContainer.addAndMakeVisible (stylePanel);
    stylePanel.setComponentToResizeOnChange (this);
    stylePanel.onPageBound = [this] { keepSelectionVisible (stylePanel.getColorSelectorItems()); };

    buildAnimationSection();
}

StyleAppearancePanel::~StyleAppearancePanel()
{
    stylePanel.setComponentToResizeOnChange (nullptr);
    stylePanel.onPageBound = nullptr;
}

void StyleAppearancePanel::updateAllElementStates()
{
    auto style = elementTree.getChildWithName (StyleInterface::getTreeIdentifier());
    stylePanel.setStyleTree (style, undoManager);
    bindAnimations();
    takeSwatches();
    resized();
    selectFirstVisibleRow (stylePanel.getColorSelectorItems());
}

void StyleAppearancePanel::addStyleEntries (Entries& entries)
{
    entries.push_back ({&stylePanel, stylePanel.getTotalHeight()});
}
