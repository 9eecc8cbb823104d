#include "model/LayoutUtils.h"

#include "model/SwitchCheckTreeValid.h"

GeometryInterface LayoutUtils::getGeometryInterfaceFromElementTree (const juce::ValueTree& element)
{
    return GeometryInterface (element.getChildWithName (GeometryInterface::treeIdentifer));
}

Geometry LayoutUtils::rectToGeometry (juce::Rectangle<int> rectangle)
{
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
    return {geometry.getXPos(), geometry.getYPos(), geometry.getWidth(), geometry.getHeight()};
}

bool LayoutUtils::generalCheckTreeValid (const juce::ValueTree& node)
{
    return SwitchCheckTreeValid (node);
}
