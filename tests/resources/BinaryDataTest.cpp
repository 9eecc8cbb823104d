/*
 * Checks the embedded pictures. SVG drawings are loaded as juce::Drawable and rendered at four
 * times their size, and each rendering is reduced to the strongest alpha drawn in a given colour.
 * PNG maps are decoded and walked pixel by pixel against their expected cell layouts. A contact
 * sheet draws every resource for a snapshot. load and decode turn a Resource into a drawable or an
 * image, render and strongestAlphaOf feed the colour tests, usedDrawings is the table two tests
 * walk, and allResources filters the generated resource list by file extension.
 */
#include "BinaryData.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// Colours are written as 0xRRGGBB without alpha, because near compares only the red, green and
// blue channels.
constexpr juce::uint32 grey = 0xc1c1c8;
constexpr juce::uint32 pink = 0xff21a6;
constexpr juce::uint32 violet = 0x9500ff;
constexpr juce::uint32 darkDot = 0x0c0c0d;

// Points into the generated resource data with its byte count; the struct does not own the bytes.
struct Resource
{
    const char* data;
    int size;
};

struct SvgCase
{
    const char* name;
    Resource resource;
    // The size the drawing is rendered at, which is also the exact content area its composite must
    // report.
    float width, height;
    std::vector<juce::uint32> colours; // each must be drawn somewhere (0xRRGGBB)
    float opacity;                     // strongest alpha of the first colour
};

// Expands to the case name and its Resource, filling the first two fields of SvgCase: RES
// (btn_save_svg) gives "btn_save_svg", Resource { BinaryData::btn_save_svg,
// BinaryData::btn_save_svgSize }.
#define RES(n)                                                                                                         \
#n, Resource                                                                                                       \
    {                                                                                                                  \
        BinaryData::n, BinaryData::n##Size                                                                             \
    }

// Every drawing that the program shows, with the size it is drawn for and the colours that make it out.
const std::vector<SvgCase>& usedDrawings()
{
    // Built once on the first call and returned by reference. The empty_svg entry has no colours
    // and opacity 0, which sends it down the nothing-drawn branch in both tests that use this
    // table.
    static const std::vector<SvgCase> cases = {
        {RES (btn_save_svg), 38.0f, 41.1f, {grey}, 1.0f},
        {RES (btn_saveas_svg), 38.4f, 41.1f, {grey}, 1.0f},
        {RES (btn_new_svg), 31.81f, 41.1f, {grey}, 1.0f},
        {RES (btn_open_svg), 31.81f, 41.1f, {grey}, 1.0f},
        {RES (btn_pull_svg), 53.21f, 43.77f, {grey}, 1.0f},
        {RES (btn_push_svg), 53.21f, 43.77f, {grey}, 1.0f},
        {RES (btn_undo_svg), 41.79f, 33.1f, {grey}, 1.0f},
        {RES (btn_redo_svg), 41.79f, 33.1f, {grey}, 1.0f},
        {RES (add_swatch_svg), 13.88f, 13.88f, {0x474747, grey}, 1.0f},
        {RES (alt_disable_svg), 8.0f, 26.0f, {grey}, 0.3f},
        {RES (alt_enable_svg), 8.0f, 26.0f, {pink}, 1.0f},
        {RES (delete_svg), 26.0f, 26.0f, {grey}, 1.0f},
        {RES (empty_svg), 128.0f, 96.0f, {}, 0.0f},
        {RES (ruvitouch_off_svg), 24.0f, 28.0f, {grey}, 1.0f},
        {RES (ruvitouch_on_svg), 24.0f, 28.0f, {pink, violet}, 1.0f},
        {RES (mirror_off_svg), 62.0f, 31.0f, {grey}, 1.0f},
        {RES (mirror_notavailable_svg), 62.0f, 31.0f, {grey}, 0.4f},
        {RES (mirror_on_svg), 62.0f, 31.0f, {grey}, 1.0f},
        {RES (trashcan_svg), 17.34f, 17.34f, {grey}, 1.0f},
        {RES (trashcan_active_svg), 17.34f, 17.34f, {0x000000, 0xffffff}, 1.0f},
        {RES (button_svg), 18.0f, 18.0f, {0x242428, grey}, 1.0f},
        {RES (fader1D_svg), 15.0f, 34.0f, {grey, darkDot}, 1.0f},
        {RES (fader2D_svg), 29.0f, 29.0f, {grey, darkDot}, 1.0f},
        {RES (key3D_svg), 29.0f, 29.0f, {grey, darkDot}, 1.0f},
        {RES (keyboard_svg), 34.0f, 34.0f, {grey, darkDot}, 1.0f},
        {RES (keygrid_svg), 27.0f, 28.0f, {grey, darkDot}, 1.0f},
        {RES (launchpad_svg), 29.0f, 29.0f, {grey, darkDot}, 1.0f},
        {RES (sequencer_svg), 49.0f, 29.0f, {grey, darkDot}, 1.0f},
        {RES (apizone_svg), 29.0f, 29.0f, {grey, darkDot}, 1.0f},
    };
    return cases;
}

#undef RES

std::unique_ptr<juce::Drawable> load (Resource r)
{
    // Yields null when the bytes do not parse, so every caller asserts on the result before using
    // it.
    return juce::Drawable::createFromImageData (r.data, (size_t) r.size);
}

juce::Image render (juce::Drawable& drawable, float width, float height, float scale)
{
    // The image is cleared (the true argument), so any pixel the drawing does not touch keeps
    // alpha 0. Sizes are rounded: 38.4 × 4 = 153.6 becomes 154 pixels.
    juce::Image image (juce::Image::ARGB,
                       juce::roundToInt (width * scale),
                       juce::roundToInt (height * scale),
                       true,
                       juce::SoftwareImageType());
    juce::Graphics g (image);
    // Scaling goes through the transform and opacity stays 1, so every alpha measured later comes
    // from the drawing itself.
    drawable.draw (g, 1.0f, juce::AffineTransform::scale (scale));
    return image;
}

// Passes only when each channel differs by at least no more than the tolerance; alpha is ignored.
// Grey 0xc1c1c8 is 193,193,200, so a pixel at 190,195,205 passes with tolerance 8.
bool near (juce::Colour c, juce::uint32 rgb, int tolerance)
{
    const auto d = [] (int a, int b) { return std::abs (a - b); };
    return d (c.getRed(), (int) ((rgb >> 16) & 0xff)) <= tolerance &&
           d (c.getGreen(), (int) ((rgb >> 8) & 0xff)) <= tolerance && d (c.getBlue(), (int) (rgb & 0xff)) <= tolerance;
}

/** The strongest alpha among the pixels drawn in (nearly) this colour; 0 when the colour is not drawn. */
int strongestAlphaOf (const juce::Image& image, juce::uint32 rgb, int tolerance)
{
    int best = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto c = image.getPixelAt (x, y);
            // Pixels with alpha of 16 or less are skipped, so near-transparent edge pixels can
            // never count as the colour being drawn.
            if (c.getAlpha() > 16 && near (c, rgb, tolerance))
                best = std::max (best, (int) c.getAlpha());
        }
    return best;
}

// Walks originalFilenames and namedResourceList in step by index, matching the extension
// case-insensitively. getNamedResource reports the byte count through its size argument.
std::vector<std::pair<juce::String, Resource>> allResources (const char* extension)
{
    std::vector<std::pair<juce::String, Resource>> result;
    for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
    {
        const juce::String file (BinaryData::originalFilenames[i]);
        if (!file.endsWithIgnoreCase (extension))
            continue;
        int size = 0;
        const char* data = BinaryData::getNamedResource (BinaryData::namedResourceList[i], size);
        result.push_back ({file, {data, size}});
    }
    return result;
}
} // namespace

// Each used drawing must parse into a composite whose content area is exactly 0,0,width,height.
// Its drawn bounds must then be empty when no colours are listed; otherwise they must be non-empty
// and lie inside that area, with 0.05 of slack.
TEST (BinaryData, EveryDrawingTheProgramShowsLoadsWithItsSizeAsContentArea)
{
    for (const auto& c : usedDrawings())
    {
        SCOPED_TRACE (c.name);
        auto drawable = load (c.resource);
        ASSERT_NE (drawable, nullptr);
        // A null result from the cast means the SVG did not produce a composite, and the test
        // stops there for this case.
        auto* composite = dynamic_cast<juce::DrawableComposite*> (drawable.get());
        ASSERT_NE (composite, nullptr);
        EXPECT_EQ (composite->getContentArea(), juce::Rectangle<float> (0.0f, 0.0f, c.width, c.height));

        const auto drawn = drawable->getDrawableBounds();
        if (c.colours.empty())
        {
            EXPECT_TRUE (drawn.isEmpty());
            continue;
        }
        EXPECT_FALSE (drawn.isEmpty());
        // Nothing is drawn outside the picture's own area.
        EXPECT_TRUE (composite->getContentArea().expanded (0.05f).contains (drawn)) << drawn.toString();
    }
}

TEST (BinaryData, DrawingsUseTheirColoursAndOpacities)
{
    for (const auto& c : usedDrawings())
    {
        SCOPED_TRACE (c.name);
        auto drawable = load (c.resource);
        ASSERT_NE (drawable, nullptr);
        // Rendering at four times the size gives thin strokes pixels that are fully covered, so
        // their alpha reaches the drawing's own opacity.
        const auto image = render (*drawable, c.width, c.height, 4.0f);

        if (c.colours.empty())
        {
            // ASSERT inside the loop stops at the first visible pixel rather than reporting every
            // one.
            for (int y = 0; y < image.getHeight(); ++y)
                for (int x = 0; x < image.getWidth(); ++x)
                    ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 0) << x << "," << y;
            continue;
        }

        // The tolerance is 30 only when the second listed colour is violet (ruvitouch_on_svg) and
        // 8 otherwise; add_swatch_svg, whose second colour is grey, gets 8.
        const int tolerance = c.colours.size() > 1 && c.colours[1] == violet ? 30 : 8; // the emblem's gradient
        for (auto rgb : c.colours)
            EXPECT_GT (strongestAlphaOf (image, rgb, tolerance), 0) << std::hex << rgb;

        // The first colour's peak alpha must lie within 6 of opacity × 255. For alt_disable_svg,
        // 0.3 × 255 = 76.5, so 70.5 to 82.5 passes.
        EXPECT_NEAR (strongestAlphaOf (image, c.colours.front(), tolerance), c.opacity * 255.0f, 6.0f);
    }
}

TEST (BinaryData, GreyIconsUseNoPinkAndTheOnPicturesNoGrey)
{
    // The present colour must show with tolerance 8. The absent one must not show at all even with
    // the wider tolerance of 40, which rules out shades of it too.
    const auto check = [] (Resource r, float w, float h, juce::uint32 present, juce::uint32 absent)
    {
        auto drawable = load (r);
        ASSERT_NE (drawable, nullptr);
        const auto image = render (*drawable, w, h, 4.0f);
        EXPECT_GT (strongestAlphaOf (image, present, 8), 0);
        EXPECT_EQ (strongestAlphaOf (image, absent, 40), 0);
    };
    check ({BinaryData::alt_enable_svg, BinaryData::alt_enable_svgSize}, 8, 26, pink, grey);
    check ({BinaryData::alt_disable_svg, BinaryData::alt_disable_svgSize}, 8, 26, grey, pink);
    check ({BinaryData::ruvitouch_off_svg, BinaryData::ruvitouch_off_svgSize}, 24, 28, grey, pink);
    check ({BinaryData::mirror_on_svg, BinaryData::mirror_on_svgSize}, 62, 31, grey, pink);
}

TEST (BinaryData, EverySvgParsesAndDrawsItsWordsAsPaths)
{
    const auto svgs = allResources (".svg");
    // The count is fixed, so adding or removing any SVG resource fails here until the number is
    // changed.
    EXPECT_EQ (svgs.size(), 43u);
    for (const auto& [file, r] : svgs)
    {
        SCOPED_TRACE (file.toStdString());
        // Decodes using the stored size rather than relying on a terminating zero.
        const auto text = juce::String::fromUTF8 (r.data, r.size);
        EXPECT_TRUE (text.startsWith ("<?xml"));
        EXPECT_FALSE (text.contains ("<text")); // words are paths, so they never depend on installed fonts

        auto xml = juce::parseXML (text);
        ASSERT_NE (xml, nullptr);
        EXPECT_TRUE (xml->hasTagName ("svg"));
        EXPECT_TRUE (xml->hasAttribute ("viewBox"));
        EXPECT_NE (load (r), nullptr);
    }
}

TEST (BinaryData, PairsThatMustBeIdenticalAre)
{
    // Sizes are asserted equal before memcmp, so the comparison never reads past the shorter
    // resource.
    const std::pair<Resource, Resource> pairs[] = {
        {{BinaryData::key3D_svg, BinaryData::key3D_svgSize}, {BinaryData::fader2D_svg, BinaryData::fader2D_svgSize}},
        {{BinaryData::live_disable_svg, BinaryData::live_disable_svgSize},
         {BinaryData::ruvitouch_off_svg, BinaryData::ruvitouch_off_svgSize}},
        {{BinaryData::live_enable_svg, BinaryData::live_enable_svgSize},
         {BinaryData::ruvitouch_on_svg, BinaryData::ruvitouch_on_svgSize}},
    };
    for (const auto& [a, b] : pairs)
    {
        ASSERT_EQ (a.size, b.size);
        EXPECT_EQ (std::memcmp (a.data, b.data, (size_t) a.size), 0);
    }

    // Pictures that only look alike are still separate drawings.
    ASSERT_EQ (BinaryData::launchpad_svgSize, BinaryData::apizone_svgSize);
    // The equal-size assert above keeps this memcmp inside both buffers; the contents must differ
    // somewhere.
    EXPECT_NE (std::memcmp (BinaryData::launchpad_svg, BinaryData::apizone_svg, (size_t) BinaryData::apizone_svgSize),
               0);
}

// --- PNG pictures
// ------------------------------------------------------------------------------------------------------

namespace
{
// The format is detected from the bytes; on failure the image is invalid, which callers check with
// isValid.
juce::Image decode (Resource r)
{
    return juce::ImageFileFormat::loadFrom (r.data, (size_t) r.size);
}

// ASSERT ends the scan at the first pixel that is not fully opaque.
void expectOpaque (const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            ASSERT_EQ (image.getPixelAt (x, y).getAlpha(), 255) << x << "," << y;
}

// All channels must be equal, with red strictly between 20 and 200, so pure black and white are
// not grey. 64,64,64 passes; 10,10,10 does not.
bool isGrey (juce::Colour c)
{
    return c.getRed() == c.getGreen() && c.getGreen() == c.getBlue() && c.getRed() > 20 && c.getRed() < 200;
}
bool isGreen (juce::Colour c)
{
    // Green must exceed both red and blue by more than 60.
    return c.getGreen() > c.getRed() + 60 && c.getGreen() > c.getBlue() + 60;
}
bool isOrange (juce::Colour c)
{
    // Example: 230,120,20 passes, because 120 > 60, 120 < 230 − 50 and 20 < 40.
    return c.getRed() > 150 && c.getGreen() > 60 && c.getGreen() < c.getRed() - 50 && c.getBlue() < 40;
}
bool isDarkBlue (juce::Colour c)
{
    // A blue channel of 200 or more fails, so bright blues are excluded.
    return c.getBlue() < 200 && c.getBlue() > c.getRed() + 60 && c.getBlue() > c.getGreen() + 60;
}
bool isDarkRed (juce::Colour c)
{
    // A red channel of 200 or more fails, so bright reds are excluded.
    return c.getRed() < 200 && c.getRed() > c.getGreen() + 60 && c.getRed() > c.getBlue() + 60;
}

struct LivepadCase
{
    const char* name;
    Resource resource;
    // Sizes are in pixels. Width = cols × cellW + sceneW, and the fixed height 24 = rows × cellH +
    // 3 × controlH; the test asserts both sums before it walks the pixels.
    int width, cols, rows, cellW, cellH, sceneW, controlH;
};
} // namespace

TEST (BinaryData, SessionControllerMapsHaveTheirCellGridsAndColours)
{
    // Checking the sums for full_large: 9 × 4 + 5 = 41 and 5 × 3 + 3 × 3 = 24. For half_small: 6 ×
    // 3 + 3 = 21 and 9 × 2 + 3 × 2 = 24.
    const LivepadCase cases[] = {
        {"full_large",
         {BinaryData::livepad_full_large_png, BinaryData::livepad_full_large_pngSize},
         41,
         9,
         5,
         4,
         3,
         5,
         3},
        {"full_small",
         {BinaryData::livepad_full_small_png, BinaryData::livepad_full_small_pngSize},
         41,
         12,
         9,
         3,
         2,
         5,
         2},
        {"half_large",
         {BinaryData::livepad_half_large_png, BinaryData::livepad_half_large_pngSize},
         21,
         4,
         5,
         4,
         3,
         5,
         3},
        {"half_small",
         {BinaryData::livepad_half_small_png, BinaryData::livepad_half_small_pngSize},
         21,
         6,
         9,
         3,
         2,
         3,
         2},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto image = decode (c.resource);
        ASSERT_TRUE (image.isValid());
        ASSERT_EQ (image.getWidth(), c.width);
        ASSERT_EQ (image.getHeight(), 24);
        ASSERT_EQ (c.cols * c.cellW + c.sceneW, c.width);
        ASSERT_EQ (c.rows * c.cellH + 3 * c.controlH, 24);
        expectOpaque (image);

        const int clipW = c.cols * c.cellW, clipH = c.rows * c.cellH;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < c.width; ++x)
            {
                const auto p = image.getPixelAt (x, y);
                // There are three regions: the clip grid at the top left, the scene column to its
                // right over the same rows, and three control bands below that span the full
                // width.
                if (y < clipH && x < clipW)
                {
                    EXPECT_TRUE (isGrey (p)) << x << "," << y;
                    // One colour per clip cell below its lighter top edge.
                    const int y0 = y - y % c.cellH, x0 = x - x % c.cellW;
                    if (y != y0)
                    {
                        EXPECT_EQ (p, image.getPixelAt (x0, y0 + 1)) << x << "," << y;
                    }
                }
                else if (y < clipH)
                {
                    EXPECT_TRUE (isGreen (p)) << x << "," << y;
                }
                else
                {
                    // With clipH 15 and controlH 3, rows 15–17 form band 0 (orange), rows 18–20
                    // band 1 (dark blue) and rows 21–23 band 2 (dark red); y = 20 gives band 1.
                    const int band = (y - clipH) / c.controlH;
                    const bool ok = band == 0 ? isOrange (p) : band == 1 ? isDarkBlue (p) : isDarkRed (p);
                    EXPECT_TRUE (ok) << "band " << band << " at " << x << "," << y;
                }
            }

        // Neighbouring clip cells differ, so the grid shows.
        for (int row = 0; row < c.rows; ++row)
            for (int col = 0; col + 1 < c.cols; ++col)
                EXPECT_NE (image.getPixelAt (col * c.cellW, row * c.cellH + 1),
                           image.getPixelAt ((col + 1) * c.cellW, row * c.cellH + 1))
                    << col << "," << row;
    }
}

// The map is 42 × 24: a top band in rows 0–2, then seven tracks of three rows each, made of a
// black separator row and two content rows.
TEST (BinaryData, SequencerMapHasItsBandTracksStepsAndMarks)
{
    const auto image = decode ({BinaryData::sequencer_png, BinaryData::sequencer_pngSize});
    ASSERT_TRUE (image.isValid());
    ASSERT_EQ (image.getWidth(), 42);
    ASSERT_EQ (image.getHeight(), 24);
    expectOpaque (image);

    const auto at = [&] (int x, int y) { return image.getPixelAt (x, y); };
    const juce::Colour black (0xff000000);

    // Top band: green, red and blue control glyphs at the left, four grey page blocks.
    bool green = false, red = false, blue = false;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
        {
            green |= isGreen (at (x, y));
            // Red is tested inline because isDarkRed rejects red channels of 200 or more.
            red |= at (x, y).getRed() > 150 && at (x, y).getGreen() < 60;
            blue |= at (x, y).getBlue() > 150 && at (x, y).getRed() < 60;
        }
    EXPECT_TRUE (green && red && blue);
    // Page blocks span start to start + 6; the test samples the middle column, start + 3, in row
    // 2.
    for (int start : {7, 15, 23, 31})
        EXPECT_TRUE (isGrey (at (start + 3, 2))) << start;

    // Seven tracks of two rows, each below a black row.
    int whiteStarts = 0;
    for (int track = 0; track < 7; ++track)
    {
        SCOPED_TRACE (track);
        // Track 0 starts at row 4 with its black row at 3; track 6 starts at row 22 with its black
        // row at 21, so rows 22–23 end the image.
        const int top = 4 + track * 3;
        for (int x = 0; x < 42; ++x)
            EXPECT_EQ (at (x, top - 1), black) << x;

        const auto bar = at (1, top);
        if (track < 5)
            EXPECT_TRUE (isOrange (bar));
        else if (track == 5)
            EXPECT_TRUE (bar.getRed() > 150 && bar.getBlue() > 150 && bar.getGreen() < 80); // magenta
        else
            EXPECT_TRUE (bar.getBlue() > 200 && bar.getRed() < 80);           // blue
        EXPECT_GT (at (0, top).getBrightness(), at (5, top).getBrightness()); // a gradient along the bar
        // Counts the tracks whose second row starts with white; exactly five of the seven must.
        if (at (0, top + 1) == juce::Colours::white)
            ++whiteStarts;

        // Dim grey steps in four blocks of seven, parted by grey columns; a teal mark at the right edge.
        for (int start : {7, 15, 23, 31})
            for (int x = start; x < start + 7; ++x)
                EXPECT_TRUE (isGrey (at (x, top)) && at (x, top).getRed() < 60) << x;
        // These are the separator columns between the step blocks 7–13, 15–21, 23–29 and 31–37.
        for (int x : {14, 22, 30})
            EXPECT_TRUE (isGrey (at (x, top)) && at (x, top).getRed() > 80) << x;
        // Column 41 is the last one in the 42-pixel width.
        EXPECT_TRUE (at (41, top).getGreen() > 120 && at (41, top).getBlue() > 120 && at (41, top).getRed() < 40);
    }
    EXPECT_EQ (whiteStarts, 5);
}

TEST (BinaryData, ProgramIconIsAnOpaqueThousandPixelSquareWithTheGradientEmblem)
{
    const auto image = decode ({BinaryData::ruvizent_icon_png, BinaryData::ruvizent_icon_pngSize});
    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getWidth(), 1000);
    EXPECT_EQ (image.getHeight(), 1000);
    // The image has an alpha channel, yet expectOpaque below requires every pixel to be fully
    // opaque.
    EXPECT_TRUE (image.hasAlphaChannel());
    expectOpaque (image);

    EXPECT_LT (image.getPixelAt (5, 5).getBrightness(), 0.15f); // dark ground
    int pinkish = 0, violetish = 0;
    // Samples every fourth pixel in both directions, 250 × 250 = 62,500 samples; more than 50 must
    // be within 40 of each emblem colour.
    for (int y = 0; y < 1000; y += 4)
        for (int x = 0; x < 1000; x += 4)
        {
            const auto p = image.getPixelAt (x, y);
            pinkish += near (p, pink, 40) ? 1 : 0;
            violetish += near (p, violet, 40) ? 1 : 0;
        }
    EXPECT_GT (pinkish, 50);
    EXPECT_GT (violetish, 50);
}

// --- A contact sheet to look at
// ---------------------------------------------------------------------------------------

namespace
{
// Lays out every resource in a grid of 8 columns of 140-pixel cells, SVG drawings first and then
// PNG images. Index i below drawables.size() selects a drawable; otherwise it selects images[i −
// drawables.size()]. Both lists follow names in order.
class ContactSheet : public juce::Component
{
public:
    ContactSheet()
    {
        for (const auto& [file, r] : allResources (".svg"))
        {
            names.add (file);
            // release hands ownership to the OwnedArray. A null drawable is stored too, so the
            // indexes stay aligned; paint checks for null.
            drawables.add (load (r).release());
        }
        for (const auto& [file, r] : allResources (".png"))
        {
            names.add (file);
            images.add (decode (r));
        }
        const int count = names.size();
        // The row count rounds up: 50 names give (50 + 7) / 8 = 7 rows, a sheet of 1120 × 980.
        setSize (columns * cell, ((count + columns - 1) / columns) * cell);
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff242428));
        g.setFont (10.0f);
        for (int i = 0; i < names.size(); ++i)
        {
            // The cell is inset by 4 for its frame. The picture is inset a further 6 and leaves a
            // strip at the bottom for the label, which is taken from the frame area by
            // removeFromBottom (14).
            auto area = juce::Rectangle<int> ((i % columns) * cell, (i / columns) * cell, cell, cell).reduced (4);
            g.setColour (juce::Colour (0xff34343a));
            g.drawRect (area);
            auto picture = area.reduced (6).withTrimmedBottom (14).toFloat();
            if (i < drawables.size())
            {
                if (auto* d = drawables[i])
                    d->drawWithin (g, picture, juce::RectanglePlacement::centred, 1.0f);
            }
            else
            {
                // Low-quality resampling keeps the small pixel maps blocky when they are scaled
                // up.
                g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
                g.drawImageWithin (images[i - drawables.size()],
                                   (int) picture.getX(),
                                   (int) picture.getY(),
                                   (int) picture.getWidth(),
                                   (int) picture.getHeight(),
                                   juce::RectanglePlacement::centred);
            }
            g.setColour (juce::Colours::white.withAlpha (0.7f));
            g.drawText (names[i], area.removeFromBottom (14), juce::Justification::centred, true);
        }
    }

private:
    static constexpr int columns = 8, cell = 140;
    juce::StringArray names;
    juce::OwnedArray<juce::Drawable> drawables;
    juce::Array<juce::Image> images;
};
} // namespace

TEST (BinaryData, ContactSheetOfEveryPicture)
{
    ContactSheet sheet;
    const auto image = testsupport::saveSnapshot (sheet, "BinaryDataContactSheet");
    ASSERT_TRUE (image.isValid());
    EXPECT_EQ (image.getWidth(), sheet.getWidth());
    // The first cell (a grey drawing) must have painted something besides the background and the frame.
    bool drawn = false;
    // Searches inside the first cell's picture area. The frame starts at 4 and the picture at 10,
    // so 12 clears the frame, and stopping at y 110 keeps clear of the label strip near the cell's
    // bottom.
    for (int y = 12; y < 110 && !drawn; ++y)
        for (int x = 12; x < 128 && !drawn; ++x)
            drawn = near (image.getPixelAt (x, y), grey, 30);
    EXPECT_TRUE (drawn);
}
