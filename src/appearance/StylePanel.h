#pragma once

#include "appearance/StyleItemStructs.h"
#include "model/Color.h"
#include "widgets/ItemPanel.h"
#include "widgets/ListSelectorItem.h"
#include "widgets/SliderItem.h"
#include "widgets/TabPanel.h"

#include <string>
#include <utility>
#include <vector>

/**
    The editor of one "Style" node: the style type, its brightness change and duration, and below them the rows of
    the current type. Switching the type replaces the properties by that type's defaults. Every edit can be copied to
    further "Style" nodes (extra ones, and dimmed ones whose colours are mixed with white), in the same undo step.
*/
class StylePanel : public juce::Component, public juce::ValueTree::Listener
{
public:
    /** The colour a dimmed style's colours are mixed with. */
    static const Color dimmedColor;

    StylePanel();
    ~StylePanel() override;

    /** The entries of the style selector (text, style type), in display order; replaces earlier ones. */
    void addStyleAvailable (std::vector<std::pair<std::string, int>> const& styles);

    /** The component laid out again after every change of the shown page (the owning panel). */
    void setComponentToResizeOnChange (juce::Component* component) noexcept { componentToResize = component; }

    /** Edits this style from now on; the extra and dimmed styles stay. */
    void setStyleTree (juce::ValueTree& style, juce::UndoManager* undoManager);

    /** Shows and binds the page of the style's current properties type. */
    void updateStylePanel();

    /** 90 for the three top rows, plus 30 for every shown row of the page on show. */
    int getTotalHeight() const;

    void resized() override;

    /** A further style that receives every edit; dimmed ones get the colours mixed with white. */
    void addExtraValueTrees (juce::ValueTree const& style, bool dimmed);
    void clearExtraValueTrees();

    void styleSelectorChanged (juce::String const& text, int const& value);
    void propertyIsChangingCallback (juce::ValueTree& changed, juce::Identifier const& key);
    void setExtraValueTreesPropertyIsChanging (juce::ValueTree& changed,
                                               juce::Identifier const& key,
                                               juce::ValueTree& target,
                                               bool dimmed);

    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree&, juce::ValueTree&, int) override {}

    /** The colour rows of all nine pages, in page order. */
    const std::vector<ColorSelectorItem*>& getColorSelectorItems() const noexcept { return colorSelectorItems; }

    /** True when the row is on the page on show (rows of hidden pages may still be bound to older styles). */
    bool isOnShownPage (const juce::Component* row) const;

    ListSelectorItem& getStyleSelector() noexcept { return styleSelector; }
    SliderItem& getBrightnessSlider() noexcept { return brightnessSlider; }
    SliderItem& getDurationSlider() noexcept { return durationSlider; }
    const juce::Component* getCurrentPage() const noexcept { return currentPage; }
    const TabPanel& getPageHolder() const noexcept { return pageHolder; }
    const std::vector<juce::ValueTree>& getExtraTrees() const noexcept { return extraTrees; }
    const std::vector<juce::ValueTree>& getDimmedTrees() const noexcept { return dimmedTrees; }

private:
    struct Page
    {
        StyleItemStructBase& group;
        ItemPanel& panel;
    };

    void addStyleStruct (ItemStruct& group, ItemPanel& page);
    std::vector<Page> pages();

    juce::Component* componentToResize = nullptr;
    ListSelectorItem styleSelector{{}, nullptr, ItemComponent::Default};
    SliderItem durationSlider{{}, nullptr, ItemComponent::Default};
    SliderItem brightnessSlider{{}, nullptr, ItemComponent::Default};
    juce::ValueTree styleTree;
    juce::UndoManager* undoManager = nullptr;
    juce::Component* currentPage = nullptr;
    TabPanel pageHolder;

    SolidColorStyleItemStruct solidColor;
    ItemPanel solidColorPage;
    LinearGradientStyleItemStruct linearGradient;
    ItemPanel linearGradientPage;
    SequencerGradientStyleItemStruct sequencerGradient;
    ItemPanel sequencerGradientPage;
    EdgeColorStyleItemStruct edgeColor;
    ItemPanel edgeColorPage;
    CircularGradientStyleItemStruct circularGradient;
    ItemPanel circularGradientPage;
    RectangularGradientStyleItemStruct rectangularGradient;
    ItemPanel rectangularGradientPage;
    ButtonDualIntensityStyleItemStruct buttonDualIntensity;
    ItemPanel buttonDualIntensityPage;
    ButtonDualColorStyleItemStruct buttonDualColor;
    ItemPanel buttonDualColorPage;
    ButtonCenterFillStyleItemStruct buttonCenterFill;
    ItemPanel buttonCenterFillPage;

    std::vector<ColorSelectorItem*> colorSelectorItems;
    std::vector<juce::ValueTree> extraTrees;
    std::vector<juce::ValueTree> dimmedTrees;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StylePanel)
};
