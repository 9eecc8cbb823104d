#pragma once

#include "appearance/AppearancePanel.h"
#include "widgets/SliderItem.h"

/**
    The colour panel of the faders: their style type is fixed, so the panel shows the rows of the fader style
    instead of a style selector. After a load it also selects "Bar" by a posted click on its swatch.
*/
class FaderAppearancePanel : public AppearancePanel
{
public:
    void updateAllElementStates() override;

    ColorSelectorItem barColor{{}, nullptr, ItemComponent::Default};
    ColorSelectorItem edgeColor{{}, nullptr, ItemComponent::Default};
    ColorSelectorItem backgroundColor{{}, nullptr, ItemComponent::Default};
    SliderItem offZoneIntensity{{}, nullptr, ItemComponent::Default};
    SliderItem duration{{}, nullptr, ItemComponent::Default};
    SliderItem brightness{{}, nullptr, ItemComponent::Default};

protected:
    /** Builds the rows with the descriptors of the one- or two-dimensional fader style. */
    FaderAppearancePanel (juce::String title, SwatchManager* swatches, bool twoDimensional);
    void addStyleEntries (Entries& entries) override;

private:
    bool twoDimensional;
};

class Fader1DAppearancePanel final : public FaderAppearancePanel
{
public:
    explicit Fader1DAppearancePanel (SwatchManager* swatches);
};

class Fader2DAppearancePanel final : public FaderAppearancePanel
{
public:
    explicit Fader2DAppearancePanel (SwatchManager* swatches);
};
