// The LED colour model: worked examples of every style type, and sweeps that must stay free of undefined
// behaviour for any record and any level (the test command runs them under the sanitizers too).
#include "model/Style.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr Color red{255, 0, 0};
constexpr Color blue{0, 0, 255};
constexpr Color white{255, 255, 255};
constexpr Color black{0, 0, 0};
constexpr Color green{0, 255, 0};

template<typename Variant>
Style makeStyle (Style::Type type, const Variant& properties)
{
    auto style = packed::filled<Style>();
    style.setType (type);
    style.setProperties (properties);
    return style;
}

Style gradient (Style::Type type, Color start, Color end, std::int8_t angle)
{
    auto properties = packed::filled<Style::GradientProperties>();
    properties.setStartColor (start);
    properties.setEndColor (end);
    properties.setGradientAngle (angle);
    return makeStyle (type, properties);
}

Style centerGradient (Style::Type type, Color center, Color edge)
{
    auto properties = packed::filled<Style::CenterGradientProperties>();
    properties.setCenterColor (center);
    properties.setEdgeColor (edge);
    return makeStyle (type, properties);
}

Style fader1D (Color bar, Color edge, Color background)
{
    auto properties = packed::filled<Style::Fader1DProperties>();
    properties.setBarColor (bar);
    properties.setEdgeColor (edge);
    properties.setBackgroundColor (background);
    return makeStyle (Style::Type::Fader1D, properties);
}

Style fader2D (Color bar, Color edge, Color background, std::uint8_t offZone)
{
    auto properties = packed::filled<Style::Fader2DProperties>();
    properties.setBarColor (bar);
    properties.setEdgeColor (edge);
    properties.setBackgroundColor (background);
    properties.setOffZoneIntensity (offZone);
    return makeStyle (Style::Type::Fader2D, properties);
}

Color at (const Style& style, int x, int y, int w, int h, Style::PixParam param = {})
{
    return style.GetPixelColor (static_cast<unsigned char> (x),
                                static_cast<unsigned char> (y),
                                static_cast<unsigned char> (w),
                                static_cast<unsigned char> (h),
                                param);
}

std::string describe (Color c)
{
    return "(" + std::to_string (c.red) + ", " + std::to_string (c.green) + ", " + std::to_string (c.blue) + ")";
}

struct Cell
{
    int x, y;
    Color expected;
};

void expectCells (const Style& style, int w, int h, std::initializer_list<Cell> cells, Style::PixParam param = {})
{
    for (const auto& cell : cells)
    {
        const auto actual = at (style, cell.x, cell.y, w, h, param);
        EXPECT_EQ (actual, cell.expected) << "cell (" << cell.x << ", " << cell.y << ") of " << w << " x " << h
                                          << ": got " << describe (actual) << ", expected " << describe (cell.expected);
    }
}

/** Every cell of a w x h style against what `expected` gives for it; stops after a few mismatches. */
template<typename Expected>
void expectEveryCell (const Style& style, int w, int h, Style::PixParam param, Expected expected)
{
    int mismatches = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const auto actual = at (style, x, y, w, h, param);
            const Color wanted = expected (x, y);
            if (!(actual == wanted))
            {
                ADD_FAILURE() << "cell (" << x << ", " << y << ") of " << w << " x " << h << ": got "
                              << describe (actual) << ", expected " << describe (wanted);
                if (++mismatches == 5)
                    return;
            }
        }
}

/** blend (a, b, 0): a within one step. */
Color blend0 (Color a, Color b)
{
    auto channel = [] (std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t> ((x * 255 + y) >> 8); };
    return {channel (a.red, b.red), channel (a.green, b.green), channel (a.blue, b.blue)};
}

const float notANumber = std::numeric_limits<float>::quiet_NaN();
const float infinity = std::numeric_limits<float>::infinity();
} // namespace

TEST (StyleGetPixelColor, SolidAndDualIntensityIgnoreCellAndParam)
{
    auto solidProperties = packed::filled<Style::SolidColorProperties>();
    solidProperties.setColor ({1, 2, 3});
    const auto solid = makeStyle (Style::Type::SolidColor, solidProperties);

    auto dualProperties = packed::filled<Style::ButtonDualIntensityProperties>();
    dualProperties.setBaseColor ({4, 5, 6});
    const auto dual = makeStyle (Style::Type::ButtonDualIntensity, dualProperties);

    for (const auto& param : {Style::PixParam(), Style::PixParam::forButton (0), Style::PixParam::forLevels (0.3f)})
        for (int w = 1; w <= 42; w += 41)
            for (int x = 0; x < w; ++x)
            {
                EXPECT_EQ (at (solid, x, 0, w, 1, param), (Color{1, 2, 3}));
                EXPECT_EQ (at (dual, x, 0, w, 1, param), (Color{4, 5, 6}));
            }
}

TEST (StyleGetPixelColor, LinearGradientExamples)
{
    const auto upward = gradient (Style::Type::LinearGradient, red, blue, 0);
    for (int x = 0; x < 3; ++x)
        expectCells (upward,
                     3,
                     5,
                     {{x, 0, {254, 0, 0}},
                      {x, 1, {191, 0, 63}},
                      {x, 2, {127, 0, 127}},
                      {x, 3, {63, 0, 191}},
                      {x, 4, {0, 0, 255}}});

    const auto rightToLeft = gradient (Style::Type::LinearGradient, red, blue, 90);
    const auto leftToRight = gradient (Style::Type::LinearGradient, red, blue, -90);
    for (int y = 0; y < 5; ++y)
    {
        expectCells (
            rightToLeft, 4, 5, {{0, y, {0, 0, 255}}, {1, y, {84, 0, 170}}, {2, y, {169, 0, 85}}, {3, y, {254, 0, 0}}});
        expectCells (
            leftToRight, 4, 5, {{3, y, {0, 0, 255}}, {2, y, {84, 0, 170}}, {1, y, {169, 0, 85}}, {0, y, {254, 0, 0}}});
    }

    // Angles beyond +-90 in the record act as +-90.
    const auto beyond = gradient (Style::Type::LinearGradient, red, blue, 120);
    const auto mostNegative = gradient (Style::Type::LinearGradient, red, blue, -128);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 5; ++y)
        {
            EXPECT_EQ (at (beyond, x, y, 4, 5), at (rightToLeft, x, y, 4, 5));
            EXPECT_EQ (at (mostNegative, x, y, 4, 5), at (leftToRight, x, y, 4, 5));
        }

    // One row at angle 0 divides 0 by 0: every cell takes position 0.
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ (at (upward, x, 0, 6, 1), (Color{254, 0, 0}));
    EXPECT_EQ (at (upward, 0, 0, 1, 1), (Color{254, 0, 0}));
}

TEST (StyleGetPixelColor, SequencerGradientBlacksOutTheTopRow)
{
    const auto sequencer = gradient (Style::Type::SequencerGradient, red, blue, 0);
    for (int x = 0; x < 2; ++x)
        expectCells (sequencer, 2, 4, {{x, 0, {254, 0, 0}}, {x, 1, {169, 0, 85}}, {x, 2, {84, 0, 170}}, {x, 3, black}});
    EXPECT_EQ (at (sequencer, 3, 0, 5, 1), black);
}

TEST (StyleGetPixelColor, CircularAndRectangularGradientExamples)
{
    const auto circular = centerGradient (Style::Type::CircularGradient, white, black);
    expectCells (circular,
                 5,
                 5,
                 {{0, 2, {74, 74, 74}},
                  {1, 2, {164, 164, 164}},
                  {2, 2, {254, 254, 254}},
                  {3, 2, {164, 164, 164}},
                  {4, 2, {74, 74, 74}},
                  {0, 0, black}});
    EXPECT_EQ (at (circular, 0, 0, 1, 1), (Color{254, 254, 254}));

    const auto rectangular = centerGradient (Style::Type::RectangularGradient, white, black);
    expectCells (rectangular,
                 5,
                 5,
                 {{0, 2, black},
                  {1, 2, {127, 127, 127}},
                  {2, 2, {254, 254, 254}},
                  {3, 2, {127, 127, 127}},
                  {4, 2, black},
                  {1, 1, {127, 127, 127}}});
    expectCells (
        rectangular, 1, 5, {{0, 0, black}, {0, 1, black}, {0, 2, {254, 254, 254}}, {0, 3, black}, {0, 4, black}});
}

TEST (StyleGetPixelColor, EdgeDualColorAndCenterFill)
{
    auto edgeProperties = packed::filled<Style::EdgeColorProperties>();
    edgeProperties.setEdgeColor (red);
    edgeProperties.setBackgroundColor (blue);
    const auto edge = makeStyle (Style::Type::EdgeColor, edgeProperties);
    expectCells (edge, 4, 3, {{0, 1, red}, {3, 1, red}, {1, 0, red}, {2, 2, red}, {1, 1, blue}, {2, 1, blue}});
    for (int x = 0; x < 2; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ (at (edge, x, y, 2, 2), red); // every cell of a 2 x 2 area is a border cell

    auto fillProperties = packed::filled<Style::ButtonCenterFillProperties>();
    fillProperties.setEdgeColor (red);
    fillProperties.setCenterColor (green);
    const auto fill = makeStyle (Style::Type::ButtonCenterFill, fillProperties);
    expectCells (fill, 3, 3, {{0, 0, red}, {1, 1, green}}, Style::PixParam::forButton (1));
    expectCells (fill, 3, 3, {{2, 1, red}, {1, 1, black}}, Style::PixParam::forButton (0));
    expectCells (fill, 2, 2, {{1, 1, red}}, Style::PixParam::forButton (1));

    auto dualProperties = packed::filled<Style::ButtonDualColorProperties>();
    dualProperties.setDisabledColor (red);
    dualProperties.setEnabledColor (blue);
    const auto dual = makeStyle (Style::Type::ButtonDualColor, dualProperties);
    EXPECT_EQ (at (dual, 0, 0, 1, 1, Style::PixParam::forButton (7)), blue);
    EXPECT_EQ (at (dual, 0, 0, 1, 1, Style::PixParam::forButton (0)), red);
    EXPECT_EQ (at (dual, 0, 0, 1, 1), blue); // keys pass enabled 0xFF
}

TEST (StyleGetPixelColor, Fader1DExamples)
{
    const auto fader = fader1D (green, white, black);

    struct Case
    {
        float level;
        std::vector<Color> rows; // rows 0.. as listed; the rest must be `above`
        Color above;
    };
    std::vector<Color> halfway (11, green);
    halfway.push_back ({191, 255, 191});
    halfway.push_back ({63, 63, 63});
    std::vector<Color> full (23, green);
    full.push_back ({254, 255, 254});

    const Case cases[] = {{0.0f, {white}, black}, {0.5f, halfway, black}, {1.0f, full, black}};
    for (const auto& c : cases)
        for (int y = 0; y < 24; ++y)
        {
            const auto expected = y < static_cast<int> (c.rows.size()) ? c.rows[static_cast<std::size_t> (y)] : c.above;
            EXPECT_EQ (at (fader, 0, y, 1, 24, Style::PixParam::forLevels (c.level)), expected)
                << "level " << c.level << " row " << y;
        }
}

TEST (StyleGetPixelColor, Fader2DMixesTheOffZone)
{
    const auto fader = fader2D (green, white, black, 128);
    const auto param = Style::PixParam::forLevels (0.5f, 0.5f); // 11 x 11: both level lines between cells 5 and 6
    const Color offZone{0, 128, 0};                             // blend (black, green, 128)
    expectCells (fader,
                 11,
                 11,
                 {{1, 9, offZone},          // filled along x only
                  {9, 1, offZone},          // filled along y only
                  {1, 1, green},            // filled on both axes
                  {9, 9, black},            // filled on neither
                  {1, 5, {127, 255, 127}},  // the vertical colour carries the edge, averaged with the bar
                  {5, 1, {127, 255, 127}}}, // the same along the horizontal level line
                 param);
}

TEST (StyleGetPixelColor, DisabledUnlistedAndImageTypesDrawTheCheckerboard)
{
    const Color dark{63, 0, 0};
    for (const int type : {255, 6, 254, 200, 210, 7, 33})
    {
        auto style = packed::filled<Style>();
        style.setType (static_cast<Style::Type> (type));
        SCOPED_TRACE ("type " + std::to_string (type));
        expectCells (style,
                     3,
                     3,
                     {{1, 0, dark},
                      {0, 1, dark},
                      {2, 1, dark},
                      {1, 2, dark},
                      {0, 0, black},
                      {2, 0, black},
                      {0, 2, black},
                      {2, 2, black},
                      {1, 1, black}});
    }
}

TEST (StyleGetPixelColor, FaderStylesOnKeysAndUnusualLevelsAreDefined)
{
    // A key may carry a fader style and passes the default parameter: all bits set, so the level is a NaN. It
    // converts as 0 where it becomes an integer: the edge blend sits on row 0 at position 0, the rest is background.
    const Color background{10, 20, 30};
    const auto fader = fader1D (green, white, background);
    const auto rowZero = blend0 (background, white);
    expectCells (fader, 1, 5, {{0, 0, rowZero}, {0, 1, background}, {0, 4, background}});

    struct Case
    {
        float level;
        Color row0, row1;
    };
    const Case cases[] = {
        {notANumber, rowZero, background},
        {infinity, rowZero, background}, // 4 x inf: no integer, converts as 0
        {-infinity, rowZero, background},
        {1.0e30f, rowZero, background}, // low 8 bits of a huge whole number are 0
        {-1.0e30f, rowZero, background},
    };
    for (const auto& c : cases)
        expectCells (fader, 1, 5, {{0, 0, c.row0}, {0, 1, c.row1}}, Style::PixParam::forLevels (c.level));

    // Both axes of a two-dimensional fader, every cell of the whole surface. A level with no integer or whose whole
    // part has low 8 bits of 0 puts both level lines at 0 with position 0: background everywhere, with the edge
    // blended in at position 0 on row 0 and column 0.
    const Color background2{255, 255, 255}, edge2{0, 0, 0};
    const auto fader2 = fader2D (green, edge2, background2, 10);
    const Color onLine = blend0 (background2, edge2);
    ASSERT_EQ (onLine, (Color{254, 254, 254}));
    for (const auto level : {notANumber, infinity, -infinity, 1.0e30f, -1.0e30f})
    {
        SCOPED_TRACE ("level " + std::to_string (level));
        expectEveryCell (fader2,
                         42,
                         24,
                         Style::PixParam::forLevels (level, -level),
                         [&] (int x, int y) { return x == 0 || y == 0 ? onLine : background2; });
    }

    // 41 x 3 and 23 x -3 put the lines beyond the surface on the filled side across and the empty side up: the
    // off-zone mix everywhere.
    expectEveryCell (fader2,
                     42,
                     24,
                     Style::PixParam::forLevels (3.0f, -3.0f),
                     [] (int, int) {
                         return Color{244, 255, 244};
                     });

    // A whole part past the surface counts by its low 8 bits: on 33 x 17 cells, 32 x 8.5 + 1 = 273 and
    // 16 x 16.25 + 1 = 261 have the low bits of 17 and 5, where the levels 0.5 and 0.25 put their lines; so do
    // -7.5 and -15.75 (-239 and -251).
    const auto half = Style::PixParam::forLevels (0.5f, 0.25f);
    expectCells (fader2,
                 33,
                 17,
                 {{15, 3, green}, {18, 3, {244, 255, 244}}, {15, 6, {244, 255, 244}}, {20, 10, background2}},
                 half);
    for (const auto& levels : {std::make_pair (8.5f, 16.25f), std::make_pair (-7.5f, -15.75f)})
    {
        SCOPED_TRACE ("levels " + std::to_string (levels.first) + ", " + std::to_string (levels.second));
        expectEveryCell (fader2,
                         33,
                         17,
                         Style::PixParam::forLevels (levels.first, levels.second),
                         [&] (int x, int y) { return at (fader2, x, y, 33, 17, half); });
    }
}

namespace
{
/** Whether every channel of c lies between those of the given colours (a blend or an average of them). */
bool isBetween (Color c, std::initializer_list<Color> colours)
{
    auto within = [&] (auto channel)
    {
        const auto value = channel (c);
        bool low = false, high = false;
        for (const auto& other : colours)
        {
            low = low || channel (other) <= value;
            high = high || channel (other) >= value;
        }
        return low && high;
    };
    return within ([] (Color x) { return x.red; }) && within ([] (Color x) { return x.green; }) &&
           within ([] (Color x) { return x.blue; });
}

/** What the rule of a type guarantees for one cell of a record with any bytes: nullopt when all is well, else why
    not. */
std::optional<std::string>
breaksItsRule (const Style& style, int type, int x, int y, int w, int h, const Style::PixParam& param, Color c)
{
    const bool border = x == 0 || y == 0 || x + 1 == w || y + 1 == h;
    auto expect = [&] (Color wanted) -> std::optional<std::string>
    {
        if (c == wanted)
            return std::nullopt;
        return "expected " + describe (wanted);
    };
    auto between = [&] (std::initializer_list<Color> colours) -> std::optional<std::string>
    {
        if (isBetween (c, colours))
            return std::nullopt;
        return std::string ("a channel outside the record's colours");
    };

    switch (type)
    {
        case 0:
            return expect (style.getProperties<Style::SolidColorProperties>().getColor());
        case 30:
            return expect (style.getProperties<Style::ButtonDualIntensityProperties>().getBaseColor());
        case 4:
        {
            const auto edge = style.getProperties<Style::EdgeColorProperties>();
            return expect (border ? edge.getEdgeColor() : edge.getBackgroundColor());
        }
        case 31:
        {
            const auto dual = style.getProperties<Style::ButtonDualColorProperties>();
            return expect (param.getEnabled() != 0 ? dual.getEnabledColor() : dual.getDisabledColor());
        }
        case 32:
        {
            const auto fill = style.getProperties<Style::ButtonCenterFillProperties>();
            return expect (border ? fill.getEdgeColor() : (param.getEnabled() != 0 ? fill.getCenterColor() : black));
        }
        case 5:
            if (y + 1 == h)
                return expect (black);
            [[fallthrough]];
        case 1:
        {
            const auto gradient = style.getProperties<Style::GradientProperties>();
            return between ({gradient.getStartColor(), gradient.getEndColor()});
        }
        case 2:
        case 3:
        {
            const auto gradient = style.getProperties<Style::CenterGradientProperties>();
            return between ({gradient.getCenterColor(), gradient.getEdgeColor()});
        }
        case 10:
        {
            const auto fader = style.getProperties<Style::Fader1DProperties>();
            return between ({fader.getBarColor(), fader.getEdgeColor(), fader.getBackgroundColor()});
        }
        case 20:
        {
            const auto fader = style.getProperties<Style::Fader2DProperties>();
            return between ({fader.getBarColor(), fader.getEdgeColor(), fader.getBackgroundColor()});
        }
        default:
            return expect ((x + y) % 2 != 0 ? Color{63, 0, 0} : black); // no rule of its own: the checkerboard
    }
}
} // namespace

TEST (StyleGetPixelColor, SweepEveryTypeSizeAndCell)
{
    // Every size from 1 x 1 to 42 x 24 and every cell for the listed types and the image types, a coarser grid of
    // sizes for every other type byte, records of random bytes, levels including NaN and infinities: every cell
    // keeps its type's rule (exact for the plain types, within the record's colours for gradients and faders,
    // the checkerboard for the rest), and a sanitizer build reports nothing.
    std::mt19937 random (20261213u);
    std::printf ("StyleGetPixelColor sweep seed 20261213\n");
    const float levels[] = {0.0f, 0.25f, 0.5f, 1.0f, notANumber, infinity, -1.0f, 7.5f};
    const int listed[] = {0, 1, 2, 3, 4, 5, 10, 20, 30, 31, 32, 200, 210, 255};

    for (int type = 0; type < 256; ++type)
    {
        std::uint8_t bytes[16];
        for (auto& b : bytes)
            b = static_cast<std::uint8_t> (random());
        auto style = packed::fromBytes<Style> (bytes);
        style.setType (static_cast<Style::Type> (type));

        const bool isFader = type == 10 || type == 20;
        const bool isListed = std::find (std::begin (listed), std::end (listed), type) != std::end (listed);
        const int step = isListed ? 1 : 7;

        std::vector<Style::PixParam> params;
        if (isFader)
            for (const auto level : levels)
                params.push_back (Style::PixParam::forLevels (level, levels[(params.size() * 3) % 8]));
        else
            params = {Style::PixParam(), Style::PixParam::forButton (0)};

        for (int w = 1; w <= 42; w += step)
            for (int h = 1; h <= 24; h += step)
                for (const auto& param : params)
                    for (int y = 0; y < h; ++y)
                        for (int x = 0; x < w; ++x)
                        {
                            const auto c = at (style, x, y, w, h, param);
                            if (const auto why = breaksItsRule (style, type, x, y, w, h, param, c))
                                FAIL() << "type " << type << ", cell (" << x << ", " << y << ") of " << w << " x " << h
                                       << ": got " << describe (c) << ", " << *why;
                        }
    }
}
