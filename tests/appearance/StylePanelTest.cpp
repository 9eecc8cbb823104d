/*
 * Drives StylePanel the way a user would, through its style selector, colour rows and sliders, and
 * then reads the results back from style trees built by ElementDefaults. Each test builds a
 * Fixture, which gives the panel the full style list, a size and one default style bound to an
 * UndoManager. The tests check three things together: which page of rows is shown and how tall the
 * panel is, what lands in the main style and in any extra or dimmed trees added to the panel, and
 * whether one undo or redo moves all of those trees together. A snapshot of each page is also
 * saved through the test support helper.
 */
#include "appearance/StylePanel.h"
#include "editor/ElementDefaults.h"
#include "model/IntensityChangeInterface.h"
#include "model/StyleAttributesInterface.h"
#include "model/StyleCircularGradientInterface.h"
#include "model/StyleEdgeColorInterface.h"
#include "model/StyleInterface.h"
#include "model/StyleLinearGradientInterface.h"
#include "model/StyleSolidColorInterface.h"
#include "support/MessageLoop.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
/** The list a key or button panel offers, with every type that has rows. */
const std::vector<std::pair<std::string, int>> allStyles{{"Solid", 0},
                                                         {"Linear gradient", 1},
                                                         {"Sequencer gradient", 5},
                                                         {"Rectangular gradient", 2},
                                                         {"Circular gradient", 3},
                                                         {"Edge color", 4},
                                                         {"Dual intensity", 30},
                                                         {"Dual color", 31},
                                                         {"Center fill", 32}};

// EXPECT_TRUE does not stop the test, so an invalid tree is still returned and the checks made on
// it later fail on their own.
juce::ValueTree styleOf (Style::Type type)
{
    auto tree = ElementDefaults::createDefaultStyleTree (type);
    EXPECT_TRUE (tree.isValid());
    return tree;
}

juce::ValueTree attributesOf (const juce::ValueTree& style)
{
    return StyleInterface::getStyleAttributesTree (style);
}

// Walks from the style to its attributes and then to the properties node, which holds the
// type-specific values such as the colours and the gradient angle.
juce::ValueTree propertiesOf (const juce::ValueTree& style)
{
    return StyleAttributesInterface::getStylePropertiesTree (attributesOf (style));
}

juce::ValueTree intensityOf (const juce::ValueTree& style)
{
    return StyleInterface::getIntensityChangeTree (style);
}

// Casts the type held in the attributes node to int, so it compares directly with the numbers in
// allStyles; for example, 4 is "Edge color".
int typeOf (const juce::ValueTree& style)
{
    return (int) attributesOf (style)[StyleAttributesInterface::propType.getProperty()];
}

// Reads the property through its descriptor as an integer, so a colour row set to 0xff123456 reads
// back here as 0x123456.
juce::int64 valueOf (const juce::ValueTree& node, PropertyHolderBase& descriptor)
{
    return descriptor.getValueIntFromTree (node);
}

/** Picks a style type in the selector as the user would. */
void chooseStyle (StylePanel& panel, int type)
{
    int id = 0;
    // An ASSERT_TRUE inside a void helper returns only from the helper, so the calling test keeps
    // running after the failure is recorded.
    ASSERT_TRUE (panel.getStyleSelector().getIndexFromValue (type, id)) << type;
    // sendNotificationSync runs the panel's selector callback before setSelectedId returns, so the
    // tree has already changed when the caller checks it.
    panel.getStyleSelector().getComboBox().setSelectedId (id, juce::sendNotificationSync);
}

std::vector<juce::String> labelsOfShownPage (const StylePanel& panel)
{
    std::vector<juce::String> labels;
    // Gives the row labels in child order, or an empty list when no page is shown; the cast relies
    // on every child of a page being an ItemComponent.
    if (auto* page = panel.getCurrentPage())
        for (auto* child : page->getChildren())
            labels.push_back (static_cast<ItemComponent*> (child)->getLabel().getText());
    return labels;
}

ColorSelectorItem& colourRow (StylePanel& panel, const juce::String& label)
{
    // Only rows on the shown page are searched, because several pages use the same labels, such as
    // "Edge" and "Center".
    for (auto* row : panel.getColorSelectorItems())
        if (panel.isOnShownPage (row) && row->getLabel().getText() == label)
            return *row;
    // ADD_FAILURE records the miss without stopping the test, and the first item is returned only
    // so that the caller has a reference to use.
    ADD_FAILURE() << "no shown colour row " << label;
    return *panel.getColorSelectorItems().front();
}

juce::uint32 blendedWithWhite (juce::uint32 rgb)
{
    // Moves one 8-bit channel halfway towards 255, rounding down: 0x20 gives (32+255)*128>>8 = 143
    // (0x8F), 0x40 gives 159 (0x9F) and 0x60 gives 175 (0xAF).
    auto mix = [] (juce::uint32 c) { return ((c + 255u) * 128u) >> 8; };
    // Blends each channel of the 0xRRGGBB value in its own place, so 0x204060 becomes 0x8F9FAF;
    // the result has no alpha byte.
    return (mix ((rgb >> 16) & 0xff) << 16) | (mix ((rgb >> 8) & 0xff) << 8) | mix (rgb & 0xff);
}

struct Fixture
{
    // Members are built in declaration order (undo, style, panel) and destroyed in reverse, so the
    // panel that keeps &undo goes before the undo manager does.
    Fixture (Style::Type type)
        : style (styleOf (type))
    {
        // The style list goes in before setStyleTree, so the selector already has an item for the
        // style's type.
        panel.addStyleAvailable (allStyles);
        panel.setSize (300, 300);
        panel.setStyleTree (style, &undo);
        // Starts a new transaction, so anything recorded during set-up is not merged with the
        // test's first edit, and one undo() reverts only that edit.
        undo.beginNewTransaction();
    }

    juce::UndoManager undo;
    juce::ValueTree style;
    StylePanel panel;
};
} // namespace

// With no style set, only the selector, brightness and duration rows count, each 30 high, so the
// total is 3 × 30 = 90.
TEST (StylePanel, BeforeAnyStyleOnlyTheThreeTopRowsCount)
{
    StylePanel panel;
    EXPECT_EQ (panel.getTotalHeight(), 90);
    EXPECT_EQ (panel.getPageHolder().getNumChildComponents(), 0);
    EXPECT_EQ (panel.getColorSelectorItems().size(), 16u);
    EXPECT_EQ (panel.getStyleSelector().getLabel().getText(), "Style");
    EXPECT_EQ (panel.getBrightnessSlider().getLabel().getText(), "Brightness");
    EXPECT_EQ (panel.getDurationSlider().getLabel().getText(), "Duration");

    panel.setSize (300, 200);
    EXPECT_EQ (panel.getStyleSelector().getBounds(), juce::Rectangle<int> (0, 0, 300, 30));
    EXPECT_EQ (panel.getBrightnessSlider().getBounds(), juce::Rectangle<int> (0, 30, 300, 30));
    EXPECT_EQ (panel.getDurationSlider().getBounds(), juce::Rectangle<int> (0, 60, 300, 30));
    // The page holder takes the height left below the three top rows: 200 − 90 = 110.
    EXPECT_EQ (panel.getPageHolder().getBounds(), juce::Rectangle<int> (0, 90, 300, 110));
}

TEST (StylePanel, EachStyleTypeShowsItsOwnRows)
{
    struct Case
    {
        Style::Type type;
        std::vector<juce::String> rows;
        int height;
    };
    // Each height is the 90 of the top rows plus 30 per page row: one row gives 120, two give 150
    // and three give 180.
    const Case cases[] = {
        {Style::Type::SolidColor, {"Color"}, 120},
        {Style::Type::LinearGradient, {"Start", "End", "Grad angle"}, 180},
        {Style::Type::SequencerGradient, {"Start", "End", "Grad angle"}, 180},
        {Style::Type::RectangularGradient, {"Center", "Edge"}, 150},
        {Style::Type::CircularGradient, {"Center", "Edge"}, 150},
        {Style::Type::EdgeColor, {"Edge", "Background"}, 150},
        {Style::Type::ButtonDualIntensity, {"Color", "Intensity"}, 150},
        {Style::Type::ButtonDualColor, {"Enabled", "Disabled"}, 150},
        {Style::Type::ButtonCenterFill, {"Center", "Edge", "Edge width"}, 180},
    };

    for (const auto& c : cases)
    {
        Fixture f (c.type);
        EXPECT_EQ (labelsOfShownPage (f.panel), c.rows) << (int) c.type;
        EXPECT_EQ (f.panel.getTotalHeight(), c.height) << (int) c.type;
        // The holder has exactly one page at a time, whatever type is shown.
        EXPECT_EQ (f.panel.getPageHolder().getNumChildComponents(), 1);

        // Every shown row is bound to this style's properties node.
        for (auto* child : f.panel.getCurrentPage()->getChildren())
            EXPECT_EQ (static_cast<ItemComponent*> (child)->getValueTree(), propertiesOf (f.style));

        // On the panels' own background, as the appearance panels show it.
        struct Backdrop : juce::Component
        {
            void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff323238)); }
        } backdrop;
        // The backdrop has the panel's total height, so the saved image should be exactly c.height
        // tall.
        backdrop.setSize (300, f.panel.getTotalHeight());
        backdrop.addAndMakeVisible (f.panel);
        f.panel.setBounds (backdrop.getLocalBounds());
        testsupport::pumpMessageLoop (20); // sliders take tree values asynchronously
        auto image = testsupport::saveSnapshot (backdrop, "StylePanel_" + juce::String ((int) c.type));
        EXPECT_EQ (image.getHeight(), c.height);
        // Detaches the panel while both components still exist, because backdrop is declared after
        // f and is destroyed first at the end of each pass.
        backdrop.removeChildComponent (&f.panel);
    }
}

TEST (StylePanel, AStyleWithoutRowsShowsNoPageAndLetsGoOfTheOneBefore)
{
    Fixture f (Style::Type::SolidColor);
    auto disabled = StyleInterface::createTreeFromDataStruct (ElementDefaults::createDisabledStyle());
    // A style type with no rows must remove the old solid page from the holder, not only hide it,
    // and the height falls back to 90.
    f.panel.setStyleTree (disabled, &f.undo);
    EXPECT_EQ (f.panel.getCurrentPage(), nullptr);
    EXPECT_EQ (f.panel.getPageHolder().getNumChildComponents(), 0);
    EXPECT_EQ (f.panel.getTotalHeight(), 90);
    // No colour row may still count as shown once its page is gone.
    for (auto* row : f.panel.getColorSelectorItems())
        EXPECT_FALSE (f.panel.isOnShownPage (row));
}

TEST (StylePanel, SwitchingTheTypeWritesTypeAndDefaultsInOneUndoStep)
{
    Fixture f (Style::Type::EdgeColor);
    // Counts resized() calls, which shows whether the panel made its owner lay itself out again.
    struct Resized : juce::Component
    {
        void resized() override { ++count; }
        int count = 0;
    } owner;
    // The panel keeps this pointer, so it is cleared at the end of the test, because owner is
    // declared after f and is destroyed first.
    f.panel.setComponentToResizeOnChange (&owner);

    // Give the edge style values of its own first.
    colourRow (f.panel, "Edge").setColour (juce::Colour (0xff123456));
    // Closes the colour edit's transaction, so the undo() below reverts only the type switch.
    f.undo.beginNewTransaction();

    // Type 1 is "Linear gradient"; the panel writes the new type and puts in a properties node of
    // the new kind.
    chooseStyle (f.panel, 1);
    EXPECT_EQ (typeOf (f.style), 1);
    const auto properties = propertiesOf (f.style);
    ASSERT_TRUE (properties.hasType (StyleLinearGradientInterface::getTreeIdentifier()));
    // One child means the new properties node replaced the old one rather than being added beside
    // it.
    EXPECT_EQ (attributesOf (f.style).getNumChildren(), 1);
    // The new node carries the gradient's own values; nothing is taken over from the edge style.
    EXPECT_EQ (valueOf (properties, StyleLinearGradientInterface::propStartColor), 0xFF0000);
    EXPECT_EQ (valueOf (properties, StyleLinearGradientInterface::propEndColor), 0x4800FF);
    EXPECT_EQ (valueOf (properties, StyleLinearGradientInterface::propGradientAngle), -54);
    EXPECT_EQ (valueOf (properties, StyleLinearGradientInterface::propGradientCurve), 127);
    EXPECT_EQ (labelsOfShownPage (f.panel), (std::vector<juce::String>{"Start", "End", "Grad angle"}));
    EXPECT_EQ (f.panel.getTotalHeight(), 180);
    EXPECT_GE (owner.count, 1) << "the owner lays itself out for the new height";
    // Only the properties node is replaced, so the intensity-change node keeps the edge style's
    // value.
    EXPECT_EQ (intensityOf (f.style)[IntensityChangeInterface::propValue.getProperty()], juce::var (-79))
        << "the intensity change stays";

    // One step back brings the type, the old properties with their values and their page.
    ASSERT_TRUE (f.undo.undo());
    // Undo must restore the old node itself, so the edited edge colour 0x123456 comes back along
    // with type 4.
    EXPECT_EQ (typeOf (f.style), 4);
    ASSERT_TRUE (propertiesOf (f.style).hasType (StyleEdgeColorInterface::getTreeIdentifier()));
    EXPECT_EQ (attributesOf (f.style).getNumChildren(), 1);
    EXPECT_EQ (valueOf (propertiesOf (f.style), StyleEdgeColorInterface::propEdgeColor), 0x123456);
    EXPECT_EQ (labelsOfShownPage (f.panel), (std::vector<juce::String>{"Edge", "Background"}));
    // The combo box follows the tree on undo, so its text shows the restored type.
    EXPECT_EQ (f.panel.getStyleSelector().getComboBox().getText(), "Edge color");

    ASSERT_TRUE (f.undo.redo());
    EXPECT_EQ (typeOf (f.style), 1);
    EXPECT_EQ (labelsOfShownPage (f.panel), (std::vector<juce::String>{"Start", "End", "Grad angle"}));
    f.panel.setComponentToResizeOnChange (nullptr);
}

TEST (StylePanel, ChoosingTheTypeShownKeepsItsValues)
{
    Fixture f (Style::Type::LinearGradient);
    // Edits the end colour, so the original node can be told apart from a fresh one.
    colourRow (f.panel, "End").setColour (juce::Colour (0xff00ff00));
    f.undo.beginNewTransaction();

    // ValueTree copies share their node, so the == checks below ask whether this is the same node,
    // not an equal one.
    const auto properties = propertiesOf (f.style);
    // Switching to 5 and back to 1 leaves a new linear node with the default end colour, not the
    // edited one.
    chooseStyle (f.panel, 5);
    chooseStyle (f.panel, 1);
    EXPECT_NE (propertiesOf (f.style), properties);
    EXPECT_EQ (valueOf (propertiesOf (f.style), StyleLinearGradientInterface::propEndColor), 0x4800FF);
    // Both switches fall in the same transaction, so a single undo brings back the original node.
    ASSERT_TRUE (f.undo.undo());
    EXPECT_EQ (propertiesOf (f.style), properties);
    f.undo.beginNewTransaction();

    // Setting the id that is already selected makes the combo box report no change, so the direct
    // styleSelectorChanged call is what tests picking the same type again.
    chooseStyle (f.panel, 1);
    f.panel.styleSelectorChanged ("Linear gradient", 1); // as if picked again in the open list
    EXPECT_EQ (propertiesOf (f.style), properties) << "the same node, not a new one";
    EXPECT_EQ (valueOf (properties, StyleLinearGradientInterface::propEndColor), 0x00ff00);
    // Picking the shown type again writes nothing, so no undo action is recorded.
    EXPECT_EQ (f.undo.getNumActionsInCurrentTransaction(), 0);
}

TEST (StylePanel, AnEditReachesExtraAndDimmedStylesAndIsUndoneAndRedoneInOneStep)
{
    Fixture f (Style::Type::LinearGradient);
    auto extra = styleOf (Style::Type::LinearGradient);
    auto dimmed = styleOf (Style::Type::LinearGradient);
    auto otherType = styleOf (Style::Type::CircularGradient);
    // Gives the extra style an end colour of its own, so the checks below can show that it is
    // overwritten.
    propertiesOf (extra).setProperty (StyleLinearGradientInterface::propEndColor.getProperty(), 0x0000ff, nullptr);
    // false adds a plain extra tree and true a dimmed one; otherType is dimmed and of another
    // type.
    f.panel.addExtraValueTrees (extra, false);
    f.panel.addExtraValueTrees (dimmed, true);
    f.panel.addExtraValueTrees (otherType, true);
    // Deep copies taken before the edit, compared with the live trees after undo.
    const auto extraBefore = extra.createCopy(), dimmedBefore = dimmed.createCopy(),
               otherBefore = otherType.createCopy();

    colourRow (f.panel, "Start").setColour (juce::Colour (0xff204060));

    // The extra style of the same type takes every property of the main one, not only the edited one.
    EXPECT_TRUE (propertiesOf (extra).isEquivalentTo (propertiesOf (f.style)));
    // The extra's own 0x0000ff is gone: the main end colour 0x4800FF was copied, although only the
    // start colour was edited.
    EXPECT_EQ (valueOf (propertiesOf (extra), StyleLinearGradientInterface::propEndColor), 0x4800FF);

    // The dimmed ones carry the main colours mixed with white.
    EXPECT_EQ (valueOf (propertiesOf (dimmed), StyleLinearGradientInterface::propStartColor),
               blendedWithWhite (0x204060));
    EXPECT_EQ (valueOf (propertiesOf (dimmed), StyleLinearGradientInterface::propEndColor),
               blendedWithWhite (0x4800FF));
    // Values that are not colours, such as the gradient angle, are copied unchanged.
    EXPECT_EQ (valueOf (propertiesOf (dimmed), StyleLinearGradientInterface::propGradientAngle), -54);
    ASSERT_TRUE (propertiesOf (otherType).hasType (StyleLinearGradientInterface::getTreeIdentifier()))
        << "a style of another type becomes a whole copy";
    // The dimmed circular style becomes a linear gradient, type 1, and its colours are dimmed too.
    EXPECT_EQ (typeOf (otherType), 1);
    EXPECT_EQ (valueOf (propertiesOf (otherType), StyleLinearGradientInterface::propStartColor),
               blendedWithWhite (0x204060));

    // Copies taken after the edit, used to check that redo rebuilds the same state, dimming
    // included.
    const auto extraAfter = extra.createCopy(), dimmedAfter = dimmed.createCopy(), otherAfter = otherType.createCopy();

    ASSERT_TRUE (f.undo.undo());
    // The main edit and all three copies make up a single undo step.
    EXPECT_FALSE (f.undo.canUndo()) << "one step";
    EXPECT_EQ (valueOf (propertiesOf (f.style), StyleLinearGradientInterface::propStartColor), 0xFF0000);
    EXPECT_TRUE (extra.isEquivalentTo (extraBefore));
    EXPECT_TRUE (dimmed.isEquivalentTo (dimmedBefore));
    EXPECT_TRUE (otherType.isEquivalentTo (otherBefore));

    ASSERT_TRUE (f.undo.redo());
    EXPECT_EQ (valueOf (propertiesOf (f.style), StyleLinearGradientInterface::propStartColor), 0x204060);
    EXPECT_TRUE (extra.isEquivalentTo (extraAfter));
    EXPECT_TRUE (dimmed.isEquivalentTo (dimmedAfter)) << "redo keeps the dimming";
    EXPECT_TRUE (otherType.isEquivalentTo (otherAfter));
}

TEST (StylePanel, BrightnessAndDurationReachEveryStyleUnblendedAndUndoTogether)
{
    Fixture f (Style::Type::SolidColor);
    auto extra = styleOf (Style::Type::EdgeColor);
    auto dimmed = styleOf (Style::Type::SolidColor);
    f.panel.addExtraValueTrees (extra, false);
    f.panel.addExtraValueTrees (dimmed, true);
    // Keeps the dimmed style's colour, to show that a slider edit leaves colours alone.
    const auto dimmedColour = valueOf (propertiesOf (dimmed), StyleSolidColorInterface::propColor);

    // sendNotificationSync delivers the change to the trees before setValue returns.
    f.panel.getBrightnessSlider().getSlider().setValue (-20.0, juce::sendNotificationSync);

    // All three trees get the same -20, not a blended value, and the same time value.
    for (auto* tree : {&f.style, &extra, &dimmed})
    {
        EXPECT_EQ (valueOf (intensityOf (*tree), IntensityChangeInterface::propValue), -20);
        EXPECT_EQ (valueOf (intensityOf (*tree), IntensityChangeInterface::propTime), 5);
    }
    // Unlike a colour edit, a slider edit copies only the intensity change, so the edge-colour
    // extra keeps its type.
    EXPECT_EQ (typeOf (extra), 4) << "a slider copies only the intensity change";
    EXPECT_EQ (valueOf (propertiesOf (dimmed), StyleSolidColorInterface::propColor), dimmedColour);

    ASSERT_TRUE (f.undo.undo());
    EXPECT_FALSE (f.undo.canUndo());
    // Each tree returns to its own earlier value in one step: the solid styles to -128 and the
    // edge style to -79.
    EXPECT_EQ (valueOf (intensityOf (f.style), IntensityChangeInterface::propValue), -128);
    EXPECT_EQ (valueOf (intensityOf (extra), IntensityChangeInterface::propValue), -79);
    EXPECT_EQ (valueOf (intensityOf (dimmed), IntensityChangeInterface::propValue), -128);

    ASSERT_TRUE (f.undo.redo());
    EXPECT_EQ (valueOf (intensityOf (extra), IntensityChangeInterface::propValue), -20);
    EXPECT_EQ (valueOf (intensityOf (dimmed), IntensityChangeInterface::propValue), -20);
}

TEST (StylePanel, AColourEditMakesAStyleOfAnotherTypeAWholeCopyWithItsIntensityChange)
{
    Fixture f (Style::Type::SolidColor);
    auto extra = styleOf (Style::Type::EdgeColor);
    f.panel.addExtraValueTrees (extra, false);
    // A colour edit copies the whole main style into an extra of another type.
    colourRow (f.panel, "Color").setColour (juce::Colour (0xff0a0b0c));
    EXPECT_TRUE (extra.isEquivalentTo (f.style));
    // The intensity change came along, so the edge style's -79 became the solid style's -128.
    EXPECT_EQ (valueOf (intensityOf (extra), IntensityChangeInterface::propValue), -128);

    // Switching the type follows into the extra style too, in the same step.
    f.undo.beginNewTransaction();
    // Type 3, "Circular gradient", replaces the extra's properties too, and one undo returns it to
    // a solid style, type 0.
    chooseStyle (f.panel, 3);
    EXPECT_TRUE (propertiesOf (extra).hasType (StyleCircularGradientInterface::getTreeIdentifier()));
    EXPECT_EQ (typeOf (extra), 3);
    ASSERT_TRUE (f.undo.undo());
    EXPECT_TRUE (propertiesOf (extra).hasType (StyleSolidColorInterface::getTreeIdentifier()));
    EXPECT_EQ (typeOf (extra), 0);

    // After clearing, both lists are empty and later edits no longer reach those trees.
    f.panel.clearExtraValueTrees();
    EXPECT_TRUE (f.panel.getExtraTrees().empty());
    EXPECT_TRUE (f.panel.getDimmedTrees().empty());
    colourRow (f.panel, "Color").setColour (juce::Colour (0xff112233));
    // The extra still holds the colour from the edit made before clearing.
    EXPECT_EQ (valueOf (propertiesOf (extra), StyleSolidColorInterface::propColor), 0x0a0b0c);
}
