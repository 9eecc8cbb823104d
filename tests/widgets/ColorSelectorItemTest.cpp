/*
 * Tests for the colour row bound to a solid-colour style node. Binding and setColour show the
 * stored value's 24-bit RGB as an opaque colour and tell the listeners in the order they were
 * added. setColour writes RGB without alpha through the undo manager and calls onPropertyChanging
 * after every write. The swatch's size and its selection outline are checked by rendering the
 * colour button.
 */
#include "widgets/ColorSelectorItem.h"
#include "model/StyleSolidColorInterface.h"
#include "support/LayoutTreeFactory.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>

namespace
{
PropertyHolderBase* const colourDescriptor = &StyleSolidColorInterface::propColor;

juce::ValueTree colourNode (juce::int64 colour)
{
    auto node = testsupport::makeValidNode (StyleSolidColorInterface::treeIdentifer);
    node.setProperty (colourDescriptor->getProperty(), colour, nullptr);
    return node;
}

// Records its name and the row's colour in a shared log, so one log shows the order in which
// listeners were told.
struct NamedListener : ColorSelectorItemListener
{
    NamedListener (juce::String n, std::vector<juce::String>& l)
        : name (std::move (n))
        , log (l)
    {
    }

    void colorSelectorItemChanged (ColorSelectorItem* item) override
    {
        // toDisplayString (true) includes alpha, giving entries such as "first FFFF8000".
        log.push_back (name + " " + item->getCurrentColour().toDisplayString (true));
    }

    juce::String name;
    std::vector<juce::String>& log;
};

// Renders the colour button offscreen and reads its middle pixel, so checks see what is drawn
// rather than only what the row reports.
juce::Colour swatchCentre (ColorSelectorItem& row)
{
    auto& button = row.colourButton;
    auto image = button.createComponentSnapshot (button.getLocalBounds(), true, 1.0f);
    return image.getPixelAt (image.getWidth() / 2, image.getHeight() / 2);
}
} // namespace

TEST (ColorSelectorItem, ShowsTheStoredColourOpaqueAndTellsEveryListenerInOrder)
{
    // The stored value's top byte is 0, yet the row shows the colour fully opaque, as FFFF8000.
    auto node = colourNode (0x00ff8000);
    juce::UndoManager undo;
    ColorSelectorItem row ("Colour", colourDescriptor, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);

    std::vector<juce::String> log;
    NamedListener first ("first", log), second ("second", log);
    row.addColorSelectorItemListener (&first);
    row.addColorSelectorItemListener (&second);

    row.setPropertyCallback (node, &undo);
    const std::vector<juce::String> expected{"first FFFF8000", "second FFFF8000"};
    EXPECT_EQ (log, expected);
    EXPECT_EQ (row.getCurrentColour(), juce::Colour (0xffff8000));
    EXPECT_EQ (swatchCentre (row), juce::Colour (0xffff8000));

    // first and second are destroyed before row, since they were declared after it, so they are
    // removed while still alive.
    row.removeColorSelectorItemListener (&first);
    row.removeColorSelectorItemListener (&second);
}

TEST (ColorSelectorItem, StoresRgbWithoutAlphaAndRoundTripsWithUndo)
{
    auto node = colourNode (0x00ff8000);
    juce::UndoManager undo;
    ColorSelectorItem row ("Colour", colourDescriptor, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    row.setPropertyCallback (node, &undo);

    std::vector<juce::String> log;
    NamedListener listener ("l", log);
    row.addColorSelectorItemListener (&listener);
    int changes = 0;
    row.onPropertyChanging = [&] (juce::ValueTree& changed, const juce::Identifier& key)
    {
        EXPECT_EQ (changed, node);
        EXPECT_EQ (key, colourDescriptor->getProperty());
        ++changes;
    };

    undo.beginNewTransaction();
    // Alpha 0x80 is dropped: only the low 24 bits, 0x123456, are stored.
    row.setColour (juce::Colour (0x80123456)); // half transparent
    EXPECT_EQ (node[colourDescriptor->getProperty()], juce::var (juce::int64{0x123456}));
    EXPECT_EQ (changes, 1);
    const std::vector<juce::String> told{"l FF123456"};
    EXPECT_EQ (log, told);
    EXPECT_EQ (swatchCentre (row), juce::Colour (0xff123456));

    // Written again because the alpha differs, but the stored RGB is equal, so no listener hears
    // of it.
    row.setColour (juce::Colour (0xff123456)); // the same colour again
    EXPECT_EQ (changes, 2) << "the callback runs after every write";
    EXPECT_EQ (log, told) << "an unchanged value tells no listener";

    ASSERT_TRUE (undo.undo());
    // Writing an equal value left no undo step, so one undo goes back to the bound colour and
    // tells the listener.
    EXPECT_FALSE (undo.canUndo()) << "one step for the change, none for the repeat";
    EXPECT_EQ (node[colourDescriptor->getProperty()], juce::var (juce::int64{0xff8000}));
    EXPECT_EQ (log.back(), "l FFFF8000");
    EXPECT_EQ (row.getCurrentColour(), juce::Colour (0xffff8000));
    EXPECT_EQ (swatchCentre (row), juce::Colour (0xffff8000));

    row.removeColorSelectorItemListener (&listener);
}

TEST (ColorSelectorItem, AStoredValueAboveTwentyFourBitsShowsItsLowBytes)
{
    // Above 24 bits the top byte is ignored: 0x7f00ff00 shows as opaque 0x00ff00.
    auto node = colourNode (0x7f00ff00);
    juce::UndoManager undo;
    ColorSelectorItem row ("Colour", colourDescriptor, ItemComponent::Default);
    row.setPropertyCallback (node, &undo);
    EXPECT_EQ (row.getCurrentColour(), juce::Colour (0xff00ff00));
}

TEST (ColorSelectorItem, ListenerRegistrationsAreCountedAndAllRemovedTogether)
{
    auto node = colourNode (0x000000ff);
    juce::UndoManager undo;
    ColorSelectorItem row ("Colour", colourDescriptor, ItemComponent::Default);
    row.setPropertyCallback (node, &undo);

    std::vector<juce::String> log;
    NamedListener twice ("twice", log), never ("never", log);
    row.addColorSelectorItemListener (&twice);
    row.addColorSelectorItemListener (&twice);
    row.removeColorSelectorItemListener (&never); // not registered: no effect

    row.setColour (juce::Colours::white);
    // Two registrations of one listener give two log entries for one change.
    EXPECT_EQ (log.size(), 2u);

    row.removeColorSelectorItemListener (&twice);
    // One removal drops both registrations, so the change to black is logged by no one.
    row.setColour (juce::Colours::black);
    EXPECT_EQ (log.size(), 2u);
}

TEST (ColorSelectorItem, PutsAtMostFortyPixelsOfSwatchAtTheRightEnd)
{
    ColorSelectorItem row ("Colour", colourDescriptor, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    // At width 300 the swatch is 40 wide and ends at 295. At 130 it narrows to 30 and ends at 125,
    // keeping 5 px from the right edge, 5 px from the top and a height of 20.
    EXPECT_EQ (row.colourButton.getBounds(), juce::Rectangle<int> (255, 5, 40, 20));
    row.setBounds (0, 0, 130, 30);
    EXPECT_EQ (row.colourButton.getBounds(), juce::Rectangle<int> (95, 5, 30, 20));
}

TEST (ColorSelectorItem, SelectionDrawsALightGreyOutline)
{
    // A black swatch lets a light outline at its left edge stand out from the fill.
    auto node = colourNode (0x00000000);
    juce::UndoManager undo;
    ColorSelectorItem row ("Colour", colourDescriptor, ItemComponent::Default);
    row.setBounds (0, 0, 300, 30);
    row.setPropertyCallback (node, &undo);
    EXPECT_FALSE (row.isSelected());

    // Samples the leftmost pixel at mid-height, where the outline is drawn.
    auto edgeOf = [&row]
    {
        auto image = row.colourButton.createComponentSnapshot (row.colourButton.getLocalBounds(), true, 1.0f);
        return image.getPixelAt (0, image.getHeight() / 2);
    };

    row.setSelected (true);
    EXPECT_TRUE (row.isSelected());
    const auto selectedEdge = edgeOf();
    EXPECT_GT (selectedEdge.getBrightness(), 0.6f) << selectedEdge.toDisplayString (true);

    row.setSelected (false);
    const auto plainEdge = edgeOf();
    EXPECT_LT (plainEdge.getBrightness(), 0.1f) << plainEdge.toDisplayString (true);

    // The flag survives binding to another node.
    row.setSelected (true);
    auto other = colourNode (0x00ffffff);
    row.setPropertyCallback (other, &undo);
    EXPECT_TRUE (row.isSelected());
}
