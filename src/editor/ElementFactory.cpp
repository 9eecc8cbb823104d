/*
 * Maps element data to its editing component, and palette kinds to their drop-size searches.
 * createElement first checks the node's tree type. For a "GridElement" tree it reads the type
 * number from the attribute child; for a "Keyboard" tree it reads it from the node itself. It then
 * builds the matching component over the node with the canvas and the undo manager.
 * getLargestRectAtPoint forwards a palette kind to the static search of the component class that
 * draws that kind. Neither function keeps state, so they can be called in any order.
 */
#include "editor/ElementFactory.h"

#include "editor/APIZoneElement.h"
#include "editor/AbletonLaunchPadElement.h"
#include "editor/ButtonElement.h"
#include "editor/ChromaKeyboardElement.h"
#include "editor/DrumpadKeyboardElement.h"
#include "editor/Fader1dElement.h"
#include "editor/Fader2dElement.h"
#include "editor/IsoKeyboardElement.h"
#include "editor/KeyElement.h"
#include "editor/SequencerElement.h"
#include "model/GridElementAttributeInterface.h"
#include "model/GridElementInterface.h"
#include "model/KeyboardInterface.h"

std::unique_ptr<BaseElement>
ElementFactory::createElement (PadLayout* padLayout, juce::ValueTree element, juce::UndoManager* undoManager)
{
    // A grid element keeps its type in its attribute child, not on the node. Without that child
    // there is nothing to choose a component by, so null is returned before any type is read.
    if (element.hasType (GridElementInterface::getTreeIdentifier()))
    {
        const auto attribute = GridElementInterface::getGridElementAttributeTree (element);
        if (!attribute.isValid())
            return nullptr;

        // The stored number is compared as an int, so a value that names no GridElement::Type
        // falls to the default case and yields null instead of a component.
        const auto type = (int) GridElementAttributeInterface::propType.getValueIntFromTree (attribute);
        switch (type)
        {
            case (int) GridElement::Type::Key:
                return std::make_unique<KeyElement> (padLayout, element, undoManager);
            // The three button kinds share one component class; only their type number differs
            // here.
            case (int) GridElement::Type::ButtonNote:
            case (int) GridElement::Type::ButtonControlChange:
            case (int) GridElement::Type::ButtonProgramChange:
                return std::make_unique<ButtonElement> (padLayout, element, undoManager);
            case (int) GridElement::Type::Fader1D:
                return std::make_unique<Fader1dElement> (padLayout, element, undoManager);
            case (int) GridElement::Type::Fader2D:
                return std::make_unique<Fader2dElement> (padLayout, element, undoManager);
            case (int) GridElement::Type::AbletonLaunchPad:
                return std::make_unique<AbletonLaunchPadElement> (padLayout, element, undoManager);
            case (int) GridElement::Type::APIZone:
                return std::make_unique<APIZoneElement> (padLayout, element, undoManager);
            default:
                return nullptr;
        }
    }

    // A keyboard holds its type on the node itself, so no child lookup is needed.
    if (element.hasType (KeyboardInterface::getTreeIdentifier()))
    {
        const auto type = (int) KeyboardInterface::propType.getValueIntFromTree (element);
        switch (type)
        {
            case (int) Keyboard::Type::Chroma:
                return std::make_unique<ChromaKeyboardElement> (padLayout, element, undoManager);
            case (int) Keyboard::Type::Iso:
                return std::make_unique<IsoKeyboardElement> (padLayout, element, undoManager);
            case (int) Keyboard::Type::Sequencer:
                return std::make_unique<SequencerElement> (padLayout, element, undoManager);
            case (int) Keyboard::Type::Drumpad:
                return std::make_unique<DrumpadKeyboardElement> (padLayout, element, undoManager);
            default:
                return nullptr;
        }
    }

    // Trees of any other type get no component, so callers must handle the null.
    return nullptr;
}

bool ElementFactory::getLargestRectAtPoint (ElementType type,
                                            PadLayout* padLayout,
                                            juce::Point<int> const& point,
                                            juce::Rectangle<int>& result)
{
    switch (type)
    {
        case ElementType::Fader1D:
            return Fader1dElement::getLargestRectAtPoint (padLayout, point, result);
        case ElementType::Fader2D:
            return Fader2dElement::getLargestRectAtPoint (padLayout, point, result);
        case ElementType::Key:
            return KeyElement::getLargestRectAtPoint (padLayout, point, result);
        case ElementType::ButtonNote:
        case ElementType::ButtonControlChange:
        case ElementType::ButtonProgramChange:
            return ButtonElement::getLargestRectAtPoint (padLayout, point, result);
        case ElementType::AbletonLaunchPad:
            return AbletonLaunchPadElement::getLargestRectAtPoint (padLayout, point, result);
        case ElementType::APIZone:
            return APIZoneElement::getLargestRectAtPoint (padLayout, point, result);
        // The drum pad grid uses the key-grid search, so it gets the same sizes as the isomorphic
        // keyboard.
        case ElementType::IsoKeyboard:
        case ElementType::DrumpadKeyboard:
            return IsoKeyboardElement::getLargestRectAtPoint (padLayout, point, result);
        case ElementType::ChromaKeyboard:
            return ChromaKeyboardElement::getLargestRectAtPoint (padLayout, point, result);
        case ElementType::Sequencer:
            return SequencerElement::getLargestRectAtPoint (padLayout, point, result);
        // An int cast to ElementType outside 0..11 lands here, so an unknown palette value
        // produces no rectangle.
        default:
            return false;
    }
}
