/*
 * Checks the click, slide and release animation groups. The tests cover which shape and colouring
 * entries each list offers, and how rows hide or show from the shape and colouring stored in an
 * animation event node. Helpers build such a node with given values and read back the labels of
 * the shown rows and the entries of a list.
 */
#include "appearance/AnimationItemStruct.h"
#include "model/AnimationEventInterface.h"
#include "support/LayoutTreeFactory.h"

#include <gtest/gtest.h>

namespace
{
juce::ValueTree eventNode (int shape, int coloring)
{
    // Starts from a valid event node, then stores the given shape and colouring as its properties.
    auto node = testsupport::makeValidNode (AnimationEventInterface::treeIdentifer);
    node.setProperty (AnimationEventInterface::propShape.getProperty(), shape, nullptr);
    node.setProperty (AnimationEventInterface::propColoring.getProperty(), coloring, nullptr);
    return node;
}

std::vector<juce::String> shownRows (AnimationItemStruct& group)
{
    std::vector<juce::String> rows;
    for (auto* row : group.itemComponents)
        if (row->isShown())
            rows.push_back (row->getLabel().getText());
    return rows;
}

std::vector<std::pair<std::string, int>> entriesOf (ListSelectorItem& list)
{
    std::vector<std::pair<std::string, int>> entries;
    for (auto& item : list.getItems())
        entries.emplace_back (item.itemText, item.itemValue);
    return entries;
}
} // namespace

TEST (AnimationItemStruct, EachKindOffersItsShapes)
{
    ClickAnimationItemStruct click;
    SlideAnimationItemStruct slide;
    ReleaseAnimationItemStruct release;
    using Entries = std::vector<std::pair<std::string, int>>;
    // Slide offers Halo under value 2 where click and release offer Ripple under 1, and every kind
    // ends with Disabled under 7.
    EXPECT_EQ (entriesOf (click.shape), (Entries{{"Glow", 0}, {"Ripple", 1}, {"Disabled", 7}}));
    EXPECT_EQ (entriesOf (slide.shape), (Entries{{"Glow", 0}, {"Halo", 2}, {"Disabled", 7}}));
    EXPECT_EQ (entriesOf (release.shape), (Entries{{"Glow", 0}, {"Ripple", 1}, {"Disabled", 7}}));
    EXPECT_EQ (entriesOf (click.coloring), (Entries{{"FromElement", 0}, {"Set", 1}}));
    EXPECT_EQ (click.itemComponents.size(), 4u);
    ASSERT_EQ (click.colorSelectorItems.size(), 1u);
    EXPECT_EQ (click.colorSelectorItems[0], &click.color);
    EXPECT_EQ (click.speed.getSlider().getMaximum(), 3.0);
}

TEST (AnimationItemStruct, HidesTheRowsThatDoNotApply)
{
    struct Case
    {
        int shape, coloring;
        std::vector<juce::String> shown;
    };
    // Shape 7 (Disabled) leaves only the Shape row, whatever the colouring. With any other shape,
    // colouring 0 (FromElement) hides Color and 1 (Set) shows it, and Speed shows in each such
    // case.
    const Case cases[] = {{7, 1, {"Shape"}},
                          {7, 0, {"Shape"}},
                          {0, 0, {"Shape", "Coloring", "Speed"}},
                          {0, 1, {"Shape", "Coloring", "Color", "Speed"}},
                          {2, 1, {"Shape", "Coloring", "Color", "Speed"}}};
    juce::UndoManager undo;

    for (const auto& c : cases)
    {
        SlideAnimationItemStruct group;
        auto event = eventNode (c.shape, c.coloring);
        // Binds every row to the node, as the loop below confirms, and applies the hide rule to
        // its current values.
        group.updateAllElementStates (event, &undo);
        EXPECT_EQ (shownRows (group), c.shown) << c.shape << " " << c.coloring;
        for (auto* row : group.itemComponents)
            EXPECT_EQ (row->getValueTree(), event);
    }

    // The rule also follows later changes of the node when the panel applies it again.
    ClickAnimationItemStruct group;
    auto event = eventNode (0, 1);
    group.updateAllElementStates (event, &undo);
    event.setProperty (AnimationEventInterface::propShape.getProperty(), 7, nullptr);
    // Applied again after the node changed to shape 7, the rule leaves only Shape even though
    // colouring is still Set.
    group.updateHideShowItems (event);
    EXPECT_EQ (shownRows (group), (std::vector<juce::String>{"Shape"}));
}
