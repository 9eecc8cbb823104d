/*
 * Lays out a scrolling stack of rows inside a rounded panel and keeps the panel bound to one
 * element's tree. The viewport shows a container the panel owns. Subclasses fill the container
 * through addItemComponentsToContainer and rebind their rows in updateAllElementStates, which
 * loadElementState calls after switching trees.
 */
#include "SettingsPanel.h"

SettingsPanel::SettingsPanel (juce::String title)
    : titleSection (title, false, true)
{
    // The false flag keeps the viewport from deleting the container, which is a member of this
    // panel.
    viewport.setViewedComponent (&itemContainer, false);
    viewport.setScrollBarThickness (4);
    // Only a vertical bar is needed, because the container is always given the panel's width.
    viewport.setScrollBarsShown (true, false, false, false);
    addAndMakeVisible (viewport);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, juce::Colours::darkgrey);
    // The title is a child of the container, so it scrolls with the rows.
    itemContainer.addAndMakeVisible (titleSection);
}

SettingsPanel::~SettingsPanel()
{
    elementTree.removeListener (this);
    // The container is a member: the viewport must not hold it when the members go.
    viewport.setViewedComponent (nullptr, false);
}

void SettingsPanel::setTitle (const juce::String& title)
{
    titleSection.setTitle (title);
}

void SettingsPanel::loadElementState (juce::ValueTree tree, juce::UndoManager* undo)
{
    // Detaching before the assignment stops the old tree from calling back into this panel.
    elementTree.removeListener (this);
    elementTree = tree;
    undoManager = undo;
    elementTree.addListener (this);
    updateAllElementStates();
}

void SettingsPanel::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) {}

void SettingsPanel::addItemComponentsToContainer (const std::vector<std::pair<juce::Component*, int>>& items)
{
    auto total = 0;
    for (const auto& item : items)
        total += item.second;

    // Resizing the container can move the view, so the position is saved here and restored at the
    // end to keep the user's scroll.
    const auto viewPosition = viewport.getViewPosition();

    const auto bounds = getLocalBounds();
    // The container is exactly as tall as the heights together: heights 30, 10 and 40 give 80,
    // with rows placed at y 0, 30 and 40.
    itemContainer.setBounds (bounds.getX(), bounds.getY(), bounds.getWidth(), total);

    const auto w = bounds.getWidth();
    const auto columnX = bounds.getX() + juce::jmin (5, w);
    // Leaves a 5-pixel margin on each side, so a width of 300 gives rows at x 5 that are 290 wide.
    const auto columnWidth = juce::jmax (0, w - juce::jmin (5, w) - 5);

    auto y = 0;
    for (const auto& [component, height] : items)
    {
        const auto h = juce::jmin (height, total - y);
        if (component != nullptr)
            component->setBounds (columnX, y, columnWidth, h);
        y += h;
    }

    viewport.setViewPosition (viewPosition);
}

void SettingsPanel::paint (juce::Graphics& g)
{
    juce::Path background;
    const auto r = getLocalBounds().toFloat();
    background.addRoundedRectangle (r.getX(),
                                    r.getY(),
                                    r.getWidth(),
                                    r.getHeight(),
                                    cornerSize,
                                    cornerSize,
                                    (roundedCorner & TopLeft) != 0,
                                    (roundedCorner & TopRight) != 0,
                                    (roundedCorner & BottomLeft) != 0,
                                    (roundedCorner & BottomRight) != 0);
    g.setColour (juce::Colour (backgroundColour));
    g.fillPath (background);
}

void SettingsPanel::resized()
{
    // The viewport fills the panel; the container's size is set only by
    // addItemComponentsToContainer.
    viewport.setBounds (getLocalBounds());
}
