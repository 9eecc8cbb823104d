#pragma once

#include "appearance/AppearancePanel.h"
#include "appearance/StylePanel.h"

#include <string>

/** The colour panel of an element with one freely chosen style: keys and the three button kinds. */
class StyleAppearancePanel : public AppearancePanel
{
public:
    using StyleList = std::vector<std::pair<std::string, int>>;

    ~StyleAppearancePanel() override;

    /** Binds the style and animations, then selects the first style colour row on show. */
    void updateAllElementStates() override;

    StylePanel stylePanel;

protected:
    StyleAppearancePanel (juce::String title, SwatchManager* swatches, StyleList const& styles);
    void addStyleEntries (Entries& entries) override;
};
