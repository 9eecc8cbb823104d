// Elements that only a file can hold, handled with real mouse and key events in the program's window: a button
// changed to another kind through its "Type" row stays where the file has it; pressing beside an element without
// size, or dragging its neighbour with Alt, copies only what has a size.
#include "app/MainComponent.h"
#include "editor/ElementDefaults.h"
#include "editor/PadLayout.h"
#include "model/GridElementAttributeInterface.h"
#include "model/GridElementInterface.h"
#include "model/LayoutUtils.h"
#include "support/EditorInWindow.h"
#include "support/FakeNativeDialogs.h"
#include "support/MessageLoop.h"
#include "widgets/ListSelectorItem.h"

#include <gtest/gtest.h>

namespace
{
using R = juce::Rectangle<int>;

/** The program's main content in a window of its own on the virtual display, fed through the window's peer. */
struct EdgeElementsWindow : testsupport::EditorInWindow
{
    void TearDown() override
    {
        juce::PopupMenu::dismissAllActiveMenus();
        testsupport::pumpMessageLoop (50);
        juce::ModifierKeys::currentModifiers = {};
        EditorInWindow::TearDown();
    }

    PadLayout& pad() { return *window->getPadLayout(); }

    /** A mouse event with keys held, recorded first as the native layer does. */
    void mouseWithKeys (juce::Component& component, juce::Point<int> local, int modifiers)
    {
        juce::ModifierKeys::currentModifiers = juce::ModifierKeys (modifiers);
        mouseAt (component, local, juce::ModifierKeys (modifiers));
    }

    /** Press, move in steps and let go, with the keys held throughout. */
    void drag (juce::Component& component, juce::Point<int> from, juce::Point<int> to, int keys = 0)
    {
        mouseWithKeys (component, from, keys);
        mouseWithKeys (component, from, keys | juce::ModifierKeys::leftButtonModifier);
        for (int step = 1; step <= 4; ++step)
            mouseWithKeys (component, from + (to - from) * step / 4, keys | juce::ModifierKeys::leftButtonModifier);
        mouseWithKeys (component, to, keys);
        juce::ModifierKeys::currentModifiers = {};
        testsupport::pumpMessageLoop (20);
    }

    void click (juce::Component& component, juce::Point<int> at) { drag (component, at, at); }

    /** The pixel centre of a rectangle in pad units. */
    juce::Point<int> centreOf (R units) { return pad().convertRectPadUnitsToBounds (units).getCentre(); }

    /** Writes a layout file holding the elements exactly where given, as only a file can, and opens it. */
    void open (const std::vector<std::pair<ElementType, R>>& elements)
    {
        LayoutManager writer;
        auto half = writer.currentLayout.getMainLayoutTree();
        for (const auto& [type, r] : elements)
        {
            auto tree = ElementDefaults::createElementTree (type, {0, 0, 4, 4});
            LayoutUtils::getGeometryInterfaceFromElementTree (tree).setPosition (r, nullptr);
            half.appendChild (tree, nullptr);
        }
        ASSERT_TRUE (writer.saveLayout (file.getFile().getFullPathName().toStdString()));
        ASSERT_TRUE (pad().loadLayoutFile (file.getFile()));
        testsupport::pumpMessageLoop (20);
    }

    /** The "Type" list of the button panel on show. */
    juce::ComboBox* findTypeList (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* list = dynamic_cast<ListSelectorItem*> (child))
                if (list->isShowing() && list->getComboBox().getNumItems() == 3 &&
                    list->getComboBox().getItemText (1) == "Control Change")
                    return &list->getComboBox();
            if (auto* found = findTypeList (*child))
                return found;
        }
        return nullptr;
    }

    /** The popup menu window that is open, if any. */
    static juce::Component* findMenuWindow()
    {
        auto& desktop = juce::Desktop::getInstance();
        for (int i = desktop.getNumComponents(); --i >= 0;)
            if (auto* c = desktop.getComponent (i); c->getName() == "menu" && c->isShowing())
                return c;
        return nullptr;
    }

    static int kindOf (const juce::ValueTree& element)
    {
        return (int) GridElementAttributeInterface::propType.getValueIntFromTree (
            GridElementInterface::getGridElementAttributeTree (element));
    }

    juce::TemporaryFile file{".rvl"};
};
} // namespace

TEST_F (EdgeElementsWindow, PickingAnotherKindInTheTypeRowKeepsAButtonTheFileLeftOverAnotherElement)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<ElementType, R>> elements;
        int button;
    };
    const Case cases[] = {
        {"over a key", {{ElementType::Key, {10, 10, 4, 4}}, {ElementType::ButtonNote, {12, 12, 3, 3}}}, 1},
        {"partly off the pad", {{ElementType::Key, {0, 0, 2, 2}}, {ElementType::ButtonNote, {39, 4, 5, 3}}}, 1},
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        open (c.elements);
        auto half = pad().getShownHalf();
        const auto place = c.elements[(std::size_t) c.button].second;

        // Select the key first, then the button, with the mouse.
        click (pad(), centreOf (c.elements[0].second));
        click (pad(), centreOf (place.getIntersection ({0, 0, 42, 24})));
        ASSERT_EQ (pad().getSelection().size(), 1);
        ASSERT_EQ (pad().getSelection().getFirst()->getElementTree(), half.getChild (c.button));

        auto* typeList = findTypeList (*window);
        ASSERT_NE (typeList, nullptr) << "the button panel shows its Type row";
        EXPECT_EQ (typeList->getText(), "Note");

        // Open the list with the mouse, move down one entry with the arrow key and take it with Return.
        click (*typeList, typeList->getLocalBounds().getCentre());
        juce::Component* menu = nullptr;
        for (int i = 0; i < 100 && menu == nullptr; ++i)
        {
            testsupport::pumpMessageLoop (10);
            menu = findMenuWindow();
        }
        ASSERT_NE (menu, nullptr) << "the list opens";
        ASSERT_NE (menu->getPeer(), nullptr);
        EXPECT_TRUE (menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::downKey)));
        EXPECT_TRUE (menu->getPeer()->handleKeyPress (juce::KeyPress (juce::KeyPress::returnKey)));
        for (int i = 0; i < 50 && kindOf (half.getChild (c.button)) != 11; ++i)
            testsupport::pumpMessageLoop (10);

        ASSERT_EQ (half.getNumChildren(), (int) c.elements.size());
        const auto button = half.getChild (c.button);
        EXPECT_EQ (kindOf (button), 11);
        EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (button).getPosition(), place);
        ASSERT_EQ (pad().getSelection().size(), 1);
        EXPECT_EQ (pad().getSelection().getFirst()->getElementTree(), button);
        EXPECT_EQ (findTypeList (*window)->getText(), "Control Change") << "the panel follows the new kind";

        // One click on undo brings back the note button, where it was.
        testsupport::pumpMessageLoop (600);
        auto& undo = window->getCreationComponent().getToolCreationBar().getUndoButton();
        click (undo, undo.getLocalBounds().getCentre());
        EXPECT_EQ (half.getNumChildren(), (int) c.elements.size());
        EXPECT_EQ (kindOf (half.getChild (c.button)), 10);
        EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (half.getChild (c.button)).getPosition(), place);
    }
    EXPECT_TRUE (dialogs.getCalls().empty());
}

TEST_F (EdgeElementsWindow, ClicksAndAltDragsBesideElementsWithoutSizeCopyOnlyWhatHasASize)
{
    // An element without width or height has no pixels: no pointer reaches it, and pressing where it lies hits the
    // canvas. Its neighbour still duplicates by Alt-drag, and nothing else is copied.
    open ({{ElementType::ButtonNote, {10, 10, 0, 3}},
           {ElementType::Key, {20, 10, 3, 0}},
           {ElementType::ButtonNote, {4, 4, 3, 3}}});
    auto half = pad().getShownHalf();

    click (pad(), pad().convertRectPadUnitsToBounds ({10, 10, 0, 3}).getCentre());
    click (pad(), pad().convertRectPadUnitsToBounds ({20, 10, 3, 0}).getCentre());
    click (pad(), centreOf ({4, 4, 3, 3}));
    EXPECT_EQ (half.getNumChildren(), 3);

    drag (pad(), centreOf ({4, 4, 3, 3}), centreOf ({30, 4, 3, 3}), juce::ModifierKeys::altModifier);
    ASSERT_EQ (half.getNumChildren(), 4) << "the Alt-drag duplicate";
    EXPECT_EQ (LayoutUtils::getGeometryInterfaceFromElementTree (half.getChild (3)).getPosition(), R (30, 4, 3, 3));

    // The element without width selected (as a rebuild leaves the last one), a click on the copy selects that
    // instead and copies nothing.
    pad().selectElement (pad().getElements()[0]);
    click (pad(), centreOf ({30, 4, 3, 3}));
    EXPECT_EQ (half.getNumChildren(), 4);
    EXPECT_TRUE (dialogs.getCalls().empty());
}
