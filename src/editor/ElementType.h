#pragma once

/** The kind of element a palette item creates, carried from the palette to the canvas as a juce::var holding this
    value as an int. What each kind creates lives in ElementDefaults. */
enum class ElementType : int
{
    Fader1D = 0,
    Fader2D = 1,
    Key = 2,
    IsoKeyboard = 3,
    ChromaKeyboard = 4,
    DrumpadKeyboard = 5,
    ButtonNote = 6,
    ButtonControlChange = 7,
    ButtonProgramChange = 8,
    AbletonLaunchPad = 9,
    Sequencer = 10,
    APIZone = 11
};

/** Number of palette kinds; values 0 to kNumElementTypes - 1 are valid. */
constexpr int kNumElementTypes = 12;

/** True when the int names a palette kind. */
constexpr bool isValidElementType (int value) noexcept
{
    return value >= 0 && value < kNumElementTypes;
}
