/*
 * Builds the shared parts of an element's appearance settings: the colour picker with its
 * swatches, the style panels that subclasses attach, and the click, slide and release animation
 * pages. Colour rows from the animation structs and from attached style panels are registered in
 * colorSelectorItems. Pressing a row's button selects that row and loads its colour into the
 * picker, and picker changes go to a selected row that is visible. bindAnimations ties the rows to
 * the element's animation events, and property changes below the animations node rerun the hide
 * rule and the layout.
 */
#include "appearance/AppearancePanel.h"

#include "model/AnimationClickInterface.h"
#include "model/AnimationEventInterface.h"
#include "model/AnimationInterface.h"
#include "model/AnimationReleaseInterface.h"
#include "model/AnimationSlideInterface.h"

AppearancePanel::AppearancePanel (juce::String title, SwatchManager* swatches)
    : SettingsPanel (std::move (title))
    , swatchManager (swatches)
{
}

AppearancePanel::~AppearancePanel()
{
    // Every colour row is owned by this panel or a subclass and dies with it, taking its listener list along; the
    // subclasses' rows are already gone here, so the rows are not touched.
    colorSelectorZent.removeListener (this);

    // Unhooks the picker from the swatch manager only if it still points here, so a panel that
    // took the swatches later keeps them.
    if (swatchManager != nullptr && swatchManager->getColorSelectorZent() == &colorSelectorZent)
        swatchManager->setColorSelectorZent (nullptr);
}

void AppearancePanel::buildColourSection()
{
    setRoundedCorner (TopLeft | BottomLeft | BottomRight);
    itemContainer.addAndMakeVisible (colorTitle);

    takeSwatches();

    colorSelectorZent.addListener (this);
    itemContainer.addAndMakeVisible (colorSelectorZent);
    styleSeparator.setTyle (SeperatorSection::Plain);
    itemContainer.addAndMakeVisible (styleSeparator);
    itemContainer.addAndMakeVisible (styleTitle);
}

void AppearancePanel::buildAnimationSection()
{
    animationSeparator.setTyle (SeperatorSection::Plain);
    itemContainer.addAndMakeVisible (animationSeparator);
    itemContainer.addAndMakeVisible (animationTitle);
    animationBar.addButton ("Click", &clickPage);
    animationBar.addButton ("Slide", &slidePage);
    animationBar.addButton ("Release", &releasePage);
    // Switching tabs reruns the hide rule and the layout for the newly shown page.
    animationBar.setSelectedButton (0);
    animationBar.onSelectionChanged = [this] { updateHideShowItems(); };
    itemContainer.addAndMakeVisible (animationBar);

    const std::pair<AnimationItemStruct*, ItemPanel*> groups[] = {
        {&clickAnimation, &clickPage}, {&releaseAnimation, &releasePage}, {&slideAnimation, &slidePage}};
    for (auto [group, page] : groups)
    {
        for (auto* row : group->itemComponents)
        {
            page->addAndMakeVisible (row);
            page->resized();
        }
        // Only the animation colour rows join the selection list.
        for (auto* row : group->colorSelectorItems)
            registerColorSelectorItem (row);
    }
}

void AppearancePanel::registerColorSelectorItem (ColorSelectorItem* row)
{
    colorSelectorItems.push_back (row);
    // Each row is observed twice: a button press selects it, and a value change goes to
    // colorSelectorItemChanged.
    row->colourButton.addListener (this);
    row->addColorSelectorItemListener (this);
}

bool AppearancePanel::isRowVisible (const ColorSelectorItem* row) const
{
    if (row == nullptr || !row->isShown() || !row->getValueTree().isValid())
        return false;

    // Pages that are not on show are taken out of their holders, so a hidden page has no way up to the panel.
    for (const juce::Component* c = row; c != &itemContainer; c = c->getParentComponent())
        if (c == nullptr || !c->isVisible())
            return false;

    return true;
}

ColorSelectorItem* AppearancePanel::getSelectedRow() const
{
    // If several rows are selected, the first one registered wins.
    for (auto* row : colorSelectorItems)
        if (row->isSelected())
            return row;
    return nullptr;
}

void AppearancePanel::colorChanged (const juce::Colour& colour)
{
    // Only selected rows that are visible take the picker's colour.
    for (auto* row : colorSelectorItems)
        if (row->isSelected() && isRowVisible (row))
            row->setColour (colour);
}

void AppearancePanel::selectRow (ColorSelectorItem* selected)
{
    // Leaves exactly one row selected, or none when selected is null.
    for (auto* row : colorSelectorItems)
        row->setSelected (row == selected);

    if (selected != nullptr)
        colorSelectorZent.setColor (selected->getCurrentColour(), false);
}

void AppearancePanel::buttonClicked (juce::Button* button)
{
    // Finds the row that owns the pressed colour button; presses from any other button are
    // ignored.
    for (auto* row : colorSelectorItems)
        if (&row->colourButton == button)
            return selectRow (row);
}

void AppearancePanel::colorSelectorItemChanged (ColorSelectorItem* row)
{
    // A row that shows a new value while hidden (bound during a load, or on a page not on show) is not chosen.
    if (isRowVisible (row))
        selectRow (row);
    else if (auto* selected = getSelectedRow(); selected != nullptr && !isRowVisible (selected))
        selected->setSelected (false);
}

void AppearancePanel::selectFirstVisibleRow (const std::vector<ColorSelectorItem*>& rows)
{
    // Picks the first visible row in the given order; when none is visible the selection is
    // cleared.
    for (auto* row : rows)
        if (isRowVisible (row))
            return selectRow (row);

    selectRow (nullptr);
}

void AppearancePanel::keepSelectionVisible (const std::vector<ColorSelectorItem*>& rows)
{
    if (!isRowVisible (getSelectedRow()))
        selectFirstVisibleRow (rows);
}

// Each step yields an invalid tree when a child is missing, and later steps keep it invalid, so a
// missing animation gives an invalid event.
juce::ValueTree AppearancePanel::animationEvent (const juce::ValueTree& element, const juce::Identifier& kind)
{
    return element.getChildWithName (AnimationInterface::getTreeIdentifier())
        .getChildWithName (kind)
        .getChildWithName (AnimationEventInterface::getTreeIdentifier());
}

void AppearancePanel::bindAnimations()
{
    auto click = animationEvent (elementTree, AnimationClickInterface::getTreeIdentifier());
    auto slide = animationEvent (elementTree, AnimationSlideInterface::getTreeIdentifier());
    auto release = animationEvent (elementTree, AnimationReleaseInterface::getTreeIdentifier());
    // Each struct binds its rows and applies its hide rule; edits made through the rows go to
    // undoManager.
    clickAnimation.updateAllElementStates (click, undoManager);
    slideAnimation.updateAllElementStates (slide, undoManager);
    releaseAnimation.updateAllElementStates (release, undoManager);
}

void AppearancePanel::attachStylePanel (StylePanel& panel, const std::vector<std::pair<std::string, int>>& styles)
{
    panel.addStyleAvailable (styles);
    for (auto* row : panel.getColorSelectorItems())
        registerColorSelectorItem (row);
    itemContainer.addAndMakeVisible (panel);
    panel.setComponentToResizeOnChange (this);
    // Captures panel by reference, so detachStylePanel must clear this callback before the style
    // panel goes. When a page is bound, the selection moves to the panel's first visible row if
    // the current one is hidden.
    panel.onPageBound = [this, &panel] { keepSelectionVisible (panel.getColorSelectorItems()); };
}

void AppearancePanel::detachStylePanel (StylePanel& panel)
{
    panel.setComponentToResizeOnChange (nullptr);
    panel.onPageBound = nullptr;
}

void AppearancePanel::takeSwatches()
{
    if (swatchManager == nullptr)
        return;

    // addAndMakeVisible moves the shared swatch manager from any other parent into this panel; it
    // is then pointed at this picker.
    itemContainer.addAndMakeVisible (swatchManager);
    swatchManager->setColorSelectorZent (&colorSelectorZent);
}

void AppearancePanel::updateHideShowItems()
{
    auto click = animationEvent (elementTree, AnimationClickInterface::getTreeIdentifier());
    auto slide = animationEvent (elementTree, AnimationSlideInterface::getTreeIdentifier());
    auto release = animationEvent (elementTree, AnimationReleaseInterface::getTreeIdentifier());
    clickAnimation.updateHideShowItems (click);
    slideAnimation.updateHideShowItems (slide);
    releaseAnimation.updateHideShowItems (release);
    resized();

    // A row just hidden (its animation disabled) no longer takes the picker's colour.
    if (auto* selected = getSelectedRow(); selected != nullptr && !isRowVisible (selected))
        selected->setSelected (false);
}

void AppearancePanel::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier&)
{
    const auto animations = elementTree.getChildWithName (AnimationInterface::getTreeIdentifier());
    // Only changes inside this element's animations subtree trigger the update; any other property
    // is ignored.
    if (animations.isValid() && tree.isAChildOf (animations))
        updateHideShowItems();
}

void AppearancePanel::resized()
{
    SettingsPanel::resized();

    Entries entries{{nullptr, 10},
                    {&titleSection, titleSection.getTotalHeight()},
                    {&colorTitle, colorTitle.getTotalHeight()},
                    {&colorSelectorZent, 200},
                    {swatchManager != nullptr && swatchManager->getParentComponent() == &itemContainer
                         ? static_cast<juce::Component*> (swatchManager)
                         : nullptr,
                     30},
                    {&styleSeparator, styleSeparator.getTotalHeight()},
                    {&styleTitle, styleTitle.getTotalHeight()}};
    // Subclass style rows go between the style title and the animation section.
    addStyleEntries (entries);
    entries.push_back ({&animationSeparator, animationSeparator.getTotalHeight()});
    entries.push_back ({&animationTitle, animationTitle.getTotalHeight()});
    entries.push_back ({&animationBar, animationBar.getTotalHeight()});

    animationBar.resized();
    addItemComponentsToContainer (entries);
}
