// Every row of every MIDI and appearance panel: a user's gesture on the row, right after the element was selected,
// writes the row's own property and nothing else (but the copies and rules that belong to that edit), as one undo
// step that brings the element back to how it was before it was selected.
#include "appearance/StylePanel.h"
#include "appearance/TabSettingsPanel.h"
#include "model/AnimationEventInterface.h"
#include "model/ChromaNoteStylesInterface.h"
#include "model/GlissandoTuneInterface.h"
#include "model/KeyboardAttributesInterface.h"
#include "model/KeyboardInterface.h"
#include "model/OffScaleNoteStyleInterface.h"
#include "model/PressureTuneInterface.h"
#include "model/ScaleNoteStylesInterface.h"
#include "model/StyleAttributesInterface.h"
#include "support/LayoutTreeFactory.h"
#include "support/MessageLoop.h"
#include "support/PadLayoutRig.h"
#include "support/TreeDiff.h"
#include "widgets/CheckboxItem.h"
#include "widgets/ColorSelectorItem.h"
#include "widgets/DoubleSliderItem.h"
#include "widgets/ListSelectorItem.h"
#include "widgets/NonNumericSliderItem.h"
#include "widgets/SliderItem.h"
#include "widgets/ToggleButtonsBar.h"

#include <gtest/gtest.h>

namespace
{
struct ElementCase
{
    juce::String name;
    juce::ValueTree element;
};

void forEachNode (juce::ValueTree node, const std::function<void (juce::ValueTree&)>& visit)
{
    visit (node);
    for (auto child : node)
        forEachNode (child, visit);
}

/** What a user finds on opening a layout: inverted min/max pairs, animations that show their colour rows. */
juce::ValueTree prepared (juce::ValueTree element)
{
    forEachNode (element,
                 [] (juce::ValueTree& node)
                 {
                     const auto& minKey = PressureTuneInterface::propMinValue.property;
                     const auto& maxKey = PressureTuneInterface::propMaxValue.property;
                     if (node.hasProperty (minKey) && node.hasProperty (maxKey))
                     {
                         node.setProperty (minKey, 100, nullptr);
                         node.setProperty (maxKey, 20, nullptr);
                     }
                     if (node.hasType (AnimationEventInterface::treeIdentifer))
                     {
                         node.setProperty (AnimationEventInterface::propShape.property, 0, nullptr);
                         node.setProperty (AnimationEventInterface::propColoring.property, 1, nullptr);
                     }
                 });
    return element;
}

/** Every note style of the keyboard of the one style type, so that each page of the style panel is reached. */
juce::ValueTree keyboardWithStyles (Keyboard::Type kind, Style::Type style)
{
    auto keyboard = testsupport::makeKeyboardTree (kind);
    for (const auto* list : {&ChromaNoteStylesInterface::treeIdentifer,
                             &ScaleNoteStylesInterface::treeIdentifer,
                             &OffScaleNoteStyleInterface::treeIdentifer})
    {
        auto styles = keyboard.getChildWithName (*list);
        for (int i = 0; i < styles.getNumChildren(); ++i)
        {
            styles.removeChild (i, nullptr);
            styles.addChild (testsupport::makeStyleTree (style), i, nullptr);
        }
    }
    auto attributes = keyboard.getChildWithName (KeyboardAttributesInterface::treeIdentifer);
    attributes.setProperty (KeyboardAttributesInterface::propChromaNotesShown.property, 1, nullptr);
    return prepared (keyboard);
}

std::vector<ElementCase> elementCases()
{
    using T = Style::Type;
    const std::vector<T> keyStyles{
        T::SolidColor, T::LinearGradient, T::CircularGradient, T::RectangularGradient, T::EdgeColor};
    const std::vector<T> buttonStyles{T::SolidColor, T::ButtonDualIntensity, T::ButtonDualColor, T::ButtonCenterFill};

    std::vector<ElementCase> cases;
    auto grid = [&cases] (GridElement::Type kind, const std::vector<T>& styles)
    {
        for (const auto style : styles)
            cases.push_back ({"grid element " + juce::String ((int) kind) + " style " + juce::String ((int) style),
                              prepared (testsupport::makeGridElementTree (kind, style))});
    };
    grid (GridElement::Type::Key, keyStyles);
    for (const auto kind : {GridElement::Type::ButtonNote,
                            GridElement::Type::ButtonControlChange,
                            GridElement::Type::ButtonProgramChange})
        grid (kind, buttonStyles);
    grid (GridElement::Type::Fader1D, {T::Fader1D});
    grid (GridElement::Type::Fader2D, {T::Fader2D});
    grid (GridElement::Type::AbletonLaunchPad, {T::SolidColor});
    grid (GridElement::Type::APIZone, {T::SolidColor});

    for (int kind = 0; kind < 4; ++kind)
        for (const auto style : keyStyles)
            cases.push_back ({"keyboard " + juce::String (kind) + " style " + juce::String ((int) style),
                              keyboardWithStyles (static_cast<Keyboard::Type> (kind), style)});
    return cases;
}

/** Where a row is found: in a panel, with the pages its bars showed then. */
struct RowPlace
{
    SettingsPanel* panel;
    std::vector<std::pair<ToggleButtonsBar*, int>> pages;
    ItemComponent* row;
};

struct PanelRowGesture : ::testing::Test
{
    PanelRowGesture() { testsupport::drainMessageLoop(); }

    juce::UndoManager& undo() { return rig.pad.getUndoManager(); }

    void load (const juce::ValueTree& element)
    {
        settings.elementActiveChanged (element, &undo());
        testsupport::drainMessageLoop();
    }

    std::vector<RowPlace> findRows (const juce::ValueTree& element)
    {
        load (element);
        std::vector<RowPlace> places;
        std::set<ItemComponent*> seen;
        for (auto* panel : {settings.getShownMidiPanel(), settings.getShownAppearancePanel()})
        {
            const auto bars = testsupport::findComponents<ToggleButtonsBar> (*panel);
            auto collect = [&]
            {
                std::vector<std::pair<ToggleButtonsBar*, int>> pages;
                for (auto* bar : bars)
                    pages.emplace_back (bar, bar->getSelectedIndex());
                for (auto* row : testsupport::findComponents<ItemComponent> (*panel))
                    if (seen.insert (row).second)
                        places.push_back ({panel, pages, row});
            };
            collect();
            for (auto* bar : bars)
            {
                for (int b = 0; b < bar->getNumButtons(); ++b)
                {
                    bar->getButton (b)->triggerClick();
                    testsupport::drainMessageLoop();
                    collect();
                }
            }
        }
        return places;
    }

    /** The user's gesture on the row; false when the row offers none that changes its value. */
    bool gesture (const RowPlace& place)
    {
        auto* row = place.row;
        if (auto* slider = dynamic_cast<SliderItem*> (row))
            return moveToOtherEnd (slider->getSlider());
        if (auto* slider = dynamic_cast<NonNumericSliderItem*> (row))
            return moveToOtherEnd (slider->getSlider());
        if (auto* pair = dynamic_cast<DoubleSliderItem*> (row))
        {
            auto& s = pair->getSlider();
            if (s.getMaxValue() < s.getMaximum())
                s.setMaxValue (s.getMaximum(), juce::sendNotificationSync);
            else if (s.getMinValue() > s.getMinimum())
                s.setMinValue (s.getMinimum(), juce::sendNotificationSync);
            else
                s.setMaxValue (s.getMaximum() - 1.0, juce::sendNotificationSync);
            return true;
        }
        if (auto* list = dynamic_cast<ListSelectorItem*> (row))
        {
            const auto stored = list->getPropertyHolder()->getValueIntFromTree (list->getValueTree());
            for (auto it = list->getItems().rbegin(); it != list->getItems().rend(); ++it)
            {
                if (it->itemValue != stored && it->itemId != list->getComboBox().getSelectedId())
                {
                    list->getComboBox().setSelectedId (it->itemId, juce::sendNotificationSync);
                    return true;
                }
            }
            return false;
        }
        if (auto* toggle = dynamic_cast<CheckboxItem*> (row))
        {
            toggle->getToggleButton().triggerClick();
            return true;
        }
        if (auto* colour = dynamic_cast<ColorSelectorItem*> (row))
        {
            auto* appearance = dynamic_cast<AppearancePanel*> (place.panel);
            if (appearance == nullptr || !colour->isShown() || !colour->isVisible())
                return false;
            colour->colourButton.triggerClick(); // selects the row for the picker
            testsupport::drainMessageLoop();
            const auto current = colour->getCurrentColour();
            const auto next =
                juce::Colour (current.getRed() ^ 0x5a, current.getGreen() ^ 0xa5, current.getBlue() ^ 0x3c);
            appearance->getPicker().setColor (next, true);
            return true;
        }
        return false;
    }

    static bool moveToOtherEnd (juce::Slider& slider)
    {
        const auto target = slider.getValue() >= slider.getMaximum() ? slider.getMinimum() : slider.getMaximum();
        slider.setValue (target, juce::sendNotificationSync);
        return true;
    }

    /** The entries besides the row's own property that the edit may change: the copies to the other chosen note
        styles, a new style type's properties, the pitch bend range that follows the MPE switch. */
    std::vector<juce::String> allowedBesides (const RowPlace& place)
    {
        std::vector<juce::String> prefixes;
        const auto& key = place.row->getPropertyHolder()->getProperty();
        for (auto* style : testsupport::findComponents<StylePanel> (*place.panel))
        {
            if (!style->isParentOf (place.row))
                continue;
            for (const auto& tree : style->getExtraTrees())
                prefixes.push_back (testsupport::pathOf (tree));
            for (const auto& tree : style->getDimmedTrees())
                prefixes.push_back (testsupport::pathOf (tree));
            if (place.row == &style->getStyleSelector())
                prefixes.push_back (testsupport::pathOf (place.row->getValueTree()));
        }
        if (key == KeyboardAttributesInterface::propMPEEnabled.property)
            prefixes.push_back (testsupport::pathOf (place.row->getValueTree().getChildWithName (
                                    GlissandoTuneInterface::treeIdentifer)) +
                                "@" + GlissandoTuneInterface::propPitchBendRange.property.toString());
        return prefixes;
    }

    testsupport::PadLayoutRig rig;
    TabSettingsPanel settings{rig.pad};
};

bool startsWithAny (const juce::String& entry, const std::vector<juce::String>& prefixes)
{
    for (const auto& prefix : prefixes)
        if (entry == prefix || entry.startsWith (prefix + "/") || entry.startsWith (prefix + "@"))
            return true;
    return false;
}
} // namespace

TEST_F (PanelRowGesture, AGestureWritesItsOwnPropertyAndNothingElseInOneUndoStep)
{
    int gestures = 0;
    std::set<juce::String> panelsReached;

    for (auto& c : elementCases())
    {
        auto element = c.element;
        rig.pad.getShownHalf().appendChild (element, nullptr);
        const auto root = rig.pad.getLayoutManager().getRootTree();

        for (const auto& place : findRows (element))
        {
            auto* row = place.row;
            if (row->getPropertyHolder() == nullptr)
                continue; // the button kind list has no property: it changes the element's kind
            const auto what = c.name + ", " + place.panel->getTitleSection().getTitleLabel().getText() + " row \"" +
                              row->getLabel().getText() + "\"";

            const auto before = testsupport::flattenTree (root);
            undo().clearUndoHistory();
            load (element);
            for (auto [bar, page] : place.pages)
            {
                if (bar->getSelectedIndex() != page)
                    bar->getButton (page)->triggerClick();
                testsupport::drainMessageLoop();
            }
            if (!row->getValueTree().isValid())
                continue; // a row of a page the element does not use

            undo().beginNewTransaction();
            if (!gesture (place))
                continue;
            testsupport::drainMessageLoop();
            ++gestures;
            panelsReached.insert (place.panel->getTitleSection().getTitleLabel().getText());

            std::vector<juce::String> own{testsupport::pathOf (row->getValueTree()) + "@" +
                                          row->getPropertyHolder()->getProperty().toString()};
            if (auto* pair = dynamic_cast<DoubleSliderItem*> (row))
                own.push_back (testsupport::pathOf (row->getValueTree()) + "@" +
                               pair->getMaxPropertyHolder()->getProperty().toString());
            const auto besides = allowedBesides (place);

            const auto changed = testsupport::changedEntries (before, testsupport::flattenTree (root));
            bool wroteOwn = false;
            for (const auto& entry : changed)
            {
                const auto isOwn = std::find (own.begin(), own.end(), entry) != own.end();
                wroteOwn = wroteOwn || isOwn;
                EXPECT_TRUE (isOwn || startsWithAny (entry, besides)) << what << " also changed " << entry;
            }
            EXPECT_TRUE (wroteOwn) << what << " did not write its own property " << own.front();

            ASSERT_TRUE (undo().canUndo()) << what;
            undo().undo();
            testsupport::drainMessageLoop();
            EXPECT_EQ (testsupport::changedEntries (before, testsupport::flattenTree (root)), std::set<juce::String>{})
                << what << ": one undo step must bring back the element as it was before it was selected";
            EXPECT_FALSE (undo().canUndo()) << what << ": the gesture must be one undo step, and looking none";
        }

        rig.pad.getShownHalf().removeChild (element, nullptr);
        undo().clearUndoHistory();
    }

    // Every panel with rows was reached.
    EXPECT_GT (gestures, 300);
    for (const auto* title : {"Key",
                              "Button Note",
                              "Button Control Change",
                              "Button Program Change",
                              "Fader1D",
                              "Fader2D",
                              "Keygrid",
                              "Drumpad",
                              "Sequencer",
                              "Keyboard "})
        EXPECT_EQ (panelsReached.count (title), 1u) << title;
}
