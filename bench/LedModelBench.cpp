// Cost of the device rules the canvas runs on every repaint: the colour of every LED of a full layout half and
// the keys of four surface-sized keyboards.
#include "model/Keyboard.h"

#include "support/LayoutTreeFactory.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// A rectangle of LEDs: its style, its size in cells, and the level parameters passed to every
// GetPixelColor call for it.
struct Area
{
    Style style;
    int w, h;
    Style::PixParam param;
};

/** A full 42 x 24 surface: a band of every style type, each band 42 cells wide. */
std::vector<Area> makeSurface()
{
    std::vector<Area> areas;
    for (const auto type : testsupport::allStyleTypes)
    {
        // The filled default is replaced by 16 bytes following 37 * i + 11 truncated to a byte,
        // for example 11, 48, 85, and then 14 at i = 7 (270 - 256). setType then overrides the
        // type, so the bands differ only in style type.
        auto style = packed::filled<Style>();
        std::uint8_t bytes[16];
        for (std::size_t i = 0; i < 16; ++i)
            bytes[i] = static_cast<std::uint8_t> (37 * i + 11);
        style = packed::fromBytes<Style> (bytes);
        style.setType (type);
        areas.push_back ({style, 42, 2, Style::PixParam::forLevels (0.6f, 0.3f)}); // 12 bands x 2 rows = 24
    }
    return areas;
}

void ledColoursOfFullSurface (benchmark::State& state)
{
    const auto areas = makeSurface();
    for (auto _ : state)
    {
        unsigned sum = 0;
        for (const auto& area : areas)
            for (int y = 0; y < area.h; ++y)
                for (int x = 0; x < area.w; ++x)
                {
                    // Coordinates and size are narrowed to unsigned char; 42 and 24 fit without
                    // loss.
                    const auto c = area.style.GetPixelColor (static_cast<unsigned char> (x),
                                                             static_cast<unsigned char> (y),
                                                             static_cast<unsigned char> (area.w),
                                                             static_cast<unsigned char> (area.h),
                                                             area.param);
                    // The channels are summed and passed to DoNotOptimize so the colour calls
                    // cannot be dropped as unused.
                    sum += c.red + c.green + c.blue;
                }
        benchmark::DoNotOptimize (sum);
    }
    // Every iteration colours 42 x 24 = 1,008 LEDs.
    state.SetItemsProcessed (state.iterations() * 42 * 24);
}

/** The same 1,008 LEDs as one element of 42 x 24 per style type (the gradients' worst case). */
void ledColoursOfOneLargeElement (benchmark::State& state)
{
    auto areas = makeSurface();
    // The argument picks one style type's band, and that style is then evaluated over the whole 42
    // x 24 area instead of its 2-row band.
    const auto& area = areas[static_cast<std::size_t> (state.range (0))];
    for (auto _ : state)
    {
        unsigned sum = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 42; ++x)
            {
                const auto c = area.style.GetPixelColor (
                    static_cast<unsigned char> (x), static_cast<unsigned char> (y), 42, 24, area.param);
                sum += c.red + c.green + c.blue;
            }
        benchmark::DoNotOptimize (sum);
    }
}

// Builds a keyboard at the origin covering the whole 42 x 24 surface with the given key size. The
// scale and note settings are fixed, so the four keyboards differ only in type, key size and the
// chroma flag.
Keyboard makeKeyboard (Keyboard::Type type, int keyWidth, int keyHeight, bool chroma)
{
    auto keyboard = packed::filled<Keyboard>();
    keyboard.setType (type);
    keyboard.getGeometry().setXPos (0);
    keyboard.getGeometry().setYPos (0);
    keyboard.getGeometry().setWidth (42);
    keyboard.getGeometry().setHeight (24);
    keyboard.getGeometry().setPriority (0);
    keyboard.getAttributes().setKeyWidth (static_cast<std::uint8_t> (keyWidth));
    keyboard.getAttributes().setKeyHeight (static_cast<std::uint8_t> (keyHeight));
    keyboard.getAttributes().setChromaNotesShown (chroma);
    keyboard.getAttributes().getScale().setName (static_cast<Scale::Name> (2741));
    keyboard.getAttributes().getScale().setStartNote (2);
    keyboard.getAttributes().getScale().setLineOffset (5);
    keyboard.getKeyAttributes().getNote().setByte (0x32);
    return keyboard;
}

void keysOfFourKeyboards (benchmark::State& state)
{
    // Only the Iso keyboard shows chroma notes.
    const Keyboard keyboards[] = {makeKeyboard (Keyboard::Type::Chroma, 2, 24, false),
                                  makeKeyboard (Keyboard::Type::Iso, 1, 1, true),
                                  makeKeyboard (Keyboard::Type::Sequencer, 1, 1, false),
                                  makeKeyboard (Keyboard::Type::Drumpad, 3, 3, false)};
    int numKeys = 0;
    // The key count is taken once, outside the timed loop, for the items-processed figure.
    for (const auto& keyboard : keyboards)
        numKeys += keyboard.getNumKeys();

    for (auto _ : state)
    {
        unsigned sum = 0;
        for (const auto& keyboard : keyboards)
        {
            const auto count = keyboard.getNumKeys();
            for (int i = 0; i < count; ++i)
            {
                const auto index = static_cast<unsigned char> (i);
                const auto geometry = keyboard.GetKeyGeometry (index);
                const auto note = keyboard.GetMidiNote (index);
                const auto* style = keyboard.GetKeyStyle (index);
                // One field of each of the three results goes into the sum, so none of the lookups
                // is discarded.
                sum += geometry.getXPos() + note.getByte() + static_cast<unsigned> (style->getType());
            }
        }
        benchmark::DoNotOptimize (sum);
    }
    // Items are keys, so rates compare across different keyboard mixes.
    state.SetItemsProcessed (state.iterations() * numKeys);
}
} // namespace

BENCHMARK (ledColoursOfFullSurface);
// One run per style type index, 0 to 11, matching the 12 bands of makeSurface.
BENCHMARK (ledColoursOfOneLargeElement)->DenseRange (0, 11);
BENCHMARK (keysOfFourKeyboards);
BENCHMARK_MAIN();
