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
// One element to test: a label for failure messages and the tree that is put into the layout.
// Every row found for this element is exercised against this one tree, so its state after each
// case matters only until the case removes it again.
struct ElementCase
{
    // Built from the kind and the style cast to int, so failure messages name a case only by those
    // numbers, not by enum names.
    juce::String name;
    // A juce::ValueTree is a shared handle, so copies of it made in the test point at this same
    // data. Edits made through the layout show up here too.
    juce::ValueTree element;
};

// Visits the node first and then each child, depth first. The recursion is as deep as the tree.
// The node is passed as a handle, so property changes made by `visit` land in the shared tree and
// not in a private copy.
void forEachNode (juce::ValueTree node, const std::function<void (juce::ValueTree&)>& visit)
{
    // The parent is visited before its children. A visitor that adds or removes children would
    // therefore change what this call goes on to visit.
    visit (node);
    // Iterating a ValueTree yields a handle to each direct child in order. The recursion then
    // reaches grandchildren and deeper nodes.
    for (auto child : node)
        forEachNode (child, visit);
}

/** What a user finds on opening a layout: inverted min/max pairs, animations that show their colour rows. */
juce::ValueTree prepared (juce::ValueTree element)
{
    // Edits happen in place on every node of the element, and no undo manager is passed. The setup
    // is therefore never part of the undo history that the test checks later.
    forEachNode (element,
                 [] (juce::ValueTree& node)
                 {
                     // Both keys come from PressureTuneInterface, but they are applied to any node
                     // that has them. The CC attribute nodes with minValue and maxValue in the
                     // table of rows get the same inverted pair.
                     const auto& minKey = PressureTuneInterface::propMinValue.property;
                     const auto& maxKey = PressureTuneInterface::propMaxValue.property;
                     // Only nodes that carry both keys are touched. A node with just one of them
                     // keeps its value, so no pair is half inverted.
                     if (node.hasProperty (minKey) && node.hasProperty (maxKey))
                     {
                         // Sets min to 100 and max to 20, so the minimum is stored above the
                         // maximum. The Min/Max double-slider rows then start from an inverted
                         // pair rather than from the defaults.
                         node.setProperty (minKey, 100, nullptr);
                         node.setProperty (maxKey, 20, nullptr);
                     }
                     // Animation event nodes get shape 0 and coloring 1. The colour gesture
                     // returns false for colour rows that are not shown or not visible, so these
                     // values decide whether the Color rows of the Click, Slide and Release pages
                     // are reached at all.
                     if (node.hasType (AnimationEventInterface::treeIdentifer))
                     {
                         node.setProperty (AnimationEventInterface::propShape.property, 0, nullptr);
                         node.setProperty (AnimationEventInterface::propColoring.property, 1, nullptr);
                     }
                 });
    // The same handle that came in is returned. The caller's tree was already changed in place,
    // and returning it only lets the call nest inside a push_back.
    return element;
}

/** Every note style of the keyboard of the one style type, so that each page of the style panel is reached. */
juce::ValueTree keyboardWithStyles (Keyboard::Type kind, Style::Type style)
{
    // A fresh keyboard tree of the given kind. Each call builds a new one, so cases never share
    // nodes.
    auto keyboard = testsupport::makeKeyboardTree (kind);
    // Every note gets the same style; the lambda ignores its int argument. The note-style pages of
    // the style panel then all show the rows of one style type per case.
    testsupport::restyleKeyboardNotes (keyboard, [style] (int) { return style; });
    // The Show OffScale row writes this flag. Setting it to 1 here, before the gesture, means the
    // checkbox gesture turns it off and the edit shows up as a change.
    auto attributes = keyboard.getChildWithName (KeyboardAttributesInterface::treeIdentifer);
    attributes.setProperty (KeyboardAttributesInterface::propChromaNotesShown.property, 1, nullptr);
    // The inverted min/max pairs and the animation settings are applied last. This covers nodes in
    // the note styles as well as the keyboard's own nodes.
    return prepared (keyboard);
}

// Every call builds new trees. 21 grid cases (5 key styles, 3 button kinds times 4 button styles,
// and one each for the two faders and the two single-style pads) plus 4 keyboard kinds times 5 key
// styles gives 41 cases.
std::vector<ElementCase> elementCases()
{
    using T = Style::Type;
    // Five style types are used for keys and for all four keyboard kinds. Each one opens a
    // different set of StyleAttributes rows, such as the linear gradient's Grad angle or the edge
    // colour's Background.
    const std::vector<T> keyStyles{
        T::SolidColor, T::LinearGradient, T::CircularGradient, T::RectangularGradient, T::EdgeColor};
    // Four style types are used for the three button kinds. They cover the SolidColor,
    // ButtonDualIntensity, ButtonDualColor and ButtonCenterFill rows of the table.
    const std::vector<T> buttonStyles{T::SolidColor, T::ButtonDualIntensity, T::ButtonDualColor, T::ButtonCenterFill};

    std::vector<ElementCase> cases;
    // Adds one case per style for the given grid kind. The lambda captures `cases` by reference,
    // so each call appends to the shared list in order.
    auto grid = [&cases] (GridElement::Type kind, const std::vector<T>& styles)
    {
        for (const auto style : styles)
            cases.push_back ({"grid element " + juce::String ((int) kind) + " style " + juce::String ((int) style),
                              prepared (testsupport::makeGridElementTree (kind, style))});
    };
    // A key is tested with every key style, which reaches the Key rows of the style panel.
    grid (GridElement::Type::Key, keyStyles);
    // Each button kind gets all four button styles, so the three kinds contribute twelve cases.
    for (const auto kind : {GridElement::Type::ButtonNote,
                            GridElement::Type::ButtonControlChange,
                            GridElement::Type::ButtonProgramChange})
        grid (kind, buttonStyles);
    // Each fader and each single-style pad is built with its one style type, so each of them adds
    // exactly one case.
    grid (GridElement::Type::Fader1D, {T::Fader1D});
    grid (GridElement::Type::Fader2D, {T::Fader2D});
    grid (GridElement::Type::AbletonLaunchPad, {T::SolidColor});
    grid (GridElement::Type::APIZone, {T::SolidColor});

    // Keyboard kinds are taken as the Keyboard::Type values 0 to 3 by static_cast. Each one is
    // combined with every key style, which gives 20 keyboard cases.
    for (int kind = 0; kind < 4; ++kind)
        for (const auto style : keyStyles)
            cases.push_back ({"keyboard " + juce::String (kind) + " style " + juce::String ((int) style),
                              keyboardWithStyles (static_cast<Keyboard::Type> (kind), style)});
    // The vector is returned by value. The test's range-for keeps this temporary alive for the
    // whole loop.
    return cases;
}

/** Where a row is found: in a panel, with the pages its bars showed then. */
struct RowPlace
{
    // The MIDI or appearance panel that holds the row. rowLine uses its dynamic type to write
    // "STYLE " or "TUNE " and its title label for the panel name.
    SettingsPanel* panel;
    // Every toggle bar of the panel with the index it showed when the row was first seen. The test
    // replays these indexes before the gesture so the row is on its page again.
    std::vector<std::pair<ToggleButtonsBar*, int>> pages;
    // A raw pointer taken from the component tree. The test keeps using it after calling load()
    // again, so it relies on reselection keeping the same row components alive.
    ItemComponent* row;
};

/** Every row of every panel: tab and panel | page | label -> the node (under its parent) and the key it writes. A
    label may stand for two rows (a toggle and a slider of one setting). */
const std::set<juce::String>& expectedRows()
{
    // clang-format off
    static const std::set<juce::String> rows{
        "STYLE Button Control Change |  | Brightness -> Style/IntensityChange@value",
        "STYLE Button Control Change |  | Center -> StyleAttributes/ButtonCenterFillProperties@centerColor",
        "STYLE Button Control Change |  | Color -> StyleAttributes/ButtonDualIntensityProperties@baseColor",
        "STYLE Button Control Change |  | Color -> StyleAttributes/SolidColorProperties@color",
        "STYLE Button Control Change |  | Disabled -> StyleAttributes/ButtonDualColorProperties@disabledColor",
        "STYLE Button Control Change |  | Duration -> Style/IntensityChange@time",
        "STYLE Button Control Change |  | Edge -> StyleAttributes/ButtonCenterFillProperties@edgeColor",
        "STYLE Button Control Change |  | Edge width -> StyleAttributes/ButtonCenterFillProperties@edgeWidth",
        "STYLE Button Control Change |  | Enabled -> StyleAttributes/ButtonDualColorProperties@enabledColor",
        "STYLE Button Control Change |  | Intensity -> StyleAttributes/ButtonDualIntensityProperties@disabledIntensity",
        "STYLE Button Control Change |  | Style -> Style/StyleAttributes@type",
        "STYLE Button Control Change | Click | Color -> AnimationClick/AnimationEvent@color",
        "STYLE Button Control Change | Click | Coloring -> AnimationClick/AnimationEvent@coloring",
        "STYLE Button Control Change | Click | Shape -> AnimationClick/AnimationEvent@shape",
        "STYLE Button Control Change | Click | Speed -> AnimationClick/AnimationEvent@speed",
        "STYLE Button Control Change | Release | Color -> AnimationRelease/AnimationEvent@color",
        "STYLE Button Control Change | Release | Coloring -> AnimationRelease/AnimationEvent@coloring",
        "STYLE Button Control Change | Release | Shape -> AnimationRelease/AnimationEvent@shape",
        "STYLE Button Control Change | Release | Speed -> AnimationRelease/AnimationEvent@speed",
        "STYLE Button Control Change | Slide | Color -> AnimationSlide/AnimationEvent@color",
        "STYLE Button Control Change | Slide | Coloring -> AnimationSlide/AnimationEvent@coloring",
        "STYLE Button Control Change | Slide | Shape -> AnimationSlide/AnimationEvent@shape",
        "STYLE Button Control Change | Slide | Speed -> AnimationSlide/AnimationEvent@speed",
        "STYLE Button Note |  | Brightness -> Style/IntensityChange@value",
        "STYLE Button Note |  | Center -> StyleAttributes/ButtonCenterFillProperties@centerColor",
        "STYLE Button Note |  | Color -> StyleAttributes/ButtonDualIntensityProperties@baseColor",
        "STYLE Button Note |  | Color -> StyleAttributes/SolidColorProperties@color",
        "STYLE Button Note |  | Disabled -> StyleAttributes/ButtonDualColorProperties@disabledColor",
        "STYLE Button Note |  | Duration -> Style/IntensityChange@time",
        "STYLE Button Note |  | Edge -> StyleAttributes/ButtonCenterFillProperties@edgeColor",
        "STYLE Button Note |  | Edge width -> StyleAttributes/ButtonCenterFillProperties@edgeWidth",
        "STYLE Button Note |  | Enabled -> StyleAttributes/ButtonDualColorProperties@enabledColor",
        "STYLE Button Note |  | Intensity -> StyleAttributes/ButtonDualIntensityProperties@disabledIntensity",
        "STYLE Button Note |  | Style -> Style/StyleAttributes@type",
        "STYLE Button Note | Click | Color -> AnimationClick/AnimationEvent@color",
        "STYLE Button Note | Click | Coloring -> AnimationClick/AnimationEvent@coloring",
        "STYLE Button Note | Click | Shape -> AnimationClick/AnimationEvent@shape",
        "STYLE Button Note | Click | Speed -> AnimationClick/AnimationEvent@speed",
        "STYLE Button Note | Release | Color -> AnimationRelease/AnimationEvent@color",
        "STYLE Button Note | Release | Coloring -> AnimationRelease/AnimationEvent@coloring",
        "STYLE Button Note | Release | Shape -> AnimationRelease/AnimationEvent@shape",
        "STYLE Button Note | Release | Speed -> AnimationRelease/AnimationEvent@speed",
        "STYLE Button Note | Slide | Color -> AnimationSlide/AnimationEvent@color",
        "STYLE Button Note | Slide | Coloring -> AnimationSlide/AnimationEvent@coloring",
        "STYLE Button Note | Slide | Shape -> AnimationSlide/AnimationEvent@shape",
        "STYLE Button Note | Slide | Speed -> AnimationSlide/AnimationEvent@speed",
        "STYLE Button Program Change |  | Brightness -> Style/IntensityChange@value",
        "STYLE Button Program Change |  | Center -> StyleAttributes/ButtonCenterFillProperties@centerColor",
        "STYLE Button Program Change |  | Color -> StyleAttributes/ButtonDualIntensityProperties@baseColor",
        "STYLE Button Program Change |  | Color -> StyleAttributes/SolidColorProperties@color",
        "STYLE Button Program Change |  | Disabled -> StyleAttributes/ButtonDualColorProperties@disabledColor",
        "STYLE Button Program Change |  | Duration -> Style/IntensityChange@time",
        "STYLE Button Program Change |  | Edge -> StyleAttributes/ButtonCenterFillProperties@edgeColor",
        "STYLE Button Program Change |  | Edge width -> StyleAttributes/ButtonCenterFillProperties@edgeWidth",
        "STYLE Button Program Change |  | Enabled -> StyleAttributes/ButtonDualColorProperties@enabledColor",
        "STYLE Button Program Change |  | Intensity -> StyleAttributes/ButtonDualIntensityProperties@disabledIntensity",
        "STYLE Button Program Change |  | Style -> Style/StyleAttributes@type",
        "STYLE Button Program Change | Click | Color -> AnimationClick/AnimationEvent@color",
        "STYLE Button Program Change | Click | Coloring -> AnimationClick/AnimationEvent@coloring",
        "STYLE Button Program Change | Click | Shape -> AnimationClick/AnimationEvent@shape",
        "STYLE Button Program Change | Click | Speed -> AnimationClick/AnimationEvent@speed",
        "STYLE Button Program Change | Release | Color -> AnimationRelease/AnimationEvent@color",
        "STYLE Button Program Change | Release | Coloring -> AnimationRelease/AnimationEvent@coloring",
        "STYLE Button Program Change | Release | Shape -> AnimationRelease/AnimationEvent@shape",
        "STYLE Button Program Change | Release | Speed -> AnimationRelease/AnimationEvent@speed",
        "STYLE Button Program Change | Slide | Color -> AnimationSlide/AnimationEvent@color",
        "STYLE Button Program Change | Slide | Coloring -> AnimationSlide/AnimationEvent@coloring",
        "STYLE Button Program Change | Slide | Shape -> AnimationSlide/AnimationEvent@shape",
        "STYLE Button Program Change | Slide | Speed -> AnimationSlide/AnimationEvent@speed",
        "STYLE Drumpad |  | Background -> StyleAttributes/EdgeColorProperties@backgroundColor",
        "STYLE Drumpad |  | Brightness -> Style/IntensityChange@value",
        "STYLE Drumpad |  | Center -> StyleAttributes/CircularGradientProperties@centerColor",
        "STYLE Drumpad |  | Center -> StyleAttributes/RectangularGradientProperties@centerColor",
        "STYLE Drumpad |  | Color -> StyleAttributes/SolidColorProperties@color",
        "STYLE Drumpad |  | Duration -> Style/IntensityChange@time",
        "STYLE Drumpad |  | Edge -> StyleAttributes/CircularGradientProperties@edgeColor",
        "STYLE Drumpad |  | Edge -> StyleAttributes/EdgeColorProperties@edgeColor",
        "STYLE Drumpad |  | Edge -> StyleAttributes/RectangularGradientProperties@edgeColor",
        "STYLE Drumpad |  | End -> StyleAttributes/LinearGradientProperties@endColor",
        "STYLE Drumpad |  | Grad angle -> StyleAttributes/LinearGradientProperties@gradientAngle",
        "STYLE Drumpad |  | Show OffScale -> Keyboard/KeyboardAttributes@chromaNotesShown",
        "STYLE Drumpad |  | Start -> StyleAttributes/LinearGradientProperties@startColor",
        "STYLE Drumpad |  | Style -> Style/StyleAttributes@type",
        "STYLE Drumpad | Click | Color -> AnimationClick/AnimationEvent@color",
        "STYLE Drumpad | Click | Coloring -> AnimationClick/AnimationEvent@coloring",
        "STYLE Drumpad | Click | Shape -> AnimationClick/AnimationEvent@shape",
        "STYLE Drumpad | Click | Speed -> AnimationClick/AnimationEvent@speed",
        "STYLE Drumpad | Release | Color -> AnimationRelease/AnimationEvent@color",
        "STYLE Drumpad | Release | Coloring -> AnimationRelease/AnimationEvent@coloring",
        "STYLE Drumpad | Release | Shape -> AnimationRelease/AnimationEvent@shape",
        "STYLE Drumpad | Release | Speed -> AnimationRelease/AnimationEvent@speed",
        "STYLE Drumpad | Slide | Color -> AnimationSlide/AnimationEvent@color",
        "STYLE Drumpad | Slide | Coloring -> AnimationSlide/AnimationEvent@coloring",
        "STYLE Drumpad | Slide | Shape -> AnimationSlide/AnimationEvent@shape",
        "STYLE Drumpad | Slide | Speed -> AnimationSlide/AnimationEvent@speed",
        "STYLE Fader1D |  | Background -> StyleAttributes/Fader1DProperties@backgroundColor",
        "STYLE Fader1D |  | Bar -> StyleAttributes/Fader1DProperties@barColor",
        "STYLE Fader1D |  | Brightness -> Style/IntensityChange@value",
        "STYLE Fader1D |  | Duration -> Style/IntensityChange@time",
        "STYLE Fader1D |  | Edge -> StyleAttributes/Fader1DProperties@edgeColor",
        "STYLE Fader1D | Click | Color -> AnimationClick/AnimationEvent@color",
        "STYLE Fader1D | Click | Coloring -> AnimationClick/AnimationEvent@coloring",
        "STYLE Fader1D | Click | Shape -> AnimationClick/AnimationEvent@shape",
        "STYLE Fader1D | Click | Speed -> AnimationClick/AnimationEvent@speed",
        "STYLE Fader1D | Release | Color -> AnimationRelease/AnimationEvent@color",
        "STYLE Fader1D | Release | Coloring -> AnimationRelease/AnimationEvent@coloring",
        "STYLE Fader1D | Release | Shape -> AnimationRelease/AnimationEvent@shape",
        "STYLE Fader1D | Release | Speed -> AnimationRelease/AnimationEvent@speed",
        "STYLE Fader1D | Slide | Color -> AnimationSlide/AnimationEvent@color",
        "STYLE Fader1D | Slide | Coloring -> AnimationSlide/AnimationEvent@coloring",
        "STYLE Fader1D | Slide | Shape -> AnimationSlide/AnimationEvent@shape",
        "STYLE Fader1D | Slide | Speed -> AnimationSlide/AnimationEvent@speed",
        "STYLE Fader2D |  | Background -> StyleAttributes/Fader2DProperties@backgroundColor",
        "STYLE Fader2D |  | Bar -> StyleAttributes/Fader2DProperties@barColor",
        "STYLE Fader2D |  | Brightness -> Style/IntensityChange@value",
        "STYLE Fader2D |  | Duration -> Style/IntensityChange@time",
        "STYLE Fader2D |  | Edge -> StyleAttributes/Fader2DProperties@edgeColor",
        "STYLE Fader2D |  | OffZone int -> StyleAttributes/Fader2DProperties@offZoneIntensity",
        "STYLE Fader2D | Click | Color -> AnimationClick/AnimationEvent@color",
        "STYLE Fader2D | Click | Coloring -> AnimationClick/AnimationEvent@coloring",
        "STYLE Fader2D | Click | Shape -> AnimationClick/AnimationEvent@shape",
        "STYLE Fader2D | Click | Speed -> AnimationClick/AnimationEvent@speed",
        "STYLE Fader2D | Release | Color -> AnimationRelease/AnimationEvent@color",
        "STYLE Fader2D | Release | Coloring -> AnimationRelease/AnimationEvent@coloring",
        "STYLE Fader2D | Release | Shape -> AnimationRelease/AnimationEvent@shape",
        "STYLE Fader2D | Release | Speed -> AnimationRelease/AnimationEvent@speed",
        "STYLE Fader2D | Slide | Color -> AnimationSlide/AnimationEvent@color",
        "STYLE Fader2D | Slide | Coloring -> AnimationSlide/AnimationEvent@coloring",
        "STYLE Fader2D | Slide | Shape -> AnimationSlide/AnimationEvent@shape",
        "STYLE Fader2D | Slide | Speed -> AnimationSlide/AnimationEvent@speed",
        "STYLE Key |  | Background -> StyleAttributes/EdgeColorProperties@backgroundColor",
        "STYLE Key |  | Brightness -> Style/IntensityChange@value",
        "STYLE Key |  | Center -> StyleAttributes/CircularGradientProperties@centerColor",
        "STYLE Key |  | Center -> StyleAttributes/RectangularGradientProperties@centerColor",
        "STYLE Key |  | Color -> StyleAttributes/SolidColorProperties@color",
        "STYLE Key |  | Duration -> Style/IntensityChange@time",
        "STYLE Key |  | Edge -> StyleAttributes/CircularGradientProperties@edgeColor",
        "STYLE Key |  | Edge -> StyleAttributes/EdgeColorProperties@edgeColor",
        "STYLE Key |  | Edge -> StyleAttributes/RectangularGradientProperties@edgeColor",
        "STYLE Key |  | End -> StyleAttributes/LinearGradientProperties@endColor",
        "STYLE Key |  | Grad angle -> StyleAttributes/LinearGradientProperties@gradientAngle",
        "STYLE Key |  | Start -> StyleAttributes/LinearGradientProperties@startColor",
        "STYLE Key |  | Style -> Style/StyleAttributes@type",
        "STYLE Key | Click | Color -> AnimationClick/AnimationEvent@color",
        "STYLE Key | Click | Coloring -> AnimationClick/AnimationEvent@coloring",
        "STYLE Key | Click | Shape -> AnimationClick/AnimationEvent@shape",
        "STYLE Key | Click | Speed -> AnimationClick/AnimationEvent@speed",
        "STYLE Key | Release | Color -> AnimationRelease/AnimationEvent@color",
        "STYLE Key | Release | Coloring -> AnimationRelease/AnimationEvent@coloring",
        "STYLE Key | Release | Shape -> AnimationRelease/AnimationEvent@shape",
        "STYLE Key | Release | Speed -> AnimationRelease/AnimationEvent@speed",
        "STYLE Key | Slide | Color -> AnimationSlide/AnimationEvent@color",
        "STYLE Key | Slide | Coloring -> AnimationSlide/AnimationEvent@coloring",
        "STYLE Key | Slide | Shape -> AnimationSlide/AnimationEvent@shape",
        "STYLE Key | Slide | Speed -> AnimationSlide/AnimationEvent@speed",
        "STYLE Keyboard |  | Background -> StyleAttributes/EdgeColorProperties@backgroundColor",
        "STYLE Keyboard |  | Brightness -> Style/IntensityChange@value",
        "STYLE Keyboard |  | Center -> StyleAttributes/CircularGradientProperties@centerColor",
        "STYLE Keyboard |  | Center -> StyleAttributes/RectangularGradientProperties@centerColor",
        "STYLE Keyboard |  | Color -> StyleAttributes/SolidColorProperties@color",
        "STYLE Keyboard |  | Duration -> Style/IntensityChange@time",
        "STYLE Keyboard |  | Edge -> StyleAttributes/CircularGradientProperties@edgeColor",
        "STYLE Keyboard |  | Edge -> StyleAttributes/EdgeColorProperties@edgeColor",
        "STYLE Keyboard |  | Edge -> StyleAttributes/RectangularGradientProperties@edgeColor",
        "STYLE Keyboard |  | End -> StyleAttributes/LinearGradientProperties@endColor",
        "STYLE Keyboard |  | Grad angle -> StyleAttributes/LinearGradientProperties@gradientAngle",
        "STYLE Keyboard |  | Octave -> KeyAttributes/Note@baseOctave",
        "STYLE Keyboard |  | Root Note -> KeyAttributes/Note@root",
        "STYLE Keyboard |  | Start -> StyleAttributes/LinearGradientProperties@startColor",
        "STYLE Keyboard |  | Style -> KeyboardAttributes/Scale@name",
        "STYLE Keyboard |  | Style -> Style/StyleAttributes@type",
        "STYLE Keyboard | Click | Color -> AnimationClick/AnimationEvent@color",
        "STYLE Keyboard | Click | Coloring -> AnimationClick/AnimationEvent@coloring",
        "STYLE Keyboard | Click | Shape -> AnimationClick/AnimationEvent@shape",
        "STYLE Keyboard | Click | Speed -> AnimationClick/AnimationEvent@speed",
        "STYLE Keyboard | Release | Color -> AnimationRelease/AnimationEvent@color",
        "STYLE Keyboard | Release | Coloring -> AnimationRelease/AnimationEvent@coloring",
        "STYLE Keyboard | Release | Shape -> AnimationRelease/AnimationEvent@shape",
        "STYLE Keyboard | Release | Speed -> AnimationRelease/AnimationEvent@speed",
        "STYLE Keyboard | Slide | Color -> AnimationSlide/AnimationEvent@color",
        "STYLE Keyboard | Slide | Coloring -> AnimationSlide/AnimationEvent@coloring",
        "STYLE Keyboard | Slide | Shape -> AnimationSlide/AnimationEvent@shape",
        "STYLE Keyboard | Slide | Speed -> AnimationSlide/AnimationEvent@speed",
        "STYLE Keygrid |  | Background -> StyleAttributes/EdgeColorProperties@backgroundColor",
        "STYLE Keygrid |  | Brightness -> Style/IntensityChange@value",
        "STYLE Keygrid |  | Center -> StyleAttributes/CircularGradientProperties@centerColor",
        "STYLE Keygrid |  | Center -> StyleAttributes/RectangularGradientProperties@centerColor",
        "STYLE Keygrid |  | Color -> StyleAttributes/SolidColorProperties@color",
        "STYLE Keygrid |  | Duration -> Style/IntensityChange@time",
        "STYLE Keygrid |  | Edge -> StyleAttributes/CircularGradientProperties@edgeColor",
        "STYLE Keygrid |  | Edge -> StyleAttributes/EdgeColorProperties@edgeColor",
        "STYLE Keygrid |  | Edge -> StyleAttributes/RectangularGradientProperties@edgeColor",
        "STYLE Keygrid |  | End -> StyleAttributes/LinearGradientProperties@endColor",
        "STYLE Keygrid |  | Grad angle -> StyleAttributes/LinearGradientProperties@gradientAngle",
        "STYLE Keygrid |  | Show OffScale -> Keyboard/KeyboardAttributes@chromaNotesShown",
        "STYLE Keygrid |  | Start -> StyleAttributes/LinearGradientProperties@startColor",
        "STYLE Keygrid |  | Style -> Style/StyleAttributes@type",
        "STYLE Keygrid | Click | Color -> AnimationClick/AnimationEvent@color",
        "STYLE Keygrid | Click | Coloring -> AnimationClick/AnimationEvent@coloring",
        "STYLE Keygrid | Click | Shape -> AnimationClick/AnimationEvent@shape",
        "STYLE Keygrid | Click | Speed -> AnimationClick/AnimationEvent@speed",
        "STYLE Keygrid | Release | Color -> AnimationRelease/AnimationEvent@color",
        "STYLE Keygrid | Release | Coloring -> AnimationRelease/AnimationEvent@coloring",
        "STYLE Keygrid | Release | Shape -> AnimationRelease/AnimationEvent@shape",
        "STYLE Keygrid | Release | Speed -> AnimationRelease/AnimationEvent@speed",
        "STYLE Keygrid | Slide | Color -> AnimationSlide/AnimationEvent@color",
        "STYLE Keygrid | Slide | Coloring -> AnimationSlide/AnimationEvent@coloring",
        "STYLE Keygrid | Slide | Shape -> AnimationSlide/AnimationEvent@shape",
        "STYLE Keygrid | Slide | Speed -> AnimationSlide/AnimationEvent@speed",
        "STYLE Sequencer |  | Background -> StyleAttributes/EdgeColorProperties@backgroundColor",
        "STYLE Sequencer |  | Brightness -> Style/IntensityChange@value",
        "STYLE Sequencer |  | Center -> StyleAttributes/CircularGradientProperties@centerColor",
        "STYLE Sequencer |  | Center -> StyleAttributes/RectangularGradientProperties@centerColor",
        "STYLE Sequencer |  | Color -> StyleAttributes/SolidColorProperties@color",
        "STYLE Sequencer |  | Duration -> Style/IntensityChange@time",
        "STYLE Sequencer |  | Edge -> StyleAttributes/CircularGradientProperties@edgeColor",
        "STYLE Sequencer |  | Edge -> StyleAttributes/EdgeColorProperties@edgeColor",
        "STYLE Sequencer |  | Edge -> StyleAttributes/RectangularGradientProperties@edgeColor",
        "STYLE Sequencer |  | End -> StyleAttributes/LinearGradientProperties@endColor",
        "STYLE Sequencer |  | Grad angle -> StyleAttributes/LinearGradientProperties@gradientAngle",
        "STYLE Sequencer |  | Show OffScale -> Keyboard/KeyboardAttributes@chromaNotesShown",
        "STYLE Sequencer |  | Start -> StyleAttributes/LinearGradientProperties@startColor",
        "STYLE Sequencer |  | Style -> Style/StyleAttributes@type",
        "STYLE Sequencer | Click | Color -> AnimationClick/AnimationEvent@color",
        "STYLE Sequencer | Click | Coloring -> AnimationClick/AnimationEvent@coloring",
        "STYLE Sequencer | Click | Shape -> AnimationClick/AnimationEvent@shape",
        "STYLE Sequencer | Click | Speed -> AnimationClick/AnimationEvent@speed",
        "STYLE Sequencer | Release | Color -> AnimationRelease/AnimationEvent@color",
        "STYLE Sequencer | Release | Coloring -> AnimationRelease/AnimationEvent@coloring",
        "STYLE Sequencer | Release | Shape -> AnimationRelease/AnimationEvent@shape",
        "STYLE Sequencer | Release | Speed -> AnimationRelease/AnimationEvent@speed",
        "STYLE Sequencer | Slide | Color -> AnimationSlide/AnimationEvent@color",
        "STYLE Sequencer | Slide | Coloring -> AnimationSlide/AnimationEvent@coloring",
        "STYLE Sequencer | Slide | Shape -> AnimationSlide/AnimationEvent@shape",
        "STYLE Sequencer | Slide | Speed -> AnimationSlide/AnimationEvent@speed",
        "TUNE API Zone |  | Zone Index -> GridElementAttribute/APIZoneAttributes@zoneIndex",
        "TUNE Ableton LivePad |  | Zoom -> GridElementAttribute/AbletonLivepadAttributes@zoomLevel",
        "TUNE Button Control Change |  | Channel -> GridElementAttribute/ButtonControlChangeAttributes@midiChannel",
        "TUNE Button Control Change |  | Controller A -> GridElementAttribute/ButtonControlChangeAttributes@controller_A",
        "TUNE Button Control Change |  | Controller B -> GridElementAttribute/ButtonControlChangeAttributes@controller_B",
        "TUNE Button Control Change |  | Enabled -> GridElementAttribute/ButtonControlChangeAttributes@controller_A_disabled",
        "TUNE Button Control Change |  | Enabled -> GridElementAttribute/ButtonControlChangeAttributes@controller_B_disabled",
        "TUNE Button Control Change |  | Latched -> GridElementAttribute/ButtonControlChangeAttributes@latched",
        "TUNE Button Control Change |  | Value A -> GridElementAttribute/ButtonControlChangeAttributes@value_A",
        "TUNE Button Control Change |  | Value B -> GridElementAttribute/ButtonControlChangeAttributes@value_B",
        "TUNE Button Note |  | Channel -> GridElementAttribute/ButtonNoteAttributes@midiChannel",
        "TUNE Button Note |  | Latched -> GridElementAttribute/ButtonNoteAttributes@latched",
        "TUNE Button Note |  | Octave -> ButtonNoteAttributes/Note@baseOctave",
        "TUNE Button Note |  | Root Note -> ButtonNoteAttributes/Note@root",
        "TUNE Button Program Change |  | Bank LSB A -> GridElementAttribute/ButtonProgramChangeAttributes@bankLSB_A",
        "TUNE Button Program Change |  | Bank LSB A -> GridElementAttribute/ButtonProgramChangeAttributes@bankLSB_A_disabled",
        "TUNE Button Program Change |  | Bank LSB B -> GridElementAttribute/ButtonProgramChangeAttributes@bankLSB_B",
        "TUNE Button Program Change |  | Bank LSB B -> GridElementAttribute/ButtonProgramChangeAttributes@bankLSB_B_disabled",
        "TUNE Button Program Change |  | Bank MSB A -> GridElementAttribute/ButtonProgramChangeAttributes@bankMSB_A",
        "TUNE Button Program Change |  | Bank MSB A -> GridElementAttribute/ButtonProgramChangeAttributes@bankMSB_A_disabled",
        "TUNE Button Program Change |  | Bank MSB B -> GridElementAttribute/ButtonProgramChangeAttributes@bankMSB_B",
        "TUNE Button Program Change |  | Bank MSB B -> GridElementAttribute/ButtonProgramChangeAttributes@bankMSB_B_disabled",
        "TUNE Button Program Change |  | Channel -> GridElementAttribute/ButtonProgramChangeAttributes@midiChannel",
        "TUNE Button Program Change |  | Latched -> GridElementAttribute/ButtonProgramChangeAttributes@latched",
        "TUNE Button Program Change |  | Program A -> GridElementAttribute/ButtonProgramChangeAttributes@program_A",
        "TUNE Button Program Change |  | Program A -> GridElementAttribute/ButtonProgramChangeAttributes@program_A_disabled",
        "TUNE Button Program Change |  | Program B -> GridElementAttribute/ButtonProgramChangeAttributes@program_B",
        "TUNE Button Program Change |  | Program B -> GridElementAttribute/ButtonProgramChangeAttributes@program_B_disabled",
        "TUNE Drumpad |  | Channel -> Keyboard/KeyAttributes@midiChannel",
        "TUNE Drumpad |  | Gesture -> KeyboardAttributes/CC74Tune@gesture",
        "TUNE Drumpad |  | Initial value -> KeyboardAttributes/CC74Tune@initialValue",
        "TUNE Drumpad |  | Line offset -> KeyboardAttributes/Scale@lineOffset",
        "TUNE Drumpad |  | MPE -> Keyboard/KeyboardAttributes@mpeEnabled",
        "TUNE Drumpad |  | MPE Master -> Keyboard/KeyboardAttributes@mpeMasterChannel",
        "TUNE Drumpad |  | Min/Max -> CC74Tune/CCAttributesBase@minValue+maxValue",
        "TUNE Drumpad |  | Octave -> KeyAttributes/Note@baseOctave",
        "TUNE Drumpad |  | Root Note -> KeyAttributes/Note@root",
        "TUNE Drumpad |  | Scale -> KeyboardAttributes/Scale@name",
        "TUNE Drumpad | Glissando | Enabled -> KeyboardAttributes/GlissandoTune@disabled",
        "TUNE Drumpad | Glissando | Pitchbend -> KeyboardAttributes/GlissandoTune@pitchBendRange",
        "TUNE Drumpad | Glissando | Smoothing -> KeyboardAttributes/GlissandoTune@smoothing",
        "TUNE Drumpad | Glissando | Y enabled -> KeyboardAttributes/GlissandoTune@yDisabled",
        "TUNE Drumpad | Pressure | Controller -> KeyAttributes/CCPressure@controller",
        "TUNE Drumpad | Pressure | Enabled -> KeyAttributes/CCPressure@disabled",
        "TUNE Drumpad | Pressure | Enabled -> KeyAttributes/PressureTune@disabled",
        "TUNE Drumpad | Pressure | Min/Max -> CCPressure/CCAttributesBase@minValue+maxValue",
        "TUNE Drumpad | Pressure | Min/Max -> KeyAttributes/PressureTune@minValue+maxValue",
        "TUNE Drumpad | Vibrato | Enabled -> KeyAttributes/VibratoTune@disabled",
        "TUNE Drumpad | Vibrato | Intensity -> KeyAttributes/VibratoTune@intensity",
        "TUNE Drumpad | Vibrato | Smoothing -> KeyAttributes/VibratoTune@smoothing",
        "TUNE Drumpad | X abs | Controller -> KeyAttributes/CCXAbsolute@controller",
        "TUNE Drumpad | X abs | Enabled -> KeyAttributes/CCXAbsolute@disabled",
        "TUNE Drumpad | X abs | Min/Max -> CCXAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Drumpad | X rel | Controller -> KeyAttributes/CCXRelative@controller",
        "TUNE Drumpad | X rel | Enabled -> KeyAttributes/CCXRelative@disabled",
        "TUNE Drumpad | X rel | Initial value -> KeyAttributes/CCXRelative@initialValue",
        "TUNE Drumpad | X rel | Min/Max -> CCXRelative/CCAttributesBase@minValue+maxValue",
        "TUNE Drumpad | Y abs | Controller -> KeyAttributes/CCYAbsolute@controller",
        "TUNE Drumpad | Y abs | Enabled -> KeyAttributes/CCYAbsolute@disabled",
        "TUNE Drumpad | Y abs | Min/Max -> CCYAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Drumpad | Y rel | Controller -> KeyAttributes/CCYRelative@controller",
        "TUNE Drumpad | Y rel | Enabled -> KeyAttributes/CCYRelative@disabled",
        "TUNE Drumpad | Y rel | Initial value -> KeyAttributes/CCYRelative@initialValue",
        "TUNE Drumpad | Y rel | Min/Max -> CCYRelative/CCAttributesBase@minValue+maxValue",
        "TUNE Fader1D |  | Channel -> GridElementAttribute/Fader1DAttributes@midiChannel",
        "TUNE Fader1D |  | Initial Y -> GridElementAttribute/Fader1DAttributes@initialYValue",
        "TUNE Fader1D | Pressure | Controller -> Fader1DAttributes/CCPressure@controller",
        "TUNE Fader1D | Pressure | Enabled -> Fader1DAttributes/CCPressure@disabled",
        "TUNE Fader1D | Pressure | Min/Max -> CCPressure/CCAttributesBase@minValue+maxValue",
        "TUNE Fader1D | Y abs | Controller -> Fader1DAttributes/CCYAbsolute@controller",
        "TUNE Fader1D | Y abs | Enabled -> Fader1DAttributes/CCYAbsolute@disabled",
        "TUNE Fader1D | Y abs | Min/Max -> CCYAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Fader2D |  | Channel -> GridElementAttribute/Fader2DAttributes@midiChannel",
        "TUNE Fader2D |  | Initial X -> GridElementAttribute/Fader2DAttributes@initialXvalue",
        "TUNE Fader2D |  | Initial Y -> GridElementAttribute/Fader2DAttributes@initialYValue",
        "TUNE Fader2D | Pressure | Controller -> Fader2DAttributes/CCPressure@controller",
        "TUNE Fader2D | Pressure | Enabled -> Fader2DAttributes/CCPressure@disabled",
        "TUNE Fader2D | Pressure | Min/Max -> CCPressure/CCAttributesBase@minValue+maxValue",
        "TUNE Fader2D | X abs | Controller -> Fader2DAttributes/CCXAbsolute@controller",
        "TUNE Fader2D | X abs | Enabled -> Fader2DAttributes/CCXAbsolute@disabled",
        "TUNE Fader2D | X abs | Min/Max -> CCXAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Fader2D | Y abs | Controller -> Fader2DAttributes/CCYAbsolute@controller",
        "TUNE Fader2D | Y abs | Enabled -> Fader2DAttributes/CCYAbsolute@disabled",
        "TUNE Fader2D | Y abs | Min/Max -> CCYAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Key |  | Channel -> GridElementAttribute/KeyAttributes@midiChannel",
        "TUNE Key |  | Octave -> KeyAttributes/Note@baseOctave",
        "TUNE Key |  | Root Note -> KeyAttributes/Note@root",
        "TUNE Key | Pressure | Controller -> KeyAttributes/CCPressure@controller",
        "TUNE Key | Pressure | Enabled -> KeyAttributes/CCPressure@disabled",
        "TUNE Key | Pressure | Enabled -> KeyAttributes/PressureTune@disabled",
        "TUNE Key | Pressure | Min/Max -> CCPressure/CCAttributesBase@minValue+maxValue",
        "TUNE Key | Pressure | Min/Max -> KeyAttributes/PressureTune@minValue+maxValue",
        "TUNE Key | Vibrato | Enabled -> KeyAttributes/VibratoTune@disabled",
        "TUNE Key | Vibrato | Intensity -> KeyAttributes/VibratoTune@intensity",
        "TUNE Key | Vibrato | Smoothing -> KeyAttributes/VibratoTune@smoothing",
        "TUNE Key | X abs | Controller -> KeyAttributes/CCXAbsolute@controller",
        "TUNE Key | X abs | Enabled -> KeyAttributes/CCXAbsolute@disabled",
        "TUNE Key | X abs | Min/Max -> CCXAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Key | X rel | Controller -> KeyAttributes/CCXRelative@controller",
        "TUNE Key | X rel | Enabled -> KeyAttributes/CCXRelative@disabled",
        "TUNE Key | X rel | Initial value -> KeyAttributes/CCXRelative@initialValue",
        "TUNE Key | X rel | Min/Max -> CCXRelative/CCAttributesBase@minValue+maxValue",
        "TUNE Key | Y abs | Controller -> KeyAttributes/CCYAbsolute@controller",
        "TUNE Key | Y abs | Enabled -> KeyAttributes/CCYAbsolute@disabled",
        "TUNE Key | Y abs | Min/Max -> CCYAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Key | Y rel | Controller -> KeyAttributes/CCYRelative@controller",
        "TUNE Key | Y rel | Enabled -> KeyAttributes/CCYRelative@disabled",
        "TUNE Key | Y rel | Initial value -> KeyAttributes/CCYRelative@initialValue",
        "TUNE Key | Y rel | Min/Max -> CCYRelative/CCAttributesBase@minValue+maxValue",
        "TUNE Keyboard |  | Channel -> Keyboard/KeyAttributes@midiChannel",
        "TUNE Keyboard |  | Gesture -> KeyboardAttributes/CC74Tune@gesture",
        "TUNE Keyboard |  | Initial value -> KeyboardAttributes/CC74Tune@initialValue",
        "TUNE Keyboard |  | MPE -> Keyboard/KeyboardAttributes@mpeEnabled",
        "TUNE Keyboard |  | MPE Master -> Keyboard/KeyboardAttributes@mpeMasterChannel",
        "TUNE Keyboard |  | Min/Max -> CC74Tune/CCAttributesBase@minValue+maxValue",
        "TUNE Keyboard |  | Octave -> KeyAttributes/Note@baseOctave",
        "TUNE Keyboard |  | Root Note -> KeyAttributes/Note@root",
        "TUNE Keyboard |  | Scale -> KeyboardAttributes/Scale@name",
        "TUNE Keyboard | Glissando | Enabled -> KeyboardAttributes/GlissandoTune@disabled",
        "TUNE Keyboard | Glissando | Pitchbend -> KeyboardAttributes/GlissandoTune@pitchBendRange",
        "TUNE Keyboard | Glissando | Smoothing -> KeyboardAttributes/GlissandoTune@smoothing",
        "TUNE Keyboard | Glissando | Y enabled -> KeyboardAttributes/GlissandoTune@yDisabled",
        "TUNE Keyboard | Pressure | Controller -> KeyAttributes/CCPressure@controller",
        "TUNE Keyboard | Pressure | Enabled -> KeyAttributes/CCPressure@disabled",
        "TUNE Keyboard | Pressure | Enabled -> KeyAttributes/PressureTune@disabled",
        "TUNE Keyboard | Pressure | Min/Max -> CCPressure/CCAttributesBase@minValue+maxValue",
        "TUNE Keyboard | Pressure | Min/Max -> KeyAttributes/PressureTune@minValue+maxValue",
        "TUNE Keyboard | Vibrato | Enabled -> KeyAttributes/VibratoTune@disabled",
        "TUNE Keyboard | Vibrato | Intensity -> KeyAttributes/VibratoTune@intensity",
        "TUNE Keyboard | Vibrato | Smoothing -> KeyAttributes/VibratoTune@smoothing",
        "TUNE Keyboard | X abs | Controller -> KeyAttributes/CCXAbsolute@controller",
        "TUNE Keyboard | X abs | Enabled -> KeyAttributes/CCXAbsolute@disabled",
        "TUNE Keyboard | X abs | Min/Max -> CCXAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Keyboard | X rel | Controller -> KeyAttributes/CCXRelative@controller",
        "TUNE Keyboard | X rel | Enabled -> KeyAttributes/CCXRelative@disabled",
        "TUNE Keyboard | X rel | Initial value -> KeyAttributes/CCXRelative@initialValue",
        "TUNE Keyboard | X rel | Min/Max -> CCXRelative/CCAttributesBase@minValue+maxValue",
        "TUNE Keyboard | Y abs | Controller -> KeyAttributes/CCYAbsolute@controller",
        "TUNE Keyboard | Y abs | Enabled -> KeyAttributes/CCYAbsolute@disabled",
        "TUNE Keyboard | Y abs | Min/Max -> CCYAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Keyboard | Y rel | Controller -> KeyAttributes/CCYRelative@controller",
        "TUNE Keyboard | Y rel | Enabled -> KeyAttributes/CCYRelative@disabled",
        "TUNE Keyboard | Y rel | Initial value -> KeyAttributes/CCYRelative@initialValue",
        "TUNE Keyboard | Y rel | Min/Max -> CCYRelative/CCAttributesBase@minValue+maxValue",
        "TUNE Keygrid |  | Channel -> Keyboard/KeyAttributes@midiChannel",
        "TUNE Keygrid |  | Gesture -> KeyboardAttributes/CC74Tune@gesture",
        "TUNE Keygrid |  | Initial value -> KeyboardAttributes/CC74Tune@initialValue",
        "TUNE Keygrid |  | Line offset -> KeyboardAttributes/Scale@lineOffset",
        "TUNE Keygrid |  | MPE -> Keyboard/KeyboardAttributes@mpeEnabled",
        "TUNE Keygrid |  | MPE Master -> Keyboard/KeyboardAttributes@mpeMasterChannel",
        "TUNE Keygrid |  | Min/Max -> CC74Tune/CCAttributesBase@minValue+maxValue",
        "TUNE Keygrid |  | Octave -> KeyAttributes/Note@baseOctave",
        "TUNE Keygrid |  | Root Note -> KeyAttributes/Note@root",
        "TUNE Keygrid |  | Scale -> KeyboardAttributes/Scale@name",
        "TUNE Keygrid | Glissando | Enabled -> KeyboardAttributes/GlissandoTune@disabled",
        "TUNE Keygrid | Glissando | Pitchbend -> KeyboardAttributes/GlissandoTune@pitchBendRange",
        "TUNE Keygrid | Glissando | Smoothing -> KeyboardAttributes/GlissandoTune@smoothing",
        "TUNE Keygrid | Glissando | Y enabled -> KeyboardAttributes/GlissandoTune@yDisabled",
        "TUNE Keygrid | Pressure | Controller -> KeyAttributes/CCPressure@controller",
        "TUNE Keygrid | Pressure | Enabled -> KeyAttributes/CCPressure@disabled",
        "TUNE Keygrid | Pressure | Enabled -> KeyAttributes/PressureTune@disabled",
        "TUNE Keygrid | Pressure | Min/Max -> CCPressure/CCAttributesBase@minValue+maxValue",
        "TUNE Keygrid | Pressure | Min/Max -> KeyAttributes/PressureTune@minValue+maxValue",
        "TUNE Keygrid | Vibrato | Enabled -> KeyAttributes/VibratoTune@disabled",
        "TUNE Keygrid | Vibrato | Intensity -> KeyAttributes/VibratoTune@intensity",
        "TUNE Keygrid | Vibrato | Smoothing -> KeyAttributes/VibratoTune@smoothing",
        "TUNE Keygrid | X abs | Controller -> KeyAttributes/CCXAbsolute@controller",
        "TUNE Keygrid | X abs | Enabled -> KeyAttributes/CCXAbsolute@disabled",
        "TUNE Keygrid | X abs | Min/Max -> CCXAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Keygrid | X rel | Controller -> KeyAttributes/CCXRelative@controller",
        "TUNE Keygrid | X rel | Enabled -> KeyAttributes/CCXRelative@disabled",
        "TUNE Keygrid | X rel | Initial value -> KeyAttributes/CCXRelative@initialValue",
        "TUNE Keygrid | X rel | Min/Max -> CCXRelative/CCAttributesBase@minValue+maxValue",
        "TUNE Keygrid | Y abs | Controller -> KeyAttributes/CCYAbsolute@controller",
        "TUNE Keygrid | Y abs | Enabled -> KeyAttributes/CCYAbsolute@disabled",
        "TUNE Keygrid | Y abs | Min/Max -> CCYAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Keygrid | Y rel | Controller -> KeyAttributes/CCYRelative@controller",
        "TUNE Keygrid | Y rel | Enabled -> KeyAttributes/CCYRelative@disabled",
        "TUNE Keygrid | Y rel | Initial value -> KeyAttributes/CCYRelative@initialValue",
        "TUNE Keygrid | Y rel | Min/Max -> CCYRelative/CCAttributesBase@minValue+maxValue",
        "TUNE Sequencer |  | Channel -> Keyboard/KeyAttributes@midiChannel",
        "TUNE Sequencer |  | Gesture -> KeyboardAttributes/CC74Tune@gesture",
        "TUNE Sequencer |  | Initial value -> KeyboardAttributes/CC74Tune@initialValue",
        "TUNE Sequencer |  | Line offset -> KeyboardAttributes/Scale@lineOffset",
        "TUNE Sequencer |  | MPE -> Keyboard/KeyboardAttributes@mpeEnabled",
        "TUNE Sequencer |  | MPE Master -> Keyboard/KeyboardAttributes@mpeMasterChannel",
        "TUNE Sequencer |  | Min/Max -> CC74Tune/CCAttributesBase@minValue+maxValue",
        "TUNE Sequencer |  | Octave -> KeyAttributes/Note@baseOctave",
        "TUNE Sequencer |  | Root Note -> KeyAttributes/Note@root",
        "TUNE Sequencer |  | Scale -> KeyboardAttributes/Scale@name",
        "TUNE Sequencer | Glissando | Enabled -> KeyboardAttributes/GlissandoTune@disabled",
        "TUNE Sequencer | Glissando | Pitchbend -> KeyboardAttributes/GlissandoTune@pitchBendRange",
        "TUNE Sequencer | Glissando | Smoothing -> KeyboardAttributes/GlissandoTune@smoothing",
        "TUNE Sequencer | Glissando | Y enabled -> KeyboardAttributes/GlissandoTune@yDisabled",
        "TUNE Sequencer | Pressure | Controller -> KeyAttributes/CCPressure@controller",
        "TUNE Sequencer | Pressure | Enabled -> KeyAttributes/CCPressure@disabled",
        "TUNE Sequencer | Pressure | Enabled -> KeyAttributes/PressureTune@disabled",
        "TUNE Sequencer | Pressure | Min/Max -> CCPressure/CCAttributesBase@minValue+maxValue",
        "TUNE Sequencer | Pressure | Min/Max -> KeyAttributes/PressureTune@minValue+maxValue",
        "TUNE Sequencer | Vibrato | Enabled -> KeyAttributes/VibratoTune@disabled",
        "TUNE Sequencer | Vibrato | Intensity -> KeyAttributes/VibratoTune@intensity",
        "TUNE Sequencer | Vibrato | Smoothing -> KeyAttributes/VibratoTune@smoothing",
        "TUNE Sequencer | X abs | Controller -> KeyAttributes/CCXAbsolute@controller",
        "TUNE Sequencer | X abs | Enabled -> KeyAttributes/CCXAbsolute@disabled",
        "TUNE Sequencer | X abs | Min/Max -> CCXAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Sequencer | X rel | Controller -> KeyAttributes/CCXRelative@controller",
        "TUNE Sequencer | X rel | Enabled -> KeyAttributes/CCXRelative@disabled",
        "TUNE Sequencer | X rel | Initial value -> KeyAttributes/CCXRelative@initialValue",
        "TUNE Sequencer | X rel | Min/Max -> CCXRelative/CCAttributesBase@minValue+maxValue",
        "TUNE Sequencer | Y abs | Controller -> KeyAttributes/CCYAbsolute@controller",
        "TUNE Sequencer | Y abs | Enabled -> KeyAttributes/CCYAbsolute@disabled",
        "TUNE Sequencer | Y abs | Min/Max -> CCYAbsolute/CCAttributesBase@minValue+maxValue",
        "TUNE Sequencer | Y rel | Controller -> KeyAttributes/CCYRelative@controller",
        "TUNE Sequencer | Y rel | Enabled -> KeyAttributes/CCYRelative@disabled",
        "TUNE Sequencer | Y rel | Initial value -> KeyAttributes/CCYRelative@initialValue",
        "TUNE Sequencer | Y rel | Min/Max -> CCYRelative/CCAttributesBase@minValue+maxValue",
    };
    // clang-format on
    return rows;
}

// Each test gets one rig and one settings panel. `settings` is declared after `rig` and built from
// `rig.pad`, so reordering these members would hand the panel a pad that has not been built yet.
struct PanelRowGesture : ::testing::Test
{
    // Runs after both members are built, so messages queued while the panels are created are
    // handled before the test body starts.
    PanelRowGesture() { testsupport::drainMessageLoop(); }

    // The pad's undo manager. load() passes it to the panels, so every gesture records here, and
    // the test's canUndo and undo checks read the same history.
    juce::UndoManager& undo() { return rig.pad.getUndoManager(); }

    // Selects the element in the settings panel and then drains the message loop. Asynchronous
    // panel updates have finished before rows are looked up or touched.
    void load (const juce::ValueTree& element)
    {
        settings.elementActiveChanged (element, &undo());
        testsupport::drainMessageLoop();
    }

    // Loads the element, then visits the MIDI panel and then the appearance panel. On each panel
    // it clicks through every button of every toggle bar, one bar after another, and collects the
    // rows visible after each click. The `seen` set keeps the first sighting of each row, so a row
    // shown on several pages is tested only with the pages of its first appearance.
    std::vector<RowPlace> findRows (const juce::ValueTree& element)
    {
        load (element);
        std::vector<RowPlace> places;
        std::set<ItemComponent*> seen;
        for (auto* panel : {settings.getShownMidiPanel(), settings.getShownAppearancePanel()})
        {
            // Bars are gathered once, before any click. Only the bars present right after loading
            // are walked.
            const auto bars = testsupport::findComponents<ToggleButtonsBar> (*panel);
            // Records the current index of every bar, then adds each row not seen before together
            // with that list of pages.
            auto collect = [&]
            {
                std::vector<std::pair<ToggleButtonsBar*, int>> pages;
                for (auto* bar : bars)
                    pages.emplace_back (bar, bar->getSelectedIndex());
                // `insert(...).second` is true only the first time a row pointer is met, in either
                // panel and on any page.
                for (auto* row : testsupport::findComponents<ItemComponent> (*panel))
                    if (seen.insert (row).second)
                        places.push_back ({panel, pages, row});
            };
            // Captures the rows of the pages each bar shows right after selection, before any
            // button is clicked.
            collect();
            for (auto* bar : bars)
            {
                for (int b = 0; b < bar->getNumButtons(); ++b)
                {
                    // The page switch may be delivered through the message loop. Draining before
                    // collect() means the rows of the new page are already there. A bar is left on
                    // its last button while the next bar is walked.
                    bar->getButton (b)->triggerClick();
                    testsupport::drainMessageLoop();
                    collect();
                }
            }
        }
        // Can include rows whose value tree is invalid for this element. The test skips those.
        return places;
    }

    /** The user's gesture on the row; false when the row offers none that changes its value. */
    bool gesture (const RowPlace& place)
    {
        auto* row = place.row;
        // Numeric sliders are moved to the other end of their range. The notification is
        // synchronous, so the row's listener writes the tree before the gesture returns.
        if (auto* slider = dynamic_cast<SliderItem*> (row))
            return moveToOtherEnd (slider->getSlider());
        // A slider with non-numeric labels is handled like a numeric one, by moving it to the
        // other end of its range.
        if (auto* slider = dynamic_cast<NonNumericSliderItem*> (row))
            return moveToOtherEnd (slider->getSlider());
        // The double slider's gesture always changes a value. If max is below the top of the
        // range, max goes to the top. Otherwise, if min is above the bottom, min goes to the
        // bottom. If both already sit at the limits, max steps one below the top, so a range of 0
        // to 127 with min 0 and max 127 ends at max 126.
        if (auto* pair = dynamic_cast<DoubleSliderItem*> (row))
        {
            auto& s = pair->getSlider();
            if (s.getMaxValue() < s.getMaximum())
                s.setMaxValue (s.getMaximum(), juce::sendNotificationSync);
            else if (s.getMinValue() > s.getMinimum())
                s.setMinValue (s.getMinimum(), juce::sendNotificationSync);
            else
                s.setMaxValue (s.getMaximum() - 1.0, juce::sendNotificationSync);
            // Each of the three branches above sets a value different from the current one, so
            // true is returned without checking.
            return true;
        }
        // Lists pick, starting from the last entry, the first item whose value differs from the
        // stored one and whose id is not selected in the combo box. Returns false for a
        // single-entry list, or when every other entry stores the same value.
        if (auto* list = dynamic_cast<ListSelectorItem*> (row))
        {
            // The tree's stored value is read rather than the combo box's. The chosen entry must
            // then change the tree, even if the box showed something else.
            const auto stored = list->getPropertyHolder()->getValueIntFromTree (list->getValueTree());
            for (auto it = list->getItems().rbegin(); it != list->getItems().rend(); ++it)
            {
                // ComboBox::setSelectedId sends no change for the id that is already selected.
                // Both conditions are needed so the selection both fires and writes a different
                // value.
                if (it->itemValue != stored && it->itemId != list->getComboBox().getSelectedId())
                {
                    list->getComboBox().setSelectedId (it->itemId, juce::sendNotificationSync);
                    return true;
                }
            }
            return false;
        }
        // A click flips the checkbox whichever state it starts in, so this gesture always changes
        // its value.
        if (auto* toggle = dynamic_cast<CheckboxItem*> (row))
        {
            toggle->getToggleButton().triggerClick();
            return true;
        }
        // Colour rows are edited through the appearance panel's picker. Rows in other panels, and
        // rows that are hidden or not shown, count as having no gesture.
        if (auto* colour = dynamic_cast<ColorSelectorItem*> (row))
        {
            auto* appearance = dynamic_cast<AppearancePanel*> (place.panel);
            if (appearance == nullptr || !colour->isShown() || !colour->isVisible())
                return false;
            colour->colourButton.triggerClick(); // selects the row for the picker
            testsupport::drainMessageLoop();
            // The next colour XORs each channel with a non-zero constant, so red, green and blue
            // all differ from the current colour. juce::Colour (r, g, b) is fully opaque, so a
            // translucent colour also changes its alpha.
            const auto current = colour->getCurrentColour();
            const auto next =
                juce::Colour (current.getRed() ^ 0x5a, current.getGreen() ^ 0xa5, current.getBlue() ^ 0x3c);
            // The picker sends the colour to the row selected by the click above. That click must
            // come first and be drained, or the picker would target another row.
            appearance->getPicker().setColor (next, true);
            return true;
        }
        return false;
    }

    // Moves to the minimum when the value is at or above the maximum, and to the maximum
    // otherwise. For a range of 0 to 127, a value of 64 goes to 127 and a value of 127 goes to 0.
    // It returns true even when the range holds a single value.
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
        // Each prefix is a tree path, or a path@key, under which changed entries are accepted. The
        // result is empty for rows outside a style panel and outside the MPE switch.
        std::vector<juce::String> prefixes;
        // The row's own property key, compared below to pick out the MPE switch.
        const auto& key = place.row->getPropertyHolder()->getProperty();
        // Only style panels that contain the row contribute. Their extra and dimmed trees become
        // allowed prefixes, which covers the copies written to the other note styles.
        for (auto* style : testsupport::findComponents<StylePanel> (*place.panel))
        {
            if (!style->isParentOf (place.row))
                continue;
            for (const auto& tree : style->getExtraTrees())
                prefixes.push_back (testsupport::pathOf (tree));
            for (const auto& tree : style->getDimmedTrees())
                prefixes.push_back (testsupport::pathOf (tree));
            // The style selector may rewrite its whole value tree. Changing the type swaps the
            // properties child, as checkEveryStyleEntry confirms.
            if (place.row == &style->getStyleSelector())
                prefixes.push_back (testsupport::pathOf (place.row->getValueTree()));
        }
        // The MPE switch may also write the pitch bend range of the Glissando child of its own
        // tree. Only that one key is allowed, through its exact path@key prefix.
        if (key == KeyboardAttributesInterface::propMPEEnabled.property)
            prefixes.push_back (testsupport::pathOf (place.row->getValueTree().getChildWithName (
                                    GlissandoTuneInterface::treeIdentifer)) +
                                "@" + GlissandoTuneInterface::propPitchBendRange.property.toString());
        // Read after the gesture by the test, so extra and dimmed trees that appear because of the
        // edit are included.
        return prefixes;
    }

    /** Each entry of a style list gives the style it names: "Circular Gradient" the circular gradient's rows. */
    void checkEveryStyleEntry (ListSelectorItem& list, const juce::String& what)
    {
        // Tries every entry other than the selected one. Each entry is its own transaction and is
        // undone afterwards, so every entry starts from the original style.
        for (const auto& item : list.getItems())
        {
            if (item.itemId == list.getComboBox().getSelectedId())
                continue;
            // A new transaction per entry, so the undo below reverts only this selection and not
            // earlier ones.
            undo().beginNewTransaction();
            // Synchronous, so the type change and the new properties child are in the tree before
            // the message loop is drained.
            list.getComboBox().setSelectedId (item.itemId, juce::sendNotificationSync);
            testsupport::drainMessageLoop();
            // The list's value tree is the StyleAttributes node whose type property and first
            // child are checked.
            const auto attributes = list.getValueTree();
            // The stored type must equal the entry's value, so an entry with the wrong value is
            // caught.
            EXPECT_EQ (StyleAttributesInterface::propType.getValueIntFromTree (attributes), item.itemValue) << what;
            // Only the first child is looked at, so the properties node has to come first under
            // the attributes.
            const auto properties = attributes.getChild (0).getType().toString();
            // An entry "Circular Gradient" becomes "CircularGradientProperties". The Button prefix
            // lets a button entry such as "Dual Intensity" match "ButtonDualIntensityProperties".
            const auto named = juce::String (item.itemText).removeCharacters (" ") + "Properties";
            EXPECT_TRUE (properties == named || properties == "Button" + named)
                << what << ": \"" << item.itemText << "\" gave " << properties;
            // Restores the style before the next entry is tried, then drains so the panel shows it
            // again.
            undo().undo();
            testsupport::drainMessageLoop();
        }
    }

    // Provides the pad, its layout root, the shown half the elements go into, and the undo
    // manager.
    testsupport::PadLayoutRig rig;
    // Holds the MIDI and appearance panels that findRows searches and that load() selects the
    // element in.
    TabSettingsPanel settings{rig.pad};
};

/** "panel | page | label -> node@key": where the user finds the row and what it must write. */
juce::String rowLine (const RowPlace& place)
{
    // Uses only the bars that contain the row, reading each one's current selection. The test has
    // just replayed place.pages, so these match the saved pages. Several bars are joined with "/".
    juce::StringArray pages;
    for (auto [bar, page] : place.pages)
        if (bar->isParentOf (place.row))
            pages.add (bar->getButton (bar->getSelectedIndex())->getButtonText());
    auto* row = place.row;
    const auto& node = row->getValueTree();
    // Builds, for example, "TUNE Key | Vibrato | Intensity ->
    // KeyAttributes/VibratoTune@intensity". A row on no page gives "|  |" with two spaces, as the
    // table of rows spells it.
    juce::String line = juce::String (dynamic_cast<AppearancePanel*> (place.panel) != nullptr ? "STYLE " : "TUNE ") +
                        place.panel->getTitleSection().getTitleLabel().getText().trim() + " | " +
                        pages.joinIntoString ("/") + " | " + row->getLabel().getText() + " -> " +
                        node.getParent().getType().toString() + "/" + node.getType().toString() + "@" +
                        row->getPropertyHolder()->getProperty().toString();
    // Double sliders write two keys, so their line ends in "@minValue+maxValue", matching the
    // Min/Max entries of the table.
    if (auto* pair = dynamic_cast<DoubleSliderItem*> (row))
        line << "+" << pair->getMaxPropertyHolder()->getProperty().toString();
    return line;
}

// Accepts an entry equal to a prefix or continuing it at a "/" or "@" boundary. With prefix "A/B",
// the entries "A/B/C" and "A/B@x" match but "A/BC" does not.
bool startsWithAny (const juce::String& entry, const std::vector<juce::String>& prefixes)
{
    for (const auto& prefix : prefixes)
        if (entry == prefix || entry.startsWith (prefix + "/") || entry.startsWith (prefix + "@"))
            return true;
    return false;
}
} // namespace

// For every case and every row with a gesture, the test checks four things. The row is in the
// table. It writes its own property and nothing else outside the allowed prefixes. One undo brings
// the layout back to before selection. No other undo step is left. Finally, every table line must
// have been reached.
TEST_F (PanelRowGesture, AGestureWritesItsOwnPropertyAndNothingElseInOneUndoStep)
{
    // Counts only the gestures that returned true and were checked.
    int gestures = 0;
    // Collects each checked row line. After the loop, every table line must appear here.
    std::set<juce::String> rowsReached;

    for (auto& c : elementCases())
    {
        // A handle to the case's tree. Appending it puts that very tree into the layout.
        auto element = c.element;
        // Appended without an undo manager, so adding the element is not part of the history the
        // checks look at.
        rig.pad.getShownHalf().appendChild (element, nullptr);
        // The whole layout tree. Diffs are taken over it, so writes outside the element are caught
        // too.
        const auto root = rig.pad.getLayoutManager().getRootTree();

        for (const auto& place : findRows (element))
        {
            auto* row = place.row;
            if (row->getPropertyHolder() == nullptr)
                continue; // the button kind list has no property: it changes the element's kind
            const auto what = c.name + ", " + place.panel->getTitleSection().getTitleLabel().getText() + " row \"" +
                              row->getLabel().getText() + "\"";

            // Taken before load(), so selecting the element is checked as well: after the gesture
            // is undone, nothing selection wrote may remain.
            const auto before = testsupport::flattenTree (root);
            // Empties the history so the canUndo checks below see only this gesture's step.
            undo().clearUndoHistory();
            load (element);
            // Replays the pages saved for the row. A bar is clicked only when it shows another
            // page, and the loop drains after each bar.
            for (auto [bar, page] : place.pages)
            {
                if (bar->getSelectedIndex() != page)
                    bar->getButton (page)->triggerClick();
                testsupport::drainMessageLoop();
            }
            // A row can exist on a page whose node this element lacks. It has no valid tree, so
            // there is nothing to write.
            if (!row->getValueTree().isValid())
                continue; // a row of a page the element does not use

            // Starts a new transaction, so the gesture's writes are grouped into one undo step
            // apart from anything before.
            undo().beginNewTransaction();
            // Rows with no value-changing gesture are skipped. They are not counted and do not
            // mark a table line as reached.
            if (!gesture (place))
                continue;
            testsupport::drainMessageLoop();
            ++gestures;
            const auto line = rowLine (place);
            // The set holds each line at most once, so a count of 1 means the line is in the table
            // of rows.
            EXPECT_EQ (expectedRows().count (line), 1u) << "not in the table of rows: " << line;
            rowsReached.insert (line);

            // The row's own entry as path@key. Double sliders also own their max key on the same
            // node.
            std::vector<juce::String> own{testsupport::pathOf (row->getValueTree()) + "@" +
                                          row->getPropertyHolder()->getProperty().toString()};
            if (auto* pair = dynamic_cast<DoubleSliderItem*> (row))
                own.push_back (testsupport::pathOf (row->getValueTree()) + "@" +
                               pair->getMaxPropertyHolder()->getProperty().toString());
            // Computed after the gesture, so trees the edit has just made extra or dimmed are
            // allowed.
            const auto besides = allowedBesides (place);

            // The entries that differ between the snapshot taken before selection and the layout
            // now.
            const auto changed = testsupport::changedEntries (before, testsupport::flattenTree (root));
            bool wroteOwn = false;
            for (const auto& entry : changed)
            {
                const auto isOwn = std::find (own.begin(), own.end(), entry) != own.end();
                wroteOwn = wroteOwn || isOwn;
                // Each changed entry must be one of the row's own entries or lie under an allowed
                // prefix. Every stray write is reported on its own.
                EXPECT_TRUE (isOwn || startsWithAny (entry, besides)) << what << " also changed " << entry;
            }
            // A gesture that changes only allowed copies and not the row's own property fails
            // here.
            EXPECT_TRUE (wroteOwn) << what << " did not write its own property " << own.front();

            // ASSERT_TRUE ends the whole test on failure. Later rows are not checked once a
            // gesture leaves nothing to undo.
            ASSERT_TRUE (undo().canUndo()) << what;
            undo().undo();
            testsupport::drainMessageLoop();
            // One undo must clear every difference from the snapshot, including any written by
            // selecting the element.
            EXPECT_EQ (testsupport::changedEntries (before, testsupport::flattenTree (root)), std::set<juce::String>{})
                << what << ": one undo step must bring back the element as it was before it was selected";
            // A second step left in the history means the gesture was split into more than one
            // undo step.
            EXPECT_FALSE (undo().canUndo()) << what << ": the gesture must be one undo step, and looking none";

            // Only the style type list runs the per-entry check. That check starts from the
            // restored state left by the undo above.
            if (auto* list = dynamic_cast<ListSelectorItem*> (row);
                list != nullptr && row->getPropertyHolder() == &StyleAttributesInterface::propType)
                checkEveryStyleEntry (*list, what);
        }

        // Removed without undo, so the shown half holds only the next case's element. The history
        // is then cleared again.
        rig.pad.getShownHalf().removeChild (element, nullptr);
        undo().clearUndoHistory();
    }

    // Every row of the table was reached.
    EXPECT_GT (gestures, 0);
    // Each table line must have been reached. Together with the check that every reached line is
    // in the table, this makes the table and the reached rows the same set.
    for (const auto& line : expectedRows())
        EXPECT_EQ (rowsReached.count (line), 1u) << "never reached: " << line;
}
