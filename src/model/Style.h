#pragma once

#include "model/Color.h"

/** The look of an element or of a group of keys, as the device stores it (16 bytes): the properties of the active
    style type in bytes 0-12, the intensity change in bytes 13-14, the type in byte 15. */
struct Style
{
    enum class Type : std::uint8_t
    {
        SolidColor = 0,
        LinearGradient = 1,
        RectangularGradient = 2,
        CircularGradient = 3,
        EdgeColor = 4,
        SequencerGradient = 5,
        Fader1D = 10,
        Fader2D = 20,
        ButtonDualIntensity = 30,
        ButtonDualColor = 31,
        ButtonCenterFill = 32,
        Disabled = 255
    };

    /** Change of brightness over time (bytes 13-14). */
    struct IntensityChange
    {
        std::int8_t getValue() const noexcept { return packed::toSigned (value); }
        std::uint8_t getTime() const noexcept { return time; }
        void setValue (std::int8_t newValue) noexcept { value = packed::fromSigned (newValue); }
        void setTime (std::uint8_t newTime) noexcept { time = newTime; }

    private:
        std::uint8_t value;
        std::uint8_t time;

        static void checkLayout() noexcept;
    };

    /** Type 0: one colour for the whole element. */
    struct SolidColorProperties
    {
        Color getColor() const noexcept { return color; }
        void setColor (Color newColor) noexcept { color = newColor; }

    private:
        Color color;

        static void checkLayout() noexcept;
    };

    /** Types 1 (linear gradient) and 5 (sequencer gradient): the colours at both ends and the direction. */
    struct GradientProperties
    {
        Color getStartColor() const noexcept { return startColor; }
        Color getEndColor() const noexcept { return endColor; }
        /** -90..90 in the tree; the byte may hold any signed value. */
        std::int8_t getGradientAngle() const noexcept { return packed::toSigned (gradientAngle); }
        std::uint8_t getGradientCurve() const noexcept { return gradientCurve; }

        void setStartColor (Color newColor) noexcept { startColor = newColor; }
        void setEndColor (Color newColor) noexcept { endColor = newColor; }
        void setGradientAngle (std::int8_t newAngle) noexcept { gradientAngle = packed::fromSigned (newAngle); }
        void setGradientCurve (std::uint8_t newCurve) noexcept { gradientCurve = newCurve; }

    private:
        Color startColor;
        Color endColor;
        std::uint8_t gradientAngle;
        std::uint8_t gradientCurve;

        static void checkLayout() noexcept;
    };

    using LinearGradientProperties = GradientProperties;
    using SequencerGradientProperties = GradientProperties;

    /** Types 2 (rectangular gradient) and 3 (circular gradient): centre colour, border colour and curve. */
    struct CenterGradientProperties
    {
        Color getCenterColor() const noexcept { return centerColor; }
        Color getEdgeColor() const noexcept { return edgeColor; }
        std::uint8_t getGradientCurve() const noexcept { return gradientCurve; }

        void setCenterColor (Color newColor) noexcept { centerColor = newColor; }
        void setEdgeColor (Color newColor) noexcept { edgeColor = newColor; }
        void setGradientCurve (std::uint8_t newCurve) noexcept { gradientCurve = newCurve; }

    private:
        Color centerColor;
        Color edgeColor;
        std::uint8_t gradientCurve;

        static void checkLayout() noexcept;
    };

    using RectangularGradientProperties = CenterGradientProperties;
    using CircularGradientProperties = CenterGradientProperties;

    /** Type 4: border pads in one colour, inner pads in another. */
    struct EdgeColorProperties
    {
        Color getEdgeColor() const noexcept { return edgeColor; }
        Color getBackgroundColor() const noexcept { return backgroundColor; }
        std::uint8_t getEdgeWidth() const noexcept { return edgeWidth; }

        void setEdgeColor (Color newColor) noexcept { edgeColor = newColor; }
        void setBackgroundColor (Color newColor) noexcept { backgroundColor = newColor; }
        void setEdgeWidth (std::uint8_t newWidth) noexcept { edgeWidth = newWidth; }

    private:
        Color edgeColor;
        Color backgroundColor;
        std::uint8_t edgeWidth;

        static void checkLayout() noexcept;
    };

    /** Type 20: the two-dimensional fader. */
    struct Fader2DProperties
    {
        Color getBarColor() const noexcept { return barColor; }
        Color getEdgeColor() const noexcept { return edgeColor; }
        Color getBackgroundColor() const noexcept { return backgroundColor; }
        /** Weight of the bar colour mixed into the background where only one axis is filled. */
        std::uint8_t getOffZoneIntensity() const noexcept { return offZoneIntensity; }

        void setBarColor (Color newColor) noexcept { barColor = newColor; }
        void setEdgeColor (Color newColor) noexcept { edgeColor = newColor; }
        void setBackgroundColor (Color newColor) noexcept { backgroundColor = newColor; }
        void setOffZoneIntensity (std::uint8_t newIntensity) noexcept { offZoneIntensity = newIntensity; }

    private:
        Color barColor;
        Color edgeColor;
        Color backgroundColor;
        std::uint8_t offZoneIntensity;

        static void checkLayout() noexcept;
    };

    /** Type 10: the one-dimensional fader, laid out like the first 9 bytes of the two-dimensional one. */
    struct Fader1DProperties
    {
        Color getBarColor() const noexcept { return barColor; }
        Color getEdgeColor() const noexcept { return edgeColor; }
        Color getBackgroundColor() const noexcept { return backgroundColor; }

        void setBarColor (Color newColor) noexcept { barColor = newColor; }
        void setEdgeColor (Color newColor) noexcept { edgeColor = newColor; }
        void setBackgroundColor (Color newColor) noexcept { backgroundColor = newColor; }

    private:
        Color barColor;
        Color edgeColor;
        Color backgroundColor;

        static void checkLayout() noexcept;
    };

    /** Type 30: one colour, dimmed while the button is off. */
    struct ButtonDualIntensityProperties
    {
        Color getBaseColor() const noexcept { return baseColor; }
        std::uint8_t getDisabledIntensity() const noexcept { return disabledIntensity; }

        void setBaseColor (Color newColor) noexcept { baseColor = newColor; }
        void setDisabledIntensity (std::uint8_t newIntensity) noexcept { disabledIntensity = newIntensity; }

    private:
        Color baseColor;
        std::uint8_t disabledIntensity;

        static void checkLayout() noexcept;
    };

    /** Type 31: one colour while the button is off, another while it is on. */
    struct ButtonDualColorProperties
    {
        Color getDisabledColor() const noexcept { return disabledColor; }
        Color getEnabledColor() const noexcept { return enabledColor; }

        void setDisabledColor (Color newColor) noexcept { disabledColor = newColor; }
        void setEnabledColor (Color newColor) noexcept { enabledColor = newColor; }

    private:
        Color disabledColor;
        Color enabledColor;

        static void checkLayout() noexcept;
    };

    /** Type 32: a coloured border, the inside lit while the button is on. */
    struct ButtonCenterFillProperties
    {
        Color getEdgeColor() const noexcept { return edgeColor; }
        Color getCenterColor() const noexcept { return centerColor; }
        std::uint8_t getEdgeWidth() const noexcept { return edgeWidth; }

        void setEdgeColor (Color newColor) noexcept { edgeColor = newColor; }
        void setCenterColor (Color newColor) noexcept { centerColor = newColor; }
        void setEdgeWidth (std::uint8_t newWidth) noexcept { edgeWidth = newWidth; }

    private:
        Color edgeColor;
        Color centerColor;
        std::uint8_t edgeWidth;

        static void checkLayout() noexcept;
    };

    /** The live values of one call of GetPixelColor. The first 8 bytes are shared: the fader levels (two 32-bit
        floats) and the on state of a button (the first byte of `level`). A key or button passes the default, all
        bits set: `enabled` and `bitmapEnabled` are 0xFF and the levels are not numbers. */
    struct PixParam
    {
        PixParam() noexcept
        {
            std::memset (shared, 0xFF, sizeof (shared));
            bitmapEnabled = 0xFF;
        }

        /** The values of a one-dimensional fader (levelY stays unset) or of a two-dimensional one. */
        static PixParam forLevels (float level) noexcept
        {
            PixParam param;
            param.setLevel (level);
            return param;
        }

        static PixParam forLevels (float level, float levelY) noexcept
        {
            auto param = forLevels (level);
            param.setLevelY (levelY);
            return param;
        }

        /** The values of a button that is on (non-zero) or off. */
        static PixParam forButton (std::uint8_t enabled) noexcept
        {
            PixParam param;
            param.setEnabled (enabled);
            return param;
        }

        /** Level of a one-dimensional fader, or horizontal level of a two-dimensional one: 0 empty, 1 full. */
        float getLevel() const noexcept { return readFloat (0); }
        /** Vertical level of a two-dimensional fader. */
        float getLevelY() const noexcept { return readFloat (4); }
        /** Non-zero while the button is on; shares its storage with the first byte of the level. */
        std::uint8_t getEnabled() const noexcept { return shared[0]; }
        std::uint8_t getBitmapEnabled() const noexcept { return bitmapEnabled; }

        void setLevel (float newLevel) noexcept { std::memcpy (shared, &newLevel, sizeof (float)); }
        void setLevelY (float newLevel) noexcept { std::memcpy (shared + 4, &newLevel, sizeof (float)); }
        void setEnabled (std::uint8_t newEnabled) noexcept { shared[0] = newEnabled; }
        void setBitmapEnabled (std::uint8_t newEnabled) noexcept { bitmapEnabled = newEnabled; }

    private:
        std::uint8_t shared[8];
        std::uint8_t bitmapEnabled;

        float readFloat (std::size_t offset) const noexcept
        {
            float value;
            std::memcpy (&value, shared + offset, sizeof (float));
            return value;
        }
    };

    /** The colour the device shows on the cell (x, y) of an element of w x h cells, x counted from the left and
        y from the bottom (the caller keeps w, h >= 1, x < w and y < h). Pure and allocation-free. */
    Color
    GetPixelColor (unsigned char x, unsigned char y, unsigned char w, unsigned char h, PixParam param) const noexcept;

    static constexpr std::size_t numPropertyBytes = 13;

    /** The raw type byte 15; values that name no type are kept as they are (they draw as disabled). */
    Type getType() const noexcept { return static_cast<Type> (type); }
    void setType (Type newType) noexcept { type = static_cast<std::uint8_t> (newType); }

    IntensityChange& getIntensityChange() noexcept { return intensityChange; }
    const IntensityChange& getIntensityChange() const noexcept { return intensityChange; }

    /** The variant record at the start of bytes 0-12. */
    template<typename Variant>
    Variant getProperties() const noexcept
    {
        static_assert (sizeof (Variant) <= numPropertyBytes && std::is_trivially_copyable_v<Variant>);
        return packed::fromBytes<Variant> (properties);
    }

    /** Writes a variant into bytes 0-12; the bytes after the variant keep what they held. */
    template<typename Variant>
    void setProperties (const Variant& variant) noexcept
    {
        static_assert (sizeof (Variant) <= numPropertyBytes && std::is_trivially_copyable_v<Variant>);
        std::memcpy (properties, static_cast<const void*> (&variant), sizeof (Variant));
    }

    /** Sets all of bytes 0-12, as a disabled style has them (0xFF). */
    void fillProperties (std::uint8_t fill) noexcept { std::memset (properties, fill, numPropertyBytes); }

private:
    std::uint8_t properties[numPropertyBytes];
    IntensityChange intensityChange;
    std::uint8_t type;

    static void checkLayout() noexcept;
};

inline void Style::IntensityChange::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<IntensityChange, 2>());
    static_assert (offsetof (IntensityChange, value) == 0);
    static_assert (offsetof (IntensityChange, time) == 1);
}

inline void Style::SolidColorProperties::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<SolidColorProperties, 3>());
    static_assert (offsetof (SolidColorProperties, color) == 0);
}

inline void Style::GradientProperties::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<GradientProperties, 8>());
    static_assert (offsetof (GradientProperties, startColor) == 0);
    static_assert (offsetof (GradientProperties, endColor) == 3);
    static_assert (offsetof (GradientProperties, gradientAngle) == 6);
    static_assert (offsetof (GradientProperties, gradientCurve) == 7);
}

inline void Style::CenterGradientProperties::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<CenterGradientProperties, 7>());
    static_assert (offsetof (CenterGradientProperties, centerColor) == 0);
    static_assert (offsetof (CenterGradientProperties, edgeColor) == 3);
    static_assert (offsetof (CenterGradientProperties, gradientCurve) == 6);
}

inline void Style::EdgeColorProperties::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<EdgeColorProperties, 7>());
    static_assert (offsetof (EdgeColorProperties, edgeColor) == 0);
    static_assert (offsetof (EdgeColorProperties, backgroundColor) == 3);
    static_assert (offsetof (EdgeColorProperties, edgeWidth) == 6);
}

inline void Style::Fader2DProperties::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Fader2DProperties, 10>());
    static_assert (offsetof (Fader2DProperties, barColor) == 0);
    static_assert (offsetof (Fader2DProperties, edgeColor) == 3);
    static_assert (offsetof (Fader2DProperties, backgroundColor) == 6);
    static_assert (offsetof (Fader2DProperties, offZoneIntensity) == 9);
}

inline void Style::Fader1DProperties::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Fader1DProperties, 9>());
    static_assert (offsetof (Fader1DProperties, barColor) == 0);
    static_assert (offsetof (Fader1DProperties, edgeColor) == 3);
    static_assert (offsetof (Fader1DProperties, backgroundColor) == 6);
}

inline void Style::ButtonDualIntensityProperties::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<ButtonDualIntensityProperties, 4>());
    static_assert (offsetof (ButtonDualIntensityProperties, baseColor) == 0);
    static_assert (offsetof (ButtonDualIntensityProperties, disabledIntensity) == 3);
}

inline void Style::ButtonDualColorProperties::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<ButtonDualColorProperties, 6>());
    static_assert (offsetof (ButtonDualColorProperties, disabledColor) == 0);
    static_assert (offsetof (ButtonDualColorProperties, enabledColor) == 3);
}

inline void Style::ButtonCenterFillProperties::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<ButtonCenterFillProperties, 7>());
    static_assert (offsetof (ButtonCenterFillProperties, edgeColor) == 0);
    static_assert (offsetof (ButtonCenterFillProperties, centerColor) == 3);
    static_assert (offsetof (ButtonCenterFillProperties, edgeWidth) == 6);
}

inline void Style::checkLayout() noexcept
{
    static_assert (packed::isPackedRecord<Style, 16>());
    static_assert (offsetof (Style, properties) == 0);
    static_assert (offsetof (Style, intensityChange) == 13);
    static_assert (offsetof (Style, type) == 15);
}
