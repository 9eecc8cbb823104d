/*
 * Pointer events become pad-unit offsets from the press point and go to the pad layout.
 * trySetRectangleUnits is the check every new rectangle passes before the Geometry is written. The
 * tree listener moves the component only when that Geometry changes. Painting fills a rounded
 * frame, and subclasses draw through paintLED, which maps a column and row to a gradient disc in a
 * unit-sized cell.
 */
#include "editor/BaseElement.h"

#include "editor/BasePositioner.h"
#include "editor/PadLayout.h"
#include "model/LayoutUtils.h"
#include "model/StyleInterface.h"

BaseElement::BaseElement (PadLayout* padLayoutToUse, juce::ValueTree tree, juce::UndoManager* undoManagerToUse)
    : geometry (LayoutUtils::getGeometryInterfaceFromElementTree (tree))
    , elementTree (tree)
    , undoManager (undoManagerToUse)
    , padLayout (padLayoutToUse)
{
    // The constrainer is made first because the resizer keeps a pointer to it, and the destructor
    // frees them in the opposite order.
    constrainer = std::make_unique<ElementBoundsConstrainer> (this);
    resizer = std::make_unique<juce::ResizableBorderComponent> (this, constrainer.get());
    // Invisible, but it still takes presses in its edge zone.
    resizer->setAlpha (0.0f);
    addAndMakeVisible (*resizer);
    setPositioner (new BasePositioner (*this));
    addAndMakeVisible (selectBorder);
    selectBorder.setInterceptsMouseClicks (false, false);
    elementTree.addListener (this);
    // Calling the base version by name places the component at the Geometry's rectangle, because
    // no override can run from a constructor.
    BaseElement::setPositionCallback (geometry.getPosition());
}

BaseElement::~BaseElement()
{
    // The element leaves the layout's selection before its listener and children go.
    if (padLayout != nullptr)
        padLayout->deselectElement (this);
    elementTree.removeListener (this);
    resizer.reset();
    constrainer.reset();
    while (!innerElements.isEmpty())
        innerElements.removeLast();
}

BaseElement* BaseElement::getParentElement() const
{
    return dynamic_cast<BaseElement*> (getParentComponent());
}

juce::Point<int> BaseElement::unitsAt (const juce::MouseEvent& event) const
{
    return padLayout->convertBoundsToPadUnits (event.getEventRelativeTo (padLayout).getPosition());
}

void BaseElement::mouseDown (const juce::MouseEvent& event)
{
    // Keys inside a keyboard pass every press, drag and release to the enclosing element, so the
    // keyboard moves as one.
    if (forwardMouseToParent)
    {
        if (auto* parent = getParentElement())
            parent->mouseDown (event);
        return;
    }

    if (padLayout == nullptr || !event.mods.isLeftButtonDown() || !selectable)
        return;

    // The press point is kept in layout coordinates, and later positions are compared with it
    // after both are turned into pad units.
    mouseDownPosition = event.getEventRelativeTo (padLayout).getPosition();
    padLayout->selectElement (this);
    padLayout->initDragElements();
}

void BaseElement::mouseDrag (const juce::MouseEvent& event)
{
    if (forwardMouseToParent)
    {
        if (auto* parent = getParentElement())
            parent->mouseDrag (event);
        return;
    }

    if (padLayout == nullptr || !event.mods.isLeftButtonDown() || !draggable)
        return;

    // For example, a press in unit (3, 2) dragged to (5, 2) gives delta (2, 0), and a start
    // rectangle at (0, 0) is offered at (2, 0).
    const auto delta = unitsAt (event) - padLayout->convertBoundsToPadUnits (mouseDownPosition);
    padLayout->dragElements (dragStartRectangle + delta, delta);
}

void BaseElement::mouseUp (const juce::MouseEvent& event)
{
    if (forwardMouseToParent)
    {
        if (auto* parent = getParentElement())
            parent->mouseUp (event);
        return;
    }

    if (padLayout == nullptr || !event.mods.isLeftButtonDown())
        return;

    // The release is not checked against draggable, so a fixed element still ends the drag and
    // clears the outline.
    const auto delta = unitsAt (event) - padLayout->convertBoundsToPadUnits (mouseDownPosition);
    padLayout->dragEnd (dragStartRectangle + delta);
    padLayout->deactivateOutline();
}

void BaseElement::paint (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    juce::Colour frameColour = juce::Colours::darkgrey;

    if (outlineMode)
    {
        frameColour = outlineColour.withMultipliedAlpha (outlineAlpha);
        g.setColour (frameColour);
        g.fillRoundedRectangle (bounds, (float) cornerSize);
    }
    else
    {
        g.setColour (padLayout != nullptr ? padLayout->getPadBackgroundColour() : juce::Colour (0xff242428));
        g.fillRoundedRectangle (bounds, (float) cornerSize);
        paintInnerElement (g);
    }

    // The stroke is centred on a rectangle inset by half the thickness (integer division, so 2
    // gives 1), and the sizes are clamped at zero.
    const auto inset = (float) (borderThickness / 2);
    g.setColour (frameColour);
    g.drawRoundedRectangle (inset,
                            inset,
                            juce::jmax (0.0f, bounds.getWidth() - (float) borderThickness),
                            juce::jmax (0.0f, bounds.getHeight() - (float) borderThickness),
                            (float) cornerSize,
                            (float) borderThickness);
}

void BaseElement::resized()
{
    const auto local = getLocalBounds();
    if (resizer != nullptr)
        resizer->setBounds (local);
    selectBorder.setBounds (local);
    // Inner keys are placed relative to this component, so they are laid out again when it
    // changes.
    for (auto* inner : innerElements)
        inner->setPositionCallback (inner->getRectangleUnits());
}

void BaseElement::setPositionCallback (juce::Rectangle<int> const& r)
{
    // The rectangle is stored even without a layout, so getRectangleUnits and the LED painting
    // stay current.
    rectangleUnits = r;
    if (padLayout == nullptr)
        return;

    auto bounds = padLayout->convertRectPadUnitsToBounds (r);
    // Keys live inside their parent component, so the parent's position is taken off the canvas
    // bounds.
    if (positionRelativeToParent)
        if (auto* parent = getParentElement())
            bounds -= parent->getPosition();
    setBounds (bounds);
}

void BaseElement::setPositionCallback()
{
    setPositionCallback (geometry.getPosition());
}

juce::ValueTree BaseElement::getElementTree()
{
    return elementTree;
}

void BaseElement::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    // The listener sees the whole element subtree. Only changes in the Geometry node move the
    // component, and everything else goes to the subclass.
    if (tree == geometry.getValueTree())
        setPositionCallback (geometry.getPosition());
    else
        valueTreePropertyChangedChild (tree, property);
}

bool BaseElement::trySetRectangleUnits (juce::Rectangle<int> r)
{
    // An unchanged size marks a pure move, and this is passed on to the pad constraint.
    const bool keepSize = r.getWidth() == rectangleUnits.getWidth() && r.getHeight() == rectangleUnits.getHeight();
    PadLayout::constraintRectUnitsInPad (r, keepSize);

    if (r == rectangleUnits)
    {
        padLayout->deactivateOutline();
        return true;
    }

    // The subclass rule runs last because it may write attributes, so it runs only once the
    // overlap and size checks pass.
    if (padLayout->checkPositionSize (this, r) && r.getWidth() > 0 && r.getHeight() > 0 && setElementRectangleUnits (r))
    {
        geometry.setPosition (r, undoManager);
        padLayout->deactivateOutline();
        return true;
    }

    // A refused rectangle is shown as a grey outline where the element would have gone.
    padLayout->activateOutline (r, juce::Colours::grey);
    return false;
}

void BaseElement::setRectangleUnits (juce::Rectangle<int> const& r)
{
    geometry.setPosition (r, undoManager);
}

void BaseElement::select()
{
    selectBorder.setActivated (true);
    selected = true;
    repaint();
    selectBorder.repaint();
}

void BaseElement::deselect()
{
    selectBorder.setActivated (false);
    selected = false;
    repaint();
    selectBorder.repaint();
}

void BaseElement::initDragElement()
{
    dragStartRectangle = rectangleUnits;
}

void BaseElement::dragElement (juce::Point<int> delta)
{
    trySetRectangleUnits (dragStartRectangle + delta);
}

void BaseElement::deactivateOutline()
{
    if (padLayout != nullptr)
        padLayout->deactivateOutline();
}

void BaseElement::setOutlineMode (bool shouldDrawAsOutline)
{
    outlineMode = shouldDrawAsOutline;
    repaint();
}

void BaseElement::setOutlineColour (juce::Colour colour)
{
    outlineColour = colour;
    repaint();
}

void BaseElement::paintLED (int const& x, int const& y, juce::Colour const& colour, juce::Graphics& g)
{
    if (padLayout == nullptr || x < 0 || y < 0 || x >= rectangleUnits.getWidth() || y >= rectangleUnits.getHeight())
        return;

    const auto uw = (float) padLayout->getSizeUnitWidth();
    const auto uh = (float) padLayout->getSizeUnitHeight();
    // For example, with 20 px units, LED (2, 1) is centred at (50, 30) with a 12 px disc that
    // fades into the pad background 6 px out along each axis.
    const juce::Point<float> centre (((float) x + 0.5f) * uw, ((float) y + 0.5f) * uh);
    const auto edge = centre + juce::Point<float> (ledGradientRadius * uw, ledGradientRadius * uh);

    g.setGradientFill (juce::ColourGradient (colour, centre, padLayout->getPadBackgroundColour(), edge, true));
    g.fillEllipse (juce::Rectangle<float> (ledDiameter * uw, ledDiameter * uh).withCentre (centre));
}

void BaseElement::UpdateElement (juce::ValueTree tree, juce::UndoManager* um)
{
    // The listener moves from the old tree to the new one before the component is placed again, so
    // only the new tree's changes reach it.
    elementTree.removeListener (this);
    undoManager = um;
    geometry = LayoutUtils::getGeometryInterfaceFromElementTree (tree);
    elementTree = tree;
    elementTree.addListener (this);
    setPositionCallback (geometry.getPosition());
}

void BaseElement::configureAsInnerElement()
{
    positionRelativeToParent = true;
    draggable = false;
    forwardMouseToParent = true;
    if (resizer != nullptr)
        resizer->setVisible (false);
}

void BaseElement::paintStyleLEDs (juce::Graphics& g, const Style& style, Style::PixParam parameters)
{
    const auto width = rectangleUnits.getWidth();
    const auto height = rectangleUnits.getHeight();
    // GetPixelColor takes sizes and coordinates as unsigned char, so these are limited to 1 to
    // 255.
    if (width <= 0 || height <= 0 || width > 255 || height > 255)
        return;

    for (int x = 0; x < width; ++x)
    {
        // With height 4, yb = 0 is drawn in row 3, at the bottom.
        for (int yb = 0; yb < height; ++yb)
        {
            const auto colour = style.GetPixelColor (
                (unsigned char) x, (unsigned char) yb, (unsigned char) width, (unsigned char) height, parameters);
            paintLED (x, height - 1 - yb, juce::Colour (colour.red, colour.green, colour.blue), g);
        }
    }
}

void BaseElement::paintImageLEDs (juce::Graphics& g, const juce::Image& picture)
{
    // Pixel (i, j) goes to column i and row j counted from the top.
    if (!picture.isValid() || picture.getWidth() != rectangleUnits.getWidth() ||
        picture.getHeight() != rectangleUnits.getHeight())
        return;

    for (int i = 0; i < picture.getWidth(); ++i)
        for (int j = 0; j < picture.getHeight(); ++j)
            paintLED (i, j, picture.getPixelAt (i, j), g);
}

juce::ValueTree BaseElement::getStyleTree() const
{
    return elementTree.getChildWithName (StyleInterface::getTreeIdentifier());
}

Style BaseElement::readStyle (const juce::ValueTree& styleTree)
{
    // The record starts filled with 0xFF, so any field the tree does not set keeps that value.
    auto style = packed::filled<Style>();
    StyleInterface::createDataStruct (styleTree, style);
    return style;
}
