/*
 * Edits one style tree and mirrors each edit into extra trees. Three fixed rows sit on top: the
 * style type selector on the attributes node, and the brightness and duration sliders on the
 * intensity-change node. Below them is the page whose group matches the type of the attributes
 * node's properties child. setStyleTree binds all of this and listens to the tree, so a properties
 * child added on a type change rebuilds the page. Every row reports edits to
 * propertyIsChangingCallback, which copies them to the trees given to addExtraValueTrees and mixes
 * colours with dimmedColor for the dimmed ones.
 */
#include "appearance/StylePanel.h"

#include "editor/ElementDefaults.h"
#include "model/IntensityChangeInterface.h"
#include "model/StyleAttributesInterface.h"
#include "model/StyleInterface.h"

// White, the colour that dimmed copies are blended with.
const Color StylePanel::dimmedColor{255, 255, 255};

StylePanel::StylePanel()
{
    styleSelector.setPropertyAndName ("Style", &StyleAttributesInterface::propType, ItemComponent::Default);
    // Picking a type swaps in that type's default properties.
    styleSelector.onItemSelected = [this] (const juce::String& text, const int& value)
    { styleSelectorChanged (text, value); };
    styleSelector.onPropertyChanging = [this] (juce::ValueTree& changed, const juce::Identifier& key)
    { propertyIsChangingCallback (changed, key); };
    addAndMakeVisible (styleSelector);

    // Both sliders get the same setup, and the property each one edits is the only difference.
    for (auto* slider : {&durationSlider, &brightnessSlider})
    {
        const auto isDuration = slider == &durationSlider;
        slider->setPropertyAndName (isDuration ? "Duration" : "Brightness",
                                    isDuration
                                        ? static_cast<PropertyHolderBase*> (&IntensityChangeInterface::propTime)
                                        : static_cast<PropertyHolderBase*> (&IntensityChangeInterface::propValue),
                                    ItemComponent::Default);
        slider->onPropertyChanging = [this] (juce::ValueTree& changed, const juce::Identifier& key)
        { propertyIsChangingCallback (changed, key); };
        addAndMakeVisible (*slider);
    }

    // Every page is filled once here, and its rows stay unbound until updateStylePanel finds their
    // type.
    for (auto& page : pages())
        addStyleStruct (page.group, page.panel);

    addAndMakeVisible (pageHolder);
}

StylePanel::~StylePanel()
{
    styleTree.removeListener (this);
}

// Built anew on each call, and its order decides which group wins the first type match.
std::vector<StylePanel::Page> StylePanel::pages()
{
    return {{solidColor, solidColorPage},
            {linearGradient, linearGradientPage},
            {sequencerGradient, sequencerGradientPage},
            {edgeColor, edgeColorPage},
            {circularGradient, circularGradientPage},
            {rectangularGradient, rectangularGradientPage},
            {buttonDualIntensity, buttonDualIntensityPage},
            {buttonDualColor, buttonDualColorPage},
            {buttonCenterFill, buttonCenterFillPage}};
}

void StylePanel::addStyleStruct (ItemStruct& group, ItemPanel& page)
{
    // Each row joins its page and reports edits like the fixed rows do, and the page is laid out
    // again after each addition.
    for (auto* row : group.itemComponents)
    {
        page.addAndMakeVisible (row);
        page.resized();
        row->onPropertyChanging = [this] (juce::ValueTree& changed, const juce::Identifier& key)
        { propertyIsChangingCallback (changed, key); };
    }

    // The colour rows of all pages are gathered, hidden pages included, which is why isOnShownPage
    // exists.
    colorSelectorItems.insert (
        colorSelectorItems.end(), group.colorSelectorItems.begin(), group.colorSelectorItems.end());
}

void StylePanel::addStyleAvailable (std::vector<std::pair<std::string, int>> const& styles)
{
    styleSelector.addItems (styles);
}

// The listener moves from the old tree to the new one, and the undo manager is stored before any
// binding so every row uses it.
void StylePanel::setStyleTree (juce::ValueTree& style, juce::UndoManager* undo)
{
    styleTree.removeListener (this);
    styleTree = style;
    undoManager = undo;
    styleTree.addListener (this);

    styleSelector.setPropertyCallback (StyleInterface::getStyleAttributesTree (styleTree), undoManager);
    const auto intensity = StyleInterface::getIntensityChangeTree (styleTree);
    durationSlider.setPropertyCallback (intensity, undoManager);
    brightnessSlider.setPropertyCallback (intensity, undoManager);

    updateStylePanel();
}

void StylePanel::updateStylePanel()
{
    // The type of the attributes node's properties child picks the page.
    auto shownProperties =
        StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (styleTree));
    juce::Component* page = nullptr;

    for (auto& candidate : pages())
    {
        if (shownProperties.isValid() && shownProperties.hasType (candidate.group.getPropertiesType()))
        {
            // Only the matching group is rebound; with no match, page stays null.
            candidate.group.updateAllElementStates (shownProperties, undoManager);
            page = &candidate.panel;
            break;
        }
    }

    // A type without rows (disabled, a fader's) shows no page rather than the rows of the style before.
    if (pageHolder.getNumChildComponents() <= 1)
    {
        pageHolder.removeAllChildren();

        if (page != nullptr)
            pageHolder.addAndMakeVisible (page);

        pageHolder.resized();
    }

    currentPage = page;

    // The owner lays itself out again, since this panel's height changes with the page.
    if (componentToResize != nullptr)
        componentToResize->resized();
}

int StylePanel::getTotalHeight() const
{
    // The selector, brightness and duration rows, plus every ItemComponent on the page; page rows
    // reporting 30, 30 and 40 add 100.
    auto height = 3 * ItemComponent::rowHeight;

    if (currentPage != nullptr)
        for (auto* child : currentPage->getChildren())
            if (auto* row = dynamic_cast<ItemComponent*> (child))
                height += row->getTotalHeight();

    return height;
}

bool StylePanel::isOnShownPage (const juce::Component* row) const
{
    // colorSelectorItems spans all pages, so a row counts only if its parent is the page on show.
    return currentPage != nullptr && row != nullptr && row->getParentComponent() == currentPage;
}

void StylePanel::resized()
{
    auto area = getLocalBounds();
    // From top to bottom: selector, brightness, duration, and then the page fills the rest.
    styleSelector.setBounds (area.removeFromTop (ItemComponent::rowHeight));
    brightnessSlider.setBounds (area.removeFromTop (ItemComponent::rowHeight));
    durationSlider.setBounds (area.removeFromTop (ItemComponent::rowHeight));
    pageHolder.setBounds (area);
}

// There is no duplicate check, so a tree added twice receives each copy twice. The main tree may
// be added too, because copying skips it.
void StylePanel::addExtraValueTrees (juce::ValueTree const& style, bool dimmed)
{
    (dimmed ? dimmedTrees : extraTrees).push_back (style);
}

void StylePanel::clearExtraValueTrees()
{
    extraTrees.clear();
    dimmedTrees.clear();
}

void StylePanel::styleSelectorChanged (juce::String const&, int const& value)
{
    // Without an attributes node there is nothing to replace.
    auto attributes = StyleInterface::getStyleAttributesTree (styleTree);

    if (!attributes.isValid())
        return;

    // Only the nine types with a default record can be chosen; any other value keeps the properties as they are.
    Style record;
    // Only the low eight bits of the value are read as the type.
    if (!ElementDefaults::getDefaultStyle (static_cast<Style::Type> (value & 0xff), record))
        return;

    auto defaults = StyleAttributesInterface::createTreeFromDataStruct (record);
    // The default record's first child is its properties node. It is detached from the temporary
    // tree because a JUCE tree can have only one parent.
    auto newProperties = defaults.getChild (0);
    defaults.removeChild (newProperties, nullptr);

    const auto oldProperties = StyleAttributesInterface::getStylePropertiesTree (attributes);
    // Choosing the current type again keeps the edited colours instead of resetting them.
    if (oldProperties.isValid() && oldProperties.hasType (newProperties.getType()))
        return;

    // Both steps go through the undo manager, and the append fires valueTreeChildAdded, which
    // shows the new page.
    attributes.removeAllChildren (undoManager);
    attributes.appendChild (newProperties, undoManager);
}

void StylePanel::propertyIsChangingCallback (juce::ValueTree& changed, juce::Identifier const& key)
{
    // Plain copies are written first, then dimmed ones.
    for (auto& tree : extraTrees)
        setExtraValueTreesPropertyIsChanging (changed, key, tree, false);

    for (auto& tree : dimmedTrees)
        setExtraValueTreesPropertyIsChanging (changed, key, tree, true);
}

void StylePanel::setExtraValueTreesPropertyIsChanging (juce::ValueTree& changed,
                                                       juce::Identifier const& key,
                                                       juce::ValueTree& target,
                                                       bool dimmed)
{
    // Invalid targets and the main tree itself are skipped.
    if (!target.isValid() || target == styleTree)
        return;

    // Every copy goes through the undo manager, so that the edit and its copies are undone and redone together.
    auto& time = IntensityChangeInterface::propTime;
    auto& value = IntensityChangeInterface::propValue;

    // An intensity edit copies both time and value from the node that changed, whichever of the
    // two moved.
    if (key == time.getProperty() || key == value.getProperty())
    {
        auto intensity = StyleInterface::getIntensityChangeTree (target);

        if (!intensity.isValid())
            return;

        time.setValueIntToTree (intensity, time.getValueIntFromTree (changed), undoManager, false);
        value.setValueIntToTree (intensity, value.getValueIntFromTree (changed), undoManager, false);
        return;
    }

    const auto mainAttributes = StyleInterface::getStyleAttributesTree (styleTree);
    const auto mainProperties = StyleAttributesInterface::getStylePropertiesTree (mainAttributes);
    auto targetProperties =
        StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (target));

    // Without a properties node on the main tree there is nothing to copy.
    if (!mainProperties.isValid())
        return;

    // A dimmed style gets the colours mixed with white: mix them on a copy and write the result once.
    auto source = dimmed ? styleTree.createCopy() : styleTree;
    if (dimmed)
        StyleAttributesInterface::setColorBlendWith (StyleInterface::getStyleAttributesTree (source), dimmedColor);

    // Same type: only the properties node's values are copied. Different type, for example when
    // the main tree is now a linear gradient and the target is still solid: the target takes the
    // whole style tree and so switches type too.
    if (targetProperties.isValid() && targetProperties.hasType (mainProperties.getType()))
    {
        const auto sourceProperties =
            StyleAttributesInterface::getStylePropertiesTree (StyleInterface::getStyleAttributesTree (source));
        targetProperties.copyPropertiesFrom (sourceProperties, undoManager);
    }
    else
    {
        target.copyPropertiesAndChildrenFrom (source, undoManager);
    }
}

void StylePanel::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree&)
{
    // Only a child added directly under the attributes node, as styleSelectorChanged does,
    // refreshes the page.
    if (parent == StyleInterface::getStyleAttributesTree (styleTree))
        updateStylePanel();
}
