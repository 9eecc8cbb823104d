/*
 * Builds the row groups of the nine style properties types from one shared constructor fed a list
 * of rows. A colour row becomes a ColorSelectorItem, also listed in colorSelectorItems, and any
 * other row becomes a SliderItem. rows owns the components, while itemComponents and
 * colorSelectorItems hold the same pointers in list order. updateAllElementStates later points all
 * of a group's rows at one properties node, and each row's descriptor picks the property it edits.
 */
#include "appearance/StyleItemStructs.h"

#include "model/StyleButtonCenterFillInterface.h"
#include "model/StyleButtonDualColorInterface.h"
#include "model/StyleButtonDualIntensityInterface.h"
#include "model/StyleCircularGradientInterface.h"
#include "model/StyleEdgeColorInterface.h"
#include "model/StyleLinearGradientInterface.h"
#include "model/StyleRectangularGradientInterface.h"
#include "model/StyleSequencerGradientInterface.h"
#include "model/StyleSolidColorInterface.h"

StyleItemStructBase::StyleItemStructBase (const juce::Identifier& type,
                                          Style::Type style,
                                          std::initializer_list<Row> rowsToBuild)
    : propertiesType (type)
    , styleType (style)
{
    for (const auto& row : rowsToBuild)
    {
        if (row.colour)
        {
            // Rows start unnamed and unbound. setPropertyAndName below names them, and binding
            // waits for updateAllElementStates.
            auto* colourRow = new ColorSelectorItem ({}, nullptr, ItemComponent::Default);
            rows.add (colourRow);
            colorSelectorItems.push_back (colourRow);
        }
        else
        {
            rows.add (new SliderItem ({}, nullptr, ItemComponent::Default));
        }

        // In either branch, getLast is the row that was just added.
        rows.getLast()->setPropertyAndName (row.label, row.descriptor, ItemComponent::Default);
        itemComponents.push_back (rows.getLast());
    }
}

void StyleItemStructBase::updateAllElementStates (juce::ValueTree& properties, juce::UndoManager* undoManager)
{
    // In StylePanel this call comes only after the node's type has matched getPropertiesType.
    for (auto* row : itemComponents)
        row->setPropertyCallback (properties, undoManager);
}

// A single colour row.
SolidColorStyleItemStruct::SolidColorStyleItemStruct()
    : StyleItemStructBase (StyleSolidColorInterface::getTreeIdentifier(),
                           Style::Type::SolidColor,
                           {{"Color", &StyleSolidColorInterface::propColor, true}})
{
}

// Two colour rows, then a slider for the angle; this order is the order in which StylePanel adds
// the rows to the page.
LinearGradientStyleItemStruct::LinearGradientStyleItemStruct()
    : StyleItemStructBase (StyleLinearGradientInterface::getTreeIdentifier(),
                           Style::Type::LinearGradient,
                           {{"Start", &StyleLinearGradientInterface::propStartColor, true},
                            {"End", &StyleLinearGradientInterface::propEndColor, true},
                            {"Grad angle", &StyleLinearGradientInterface::propGradientAngle, false}})
{
}

// The same rows as the linear gradient, so only the properties type tells the two pages apart.
SequencerGradientStyleItemStruct::SequencerGradientStyleItemStruct()
    : StyleItemStructBase (StyleSequencerGradientInterface::getTreeIdentifier(),
                           Style::Type::SequencerGradient,
                           {{"Start", &StyleSequencerGradientInterface::propStartColor, true},
                            {"End", &StyleSequencerGradientInterface::propEndColor, true},
                            {"Grad angle", &StyleSequencerGradientInterface::propGradientAngle, false}})
{
}

// Two colours, edge and background, and no slider.
EdgeColorStyleItemStruct::EdgeColorStyleItemStruct()
    : StyleItemStructBase (StyleEdgeColorInterface::getTreeIdentifier(),
                           Style::Type::EdgeColor,
                           {{"Edge", &StyleEdgeColorInterface::propEdgeColor, true},
                            {"Background", &StyleEdgeColorInterface::propBackgroundColor, true}})
{
}

// Circular and rectangular gradients share their row labels but bind to properties nodes of
// different types.
CircularGradientStyleItemStruct::CircularGradientStyleItemStruct()
    : StyleItemStructBase (StyleCircularGradientInterface::getTreeIdentifier(),
                           Style::Type::CircularGradient,
                           {{"Center", &StyleCircularGradientInterface::propCenterColor, true},
                            {"Edge", &StyleCircularGradientInterface::propEdgeColor, true}})
{
}

RectangularGradientStyleItemStruct::RectangularGradientStyleItemStruct()
    : StyleItemStructBase (StyleRectangularGradientInterface::getTreeIdentifier(),
                           Style::Type::RectangularGradient,
                           {{"Center", &StyleRectangularGradientInterface::propCenterColor, true},
                            {"Edge", &StyleRectangularGradientInterface::propEdgeColor, true}})
{
}

// The only group with exactly one colour and a slider: the base colour and the disabled intensity.
ButtonDualIntensityStyleItemStruct::ButtonDualIntensityStyleItemStruct()
    : StyleItemStructBase (StyleButtonDualIntensityInterface::getTreeIdentifier(),
                           Style::Type::ButtonDualIntensity,
                           {{"Color", &StyleButtonDualIntensityInterface::propBaseColor, true},
                            {"Intensity", &StyleButtonDualIntensityInterface::propDisabledIntensity, false}})
{
}

// Enabled and disabled colours, with no slider.
ButtonDualColorStyleItemStruct::ButtonDualColorStyleItemStruct()
    : StyleItemStructBase (StyleButtonDualColorInterface::getTreeIdentifier(),
                           Style::Type::ButtonDualColor,
                           {{"Enabled", &StyleButtonDualColorInterface::propEnabledColor, true},
                            {"Disabled", &StyleButtonDualColorInterface::propDisabledColor, true}})
{
}

// Two colours and a slider for the edge width.
ButtonCenterFillStyleItemStruct::ButtonCenterFillStyleItemStruct()
    : StyleItemStructBase (StyleButtonCenterFillInterface::getTreeIdentifier(),
                           Style::Type::ButtonCenterFill,
                           {{"Center", &StyleButtonCenterFillInterface::propCenterColor, true},
                            {"Edge", &StyleButtonCenterFillInterface::propEdgeColor, true},
                            {"Edge width", &StyleButtonCenterFillInterface::propEdgeWidth, false}})
{
}
