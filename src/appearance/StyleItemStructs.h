#pragma once

#include "midipanels/ItemStruct.h"
#include "model/Style.h"
#include "widgets/ColorSelectorItem.h"
#include "widgets/SliderItem.h"

#include <initializer_list>

/**
    The rows of one style properties node type: its colours and, for some types, one slider. Every style group is
    this base with its own rows; only the rows listed here are shown (gradient curves and the edge colour's width
    keep what the layout holds).
*/
class StyleItemStructBase : public ItemStruct
{
public:
    /** Binds every row to the properties node. */
    void updateAllElementStates (juce::ValueTree& properties, juce::UndoManager* undoManager) override;

    /** The properties node type the rows edit, e.g. "LinearGradientProperties". */
    const juce::Identifier& getPropertiesType() const noexcept { return propertiesType; }
    Style::Type getStyleType() const noexcept { return styleType; }

protected:
    struct Row
    {
        const char* label;
        PropertyHolderBase* descriptor;
        bool colour;
    };

    StyleItemStructBase (const juce::Identifier& propertiesType,
                         Style::Type styleType,
                         std::initializer_list<Row> rows);
    ~StyleItemStructBase() = default;

private:
    juce::Identifier propertiesType;
    Style::Type styleType;
    juce::OwnedArray<ItemComponent> rows;
};

class SolidColorStyleItemStruct final : public StyleItemStructBase
{
public:
    SolidColorStyleItemStruct();
};

class LinearGradientStyleItemStruct final : public StyleItemStructBase
{
public:
    LinearGradientStyleItemStruct();
};

class SequencerGradientStyleItemStruct final : public StyleItemStructBase
{
public:
    SequencerGradientStyleItemStruct();
};

class EdgeColorStyleItemStruct final : public StyleItemStructBase
{
public:
    EdgeColorStyleItemStruct();
};

class CircularGradientStyleItemStruct final : public StyleItemStructBase
{
public:
    CircularGradientStyleItemStruct();
};

class RectangularGradientStyleItemStruct final : public StyleItemStructBase
{
public:
    RectangularGradientStyleItemStruct();
};

class ButtonDualIntensityStyleItemStruct final : public StyleItemStructBase
{
public:
    ButtonDualIntensityStyleItemStruct();
};

class ButtonDualColorStyleItemStruct final : public StyleItemStructBase
{
public:
    ButtonDualColorStyleItemStruct();
};

class ButtonCenterFillStyleItemStruct final : public StyleItemStructBase
{
public:
    ButtonCenterFillStyleItemStruct();
};
