/*
 * Tests SwatchManager, a row of colour swatches with a trash button. The manager stores colours in
 * a caller-owned SwatchManager::Colours array and exchanges them with the ColorSelectorZent picker
 * given to setColorSelectorZent. Most tests call swatchOnClick and the drag-and-drop callbacks
 * directly; one sends real mouse clicks and drags through a window and needs a display. A click on
 * an empty swatch takes the picker's colour, a click on a full swatch gives its colour back to the
 * picker, and a swatch dropped on the trash is emptied.
 */
#include "appearance/SwatchManager.h"
#include "appearance/ColorSelectorZent.h"
#include "appearance/ColourPreviewComp.h"
#include "support/MessageLoop.h"
#include "support/MouseEvents.h"
#include "support/Snapshot.h"

#include <gtest/gtest.h>

namespace
{
juce::Colour swatchCentre (SwatchButtonBase& swatch)
{
    // Renders the swatch alone at scale 1 and reads the middle pixel, so the check is on what is
    // painted, not on stored state.
    auto image = swatch.createComponentSnapshot (swatch.getLocalBounds(), true, 1.0f);
    return image.getPixelAt (image.getWidth() / 2, image.getHeight() / 2);
}

juce::DragAndDropTarget::SourceDetails dropOf (const juce::var& description, juce::Component* source)
{
    // Builds drop details from a description and a source component, leaving the position at its
    // default.
    return {description, source, {}};
}

struct Recorder : ColorSelectorZentListener
{
    // Keeps every colour the picker announces, in order, so tests can count the notifications.
    void colorChanged (const juce::Colour& colour) override { told.push_back (colour); }
    std::vector<juce::Colour> told;
};
} // namespace

TEST (SwatchManager, EightEmptySwatchesAndATrashInARow)
{
    // The manager reads and writes this caller-owned array; each entry starts as juce::Colour().
    SwatchManager::Colours colours{};
    SwatchManager manager (&colours);
    manager.setSize (240, 32);

    for (int i = 0; i < SwatchManager::numSwatches; ++i)
    {
        auto& swatch = manager.getSwatch (i);
        EXPECT_EQ (swatch.getName(), juce::String (i));
        EXPECT_EQ (swatch.getIndex(), i);
        EXPECT_FALSE (swatch.isFull());
        // An empty swatch shows transparent white.
        EXPECT_EQ (swatch.getColour(), juce::Colour (0x00ffffff));
        // Swatches sit 25 px apart from x = 5, each 18 × 18 at y = 7; for example, swatch 3 starts
        // at x = 80.
        EXPECT_EQ (swatch.getBounds(), juce::Rectangle<int> (5 + 25 * i, 7, 18, 18));
        EXPECT_TRUE (swatch.isVisible());
    }
    EXPECT_EQ (manager.getTrash().getName(), "trashButton");
    // The trash takes the ninth slot: 5 + 25 × 8 = 205.
    EXPECT_EQ (manager.getTrash().getBounds(), juce::Rectangle<int> (205, 7, 18, 18));
    EXPECT_EQ (SwatchButtonBase::elementType, "SwatchButton");
}

TEST (SwatchManager, AClickOnAnEmptySwatchKeepsThePickersColour)
{
    SwatchManager::Colours colours{};
    SwatchManager manager (&colours);
    manager.setSize (240, 32);

    // Without a picker the swatch turns full but keeps no colour.
    manager.swatchOnClick (&manager.getSwatch (2));
    EXPECT_TRUE (manager.getSwatch (2).isFull());
    EXPECT_EQ (colours[2], juce::Colour());

    ColorSelectorZent picker;
    manager.setColorSelectorZent (&picker);
    picker.setColor (juce::Colour (0xff4800ff), false);
    // A click on an empty swatch copies the picker's colour into the array, the button and its
    // painted face, while the picker keeps its colour.
    manager.swatchOnClick (&manager.getSwatch (3));
    EXPECT_TRUE (manager.getSwatch (3).isFull());
    EXPECT_EQ (colours[3], juce::Colour (0xff4800ff));
    EXPECT_EQ (manager.getSwatch (3).getColour(), juce::Colour (0xff4800ff));
    EXPECT_EQ (swatchCentre (manager.getSwatch (3)), juce::Colour (0xff4800ff));
    EXPECT_EQ (picker.getColor(), juce::Colour (0xff4800ff));
}

TEST (SwatchManager, ATypedColourFillsASwatchThatPaints)
{
    SwatchManager::Colours colours{};
    SwatchManager manager (&colours);
    manager.setSize (240, 32);
    ColorSelectorZent picker;
    picker.setBounds (0, 0, 200, 250);
    manager.setColorSelectorZent (&picker);

    // Types "FF" into the preview's hex field; the test expects this to be read as opaque blue,
    // 0xff0000ff.
    picker.getSelector().getColourPreview()->updateColourIfNecessary ("FF");
    manager.swatchOnClick (&manager.getSwatch (0));
    EXPECT_EQ (colours[0], juce::Colour (0xff0000ff));
    EXPECT_EQ (swatchCentre (manager.getSwatch (0)), juce::Colour (0xff0000ff));
}

TEST (SwatchManager, TheTrashEmptiesADroppedSwatchAndIgnoresAnythingElse)
{
    SwatchManager::Colours colours{};
    SwatchManager manager (&colours);
    manager.setSize (240, 32);
    ColorSelectorZent picker;
    manager.setColorSelectorZent (&picker);
    picker.setColor (juce::Colour (0xff00ff00), false);
    auto& swatch = manager.getSwatch (5);
    manager.swatchOnClick (&swatch);
    auto& trash = manager.getTrash();

    // A drag from a swatch with this description lights the trash, and leaving turns it off.
    trash.itemDragEnter (dropOf (SwatchButtonBase::elementType, &swatch));
    EXPECT_TRUE (trash.isShowingActivePicture());
    trash.itemDragExit (dropOf (SwatchButtonBase::elementType, &swatch));
    EXPECT_FALSE (trash.isShowingActivePicture());

    // Another component, or a swatch with another description, only restores the picture.
    juce::Component stranger;
    trash.itemDragEnter (dropOf (SwatchButtonBase::elementType, &stranger));
    trash.itemDropped (dropOf (SwatchButtonBase::elementType, &stranger));
    trash.itemDropped (dropOf ("Something", &swatch));
    // A missing source is ignored as well.
    trash.itemDropped (dropOf (SwatchButtonBase::elementType, nullptr));
    EXPECT_FALSE (trash.isShowingActivePicture());
    EXPECT_TRUE (swatch.isFull());

    trash.itemDragEnter (dropOf (SwatchButtonBase::elementType, &swatch));
    trash.itemDropped (dropOf (SwatchButtonBase::elementType, &swatch));
    EXPECT_FALSE (trash.isShowingActivePicture());
    EXPECT_FALSE (swatch.isFull());
    // The emptied swatch shows transparent white again, but its entry in the array is kept.
    EXPECT_EQ (swatch.getColour(), juce::Colour (0x00ffffff));
    EXPECT_EQ (colours[5], juce::Colour (0xff00ff00)) << "the stored colour stays until the swatch is filled again";
}

TEST (SwatchManager, RealClicksFillAndLoadSwatchesAndADragToTheTrashEmptiesOne)
{
    // GTEST_SKIP ends the test here and marks it as skipped.
    if (!testsupport::hasDisplay())
        GTEST_SKIP() << "needs a display (the test command runs under Xvfb)";

    SwatchManager::Colours colours{};
    juce::Component content;
    ColorSelectorZent picker;
    SwatchManager manager (&colours);
    // The picker is 258 px high, with the manager in the 32 px below it, both inside one content
    // component.
    content.addAndMakeVisible (picker);
    content.addAndMakeVisible (manager);
    content.setSize (240, 300);
    picker.setBounds (0, 0, 240, 258);
    manager.setBounds (0, 258, 240, 32);
    manager.setColorSelectorZent (&picker);
    testsupport::MouseWindow window (content, "Swatches");
    // Lets the window appear and lay out before any mouse events are sent.
    testsupport::pumpMessageLoop (30);
    Recorder recorder;
    picker.addListener (&recorder);

    // Maps a child's centre into content coordinates, the space that window.click works in.
    auto centreOf = [&] (juce::Component& c)
    { return content.getLocalArea (c.getParentComponent(), c.getBounds()).getCentre(); };
    auto& first = manager.getSwatch (0);

    picker.setColor (juce::Colour (0xffb70063), false);
    window.click (centreOf (first));
    EXPECT_TRUE (first.isFull());
    EXPECT_EQ (colours[0], juce::Colour (0xffb70063));
    EXPECT_FALSE (first.isPressed());

    // A full swatch gives its colour back, and the panels hear of it.
    picker.setColor (juce::Colour (0xff1e0397), false);
    window.click (centreOf (first));
    // Messages are pumped before the check, which then expects exactly one notification carrying
    // the swatch's colour.
    testsupport::pumpMessageLoop (30);
    EXPECT_EQ (picker.getColor(), juce::Colour (0xffb70063));
    ASSERT_EQ (recorder.told.size(), 1u);
    EXPECT_EQ (recorder.told[0], juce::Colour (0xffb70063));

    // Pressed, dragged away and released elsewhere: nothing is loaded.
    picker.setColor (juce::Colour (0xff1e0397), false);
    // A press with no release leaves the swatch pressed; the drags then move 60 and 120 px up,
    // away from it.
    window.press (centreOf (first));
    EXPECT_TRUE (first.isPressed());
    window.drag (centreOf (first) + juce::Point<int> (0, -60));
    window.drag (centreOf (first) + juce::Point<int> (0, -120));
    window.release (centreOf (first) + juce::Point<int> (0, -120));
    // The abandoned drag's picture fades out and goes on the container's next timer tick.
    for (int i = 0; i < 100 && manager.isDragAndDropActive(); ++i)
        testsupport::pumpMessageLoop (10);
    // If the drag is still active after 100 passes of 10, the test stops here.
    ASSERT_FALSE (manager.isDragAndDropActive());
    EXPECT_EQ (picker.getColor(), juce::Colour (0xff1e0397));
    EXPECT_TRUE (first.isFull());

    // Dragged onto the trash: empty again.
    window.press (centreOf (first));
    // A small first move starts the drag before the pointer heads for the trash.
    window.drag (centreOf (first) + juce::Point<int> (10, 0));
    window.drag (centreOf (manager.getTrash()) + juce::Point<int> (-5, 0));
    window.drag (centreOf (manager.getTrash()));
    EXPECT_TRUE (manager.getTrash().isShowingActivePicture());
    window.release (centreOf (manager.getTrash()));
    testsupport::pumpMessageLoop (30);
    EXPECT_FALSE (first.isFull());
    EXPECT_FALSE (manager.getTrash().isShowingActivePicture());
    // Emptying a swatch leaves the picker's colour alone.
    EXPECT_EQ (picker.getColor(), juce::Colour (0xff1e0397));

    // Removed while recorder still exists: recorder is declared after picker and is destroyed
    // first.
    picker.removeListener (&recorder);
}

TEST (SwatchManager, AFullSwatchGivesItsColourOnlyToAClickReleasedOverIt)
{
    SwatchManager::Colours colours{};
    SwatchManager manager (&colours);
    manager.setSize (240, 32);
    ColorSelectorZent picker;
    manager.setColorSelectorZent (&picker);
    // Swatch 7 is filled with 0xff4800ff, then the picker is changed so that a load shows.
    auto& swatch = manager.getSwatch (7);
    picker.setColor (juce::Colour (0xff4800ff), false);
    manager.swatchOnClick (&swatch);
    picker.setColor (juce::Colour (0xff000890), false);

    struct Case
    {
        juce::Point<int> release;
        juce::Colour picker;
    };
    // A release at (9, 40) lies below the 18-px-high swatch and loads nothing; a release at (9, 9)
    // is inside and loads 0xff4800ff.
    const Case cases[] = {{{9, 40}, juce::Colour (0xff000890)}, {{9, 9}, juce::Colour (0xff4800ff)}};

    for (const auto& c : cases)
    {
        swatch.mouseDown (testsupport::mouseEventAt (swatch, {9, 9}));
        EXPECT_TRUE (swatch.isPressed());
        swatch.mouseUp (testsupport::mouseEventAt (swatch, c.release));
        EXPECT_FALSE (swatch.isPressed());
        // The same call gives different results, depending on where the mouseUp before it landed.
        manager.swatchOnClick (&swatch);
        EXPECT_EQ (picker.getColor(), c.picker) << c.release.toString();
    }
}
