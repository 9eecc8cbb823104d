#pragma once

#include "widgets/SettingsPanel.h"

/** The "STYLE" panel of elements without colours of their own, and of no selection: an empty panel. */
class DefaultAppearancePanel final : public SettingsPanel
{
public:
    DefaultAppearancePanel();

    void updateAllElementStates() override {}
    void updateHideShowItems() override {}
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;
    void resized() override;
};
