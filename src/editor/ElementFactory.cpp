#include "editor/ElementFactory.h"

#include "editor/APIZoneElement.h"
#include "editor/AbletonLaunchPadElement.h"
#include "editor/ButtonElement.h"
#include "editor/Fader1dElement.h"
#include "editor/Fader2dElement.h"
#include "editor/KeyElement.h"
#include "model/GridElementAttributeInterface.h"
#include "model/GridElementInterface.h"
#include "model/KeyboardInterface.h"

std::unique_ptr<BaseElement>
ElementFactory::createElement (PadLayout* padLayout, juce::ValueTree element, juce::UndoManager* undoManager)
{
    if (element.hasType (GridElementInterface::getTreeIdentifier()))
    {
        const auto attribute = GridElementInterface::getGridElementAttributeTree (element);
        if (!attribute.isValid())
            return nullptr;

        const auto type = (int) GridElementAttributeInterface::propType.getValueIntFromTree (attribute);
        switch (type)
        {
            case (int) GridElement::Type::Key:
                return std::make_unique<KeyElement> (padLayout, element, undoManager);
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

    if (element.hasType (KeyboardInterface::getTreeIdentifier()))
    {
        const auto type = (int) KeyboardInterface::propType.getValueIntFromTree (element);
        switch (type)
        {
            case (int) Keyboard::Type::Chroma:
            case (int) Keyboard::Type::Iso:
            case (int) Keyboard::Type::Sequencer:
            case (int) Keyboard::Type::Drumpad:
                return nullptr; // the keyboard element classes are added here
            default:
                return nullptr;
        }
    }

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
        case ElementType::IsoKeyboard:
        case ElementType::ChromaKeyboard:
        case ElementType::DrumpadKeyboard:
        case ElementType::Sequencer:
            return false; // the keyboard element classes' searches are added here
        default:
            return false;
    }
}
