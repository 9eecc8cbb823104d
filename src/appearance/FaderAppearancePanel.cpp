/*
 * Fills the fader colour panel: the constructor binds each row to the descriptors of the one- or
 * two-dimensional fader style, and updateAllElementStates points the rows at the loaded element's
 * trees. The colour rows and the off-zone intensity edit the style properties, duration and
 * brightness the intensity-change tree. The off-zone intensity row exists only for the
 * two-dimensional fader.
 */
#include "appearance/FaderAppearancePanel.h"

#include "model/IntensityChangeInterface.h"
#include "model/StyleAttributesInterface.h"
#include "model/StyleFader1DInterface.h"
#include "model/StyleFader2DInterface.h"
#include "model/StyleInterface.h"

FaderAppearancePanel::FaderAppearancePanel (juce::String title, SwatchManager* swatches, bool twoD)
    : AppearancePanel (std::move (title), swatches)
    , twoDimensional (twoD)
{
    buildColourSection();

    // The cast gives both branches of the conditional a common pointer type, since the two styles'
    // descriptors have different types.
    barColor.setPropertyAndName ("Bar",
                                 twoD ? static_cast<PropertyHolderBase*> (&StyleFader2DInterface::propBarColor)
                                      : &StyleFader1DInterface::propBarColor,
                                 ItemComponent::Default);
    edgeColor.setPropertyAndName ("Edge",
                                  twoD ? static_cast<PropertyHolderBase*> (&StyleFader2DInterface::propEdgeColor)
                                       : &StyleFader1DInterface::propEdgeColor,
                                  ItemComponent::Default);
    backgroundColor.setPropertyAndName (
        "Background",
        twoD ? static_cast<PropertyHolderBase*> (&StyleFader2DInterface::propBackgroundColor)
             : &StyleFader1DInterface::propBackgroundColor,
        ItemComponent::Default);
    offZoneIntensity.setPropertyAndName (
        "OffZone int", &StyleFader2DInterface::propOffZoneIntensity, ItemComponent::Default);
    // Hidden for the one-dimensional fader, and below it is not added to the container either.
    offZoneIntensity.showItemComponent (twoD);
    duration.setPropertyAndName ("Duration", &IntensityChangeInterface::propTime, ItemComponent::Default);
    brightness.setPropertyAndName ("Brightness", &IntensityChangeInterface::propValue, ItemComponent::Default);

    // Only the three colour rows are registered as colour selectors.
    for (auto* row : {&barColor, &edgeColor, &backgroundColor})
        registerColorSelectorItem (row);

    for (auto* row : std::initializer_list<ItemComponent*>{
             &barColor, &edgeColor, &backgroundColor, &offZoneIntensity, &duration, &brightness})
        if (row != &offZoneIntensity || twoD)
            itemContainer.addAndMakeVisible (row);

    buildAnimationSection();
}

void FaderAppearancePanel::updateAllElementStates()
{
    const auto style = elementTree.getChildWithName (StyleInterface::getTreeIdentifier());
    // The colour and off-zone rows edit the properties inside the style's attributes tree, while
    // duration and brightness edit the style's intensity-change tree.
    const auto properties =
        StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (style));
    for (auto* row : std::initializer_list<ItemComponent*>{&barColor, &edgeColor, &backgroundColor})
        row->setPropertyCallback (properties, undoManager);
    if (twoDimensional)
        offZoneIntensity.setPropertyCallback (properties, undoManager);

    const auto intensity = StyleInterface::getIntensityChangeTree (style);
    duration.setPropertyCallback (intensity, undoManager);
    brightness.setPropertyCallback (intensity, undoManager);

    // Delivered after the load, as a click on the swatch would be.
    barColor.colourButton.triggerClick();

    // Runs after every row is bound; the layout is redone before "Bar" is selected as the first
    // visible row.
    bindAnimations();
    takeSwatches();
    resized();
    selectFirstVisibleRow ({&barColor});
}

void FaderAppearancePanel::addStyleEntries (Entries& entries)
{
    // Entries are added in this order, with the off-zone row appended last and only for the
    // two-dimensional fader.
    for (auto* row :
         std::initializer_list<ItemComponent*>{&brightness, &duration, &barColor, &edgeColor, &backgroundColor})
        entries.push_back ({row, row->getTotalHeight()});
    if (twoDimensional)
        entries.push_back ({&offZoneIntensity, offZoneIntensity.getTotalHeight()});
}

// The one-dimensional fader uses the Fader1D descriptors and gets no off-zone row.
Fader1DAppearancePanel::Fader1DAppearancePanel (SwatchManager* swatches)
    : FaderAppearancePanel ("Fader1D", swatches, false)
{
}

Fader2DAppearancePanel::Fader2DAppearancePanel (SwatchManager* swatches)
    : FaderAppearancePanel ("Fader2D", swatches, true)
{
}
