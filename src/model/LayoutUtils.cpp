/*
 * Implements LayoutUtils. Both version constants come from one builder that starts from a
 * packed::filled record and sets each field. The geometry helpers convert between rectangles and
 * packed records, and validation of any node is handed to SwitchCheckTreeValid.
 */
#include "model/LayoutUtils.h"

#include "model/SwitchCheckTreeValid.h"

namespace
{
Version makeVersion (std::uint8_t major, std::uint8_t minor, std::uint8_t patch, const char* commit)
{
    // Any bytes that the setters below do not touch keep the value packed::filled gave them.
    auto version = packed::filled<Version>();
    version.setPrefix ('V');
    version.setMajor (major);
    version.setMinor (minor);
    version.setPatch (patch);
    version.setCommit (commit);
    return version;
}
} // namespace

Version LayoutUtils::createRuviZentVersion()
{
    return makeVersion (1, 0, 2, "4f610031");
}

Version LayoutUtils::createRuviDataVersion()
{
    return makeVersion (1, 0, 10, "18b3f792");
}

GeometryInterface LayoutUtils::getGeometryInterfaceFromElementTree (const juce::ValueTree& element)
{
    return GeometryInterface (element.getChildWithName (GeometryInterface::treeIdentifer));
}

Geometry LayoutUtils::rectToGeometry (juce::Rectangle<int> rectangle)
{
    // Only the low byte is kept. For example, an x of 260 (0x104) is stored as 4, and -1 is stored
    // as 255.
    const auto low8 = [] (int value) { return static_cast<std::uint8_t> (value & 0xFF); };

    auto geometry = packed::filled<Geometry>();
    geometry.setXPos (low8 (rectangle.getX()));
    geometry.setYPos (low8 (rectangle.getY()));
    geometry.setWidth (low8 (rectangle.getWidth()));
    geometry.setHeight (low8 (rectangle.getHeight()));
    geometry.setPriority (0);
    geometry.setOrientationByte (0xFF);
    return geometry;
}

juce::Rectangle<int> LayoutUtils::geometryToRect (const Geometry& geometry)
{
    // The bytes come back unsigned, so a stored 255 reads as 255, not -1. A round trip through
    // rectToGeometry returns a value unchanged only when it lies in 0..255.
    return {geometry.getXPos(), geometry.getYPos(), geometry.getWidth(), geometry.getHeight()};
}

bool LayoutUtils::generalCheckTreeValid (const juce::ValueTree& node)
{
    return SwitchCheckTreeValid (node);
}
