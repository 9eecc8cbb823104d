/*
 * Tests the editor screen: every bar, panel and the canvas at three window sizes against the
 * screenCases table, the CenterPanel rule that fits the pad canvas into its panel, the starting
 * state of the pop-ups and the slot selector, and that each help text fits whole in the help panel
 * at the start size. MainComponent is built directly over fake MIDI ports and resized with
 * setSize, with no window. Snapshots are saved and sampled to check what is actually drawn.
 */
#include "app/MainComponent.h"
#include "editor/PadLayout.h"
#include "resources/HelperText.h"
#include "support/FakeMidiPorts.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
using R = juce::Rectangle<int>;

// topBar and editor are in MainComponent's coordinates, the panels and bars in the editor's, and
// canvas in the centre panel's; at 1200 x 800 the editor is 750 high, so the bottom bar sits at
// 700.
struct ScreenCase
{
    int width, height;
    R topBar, editor;
    R layoutSelector, bottom, palette, help, settings, toolBar, centre, canvas;
};

// The window's content at the start size, at the minimum size and in a wide window.
const ScreenCase screenCases[] = {
    {1200,
     800,
     {0, 0, 1200, 50},
     {0, 50, 1200, 750},
     {0, 0, 1200, 50},
     {0, 700, 1200, 50},
     {10, 50, 230, 454},
     {10, 523, 230, 177},
     {960, 50, 230, 650},
     {250, 50, 700, 50},
     {250, 100, 700, 600},
     {0, 0, 700, 400}},
    {1000,
     600,
     {0, 0, 1000, 50},
     {0, 50, 1000, 550},
     {0, 0, 1000, 50},
     {0, 500, 1000, 50},
     {10, 50, 230, 315},
     {10, 378, 230, 122},
     {760, 50, 230, 450},
     {250, 50, 500, 50},
     {250, 100, 500, 400},
     {0, 0, 500, 285}},
    // Wider than the pad's proportion: the height limits the canvas, which is centred across its panel.
    {2400,
     800,
     {0, 0, 2400, 50},
     {0, 50, 2400, 750},
     {0, 0, 2400, 50},
     {0, 700, 2400, 50},
     {10, 50, 230, 454},
     {10, 523, 230, 177},
     {2160, 50, 230, 650},
     {250, 50, 1900, 50},
     {250, 100, 1900, 600},
     {425, 0, 1050, 600}},
};

struct EditorScreen : ::testing::Test
{
    // Declared before main, so the fake ports are in place when MainComponent is built.
    testsupport::FakeMidiPorts ports;
    MidiPorts::ScopedOverride portsOverride{ports};
    MainComponent main;
};
} // namespace

TEST_F (EditorScreen, PlacesEveryBarPanelAndTheCanvas)
{
    EXPECT_EQ (main.getWidth(), 1200);
    EXPECT_EQ (main.getHeight(), 800);

    auto& editor = main.getCreationComponent();
    for (const auto& c : screenCases)
    {
        // setSize lays the children out at once, so the bounds can be read straight after.
        main.setSize (c.width, c.height);
        const auto size = juce::String (c.width) + " x " + juce::String (c.height);
        EXPECT_EQ (main.getTopModeBar().getBounds(), c.topBar) << size;
        EXPECT_EQ (editor.getBounds(), c.editor) << size;
        // The firmware pop-up covers the editor area; the credits pop-up covers the whole window.
        EXPECT_EQ (main.getFirmwareUpdatePopUp().getBounds(), c.editor) << size;
        EXPECT_EQ (main.getZentUpdatePopUp().getBounds(), R (0, 0, c.width, c.height)) << size;
        EXPECT_EQ (editor.getLayoutSelectorPanel().getBounds(), c.layoutSelector) << size;
        EXPECT_EQ (editor.getBottomPanel().getBounds(), c.bottom) << size;
        EXPECT_EQ (editor.getComposePanel().getBounds(), c.palette) << size;
        EXPECT_EQ (editor.getSideInfoPanel().getBounds(), c.help) << size;
        EXPECT_EQ (editor.getSettingsPanel().getBounds(), c.settings) << size;
        EXPECT_EQ (editor.getToolCreationBar().getBounds(), c.toolBar) << size;
        EXPECT_EQ (editor.getCenterPanel().getBounds(), c.centre) << size;

        auto* canvas = main.getPadLayout();
        ASSERT_NE (canvas, nullptr);
        // At 1200 x 800 the centre panel is 700 x 600, and the canvas keeps the 700 : 400 pad
        // proportion, so it is 700 x 400 at the top left.
        EXPECT_EQ (canvas->getBounds(), c.canvas) << size;
        // Every row of the pad can be reached.
        EXPECT_LE (canvas->getBottom(), editor.getCenterPanel().getHeight()) << size;
        EXPECT_LE (canvas->getRight(), editor.getCenterPanel().getWidth()) << size;

        // The tool bar's own pieces.
        auto& tools = editor.getToolCreationBar();
        const auto w = c.toolBar.getWidth();
        EXPECT_EQ (tools.getUndoButton().getBounds(), R (0, 7, 35, 35)) << size;
        EXPECT_EQ (tools.getRedoButton().getBounds(), R (45, 7, 35, 35)) << size;
        EXPECT_EQ (tools.getDeleteButton().getBounds(), R (90, 7, 35, 35)) << size;
        // Push, pull and the slot selector are anchored to the right: for width 700 they start at
        // 620, 540 and 415.
        EXPECT_EQ (tools.getPushButton().getBounds(), R (w - 80, 7, 70, 35)) << size;
        EXPECT_EQ (tools.getPullButton().getBounds(), R (w - 160, 7, 70, 35)) << size;
        EXPECT_EQ (tools.getSlotSelector().getBounds(), R (w - 285, 7, 115, 35)) << size;

        // The title bar is built but never shown.
        EXPECT_TRUE (editor.getTopCreationBar().getBounds().isEmpty()) << size;
    }

    main.setSize (2400, 800);
    const auto wide = testsupport::saveSnapshot (main, "EditorScreenWide");
    // The pad's lowest row of dots is inside the picture: its bottom border shows above the tool bar's panel end.
    const auto canvas = main.getPadLayout()->getScreenBounds().translated (-main.getScreenX(), -main.getScreenY());
    // The pixel on the canvas's last row must differ from the one 2 px below it, showing that the
    // canvas's bottom border is drawn.
    EXPECT_NE (wide.getPixelAt (canvas.getCentreX(), canvas.getBottom() - 1),
               wide.getPixelAt (canvas.getCentreX(), canvas.getBottom() + 2));

    main.setSize (1200, 800);
    testsupport::saveSnapshot (main, "EditorScreen");
}

TEST (CenterPanel, KeepsThePadProportionInsideThePanel)
{
    struct Case
    {
        int width, height;
        R canvas;
    };
    for (const auto& c : {Case{700, 600, {0, 0, 700, 400}},
                          Case{700, 400, {0, 0, 700, 400}},
                          Case{700, 399, {1, 0, 698, 398}},
                          Case{1900, 600, {425, 0, 1050, 600}},
                          Case{500, 400, {0, 0, 500, 285}},
                          Case{0, 0, {0, 0, 0, 0}}})
    {
        // The width is taken at 1.75 times the height when the height limits: for 700 x 399 that
        // is 698, then height 698 / 1.75 = 398, centred with x = (700 - 698) / 2 = 1; for 500 x
        // 400 the width limits and the height is 500 / 1.75, rounded down to 285.
        const auto r = CenterPanel::canvasBounds (c.width, c.height);
        EXPECT_EQ (r, c.canvas) << c.width << " x " << c.height;
        EXPECT_LE (r.getBottom(), c.height);
        EXPECT_LE (r.getRight(), c.width);
    }
}

TEST_F (EditorScreen, StartsWithHiddenPopUpsTheNewLayoutsNameAndSlotFive)
{
    EXPECT_FALSE (main.getFirmwareUpdatePopUp().isVisible());
    EXPECT_FALSE (main.getZentUpdatePopUp().isVisible());
    EXPECT_TRUE (main.getTopModeBar().isVisible());
    EXPECT_TRUE (main.getCreationComponent().isVisible());

    auto& slot = main.getCreationComponent().getToolCreationBar().getSlotSelector();
    // Sixteen slots named "Layout 1" to "Layout 16", with id 5 selected at start.
    EXPECT_EQ (slot.getNumItems(), 16);
    EXPECT_EQ (slot.getItemText (0), "Layout 1");
    EXPECT_EQ (slot.getItemText (15), "Layout 16");
    EXPECT_EQ (slot.getSelectedId(), 5);

    // The credits open from the bottom bar; the firmware pop-up from the version button.
    main.getCreationComponent().getBottomPanel().getVersionButton().triggerClick();
    // The version button's click is posted, so the loop runs 20 ms before the pop-up is checked.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (main.getZentUpdatePopUp().isVisible());

    main.getTopModeBar().getVersionButton().triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (20);
    EXPECT_TRUE (main.getFirmwareUpdatePopUp().isVisible());
}

TEST_F (EditorScreen, EveryHelpTextShowsWholeInTheHelpPanelAtTheStartSize)
{
    // The help goes away when the mouse leaves its control, so the user can never scroll: every text must fit.
    struct Case
    {
        const char* name;
        // A reference to each help string, so the loop below sets and measures the very text the
        // panel shows.
        const juce::String& text;
    };
    const Case cases[] = {
        {"key3D", HelperText::key3DHelpText},
        {"isoKeyboard", HelperText::isoKeyboardHelpText},
        {"chromaKeyboard", HelperText::chromaKeyboardHelpText},
        {"drumpadKeyboard", HelperText::drumpadKeyboardHelpText},
        {"button", HelperText::buttonHelpText},
        {"fader1D", HelperText::fader1DHelpText},
        {"fader2D", HelperText::fader2DHelpText},
        {"launchpad", HelperText::launchpadHelpText},
        {"sequencer", HelperText::sequencerHelpText},
        {"apiZone", HelperText::apiZoneHelpText},
        {"deleteButton", HelperText::deleteButtonHelpText},
        {"undoButton", HelperText::undoButtonHelpText},
        {"redoButton", HelperText::redoButtonHelpText},
        {"pushButton", HelperText::pushButtonHelpText},
        {"pullButton", HelperText::pullButtonHelpText},
        {"liveButton", HelperText::liveButtonHelpText},
        {"ruviTouchVersionButton", HelperText::ruviTouchVersionButtonHelpText},
        {"rivuTouchConnected", HelperText::rivuTouchConnectedHelpText},
        {"layoutName", HelperText::layoutNameHelpText},
        {"saveButton", HelperText::saveButtonHelpText},
        {"saveAsButton", HelperText::saveAsButtonHelpText},
        {"openButton", HelperText::openButtonHelpText},
        {"newButton", HelperText::newButtonHelpText},
        {"layoutIdSelector", HelperText::layoutIdSelectorHelpText},
        {"altButton", HelperText::altButtonHelpText},
        {"generallLayout", HelperText::generallLayoutHelpText},
        {"compose", HelperText::composeHelpText},
    };

    ASSERT_EQ (main.getBounds(), R (0, 0, 1200, 800));
    auto& help = main.getCreationComponent().getSideInfoPanel();
    auto& label = help.getTextLabel();
    ASSERT_TRUE (help.getLocalBounds().contains (label.getBounds()));
    // The area inside the label's border is where the text is laid out, and it is the height every
    // text must fit in.
    const auto area = label.getBorderSize().subtractedFrom (label.getLocalBounds());
    ASSERT_GT (area.getHeight(), 100);

    // The text wrapped at the label's width in the given font, as a reader sees it.
    const auto layOut = [&area] (const juce::String& text, const juce::Font& font)
    {
        juce::AttributedString attributed;
        attributed.setWordWrap (juce::AttributedString::byWord);
        attributed.append (text, font);
        juce::TextLayout layout;
        layout.createLayout (attributed, (float) area.getWidth());
        return layout;
    };

    for (const auto& c : cases)
    {
        help.setText (c.text);
        const auto font = label.getFont();
        // The label may shrink the font to fit, but never below smallestTextHeight.
        EXPECT_GE (font.getHeight(), SideInfoPanel::smallestTextHeight) << c.name << ": still readable";
        EXPECT_LE (layOut (c.text, font).getHeight(), (float) area.getHeight()) << c.name << " is cut off";
        // Only a text that would not fit gets smaller.
        const auto fitsAtFullSize =
            layOut (c.text, font.withHeight (SideInfoPanel::textHeight)).getHeight() <= (float) area.getHeight();
        if (fitsAtFullSize)
            EXPECT_FLOAT_EQ (font.getHeight(), SideInfoPanel::textHeight) << c.name;
        else
            EXPECT_LT (font.getHeight(), SideInfoPanel::textHeight) << c.name;
    }

    // The longest text: its last line, "- Delete: Del / Backspace", is drawn inside the panel.
    help.setText (HelperText::generallLayoutHelpText);
    const auto image = testsupport::saveSnapshot (help, "HelpPanelCanvasHelpAtTheStartSize");
    const auto layout = layOut (HelperText::generallLayoutHelpText, label.getFont());
    ASSERT_GT (layout.getNumLines(), 7);
    const auto lastLine = layout.getLine (layout.getNumLines() - 1).getLineBoundsY();
    // The last line's vertical span is moved from layout coordinates into the help panel's: label
    // y plus the border's top plus the line's offset.
    const auto top = label.getY() + area.getY() + (int) lastLine.getStart();
    const auto bottom = label.getY() + area.getY() + (int) std::ceil (lastLine.getEnd());
    ASSERT_LE (bottom, help.getHeight());
    int textPixels = 0;
    // Counts pixels brighter than 0.5 across the panel's width in the last line's band; more than
    // 20 of them means the line was drawn.
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < help.getWidth(); ++x)
            textPixels += image.getPixelAt (x, y).getBrightness() > 0.5f ? 1 : 0;
    EXPECT_GT (textPixels, 20) << "the last line shows";
}
