#pragma once

#include "model/Layout.h"
#include "model/PackedRecord.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace testsupport
{
/** A layout record built through the record types with every element slot of both halves in use: the four
    keyboard kinds stacked over the pad, and 48 grid elements on a grid cycling through the key, button and
    fader kinds, each with colours of its own. Header-only so the benchmarks can share it. */
inline Layout makeFullLayoutRecord()
{
    auto layout = packed::filled<Layout>();
    layout.setUniqueID (0x5eed00c0ffee1234ull);
    layout.getAttributes().setMainMidiFX (false);
    layout.getAttributes().setAltMidiFX (true);

    auto solid = [] (Style& style, std::uint8_t r, std::uint8_t g, std::uint8_t b)
    {
        style.setType (Style::Type::SolidColor);
        auto properties = packed::filled<Style::SolidColorProperties>();
        properties.setColor (Color::fromRGB (r, g, b));
        style.setProperties (properties);
    };
    auto place = [] (Geometry& geometry, int x, int y, int w, int h, int priority)
    {
        geometry.setXPos ((std::uint8_t) x);
        geometry.setYPos ((std::uint8_t) y);
        geometry.setWidth ((std::uint8_t) w);
        geometry.setHeight ((std::uint8_t) h);
        geometry.setPriority ((std::uint8_t) priority);
        geometry.setOrientationByte (0);
    };

    const GridElement::Type kinds[] = {GridElement::Type::Key,
                                       GridElement::Type::ButtonNote,
                                       GridElement::Type::ButtonControlChange,
                                       GridElement::Type::ButtonProgramChange,
                                       GridElement::Type::Fader1D,
                                       GridElement::Type::Fader2D};

    for (auto half : {Layout::Half::Main, Layout::Half::Alt})
    {
        const int h = half == Layout::Half::Main ? 0 : 1;
        layout.setNumKeyboards (half, Layout::maxKeyboards);
        layout.setNumGridElements (half, Layout::maxGridElements);

        for (int k = 0; k < Layout::maxKeyboards; ++k)
        {
            auto& keyboard = layout.getKeyboards (half)[k];
            keyboard.setType (static_cast<Keyboard::Type> (k));
            place (keyboard.getGeometry(), 0, k * 6, 42, 6, 1);
            keyboard.getAttributes().setKeyWidth (3);
            keyboard.getAttributes().setKeyHeight (6);
            for (int i = 0; i < 12; ++i)
                solid (keyboard.getChromaNoteStyles()[i],
                       (std::uint8_t) (i * 20),
                       (std::uint8_t) (k * 60),
                       (std::uint8_t) (h * 100));
            for (int i = 0; i < 11; ++i)
                solid (keyboard.getScaleNoteStyles()[i], (std::uint8_t) (200 - i * 15), (std::uint8_t) (k * 40), 0x80);
            solid (keyboard.getOffScaleNoteStyle(), 8, 8, 8);
        }

        for (int e = 0; e < Layout::maxGridElements; ++e)
        {
            auto& element = layout.getGridElements (half)[e];
            element.setType (kinds[e % 6]);
            place (element.getGeometry(), (e % 8) * 5, (e / 8) * 4, 4, 3, 0);
            solid (
                element.getStyle(), (std::uint8_t) (e * 5), (std::uint8_t) (255 - e * 5), (std::uint8_t) (h * 90 + e));
        }
    }
    return layout;
}
/** A full layout record on the heap, told apart from others by its id. */
inline std::unique_ptr<Layout> makeFullLayout (std::uint64_t id)
{
    auto layout = std::make_unique<Layout> (makeFullLayoutRecord());
    layout->setUniqueID (id);
    return layout;
}

/** The record's 12,320 bytes as they go to the device. */
inline std::vector<std::uint8_t> bytesOf (const Layout& layout)
{
    const auto* p = reinterpret_cast<const std::uint8_t*> (&layout);
    return std::vector<std::uint8_t> (p, p + sizeof (Layout));
}
} // namespace testsupport
