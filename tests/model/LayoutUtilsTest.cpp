// The static helpers of the layout model: the geometry of an element and validation of a node of any type.

#include "model/LayoutUtils.h"
#include "model/LayoutSchema.h"
#include "support/LayoutTreeFactory.h"

#include <gtest/gtest.h>

using namespace testsupport;

TEST (LayoutUtils, TheGeometryViewIsTheFirstGeometryChildOfTheElement)
{
    auto element = makeGridElementTree (GridElement::Type::ButtonNote);
    const auto geometry = element.getChildWithName ("Geometry");
    EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (element).getValueTree(), geometry);

    // A second geometry in front of it is the one that counts now.
    auto second = geometry.createCopy();
    element.addChild (second, 0, nullptr);
    EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (element).getValueTree(), second);

    const auto keyboard = makeKeyboardTree (Keyboard::Type::Chroma);
    EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (keyboard).getValueTree(),
               keyboard.getChildWithName ("Geometry"));

    EXPECT_FALSE (
        LayoutUtils::getGeometryInterfaceFromElementTree (juce::ValueTree ("GridElement")).getValueTree().isValid());
    EXPECT_FALSE (LayoutUtils::getGeometryInterfaceFromElementTree ({}).getValueTree().isValid());
}

TEST (LayoutUtils, ANodeOfAnyTypeIsValidatedAsTheTypeItsNameSays)
{
    EXPECT_TRUE (LayoutUtils::generalCheckTreeValid (makeFullRootTree()));
    EXPECT_TRUE (LayoutUtils::generalCheckTreeValid (getLayoutNode (makeRootTree (2, 1))));
    EXPECT_TRUE (LayoutUtils::generalCheckTreeValid (makeKeyboardTree()));
    EXPECT_TRUE (LayoutUtils::generalCheckTreeValid (makeValidNode ("Geometry")));
    // Read back from a file, every value is text.
    EXPECT_TRUE (LayoutUtils::generalCheckTreeValid (roundTripThroughXml (makeRootTree (3, 1))));

    auto element = makeGridElementTree (GridElement::Type::Fader1D);
    element.getChildWithName ("Geometry").removeProperty ("width", nullptr);
    EXPECT_FALSE (LayoutUtils::generalCheckTreeValid (element));

    EXPECT_FALSE (LayoutUtils::generalCheckTreeValid (juce::ValueTree ("geometry")));
    EXPECT_FALSE (LayoutUtils::generalCheckTreeValid (juce::ValueTree ("Song")));
    EXPECT_FALSE (LayoutUtils::generalCheckTreeValid ({}));
}
