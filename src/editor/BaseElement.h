#pragma once

#include "editor/ElementBoundsConstrainer.h"
#include "editor/SelectBorderElement.h"
#include "model/GeometryInterface.h"
#include "model/Style.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class PadLayout;

/**
    The base of every element component on the pad canvas, and of the keys inside keyboards.

    It shows one element tree: placed from its Geometry in pad units, framed, with a selection frame on top.
    Presses select it and drags move the selection through the canvas; its invisible resizable border turns border
    drags into rectangles in pad units. Every move and resize goes through trySetRectangleUnits, which keeps the
    element inside the pad and off other elements, lets the subclass adjust or refuse the rectangle, and writes the
    Geometry through the undo manager. The component itself moves only when the Geometry changes.
*/
class BaseElement : public juce::Component, public juce::ValueTree::Listener
{
public:
    BaseElement (PadLayout* padLayout, juce::ValueTree elementTree, juce::UndoManager* undoManager);
    ~BaseElement() override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Draws the element's LED preview inside its frame. */
    virtual void paintInnerElement (juce::Graphics& g) = 0;
    /** The element's own rule for a new rectangle: true to accept it (possibly changed), false to refuse it. Called
        after the pad and overlap checks; may write attributes through the element's undo manager. */
    virtual bool setElementRectangleUnits (juce::Rectangle<int>& r) = 0;
    /** Places the component on the canvas at the rectangle in pad units. */
    virtual void setPositionCallback (juce::Rectangle<int> const& r);
    /** Places the component at the rectangle its Geometry holds. */
    void setPositionCallback();
    /** The element's node (what selection, copy and the settings panels see). */
    virtual juce::ValueTree getElementTree();
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    /** A property changed below the element, outside its Geometry. */
    virtual void valueTreePropertyChangedChild (juce::ValueTree& tree, const juce::Identifier& property) = 0;

    /** The one gate of every move and resize. True when the element now has the rectangle (or already had it). */
    bool trySetRectangleUnits (juce::Rectangle<int> r);
    /** Writes the rectangle into the Geometry without any check. */
    void setRectangleUnits (juce::Rectangle<int> const& r);
    /** The rectangle in pad units last applied to the component. */
    juce::Rectangle<int> getRectangleUnits() const noexcept { return rectangleUnits; }

    void select();
    void deselect();
    bool isSelected() const noexcept { return selected; }

    void initDragElement();
    void dragElement (juce::Point<int> delta);
    void deactivateOutline();

    void setOutlineMode (bool shouldDrawAsOutline);
    void setOutlineColour (juce::Colour colour);

    /** Draws the LED of column x (from the left) and row y (from the top) of the element. */
    void paintLED (int const& x, int const& y, juce::Colour const& colour, juce::Graphics& g);

    /** Rebinds the element to another tree (keyboards reuse their keys this way). */
    void UpdateElement (juce::ValueTree tree, juce::UndoManager* um);

    /** Sets the element up as a key inside a keyboard: placed relative to its parent element, not draggable, its
        mouse handed to the parent, its resizable border hidden. */
    void configureAsInnerElement();

    PadLayout* getPadLayout() const noexcept { return padLayout; }
    juce::UndoManager* getUndoManager() const noexcept { return undoManager; }
    GeometryInterface& getGeometry() noexcept { return geometry; }
    juce::ResizableBorderComponent& getResizer() noexcept { return *resizer; }
    SelectBorderElement& getSelectBorder() noexcept { return selectBorder; }
    juce::OwnedArray<BaseElement>& getInnerElements() noexcept { return innerElements; }

    void setPositionRelativeToParent (bool shouldBeRelative) noexcept { positionRelativeToParent = shouldBeRelative; }
    void setDraggable (bool shouldBeDraggable) noexcept { draggable = shouldBeDraggable; }
    void setSelectable (bool shouldBeSelectable) noexcept { selectable = shouldBeSelectable; }
    void setForwardMouseToParent (bool shouldForward) noexcept { forwardMouseToParent = shouldForward; }

protected:
    /** Paints every LED of the element from a style record, as the device would show it with these parameters. */
    void paintStyleLEDs (juce::Graphics& g, const Style& style, Style::PixParam parameters);
    /** Paints one LED per picture pixel when the picture has the element's size in pad units. */
    void paintImageLEDs (juce::Graphics& g, const juce::Image& picture);
    /** The element's current "Style" child (a grid element's look). */
    juce::ValueTree getStyleTree() const;
    /** The style record of a Style tree (unused bytes 0xFF). */
    static Style readStyle (const juce::ValueTree& styleTree);

    std::unique_ptr<juce::ResizableBorderComponent> resizer;
    GeometryInterface geometry;
    juce::ValueTree elementTree;
    juce::UndoManager* undoManager = nullptr;
    juce::OwnedArray<BaseElement> innerElements;
    int cornerSize = 10;
    int borderThickness = 2;
    juce::Colour outlineColour{juce::Colours::purple};
    float outlineAlpha = 0.2f;
    float ledDiameter = 0.6f;
    float ledGradientRadius = 0.3f;
    SelectBorderElement selectBorder{2, 0.8f, 10};
    juce::Rectangle<int> rectangleUnits{0, 0, 10, 10};
    bool selected = false;
    juce::Point<int> mouseDownPosition;
    juce::Rectangle<int> dragStartRectangle{0, 0, 10, 10};
    std::unique_ptr<ElementBoundsConstrainer> constrainer;
    bool positionRelativeToParent = false;
    bool draggable = true;
    bool selectable = true;
    bool forwardMouseToParent = false;
    bool outlineMode = false;
    PadLayout* padLayout = nullptr;

private:
    BaseElement* getParentElement() const;
    juce::Point<int> unitsAt (const juce::MouseEvent& event) const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BaseElement)
};
