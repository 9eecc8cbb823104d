/*
 * Exercises SettingsPanel through two subclasses. BarePanel stacks only the lists it is handed and
 * records binding calls and property changes. PressurePanel builds a full set of rows bound to a
 * pressure node and a separate colour node. loadElementState stores the tree and the undo manager,
 * calls updateAllElementStates, and passes property changes from the tree and its children to
 * valueTreePropertyChanged; the subclass then shows or hides rows and calls resized, which stacks
 * the rows through addItemComponentsToContainer. The tests cover corner masks, column layout, the
 * scroll position kept across relayouts, listener rebinding, and a hidden row collapsing and
 * coming back with undo.
 */
#include "widgets/SettingsPanel.h"
#include "model/PressureTuneInterface.h"
#include "model/StyleSolidColorInterface.h"
#include "support/LayoutTreeFactory.h"
#include "support/MessageLoop.h"
#include "support/Snapshot.h"
#include "widgets/CheckboxItem.h"
#include "widgets/ColorSelectorItem.h"
#include "widgets/DoubleSliderItem.h"
#include "widgets/ListSelectorItem.h"
#include "widgets/NonNumericSliderItem.h"
#include "widgets/SeperatorSection.h"
#include "widgets/SliderItem.h"
#include "widgets/ToggleButtonsBar.h"

#include <gtest/gtest.h>

namespace
{
/** A panel that lays out whatever list it is given, to look at the base on its own. */
struct BarePanel : SettingsPanel
{
    BarePanel()
        : SettingsPanel ("BARE")
    {
    }

    // Counts binding calls, so a test can see that each loadElementState triggers exactly one.
    void updateAllElementStates() override { ++bindings; }
    void updateHideShowItems() override {}

    void valueTreePropertyChanged (juce::ValueTree& node, const juce::Identifier& key) override
    {
        // Records each change as "Type.key", so a test can tell which node in the subtree fired.
        changes.push_back (node.getType().toString() + "." + key.toString());
    }

    int bindings = 0;
    std::vector<juce::String> changes;
};

/** A panel built the way the MIDI and appearance panels are: every kind of row, a paged bar and one hidden row. */
struct PressurePanel : SettingsPanel
{
    // The colour row binds to this node rather than to the element tree, so the node is kept from
    // construction onwards.
    explicit PressurePanel (juce::ValueTree colourNode)
        : SettingsPanel ("PRESSURE")
        , colour (std::move (colourNode))
    {
        // The checkbox is bound to the disabled property, so it is inverted: a stored 0 shows as
        // ticked, as the toggle test expects.
        enabled.inverted = true;
        // Smoothing starts hidden, and the rendering test checks that it takes no height on its
        // page.
        smoothing.showItemComponent (false);

        // Range and intensity go on page 0, smoothing and tracking on page 1; these rows belong to
        // their pages, not to itemContainer.
        rangePage.addAndMakeVisible (range);
        rangePage.addAndMakeVisible (intensity);
        shapePage.addAndMakeVisible (smoothing);
        shapePage.addAndMakeVisible (tracking);
        bar.addButton ("RANGE", &rangePage);
        bar.addButton ("SHAPE", &shapePage);
        // A page switch can change what the bar shows, so updateHideShowItems runs and, through
        // resized, restacks the column.
        bar.onSelectionChanged = [this] { updateHideShowItems(); };

        separator.setTyle (SeperatorSection::Plain);
        tracking.addItems ({{"Absolute", 0}, {"Relative", 1}, {"Pulse", 2}});
        filter.addItems ({{"Off", 0}, {"Smooth", 1}});

        for (auto* c : std::initializer_list<juce::Component*>{
                 &sectionTitle, &enabled, &bar, &separator, &colourTitle, &colourRow, &filter})
            itemContainer.addAndMakeVisible (c);

        // A page is selected before any layout, so the first stacking already sees one.
        bar.setSelectedButton (0);
        setRoundedCorner (TopLeft | TopRight | BottomLeft | BottomRight);
    }

    // Every load rebinds each row to the newly loaded tree, except the colour row, which binds to
    // the colour node. updateHideShowItems comes last, so visibility follows the new tree's
    // disabled value.
    void updateAllElementStates() override
    {
        enabled.setPropertyCallback (elementTree, undoManager);
        range.setPropertyCallback (elementTree, undoManager);
        intensity.setPropertyCallback (elementTree, undoManager);
        smoothing.setPropertyCallback (elementTree, undoManager);
        tracking.setPropertyCallback (elementTree, undoManager);
        filter.setPropertyCallback (elementTree, undoManager);
        colourRow.setPropertyCallback (colour, undoManager);
        updateHideShowItems();
    }

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& key) override
    {
        // Only the disabled property affects visibility, so changes to other keys skip the
        // relayout.
        if (key == PressureTuneInterface::propDisabled.property)
            updateHideShowItems();
    }

    void updateHideShowItems() override
    {
        // Filtering means nothing while pressure is off.
        filter.showItemComponent (PressureTuneInterface::propDisabled.getValueIntFromTree (elementTree) == 0);
        resized();
    }

    void resized() override
    {
        // The base resized runs before the column is stacked, the same order the BarePanel tests
        // use.
        SettingsPanel::resized();
        // The leading nullptr entry reserves a 10-pixel spacer. Every other row gets its total
        // height, so a hidden row that reports 0 takes no space and the rows below it move up.
        addItemComponentsToContainer ({{nullptr, 10},
                                       {&titleSection, titleSection.getTotalHeight()},
                                       {&sectionTitle, sectionTitle.getTotalHeight()},
                                       {&enabled, enabled.getTotalHeight()},
                                       {&bar, bar.getTotalHeight()},
                                       {&separator, separator.getTotalHeight()},
                                       {&colourTitle, colourTitle.getTotalHeight()},
                                       {&colourRow, colourRow.getTotalHeight()},
                                       {&filter, filter.getTotalHeight()}});
    }

    juce::ValueTree colour;
    TitleSection sectionTitle{"Pressure", false, false};
    CheckboxItem enabled{"Enabled", &PressureTuneInterface::propDisabled, ItemComponent::Default};
    // The pages are declared before bar, so they are destroyed after the bar that holds pointers
    // to them.
    ItemPanel rangePage, shapePage;
    DoubleSliderItem range{
        "Range", &PressureTuneInterface::propMinValue, &PressureTuneInterface::propMaxValue, ItemComponent::Default};
    SliderItem intensity{"Intensity", &PressureTuneInterface::propIntensity, ItemComponent::Default};
    NonNumericSliderItem smoothing{
        "Smoothing", "Low", "High", &PressureTuneInterface::propSmoothing, ItemComponent::Default};
    ListSelectorItem tracking{"Tracking", &PressureTuneInterface::propTracking, ItemComponent::Default};
    ToggleButtonsBar bar;
    SeperatorSection separator;
    TitleSection colourTitle{"Colour", false, false};
    ColorSelectorItem colourRow{"Colour", &StyleSolidColorInterface::propColor, ItemComponent::Default};
    ListSelectorItem filter{"Filter", &PressureTuneInterface::propFilter, ItemComponent::Default};
};

juce::ValueTree pressureNode()
{
    // Only the properties the tests read are set here; disabled 0 means pressure is on, so the
    // filter row starts shown.
    auto node = testsupport::makeValidNode (PressureTuneInterface::treeIdentifer);
    node.setProperty (PressureTuneInterface::propDisabled.property, 0, nullptr);
    node.setProperty (PressureTuneInterface::propMinValue.property, 20, nullptr);
    node.setProperty (PressureTuneInterface::propMaxValue.property, 100, nullptr);
    node.setProperty (PressureTuneInterface::propIntensity.property, 180, nullptr);
    node.setProperty (PressureTuneInterface::propTracking.property, 1, nullptr);
    node.setProperty (PressureTuneInterface::propFilter.property, 1, nullptr);
    return node;
}

juce::ValueTree colourNode()
{
    auto node = testsupport::makeValidNode (StyleSolidColorInterface::treeIdentifer);
    // The rendering test compares the swatch pixel with this value plus full alpha.
    node.setProperty (StyleSolidColorInterface::propColor.property, 0x9500ff, nullptr);
    return node;
}

bool isPainted (const juce::Image& image, int x, int y)
{
    // The far edges of a float rectangle come out a touch antialiased.
    return image.getPixelAt (x, y).getAlpha() > 0xf0;
}
} // namespace

// Each case sets a raw corner mask and checks every corner pixel of a snapshot.
TEST (SettingsPanel, RoundsExactlyTheCornersOfItsMask)
{
    struct Case
    {
        int mask;
        bool topLeft, topRight, bottomLeft, bottomRight; // rounded?
    };
    // Mask 13 rounds every corner but the top right and 14 every corner but the top left, so the
    // top left is bit 1 and the top right bit 2. Mask 16 lies outside those bits and rounds no
    // corner.
    const Case cases[] = {
        {0, false, false, false, false},
        {15, true, true, true, true},
        {13, true, false, true, true},
        {14, false, true, true, true},
        {16, false, false, false, false},
        {1, true, false, false, false},
    };

    for (const auto& c : cases)
    {
        BarePanel panel;
        panel.setBounds (0, 0, 120, 80);
        panel.setRoundedCorner (c.mask);
        auto image = panel.createComponentSnapshot (panel.getLocalBounds(), true, 1.0f);
        // A rounded corner leaves its corner pixel unpainted, so "painted" must be the opposite of
        // "rounded".
        EXPECT_NE (isPainted (image, 0, 0), c.topLeft) << c.mask;
        EXPECT_NE (isPainted (image, 119, 0), c.topRight) << c.mask;
        EXPECT_NE (isPainted (image, 0, 79), c.bottomLeft) << c.mask;
        EXPECT_NE (isPainted (image, 119, 79), c.bottomRight) << c.mask;
        // The centre is filled with backgroundColour whatever the mask.
        EXPECT_EQ (image.getPixelAt (60, 40), juce::Colour (SettingsPanel::backgroundColour));
    }
}

TEST (SettingsPanel, StacksItsListInAColumnBelowASpacer)
{
    BarePanel panel;
    // resized runs first so the viewport and the container have a size before stacking.
    panel.setBounds (0, 0, 250, 200);
    panel.resized();

    // An empty list gives a container 0 pixels high and leaves the view at the top.
    panel.addItemComponentsToContainer ({});
    EXPECT_EQ (panel.getItemContainer().getHeight(), 0);
    EXPECT_EQ (panel.getViewport().getViewPositionY(), 0);

    juce::Component row;
    panel.getItemContainer().addAndMakeVisible (row);
    // Trace: the spacer takes 10, the title 30 at y 10, and the row 30 at y 40. The container is
    // 10 + 30 + 30 = 70 high and the full 250 wide, while each row is inset 5 pixels per side to a
    // width of 240.
    panel.addItemComponentsToContainer (
        {{nullptr, 10}, {&panel.getTitleSection(), panel.getTitleSection().getTotalHeight()}, {&row, 30}});
    EXPECT_EQ (panel.getItemContainer().getBounds(), juce::Rectangle<int> (0, 0, 250, 70));
    EXPECT_EQ (panel.getTitleSection().getBounds(), juce::Rectangle<int> (5, 10, 240, 30));
    EXPECT_EQ (row.getBounds(), juce::Rectangle<int> (5, 40, 240, 30));

    // The hidden title reports a total height of 0, so it gets zero height and the row moves up to
    // y 10, right after the spacer.
    panel.getTitleSection().showItemComponent (false);
    panel.addItemComponentsToContainer (
        {{nullptr, 10}, {&panel.getTitleSection(), panel.getTitleSection().getTotalHeight()}, {&row, 30}});
    EXPECT_EQ (panel.getTitleSection().getHeight(), 0);
    EXPECT_EQ (row.getY(), 10);
}

TEST (SettingsPanel, KeepsTheScrollPositionWhileTheContentAllowsIt)
{
    BarePanel panel;
    panel.setBounds (0, 0, 250, 100);
    panel.resized();

    juce::Component tall;
    panel.getItemContainer().addAndMakeVisible (tall);
    // 400 pixels of content in a 100-pixel view need a vertical scroll bar only, since the rows
    // are no wider than the container.
    panel.addItemComponentsToContainer ({{&tall, 400}});
    EXPECT_TRUE (panel.getViewport().getVerticalScrollBar().isVisible());
    EXPECT_FALSE (panel.getViewport().getHorizontalScrollBar().isVisible());

    // Restacking keeps the view position while it still fits: 150 plus the 100-pixel view is
    // within both 400 and 500.
    panel.getViewport().setViewPosition (0, 150);
    panel.addItemComponentsToContainer ({{&tall, 400}});
    EXPECT_EQ (panel.getViewport().getViewPositionY(), 150);
    panel.addItemComponentsToContainer ({{&tall, 500}});
    EXPECT_EQ (panel.getViewport().getViewPositionY(), 150);

    // With 180 pixels of content and a 100-pixel view, the largest position is 80, so 150 is
    // clamped down to 80.
    panel.addItemComponentsToContainer ({{&tall, 180}});
    EXPECT_EQ (panel.getViewport().getViewPositionY(), 80) << "pulled back to stay within the content";
}

TEST (SettingsPanel, LoadElementStateBindsAndListensToTheWholeSubtree)
{
    BarePanel panel;
    juce::UndoManager undo;
    auto first = testsupport::makeGridElementTree (GridElement::Type::Fader1D);
    auto second = testsupport::makeGridElementTree (GridElement::Type::Key);

    panel.loadElementState (first, &undo);
    EXPECT_EQ (panel.bindings, 1);
    EXPECT_EQ (panel.getElementTree(), first);
    EXPECT_EQ (panel.getUndoManager(), &undo);

    panel.loadElementState (second, &undo);
    EXPECT_EQ (panel.bindings, 2);

    // After rebinding to second, a change on first must not reach the panel; a listener left on
    // the old tree would record "probe" here.
    first.setProperty ("probe", 1, nullptr);
    EXPECT_TRUE (panel.changes.empty()) << "the old element is no longer listened to";

    // A change on a child of second is reported with the child's type, so listening covers the
    // whole subtree and not just the root.
    auto deep = second.getChild (0);
    ASSERT_TRUE (deep.isValid());
    deep.setProperty ("probe", 1, nullptr);
    ASSERT_EQ (panel.changes.size(), 1u);
    EXPECT_EQ (panel.changes[0], deep.getType().toString() + ".probe");
}

TEST (SettingsPanel, ADependentRowHidesAndTheRestMovesUp)
{
    auto node = pressureNode();
    juce::UndoManager undo;
    PressurePanel panel (colourNode());
    panel.setBounds (0, 0, 300, 320);
    panel.loadElementState (node, &undo);
    // Queued messages run here so that any asynchronous updates have landed before the checks.
    testsupport::drainMessageLoop();

    ASSERT_EQ (panel.filter.getHeight(), 30);
    const auto filterY = panel.filter.getY();
    EXPECT_TRUE (panel.enabled.getToggleButton().getToggleState());

    undo.beginNewTransaction();
    // Clicking the inverted checkbox writes disabled 1 inside the open transaction, and the change
    // callback then hides the filter row.
    panel.enabled.getToggleButton().triggerClick();
    testsupport::drainMessageLoop();
    EXPECT_EQ (PressureTuneInterface::propDisabled.getValueIntFromTree (node), 1);
    EXPECT_EQ (panel.filter.getHeight(), 0);

    // Undo restores 0 and the row comes back at its old y. Nothing further can be undone, because
    // showing the restored value wrote no new step.
    ASSERT_TRUE (undo.undo());
    testsupport::drainMessageLoop();
    EXPECT_TRUE (panel.enabled.getToggleButton().getToggleState());
    EXPECT_EQ (panel.filter.getHeight(), 30);
    EXPECT_EQ (panel.filter.getY(), filterY);
    EXPECT_FALSE (undo.canUndo());
}

TEST (SettingsPanel, RendersASamplePanel)
{
    auto node = pressureNode();
    juce::UndoManager undo;
    PressurePanel panel (colourNode());
    panel.setBounds (0, 0, 300, 300);
    panel.loadElementState (node, &undo);
    testsupport::drainMessageLoop();

    // The bar's page holds the hidden row; the panel stacks the page's shown rows only.
    panel.bar.setSelectedButton (1);
    // On page 1 the hidden smoothing row has zero height, so tracking starts at y 0 of the page.
    EXPECT_EQ (panel.smoothing.getHeight(), 0);
    EXPECT_EQ (panel.tracking.getY(), 0);
    panel.bar.setSelectedButton (0);
    // The bar is measured on page 0, the page the snapshot below shows.
    EXPECT_EQ (panel.bar.getHeight(), 90);

    auto image = testsupport::saveSnapshot (panel, "SettingsPanel");
    EXPECT_EQ (image.getWidth(), 300);
    EXPECT_EQ (image.getPixelAt (2, 150), juce::Colour (SettingsPanel::backgroundColour));
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0) << "rounded corner";

    // The swatch centre is moved into snapshot coordinates by adding the row's offset within the
    // container and the container's offset.
    const auto swatch = panel.colourRow.colourButton.getBounds().getCentre() + panel.colourRow.getPosition() +
                        panel.getItemContainer().getPosition();
    EXPECT_EQ (image.getPixelAt (swatch.x, swatch.y), juce::Colour (0xff9500ff));
}
