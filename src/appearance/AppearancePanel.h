#pragma once

#include "appearance/AnimationItemStruct.h"
#include "appearance/ColorSelectorZent.h"
#include "appearance/StylePanel.h"
#include "appearance/SwatchManager.h"
#include "widgets/ColorSelectorItemListener.h"
#include "widgets/ItemPanel.h"
#include "widgets/SeperatorSection.h"
#include "widgets/SettingsPanel.h"
#include "widgets/ToggleButtonsBar.h"

#include <utility>
#include <vector>

/**
    Base of the panels that edit an element's colours: the picker with the shared swatches, a style section given by
    the subclass, and the finger animation pages. The picker writes into the one colour row the user selected by
    clicking its swatch. Only a row the user can see is ever selected, so a picker move never reaches a hidden row or
    a row still bound to an element shown before.
*/
class AppearancePanel : public SettingsPanel,
                        public juce::Button::Listener,
                        public ColorSelectorItemListener,
                        public ColorSelectorZentListener
{
public:
    using Entries = std::vector<std::pair<juce::Component*, int>>;

    AppearancePanel (juce::String title, SwatchManager* swatches);
    ~AppearancePanel() override;

    /** The picker writes into the row once the user selects it. */
    void registerColorSelectorItem (ColorSelectorItem* row);

    void colorChanged (const juce::Colour& colour) override;
    void buttonClicked (juce::Button* button) override;
    void colorSelectorItemChanged (ColorSelectorItem* row) override;

    /** Re-applies the animation hide rules and lays the panel out. */
    void updateHideShowItems() override;
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;
    void resized() override;

    /** True when the row is shown on the panel: not hidden and on the style and animation pages on show. */
    bool isRowVisible (const ColorSelectorItem* row) const;
    /** The row the picker writes into, or null. */
    ColorSelectorItem* getSelectedRow() const;
    const std::vector<ColorSelectorItem*>& getColorSelectorItems() const noexcept { return colorSelectorItems; }

    ColorSelectorZent& getPicker() noexcept { return colorSelectorZent; }
    ToggleButtonsBar& getAnimationBar() noexcept { return animationBar; }
    SwatchManager* getSwatchManager() const noexcept { return swatchManager; }

    TitleSection colorTitle{"Color selection", false, false};
    ColorSelectorZent colorSelectorZent;
    SwatchManager* swatchManager;
    SeperatorSection styleSeparator;
    TitleSection styleTitle{"Style", false, false};
    SeperatorSection animationSeparator;
    TitleSection animationTitle{"Finger Animation", false, false};
    ClickAnimationItemStruct clickAnimation;
    SlideAnimationItemStruct slideAnimation;
    ReleaseAnimationItemStruct releaseAnimation;

protected:
    /** Construction: the colour section, then the subclass adds its style section, then the animation section. */
    void buildColourSection();
    void buildAnimationSection();

    /** Binds the three animation groups to the element's "Animations" child. */
    void bindAnimations();
    /** Puts a style panel under the colour section: its styles, its colour rows fed by the picker, this panel
        laid out again when its height changes, and the selection kept on a row the user can see. */
    void attachStylePanel (StylePanel& panel, const std::vector<std::pair<std::string, int>>& styles);
    /** Unhooks what attachStylePanel set, before the style panel goes. */
    static void detachStylePanel (StylePanel& panel);

    /** Moves the shared swatches onto this panel and points them at its picker. */
    void takeSwatches();
    /** Selects the first of the rows the user can see, showing its colour in the picker. */
    void selectFirstVisibleRow (const std::vector<ColorSelectorItem*>& rows);
    void selectRow (ColorSelectorItem* row);
    /** When the selected row went out of sight (its page was swapped), the first of the rows on show is selected. */
    void keepSelectionVisible (const std::vector<ColorSelectorItem*>& rows);

    /** The entries between the "Style" title and the animation separator. */
    virtual void addStyleEntries (Entries& entries) = 0;

    static juce::ValueTree animationEvent (const juce::ValueTree& element, const juce::Identifier& kind);

private:
    std::vector<ColorSelectorItem*> colorSelectorItems;

public:
    // Pages before the bar that shows them: the bar goes first.
    ItemPanel clickPage, slidePage, releasePage;
    ToggleButtonsBar animationBar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AppearancePanel)
};
