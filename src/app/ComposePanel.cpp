/*
 * Builds the compose palette and lays it out as a scrolling grid. The constructor makes one
 * ComposeButton per palette kind. It then looks up the buttons to show by label, gives each a
 * picture and hover help, and adds it to the viewport's content component. `buttons` owns every
 * button, while `shownButtons` keeps raw pointers to the visible ones in the shown table's order.
 * resized reads that order to place the buttons in two columns. The labels in the shown table must
 * match the labels in `paletteEntries` exactly, because the lookup compares label text.
 */
#include "app/ComposePanel.h"

#include "resources/HelperText.h"

#include <BinaryData.h>

namespace
{
// One palette kind: the label is the text a button is found by, and the element type is what
// dragging that button carries.
struct PaletteEntry
{
    const char* label;
    ElementType elementType;
};

// Every kind the palette knows, in the order they are built.
constexpr PaletteEntry paletteEntries[] = {
    {"Key", ElementType::Key},
    {"Keygrid", ElementType::IsoKeyboard},
    {"Keyboard", ElementType::ChromaKeyboard},
    {"Drumpad", ElementType::DrumpadKeyboard},
    {"Button", ElementType::ButtonNote},
    {"Button CC", ElementType::ButtonControlChange},
    {"Button PC", ElementType::ButtonProgramChange},
    {"Fader 1D", ElementType::Fader1D},
    {"Fader 2D", ElementType::Fader2D},
    {"LivePad", ElementType::AbletonLaunchPad},
    {"Sequencer", ElementType::Sequencer},
    {"API zone", ElementType::APIZone},
};

// One visible button: `picture` points at embedded SVG bytes of length `pictureSize`, and
// `helpText` is held by reference, so the table copies no strings.
struct ShownEntry
{
    const char* label;
    const char* picture;
    int pictureSize;
    const juce::String& helpText;
};
} // namespace

ComposePanel::ComposePanel (SideInfoPanel& panel)
    : sideInfoPanel (panel)
{
    // Every kind gets a button first, including the ones never shown, so the loop below can find
    // each shown label among them.
    for (const auto& entry : paletteEntries)
        buttons.add (new ComposeButton (
            entry.elementType, entry.label, juce::Colours::grey, juce::Colours::grey, juce::Colours::grey));

    // Passing false keeps the viewport from deleting `content`, which is a member of this panel.
    viewport.setViewedComponent (&content, false);
    viewport.setScrollBarThickness (4);
    // The vertical bar only; resized narrows the content to the viewport's width, so no horizontal
    // scrolling is needed.
    viewport.setScrollBarsShown (true, false);
    viewport.getVerticalScrollBar().setColour (juce::ScrollBar::thumbColourId, juce::Colours::darkgrey);
    addAndMakeVisible (viewport);
    addAndMakeVisible (separator);
    addAndMakeVisible (title);

    // Control-change and program-change buttons come from changing a placed button's kind, so they are not shown.
    const ShownEntry shown[] = {
        {"Key", BinaryData::key3D_svg, BinaryData::key3D_svgSize, HelperText::key3DHelpText},
        {"Keygrid", BinaryData::keygrid_svg, BinaryData::keygrid_svgSize, HelperText::isoKeyboardHelpText},
        {"Keyboard", BinaryData::keyboard_svg, BinaryData::keyboard_svgSize, HelperText::chromaKeyboardHelpText},
        {"Drumpad", BinaryData::keygrid_svg, BinaryData::keygrid_svgSize, HelperText::drumpadKeyboardHelpText},
        {"Fader 1D", BinaryData::fader1D_svg, BinaryData::fader1D_svgSize, HelperText::fader1DHelpText},
        {"Fader 2D", BinaryData::fader2D_svg, BinaryData::fader2D_svgSize, HelperText::fader2DHelpText},
        {"LivePad", BinaryData::launchpad_svg, BinaryData::launchpad_svgSize, HelperText::launchpadHelpText},
        {"Sequencer", BinaryData::sequencer_svg, BinaryData::sequencer_svgSize, HelperText::sequencerHelpText},
        {"Button", BinaryData::button_svg, BinaryData::button_svgSize, HelperText::buttonHelpText},
        {"API zone", BinaryData::apizone_svg, BinaryData::apizone_svgSize, HelperText::apiZoneHelpText},
    };
    // Each shown label must exist among the palette labels; the assertion catches a mismatch in
    // debug builds.
    for (const auto& entry : shown)
    {
        auto* button = findButton (entry.label);
        jassert (button != nullptr);
        auto picture = juce::Drawable::createFromImageData (entry.picture, (size_t) entry.pictureSize);
        // DrawableButton::setImages copies the drawable, so the picture may be released at the end
        // of this iteration.
        button->setImages (picture.get());
        // The button goes into `content`, not into the panel itself, so it scrolls with the
        // viewport; the buttons not shown are never added anywhere.
        content.addAndMakeVisible (button);
        learnInterfaces.add (new LearnInterface (*button, entry.helpText, &sideInfoPanel));
        // Grid order follows the shown table: Key and Keygrid fill the first row, Keyboard and
        // Drumpad the second, and so on.
        shownButtons.add (button);
    }
}

// Linear search over all buttons, shown or not. It returns the first button whose label matches,
// or nullptr when none does.
ComposeButton* ComposePanel::findButton (const juce::String& label) const
{
    for (auto* button : buttons)
        if (button->getLabelText() == label)
            return button;
    return nullptr;
}

void ComposePanel::paint (juce::Graphics& g)
{
    g.setColour (juce::Colour (panelColour));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), (float) cornerSize);
}

void ComposePanel::resized()
{
    // Moving and resizing the content below can move the view, so the scroll position is saved
    // here and restored at the end.
    const auto scrollPosition = viewport.getViewPosition();

    auto area = getLocalBounds();
    // Each jmin stops a strip from asking for more height than is left: a 25-pixel panel gives the
    // title 25 and the separator and viewport 0.
    title.setBounds (area.removeFromTop (juce::jmin (30, area.getHeight())));
    separator.setBounds (area.removeFromTop (juce::jmin (10, area.getHeight())));
    viewport.setBounds (area);

    // When the rows do not fit, the scroll bar takes its width from the content: nothing is ever hidden sideways.
    const auto contentHeight = rows * itemSize;
    // For a viewport 300 high, 400 > 300, so the content is 4 pixels narrower than the panel to
    // leave room for the bar.
    const auto scrollBarWidth = contentHeight > viewport.getHeight() ? viewport.getScrollBarThickness() : 0;
    content.setBounds (0, 0, juce::jmax (0, getWidth() - scrollBarWidth), contentHeight);

    // Two columns and five rows of equal size, each button centred in its cell at its own size.
    const auto cellWidth = content.getWidth() / (float) columns;
    for (int i = 0; i < shownButtons.size(); ++i)
    {
        // Index 3 falls in column 1 and row 1: its cell starts at x 115, y 80.
        const auto cell = juce::Rectangle<float> (
            (float) (i % columns) * cellWidth, (float) ((i / columns) * itemSize), cellWidth, (float) itemSize);
        // The button keeps its full itemSize square whatever the cell width, centred on the cell's
        // centre.
        shownButtons[i]->setBounds (
            juce::Rectangle<int> (itemSize, itemSize).withCentre (cell.getCentre().roundToInt()));
    }

    viewport.setViewPosition (scrollPosition);
}
