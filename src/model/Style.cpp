/*
 * Computes the colour the device shows on one cell of a styled element, with no state kept between
 * calls. GetPixelColor reads the type byte and the matching property variant, then hands the cell
 * to one helper per look. Gradients turn the cell's place into a blend position 0-255 and mix two
 * colours with blend. Faders first find a level line with faderLine, then mix the edge colour into
 * the cells around it. Floats become bytes through lowByteOf, so a fraction outside 0..1 wraps
 * unless it was clamped first.
 */
#include "model/Style.h"

#include <cmath>

namespace
{
/** The low 8 bits of a float truncated towards zero; NaN and infinities convert as 0 (there is no integer to
    take bits from, and converting them is undefined). */
std::uint8_t lowByteOf (float value) noexcept
{
    if (!std::isfinite (value))
        return 0;

    // Inside the int32 range the conversion is defined, and the unsigned cast wraps negatives:
    // -1.5 truncates to -1, then 0xFFFFFFFF, low byte 255.
    if (value > -2147483648.0f && value < 2147483648.0f)
        return static_cast<std::uint8_t> (static_cast<std::uint32_t> (static_cast<std::int32_t> (value)) & 0xFFu);

    // Larger magnitudes take the same low byte through fmod by 256, moving a negative remainder
    // into 0..255.
    auto remainder = std::fmod (static_cast<double> (std::trunc (value)), 256.0);
    if (remainder < 0.0)
        remainder += 256.0;
    return static_cast<std::uint8_t> (remainder);
}

/** A fraction as a blend position: f x 255, truncated, low 8 bits. */
std::uint8_t positionOf (float fraction) noexcept
{
    // Fractions outside 0..1 wrap: 1.01 x 255 = 257.55, truncated to 257, low byte 1.
    return lowByteOf (fraction * 255.0f);
}

std::uint8_t blendChannel (std::uint8_t a, std::uint8_t b, std::uint8_t t) noexcept
{
    // The weights (255 - t) and (t + 1) sum to 256, so >> 8 divides by 256. At t = 255 the result
    // is exactly b; at t = 0 it is (255a + b) / 256. Example: a 0, b 255, t 127 gives 255 x 128 >>
    // 8 = 127.
    const auto sum = static_cast<unsigned> (a) * (255u - t) + static_cast<unsigned> (b) * (t + 1u);
    return static_cast<std::uint8_t> (sum >> 8);
}

/** a at position 0 (within one step), b exactly at position 255. */
Color blend (Color a, Color b, std::uint8_t t) noexcept
{
    return {blendChannel (a.red, b.red, t), blendChannel (a.green, b.green, t), blendChannel (a.blue, b.blue, t)};
}

Color average (Color a, Color b) noexcept
{
    // The sums are taken as int, so they cannot overflow; halving truncates, so 255 and 0 give
    // 127.
    return {static_cast<std::uint8_t> ((a.red + b.red) >> 1),
            static_cast<std::uint8_t> ((a.green + b.green) >> 1),
            static_cast<std::uint8_t> ((a.blue + b.blue) >> 1)};
}

constexpr Color black{0, 0, 0};

bool isBorderCell (unsigned x, unsigned y, unsigned w, unsigned h) noexcept
{
    // Only the outermost ring counts, and with w or h of 1 every cell is a border cell.
    return x == 0 || y == 0 || x + 1 == w || y + 1 == h;
}

Color checkerboard (unsigned x, unsigned y) noexcept
{
    // Cell (0, 0) is black, and the colours alternate with the parity of x + y.
    return ((x + y) & 1u) != 0 ? Color{63, 0, 0} : black;
}

Color linearGradient (
    const Style::GradientProperties& gradient, unsigned x, unsigned y, unsigned w, unsigned h) noexcept
{
    // The angle byte may hold -128..127, so the clamp treats anything beyond +-90 as +-90. a
    // weighs the horizontal place and c = 1 - a^2 the vertical one. At angle 0 the position is y /
    // (h - 1): start colour on the bottom row, end colour on the top. At 90 it is (w - 1 - x) / (w
    // - 1): end colour on the left column. At -90, xs = x puts the end colour on the right.
    const auto s = std::clamp (static_cast<float> (gradient.getGradientAngle()) / 90.0f, -1.0f, 1.0f);
    const auto a = std::fabs (s);
    const auto c = 1.0f - a * a;
    const auto xs = static_cast<float> (s < 0.0f ? x : w - 1 - x);
    const auto divisor = c * static_cast<float> (h - 1) + a * static_cast<float> (w - 1);

    // A divisor of 0 (1 x 1, one row at angle 0, one column at +-90) makes the fraction 0 / 0: position 0.
    const auto position = std::fpclassify (divisor) == FP_ZERO
                              ? std::uint8_t{0}
                              : positionOf ((c * static_cast<float> (y) + a * xs) / divisor);
    return blend (gradient.getStartColor(), gradient.getEndColor(), position);
}

Color rectangularGradient (
    const Style::RectangularGradientProperties& gradient, unsigned x, unsigned y, unsigned w, unsigned h) noexcept
{
    constexpr float e = 1.0e-6f;
    const auto w1 = static_cast<float> (w - 1);
    const auto h1 = static_cast<float> (h - 1);
    const auto dx = w1 * 0.5f - static_cast<float> (x);
    const auto dy = 0.5f * h1 - static_cast<float> (y);
    const auto dx2 = dx * dx;
    const auto dy2 = dy * dy;
    const auto r2 = dx2 + dy2;
    const auto ky = static_cast<double> (2.0f / (h1 + e));
    const auto kx = static_cast<double> (2.0f / (w1 + e));
    // As r2 = dx2 + dy2, bigA is about dy2 and bigB about dx2. e keeps the divisions defined when
    // a distance is 0, so the centre cell gives 0 and the centre colour.
    const auto bigA = r2 / (dx2 / (dy2 + e) + 1.0f);
    const auto bigB = r2 / (dy2 / (dx2 + e) + 1.0f);
    const auto vy = std::sqrt (static_cast<double> (bigA)) * ky;
    const auto vx = std::sqrt (static_cast<double> (bigB)) * kx;
    // Each axis distance is scaled so half the width or height maps to about 1, and the larger one
    // wins, so equal positions form nested rectangles. In a 5 x 5 element, cell (0, 2) has dx 2
    // and vx just under 1: position 254.
    const auto f = std::clamp (static_cast<float> (vx > vy ? vx : vy), 0.0f, 1.0f);
    return blend (gradient.getCenterColor(), gradient.getEdgeColor(), positionOf (f));
}

Color circularGradient (
    const Style::CircularGradientProperties& gradient, unsigned x, unsigned y, unsigned w, unsigned h) noexcept
{
    // The squared diagonal reaches 41^2 + 23^2 = 2210 on the surface: it needs more than 8 bits.
    const auto diagonal2 = static_cast<int> ((w - 1) * (w - 1) + (h - 1) * (h - 1));
    // Only a 1 x 1 element has a zero diagonal, and it takes the centre colour.
    if (diagonal2 == 0)
        return blend (gradient.getCenterColor(), gradient.getEdgeColor(), 0);

    const auto cx = static_cast<float> (w - 1) * 0.5f;
    const auto cy = static_cast<float> (h - 1) * 0.5f;
    // k makes v the squared distance over the squared half-diagonal, so corners reach 1, and the
    // square root keeps the position linear in distance. In a 5 x 5 element, diagonal2 is 32. Cell
    // (0, 2) gives v 0.5, sqrt 0.707, position 180; corner (0, 0) gives 255.
    const auto k = 4.0f / static_cast<float> (diagonal2);
    const auto ddx = static_cast<float> (x) - cx;
    const auto ddy = static_cast<float> (y) - cy;
    const auto v = std::clamp ((ddy * ddy + ddx * ddx) * k, 0.0f, 1.0f);
    return blend (gradient.getCenterColor(), gradient.getEdgeColor(), positionOf (std::sqrt (v)));
}

/** Where the level line of a fader axis lies: the cells below `lineIndex - 1` are filled, and `t` moves the
    edge colour across the two cells around the line. */
struct FaderLine
{
    int lineIndex;
    std::uint8_t t;
};

FaderLine faderLine (unsigned numCells, float level) noexcept
{
    // An empty level puts the line at cell 0 with t 255, so the bottom cell shows the edge colour.
    const auto p = static_cast<float> (numCells - 1) * level;
    if (std::fpclassify (p) == FP_ZERO)
        return {0, 255}; // g = 1

    const auto n = packed::toSigned (lowByteOf (std::floor (p) + 1.0f));
    const auto g = p + 1.0f - static_cast<float> (n);
    return {n, positionOf (g * g)};
}

Color fader1D (const Style::Fader1DProperties& fader, unsigned y, unsigned h, float level) noexcept
{
    const auto line = faderLine (h, level);
    const auto row = static_cast<int> (y);

    if (row < line.lineIndex - 1)
        return fader.getBarColor();
    if (row == line.lineIndex - 1)
        return blend (fader.getEdgeColor(), fader.getBarColor(), line.t);
    if (row == line.lineIndex)
        return blend (fader.getBackgroundColor(), fader.getEdgeColor(), line.t);
    return fader.getBackgroundColor();
}

Color alongLine (Color base, Color edge, int cell, FaderLine line) noexcept
{
    // This mirrors fader1D's two line rows, but around the cell's own base colour.
    if (cell == line.lineIndex - 1)
        return blend (edge, base, line.t);
    if (cell == line.lineIndex)
        return blend (base, edge, line.t);
    return base;
}

Color fader2D (const Style::Fader2DProperties& fader,
               unsigned x,
               unsigned y,
               unsigned w,
               unsigned h,
               float level,
               float levelY) noexcept
{
    const auto lineY = faderLine (h, levelY);
    const auto lineX = faderLine (w, level);
    const auto column = static_cast<int> (x);
    const auto row = static_cast<int> (y);
    // The filled test is cell < lineIndex, so the row or column just below the line counts as
    // filled.
    const bool belowY = row < lineY.lineIndex;
    const bool belowX = column < lineX.lineIndex;

    Color base;
    // Both axes filled gives the bar colour, neither gives the background, and one alone gives the
    // background moved toward the bar by the off-zone intensity.
    if (belowY && belowX)
        base = fader.getBarColor();
    else if (!belowY && !belowX)
        base = fader.getBackgroundColor();
    else
        base = blend (fader.getBackgroundColor(), fader.getBarColor(), fader.getOffZoneIntensity());

    // Averaging the two axes halves the edge blend on a cell that lies on only one axis's line.
    return average (alongLine (base, fader.getEdgeColor(), row, lineY),
                    alongLine (base, fader.getEdgeColor(), column, lineX));
}
} // namespace

Color Style::GetPixelColor (
    unsigned char x, unsigned char y, unsigned char w, unsigned char h, PixParam param) const noexcept
{
    const unsigned cx = x, cy = y, cw = w, ch = h;

    switch (getType())
    {
        case Type::SolidColor:
            return getProperties<SolidColorProperties>().getColor();

        case Type::ButtonDualIntensity:
            return getProperties<ButtonDualIntensityProperties>().getBaseColor();

        case Type::LinearGradient:
            return linearGradient (getProperties<LinearGradientProperties>(), cx, cy, cw, ch);

        case Type::SequencerGradient:
            // y counts from the bottom, so the top row is black. The gradient still spans the full
            // height h.
            if (cy + 1 == ch)
                return black;
            return linearGradient (getProperties<SequencerGradientProperties>(), cx, cy, cw, ch);

        case Type::RectangularGradient:
            return rectangularGradient (getProperties<RectangularGradientProperties>(), cx, cy, cw, ch);

        case Type::CircularGradient:
            return circularGradient (getProperties<CircularGradientProperties>(), cx, cy, cw, ch);

        case Type::EdgeColor:
        {
            const auto edge = getProperties<EdgeColorProperties>();
            return isBorderCell (cx, cy, cw, ch) ? edge.getEdgeColor() : edge.getBackgroundColor();
        }

        case Type::ButtonDualColor:
        {
            const auto dual = getProperties<ButtonDualColorProperties>();
            // The default PixParam has enabled 0xFF, so a key draws its enabled colour.
            return param.getEnabled() != 0 ? dual.getEnabledColor() : dual.getDisabledColor();
        }

        case Type::ButtonCenterFill:
        {
            const auto fill = getProperties<ButtonCenterFillProperties>();
            if (isBorderCell (cx, cy, cw, ch))
                return fill.getEdgeColor();
            // An off button shows black inside its one-cell border.
            return param.getEnabled() != 0 ? fill.getCenterColor() : black;
        }

        case Type::Fader1D:
            return fader1D (getProperties<Fader1DProperties>(), cy, ch, param.getLevel());

        case Type::Fader2D:
            // The fader gets both levels; with the default PixParam both are NaN.
            return fader2D (getProperties<Fader2DProperties>(), cx, cy, cw, ch, param.getLevel(), param.getLevelY());

        // Types 200 and 210 draw images from the device's own pixel memory, which this program does not have:
        // they fall here with the disabled and unknown types, and no pointer is ever followed.
        case Type::Disabled:
        default:
            return checkerboard (cx, cy);
    }
}
