/*
 * Colour panel for an element with one style node. The constructor stacks the colour section, the
 * style panel and the animation section, and updateAllElementStates rebinds them.
 */
#include "appearance/StyleAppearancePanel.h"

#include "model/StyleInterface.h"

StyleAppearancePanel::StyleAppearancePanel (juce::String title, SwatchManager* swatches, StyleList const& styles)
    : AppearancePanel (std::move (title), swatches)
{
    buildColourSection();

    attachStylePanel (stylePanel, styles);

    buildAnimationSection();
}

StyleAppearancePanel::~StyleAppearancePanel()
{
    detachStylePanel (stylePanel);
}

void StyleAppearancePanel::updateAllElementStates()
{
    auto style = elementTree.getChildWithName (StyleInterface::getTreeIdentifier());
    // The style is bound before resized, since the style panel's height follows the page its style
    // type shows.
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
