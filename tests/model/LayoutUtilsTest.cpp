// The static helpers of the layout model: the geometry of an element and validation of a node of any type.

#include "model/LayoutUtils.h"
#include "model/LayoutSchema.h"
#include "support/LayoutTreeFactory.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace testsupport;

// Inserting a copy at index 0 changes which Geometry child comes back, so the lookup takes the
// first child named "Geometry" in child order.
TEST (LayoutUtils, TheGeometryViewIsTheFirstGeometryChildOfTheElement)
{
    auto element = makeGridElementTree (GridElement::Type::ButtonNote);
    const auto geometry = element.getChildWithName ("Geometry");
    EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (element).getValueTree(), geometry);

    // A second geometry in front of it is the one that counts now.
    auto second = geometry.createCopy();
    // A null undo manager makes the insertion immediate and unrecorded, and index 0 puts the copy
    // ahead of the factory's own Geometry child.
    element.addChild (second, 0, nullptr);
    EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (element).getValueTree(), second);

    // Keyboard trees go through the same lookup as grid elements.
    const auto keyboard = makeKeyboardTree (Keyboard::Type::Chroma);
    EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (keyboard).getValueTree(),
               keyboard.getChildWithName ("Geometry"));

    // A grid element with no Geometry child, and an invalid tree, both give an interface around an
    // invalid tree instead of failing, so callers check isValid() on the result.
    EXPECT_FALSE (
        LayoutUtils::getGeometryInterfaceFromElementTree (juce::ValueTree ("GridElement")).getValueTree().isValid());
    EXPECT_FALSE (LayoutUtils::getGeometryInterfaceFromElementTree ({}).getValueTree().isValid());
}

// The check is picked from the node's type name, so each kind of factory tree, a bare geometry
// node and a tree whose properties came back from XML as strings must all pass.
TEST (LayoutUtils, ANodeOfAnyTypeIsValidatedAsTheTypeItsNameSays)
{
    EXPECT_TRUE (LayoutUtils::generalCheckTreeValid (makeFullRootTree()));
    EXPECT_TRUE (LayoutUtils::generalCheckTreeValid (getLayoutNode (makeRootTree (2, 1))));
    EXPECT_TRUE (LayoutUtils::generalCheckTreeValid (makeKeyboardTree()));
    EXPECT_TRUE (LayoutUtils::generalCheckTreeValid (makeValidNode ("Geometry")));
    // Read back from a file, every value is text.
    EXPECT_TRUE (LayoutUtils::generalCheckTreeValid (roundTripThroughXml (makeRootTree (3, 1))));

    auto element = makeGridElementTree (GridElement::Type::Fader1D);
    // Removing one property of the nested Geometry child fails the whole element, so the element
    // check reaches into its children.
    element.getChildWithName ("Geometry").removeProperty ("width", nullptr);
    EXPECT_FALSE (LayoutUtils::generalCheckTreeValid (element));

    // Type names are matched case-sensitively: "geometry" fails although "Geometry" passes, and an
    // unknown name or an invalid tree is rejected.
    EXPECT_FALSE (LayoutUtils::generalCheckTreeValid (juce::ValueTree ("geometry")));
    EXPECT_FALSE (LayoutUtils::generalCheckTreeValid (juce::ValueTree ("Song")));
    EXPECT_FALSE (LayoutUtils::generalCheckTreeValid ({}));
}

namespace
{
// Copies the first six bytes of the record as they lie in memory, so the cases check the packed
// layout rather than what the getters return.
std::array<std::uint8_t, 6> bytesOf (const Geometry& geometry)
{
    std::array<std::uint8_t, 6> bytes{};
    std::memcpy (bytes.data(), &geometry, bytes.size());
    return bytes;
}
} // namespace

TEST (LayoutUtils, ARectangleBecomesAGeometryOfItsLowBytesWithPriorityZeroAndOrientation0xFF)
{
    struct Case
    {
        juce::Rectangle<int> rectangle;
        std::array<std::uint8_t, 6> bytes;
    };
    // Each coordinate keeps its low eight bits: 300 is 0x12C and gives 44, 511 gives 255, 1024
    // gives 0, and -1, -2, -3 and -256 give 255, 254, 253 and 0 in two's complement.
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0, 0, 0xFF}},
        {{3, 20, 42, 4}, {3, 20, 42, 4, 0, 0xFF}},
        {{41, 23, 1, 1}, {41, 23, 1, 1, 0, 0xFF}},
        {{255, 255, 255, 255}, {255, 255, 255, 255, 0, 0xFF}},
        {{256, 300, 511, 1024}, {0, 44, 255, 0, 0, 0xFF}},
        {{-1, -2, -3, -256}, {255, 254, 253, 0, 0, 0xFF}},
    };

    // The rectangle is printed with any failure so the failing case can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ (bytesOf (LayoutUtils::rectToGeometry (c.rectangle)), c.bytes) << c.rectangle.toString();
}

TEST (LayoutUtils, AGeometryBecomesTheRectangleOfItsFirstFourBytesReadUnsigned)
{
    // With every byte 0xFF the fields read 255, not -1, so all four are read unsigned.
    auto geometry = packed::filled<Geometry> (0xFF);
    EXPECT_EQ (LayoutUtils::geometryToRect (geometry), juce::Rectangle<int> (255, 255, 255, 255));

    geometry.setXPos (7);
    geometry.setYPos (200);
    geometry.setWidth (1);
    geometry.setHeight (128);
    // Priority sits in byte 4 and has no part in the rectangle.
    geometry.setPriority (9);
    EXPECT_EQ (LayoutUtils::geometryToRect (geometry), juce::Rectangle<int> (7, 200, 1, 128));

    // Every rectangle within a byte comes back as it was.
    for (int value = 0; value < 256; ++value)
    {
        // All four values stay within 0..255, so the round trip must be exact; for value 40 the
        // width is 280 & 0xFF = 24 and the height 520 & 0xFF = 8.
        const juce::Rectangle<int> rectangle (value, 255 - value, (value * 7) & 0xFF, (value * 13) & 0xFF);
        EXPECT_EQ (LayoutUtils::geometryToRect (LayoutUtils::rectToGeometry (rectangle)), rectangle);
    }
}
