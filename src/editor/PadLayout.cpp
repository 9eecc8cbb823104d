/*
 * Implements the pad editing canvas. It converts between pixels and pad units, whose y axis runs
 * upward from the bottom. It keeps one element component for each child of the shown half, main or
 * alt, of the current layout. Tree edits go through the undo manager, and the root-tree listener
 * mirrors them back into components, so adding, pasting, deleting and changing a button's kind all
 * act on trees only. A timer groups edits into undo transactions, and live mode re-sends the
 * layout. Push, pull and live re-send go through the CRUD interface and the file transfer manager,
 * behind a gate set from the device's data version.
 */
#include "editor/PadLayout.h"

#include "BinaryData.h"
#include "device/MidiSysexInterface.h"
#include "device/RuviProtocol.h"
#include "device/UZip.h"
#include "editor/ElementDefaults.h"
#include "editor/ElementFactory.h"
#include "model/GridElementInterface.h"
#include "model/KeyboardInterface.h"
#include "model/LayoutUtils.h"
#include "model/PackedRecord.h"
#include "platform/NativeDialogs.h"
#include "resources/HelperText.h"

#include <cmath>

namespace
{
/** Nearest integer, halves away from zero; 0 for values that are not finite (a canvas without size). */
int roundHalfAway (double value)
{
    // When a canvas has zero width, dividing by its unit width gives infinity or NaN, and this
    // turns those into 0 instead of undefined int conversion. Finite values round halves away from
    // zero, so 2.5 gives 3 and -2.5 gives -3.
    if (!std::isfinite (value))
        return 0;
    return (int) std::round (value);
}

int truncated (double value)
{
    if (!std::isfinite (value))
        return 0;
    // Truncates toward zero, so 2.9 gives 2 and -2.9 gives -2. Non-finite values become 0.
    return (int) value;
}

/** Two rectangles overlap when each starts before the other ends on both axes; touching edges do not. */
bool overlaps (juce::Rectangle<int> a, juce::Rectangle<int> b)
{
    // Uses strict comparisons, so [0,2) and [2,4) on the same row do not overlap: the right edge 2
    // is not less than the x of 2.
    return a.getX() < b.getRight() && b.getX() < a.getRight() && a.getY() < b.getBottom() && b.getY() < a.getBottom();
}

bool isInsidePad (juce::Rectangle<int> r)
{
    // The rectangle must lie wholly within the pad's units. A rectangle that sticks out by one
    // unit on any side is refused.
    return r.getX() >= 0 && r.getY() >= 0 && r.getRight() <= PadLayout::kPadWidthUnits &&
           r.getBottom() <= PadLayout::kPadHeightUnits;
}

bool isElementTree (const juce::ValueTree& tree)
{
    // Only grid element and keyboard nodes take part in overlap checks; any other child of a half
    // is skipped.
    return tree.hasType (GridElementInterface::getTreeIdentifier()) ||
           tree.hasType (KeyboardInterface::getTreeIdentifier());
}

bool isSequencerTree (const juce::ValueTree& tree)
{
    // A sequencer is a Keyboard node whose type property equals Sequencer. getOccupiedRectangle
    // gives it the whole half.
    return tree.hasType (KeyboardInterface::getTreeIdentifier()) &&
           KeyboardInterface::propType.getValueIntFromTree (tree) == (juce::int64) Keyboard::Type::Sequencer;
}

bool isButtonType (juce::int64 type)
{
    // These are the three kinds that changeButtonType converts between, in either direction.
    return type == (juce::int64) GridElement::Type::ButtonNote ||
           type == (juce::int64) GridElement::Type::ButtonControlChange ||
           type == (juce::int64) GridElement::Type::ButtonProgramChange;
}
} // namespace

PadLayout::PadLayout (SideInfoPanel& sideInfoPanelToUse)
    : sideInfoPanel (sideInfoPanelToUse)
{
    // The outline starts hidden, because addChildComponent does not make it visible, and it lets
    // mouse events pass through to whatever lies under it.
    outline.setOutlineMode (true);
    outline.setInterceptsMouseClicks (false, false);
    addChildComponent (outline);

    // Every change anywhere under the layout root reaches the valueTree callbacks below, which
    // keep the components in step with the trees.
    layoutManager.getRootTree().addListener (this);

    altButton.setLookAndFeel (&altButtonLookAndFeel);
    altButton.setColour (juce::TextButton::buttonColourId, juce::Colour (0xff323238));
    altButton.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xff323238));
    altButton.setColour (juce::ComboBox::outlineColourId, juce::Colours::darkgrey);
    const auto off = juce::Drawable::createFromImageData (BinaryData::alt_disable_svg, BinaryData::alt_disable_svgSize);
    const auto on = juce::Drawable::createFromImageData (BinaryData::alt_enable_svg, BinaryData::alt_enable_svgSize);
    // The off drawable is used when the button is untoggled and the on drawable when it is
    // toggled; switchAltMainLayout sets the toggle state.
    altButton.setImages (off.get(), nullptr, nullptr, off.get(), on.get(), nullptr, nullptr, on.get());
    altButton.onClick = [this] { buttonAltClicked(); };
    // Keeping the button always on top means element components added later cannot cover it.
    altButton.setAlwaysOnTop (true);
    addAndMakeVisible (altButton);
    learnInterfaces.add (new LearnInterface (altButton, HelperText::altButtonHelpText, &sideInfoPanel));

    dirty = true;
    // Marking the canvas dirty and starting the timer makes the first grouping tick begin a fresh
    // undo transaction.
    startTimer (kEditGroupingTimerId, kEditGroupingIntervalMs);
    learnInterfaces.add (new LearnInterface (*this, HelperText::generallLayoutHelpText, &sideInfoPanel));

    // Keyboard focus is what lets keyPressed receive Delete and the Command shortcuts.
    setWantsKeyboardFocus (true);
}

PadLayout::~PadLayout()
{
    // Clearing live and setting closing first makes sendLayoutDone and endPull skip their message
    // boxes and any queued push while the canvas is torn down.
    live = false;
    closing = true;
    stopTimer (kLiveResendTimerId);
    stopTimer (kEditGroupingTimerId);
    stopTimer (kPullWatchTimerId);
    // A send still running reads the file this canvas owns: end it before the file goes.
    if (sendInProgress && midiSysexInterface != nullptr)
        midiSysexInterface->getFileTransferMgr()->AbortSend();
    // The device leaves live mode and shows its stored layouts again.
    sendToDevice (RuviProtocol::kReloadFromFlash.data(), RuviProtocol::kReloadFromFlash.size());
    // The listener is removed before the components go, so nothing reacts to tree changes after
    // this point.
    layoutManager.getRootTree().removeListener (this);
    altButton.setLookAndFeel (nullptr);
    learnInterfaces.clear();
    // Each element deselects itself on the way, while the selection still exists.
    while (!elements.isEmpty())
        elements.removeLast();
    // Listeners and the selection are cleared only after every element is gone, because elements
    // deselect themselves through the selection while they are removed.
    activateListeners.clear();
    selection.clear();
}

//==================================================================================================================
// Geometry services

double PadLayout::getSizeUnitWidth() const
{
    // One unit's width in pixels is the canvas width divided by kPadWidthUnits. It is 0 for a
    // canvas with no width, which roundHalfAway then absorbs.
    return getWidth() / (double) kPadWidthUnits;
}

double PadLayout::getSizeUnitHeight() const
{
    return getHeight() / (double) kPadHeightUnits;
}

juce::Point<int> PadLayout::convertBoundsToPadUnits (juce::Point<int> p) const
{
    // Pixel y grows downward while unit y grows upward, so the top pixel row 0 maps to
    // kPadHeightUnits.
    return {roundHalfAway (p.x / getSizeUnitWidth()), kPadHeightUnits - roundHalfAway (p.y / getSizeUnitHeight())};
}

juce::Rectangle<int> PadLayout::convertRectPadUnitsToBounds (juce::Rectangle<int> r) const
{
    const auto uw = getSizeUnitWidth();
    const auto uh = getSizeUnitHeight();
    // The corners are computed at unit rows y and y+height and flipped. The point-pair constructor
    // orders them, so unit row 0 of height 1 lands on the bottom pixel strip from uh*(H-1) to
    // uh*H.
    const juce::Point<int> first (truncated (uw * r.getX()), truncated (uh * (kPadHeightUnits - r.getY())));
    const juce::Point<int> second (truncated (uw * (r.getX() + r.getWidth())),
                                   truncated (uh * (kPadHeightUnits - r.getY() - r.getHeight())));
    return {first, second};
}

juce::Rectangle<int> PadLayout::convertBoundsToRectPadUnits (juce::Rectangle<int> b) const
{
    const auto uw = getSizeUnitWidth();
    const auto uh = getSizeUnitHeight();
    // This is the inverse of convertRectPadUnitsToBounds, but it rounds to the nearest unit
    // instead of truncating, so an element dragged a little past half a cell snaps to the next
    // one.
    const juce::Point<int> first (roundHalfAway (b.getX() / uw), kPadHeightUnits - roundHalfAway (b.getY() / uh));
    const juce::Point<int> second (roundHalfAway ((b.getX() + b.getWidth()) / uw),
                                   kPadHeightUnits - roundHalfAway ((b.getY() + b.getHeight()) / uh));
    return {first, second};
}

void PadLayout::constraintRectUnitsInPad (juce::Rectangle<int>& r, bool keepSize)
{
    // With keepSize, the size is first cut to the pad and the position is then slid back inside. A
    // rectangle 3 wide at x = kPadWidthUnits - 1 moves to x = kPadWidthUnits - 3.
    if (keepSize)
    {
        const auto width = juce::jmin (r.getWidth(), kPadWidthUnits);
        const auto height = juce::jmin (r.getHeight(), kPadHeightUnits);
        const auto x = juce::jmin (juce::jmax (r.getX(), 0), kPadWidthUnits - width);
        const auto y = juce::jmin (juce::jmax (r.getY(), 0), kPadHeightUnits - height);
        r = {x, y, width, height};
        return;
    }

    // Without keepSize, each corner is clipped on its own, so the rectangle shrinks to the part on
    // the pad. A rectangle wholly off the pad ends up empty.
    const juce::Point<int> first (juce::jlimit (0, kPadWidthUnits, r.getX()),
                                  juce::jlimit (0, kPadHeightUnits, r.getY()));
    const juce::Point<int> second (juce::jlimit (0, kPadWidthUnits, r.getRight()),
                                   juce::jlimit (0, kPadHeightUnits, r.getBottom()));
    r = {first, second};
}

juce::Rectangle<int> PadLayout::getOccupiedRectangle (const juce::ValueTree& element)
{
    // The sequencer's node keeps a small Geometry, but the element covers the whole half.
    if (isSequencerTree (element))
        return {0, 0, kPadWidthUnits, kPadHeightUnits};
    // Any other element tree occupies exactly the rectangle stored in its Geometry.
    return LayoutUtils::getGeometryInterfaceFromElementTree (element).getPosition();
}

bool PadLayout::checkPositionSize (BaseElement* ignored, juce::Rectangle<int> r) const
{
    // The rectangle must be on the pad and must not overlap any element tree of the shown half.
    // Neighbours that only touch it are allowed.
    if (!isInsidePad (r))
        return false;

    // Skipping the ignored element's own tree lets a move be checked against the others but not
    // against the element's own current place.
    const auto ignoredTree = ignored != nullptr ? ignored->getElementTree() : juce::ValueTree();
    for (const auto& child : getShownHalf())
    {
        if (!isElementTree (child) || (ignoredTree.isValid() && child == ignoredTree))
            continue;
        if (overlaps (getOccupiedRectangle (child), r))
            return false;
    }
    return true;
}

//==================================================================================================================
// Selection

void PadLayout::selectElement (BaseElement* element)
{
    // Holding Command adds the element to the selection; without it, the element replaces the
    // selection.
    selectElement (element, juce::ModifierKeys::currentModifiers.isCommandDown());
}

void PadLayout::selectElement (BaseElement* element, bool addToSelection)
{
    if (element == nullptr)
        return;
    // Selecting the element that is already the only selection changes nothing and notifies no
    // one.
    if (selection.size() == 1 && selection.getFirst() == element)
        return;

    // Replacing the selection deselects each element that was in it before the new one is added.
    if (!addToSelection && !selection.isEmpty())
    {
        for (auto* selected : selection)
            selected->deselect();
        selection.clear();
    }

    // When adding to a selection that already holds the element, nothing changes and no
    // notification is sent.
    if (selection.contains (element))
        return;

    selection.add (element);
    element->select();
    notifySelectionChanged();
}

void PadLayout::deselectElement (BaseElement* element)
{
    if (!selection.contains (element))
        return;

    // Listeners are told that no element is active, even when other elements stay selected.
    selection.removeFirstMatchingValue (element);
    // The loop runs over a copy of the listener list, so a listener that adds or removes itself
    // during the call does not change the array being walked.
    const auto listeners = activateListeners;
    for (auto* listener : listeners)
        listener->noElementActive();
}

void PadLayout::notifySelectionChanged()
{
    const auto listeners = activateListeners;
    for (auto* listener : listeners)
    {
        // Listeners receive the element's tree and the undo manager only when exactly one element
        // is selected; with zero or several, they get noElementActive.
        if (selection.size() == 1)
            listener->elementActiveChanged (selection.getFirst()->getElementTree(), &layoutManager.undoManager);
        else
            listener->noElementActive();
    }
}

void PadLayout::addElementActivateListener (ElementActivateListener* listener)
{
    // Adding the same listener twice has no effect, so it is never called twice for one event.
    activateListeners.addIfNotAlreadyThere (listener);
}

void PadLayout::removeElementActivateListener (ElementActivateListener* listener)
{
    activateListeners.removeFirstMatchingValue (listener);
}

//==================================================================================================================
// Moving and duplicating

void PadLayout::initDragElements()
{
    // Each selected element is prepared here before dragElements moves the same elements by a
    // delta.
    for (auto* element : selection)
        element->initDragElement();
}

void PadLayout::dragElements (juce::Rectangle<int> target, juce::Point<int> delta)
{
    // With Alt held, nothing moves: a grey outline shows where the copy would land, and dragEnd
    // then places it.
    if (juce::ModifierKeys::currentModifiers.isAltDown())
    {
        activateOutline (target, juce::Colours::grey);
        return;
    }

    // Moving through a copy of the selection keeps the loop intact if a moved element changes the
    // selection.
    const auto moving = selection;
    for (auto* element : moving)
        element->dragElement (delta);
}

void PadLayout::dragEnd (juce::Rectangle<int> target)
{
    // Only a single selected element is copied; with several selected, a drag end places nothing.
    if (selection.size() != 1)
        return;

    // createCopy gives a detached deep copy, so the original element stays where it was.
    auto copy = selection.getFirst()->getElementTree().createCopy();
    if (isSequencerTree (copy))
    {
        // Its place does not depend on its Geometry: the whole half must be free.
        addElementToLayout (copy);
        return;
    }

    // An element of width or height 0 (only a file holds one) overlaps nothing, not even itself: a click on it
    // would copy it in place.
    if (target.isEmpty() || !isInsidePad (target) || !applyElementRule (copy, target))
        return;
    // The kind's rule may rewrite the geometry. A copy that ends up with an empty rectangle is not
    // added.
    if (LayoutUtils::getGeometryInterfaceFromElementTree (copy).getPosition().isEmpty())
        return;
    addElementToLayout (copy);
}

bool PadLayout::applyElementRule (juce::ValueTree copy, juce::Rectangle<int> r)
{
    // The target rectangle is written into the copy without undo, because the copy is not yet part
    // of the layout.
    auto geometry = LayoutUtils::getGeometryInterfaceFromElementTree (copy);
    geometry.setPosition (r, nullptr);

    // A component over the copy, without undo, applies the kind's own rule to it (the session grid's position).
    auto probe = ElementFactory::createElement (this, copy, nullptr);
    // When the factory makes no component for this tree, the target is accepted as it is.
    if (probe == nullptr)
        return true;

    auto accepted = r;
    // The probe may move or resize `accepted` to suit its kind, or refuse it outright, in which
    // case nothing is placed.
    if (!probe->setElementRectangleUnits (accepted))
        return false;
    probe.reset();

    // The rectangle that was finally accepted is what addElementToLayout later checks through
    // getOccupiedRectangle.
    geometry.setPosition (accepted, nullptr);
    return true;
}

void PadLayout::activateOutline (juce::Rectangle<int> r, juce::Colour colour)
{
    // Colour, unit rectangle and pixel position are set before the outline is raised and shown, so
    // it appears already in place.
    outline.setOutlineColour (colour);
    outline.setRectangleUnits (r);
    outline.setPositionCallback (r);
    outline.toFront (false);
    outline.setVisible (true);
}

void PadLayout::deactivateOutline()
{
    outline.setVisible (false);
}

//==================================================================================================================
// Element management

bool PadLayout::hasRoomFor (const juce::ValueTree& element)
{
    // Grid elements and keyboards have separate budgets per half. A count of 0, or one above the
    // maximum, is treated as no room, and only a titled box is shown.
    if (element.hasType (GridElementInterface::getTreeIdentifier()))
    {
        const auto available = layoutManager.getNumGridElementAvailable (isAlt);
        if (available == 0 || available > Layout::maxGridElements)
        {
            NativeDialogs::get().showMessageBox (kMaxElementsTitle, {});
            return false;
        }
    }
    else if (element.hasType (KeyboardInterface::getTreeIdentifier()))
    {
        const auto available = layoutManager.getNumKeyboardsAvailable (isAlt);
        if (available == 0 || available > Layout::maxKeyboards)
        {
            NativeDialogs::get().showMessageBox (kMaxKeyboardsTitle, {});
            return false;
        }
    }
    return true;
}

bool PadLayout::addElementToLayout (juce::ValueTree element)
{
    // The tree is appended with undo. valueTreeChildAdded then creates its component and selects
    // it, so callers only deal with trees.
    if (!element.isValid() || !checkPositionSize (nullptr, getOccupiedRectangle (element)))
        return false;
    if (!hasRoomFor (element))
        return false;

    getShownHalf().appendChild (element, &layoutManager.undoManager);
    return true;
}

void PadLayout::addGraphicElement (juce::ValueTree& element)
{
    // A tree for which the factory makes no component stays in the layout without anything on the
    // canvas.
    auto component = ElementFactory::createElement (this, element, &layoutManager.undoManager);
    if (component == nullptr)
        return;

    // Ownership passes to the elements array, which deletes the component when its tree leaves the
    // shown half.
    auto* added = elements.add (component.release());
    // An element redraws its LEDs only when something of it changes (each change repaints it), not on every
    // repaint of the canvas.
    added->setBufferedToImage (true);
    addAndMakeVisible (added);
    // A new element becomes the selection, whatever modifier is held (Ctrl+V, Ctrl+Z).
    selectElement (added, false);
}

bool PadLayout::tryPasteElement (juce::ValueTree element)
{
    // placeCopyOf fails when the tree is invalid or no free spot is found. The key press is then
    // reported as unhandled, and focus stays where it was.
    if (!placeCopyOf (element))
        return false;

    // Delete, undo or copy right after a paste act on the pasted element, wherever the focus was.
    grabKeyboardFocus();
    return true;
}

// The search starts at the element's own position and steps right by its width. When a row
// overflows, it wraps to x 0 one height higher, and it gives up once it passes the top. For a 2x1
// element at (2,0), it tries x 2, 4, 6 and so on, then (0,1).
bool PadLayout::placeCopyOf (const juce::ValueTree& element)
{
    if (!element.isValid())
        return false;

    auto copy = element.createCopy();
    if (isSequencerTree (copy))
        return addElementToLayout (copy);

    auto r = LayoutUtils::getGeometryInterfaceFromElementTree (copy).getPosition();
    // Such an element would never leave its place; the device or a file may still hold one.
    if (r.getWidth() <= 0 || r.getHeight() <= 0)
        return false;
    // The budget is checked once before the scan, so a full half refuses at once instead of after
    // trying every position.
    if (!hasRoomFor (copy))
        return false;

    for (;;)
    {
        // applyElementRule rewrites the copy's geometry on each try, so the rectangle that gets
        // added is the one the kind accepted.
        if (checkPositionSize (nullptr, r) && applyElementRule (copy, r) && addElementToLayout (copy))
            return true;

        r.setX (r.getX() + r.getWidth());
        if (r.getRight() > kPadWidthUnits)
            r.setPosition (0, r.getY() + r.getHeight());
        if (r.getBottom() > kPadHeightUnits)
            return false;
    }
}

void PadLayout::loadLayoutTree (juce::ValueTree half)
{
    // Removing the components lets each one deselect itself. Because addGraphicElement replaces
    // the selection each time, the last child ends up selected.
    while (!elements.isEmpty())
        elements.removeLast();

    for (auto child : half)
        addGraphicElement (child);

    updateLayoutName();
    dirty = true;
    // A reload starts a fresh undo transaction at the next grouping tick.
    startTimer (kEditGroupingTimerId, kEditGroupingIntervalMs);
}

void PadLayout::switchAltMainLayout (bool alt)
{
    // The toggle is updated without a notification, so it does not call buttonAltClicked again.
    isAlt = alt;
    altButton.setToggleState (alt, juce::dontSendNotification);
    loadLayoutTree (getShownHalf());
    // In live mode, the device is told to show the same half as the canvas.
    if (live)
        sendLiveHalfSelection();
}

void PadLayout::buttonAltClicked()
{
    switchAltMainLayout (!isAlt);
}

void PadLayout::buttonUndoClicked()
{
    // Undoing with an empty history does nothing. The listener callbacks then rebuild whatever the
    // undo changed.
    if (layoutManager.undoManager.canUndo())
        layoutManager.undoManager.undo();
}

void PadLayout::buttonRedoClicked()
{
    if (layoutManager.undoManager.canRedo())
        layoutManager.undoManager.redo();
}

void PadLayout::buttonDeleteClicked()
{
    // The trees are collected first, because each removal fires valueTreeChildRemoved, which
    // deletes components from the array being iterated.
    juce::Array<juce::ValueTree> doomed;
    for (auto* element : elements)
        if (element->isSelected())
            doomed.add (element->getElementTree());

    auto half = getShownHalf();
    for (auto& tree : doomed)
        half.removeChild (tree, &layoutManager.undoManager);
}

bool PadLayout::createElementAtLocation (juce::Point<int> point, ElementType const& type)
{
    // The point is clamped onto the pad, so a drop just past an edge still counts as a drop on the
    // edge cell.
    point.x = juce::jlimit (0, kPadWidthUnits, point.x);
    point.y = juce::jlimit (0, kPadHeightUnits, point.y);

    bool added = false;
    juce::Rectangle<int> rectangle;
    // The type check comes first, so an unknown integer is never used as an ElementType.
    if (isValidElementType ((int) type) && ElementFactory::getLargestRectAtPoint (type, this, point, rectangle))
    {
        // The tree is invalid when the kind refuses the rectangle (a session grid off its three places).
        auto tree = ElementDefaults::createElementTree (type, rectangle);
        if (tree.isValid())
            added = addElementToLayout (tree);
    }

    // The palette outline is hidden whether or not an element was added.
    deactivateOutline();
    return added;
}

void PadLayout::changeButtonType (GridElement::Type const& type)
{
    // Only a single selected button can change kind, and only to another button kind.
    if (!isButtonType ((juce::int64) type) || selection.size() != 1)
        return;

    auto tree = selection.getFirst()->getElementTree();
    if (!tree.hasType (GridElementInterface::getTreeIdentifier()) || !tree.isAChildOf (getShownHalf()))
        return;

    auto record = packed::filled<GridElement>();
    // The record is read from the tree and not from the component, so the tree's stored kind
    // decides the check below.
    GridElementInterface::createDataStruct (tree, record);
    const auto current = (juce::int64) record.getType();
    if (!isButtonType (current) || current == (juce::int64) type)
        return;

    ElementDefaults::setButtonAttributes (record, type);
    // Only a change to a program-change button resets the animations; the other kinds keep theirs.
    if (type == GridElement::Type::ButtonProgramChange)
        record.getAnimations() = ElementDefaults::createDefaultAnimations();

    // The button of the new kind takes the old one's place in the half, checked neither for its place nor for the
    // half's budget: a file may have left it partly off the pad, over another element or in an overfull half, and
    // a kind change must not lose it. Both steps fall into one undo transaction.
    auto half = getShownHalf();
    // Inserting at the old index keeps the order of the half's children. The removal deletes the
    // old component, and the add creates and selects the new one.
    const auto index = half.indexOf (tree);
    half.removeChild (tree, &layoutManager.undoManager);
    half.addChild (GridElementInterface::createTreeFromDataStruct (record), index, &layoutManager.undoManager);
}

void PadLayout::copySelection()
{
    // Only the first selected element is copied. An empty selection leaves the clipboard as it
    // was.
    if (!selection.isEmpty())
        clipboardTree = selection.getFirst()->getElementTree().createCopy();
}

void PadLayout::updateLayoutName()
{
    // Without a callback nothing happens. With one, it gets the root's name property as a
    // std::string, which is empty when the property is unset.
    if (updateLayoutNameCb)
        updateLayoutNameCb (layoutManager.getRootTree()[RuviZentLayoutInterface::propLayoutName.getProperty()]
                                .toString()
                                .toStdString());
}

void PadLayout::setUpdateLayoutNameCb (std::function<void (const std::string&)> const& callback)
{
    updateLayoutNameCb = callback;
    // Reports the current name at once, so a new callback does not wait for the next rename.
    updateLayoutName();
}

juce::ValueTree PadLayout::getShownHalf() const
{
    // isAlt decides which half is shown; getHiddenHalf always returns the other one.
    return isAlt ? layoutManager.currentLayout.getAltLayoutTree() : layoutManager.currentLayout.getMainLayoutTree();
}

juce::ValueTree PadLayout::getHiddenHalf() const
{
    return isAlt ? layoutManager.currentLayout.getMainLayoutTree() : layoutManager.currentLayout.getAltLayoutTree();
}

//==================================================================================================================
// Framework overrides

void PadLayout::paint (juce::Graphics& g)
{
    // The pad itself only changes with the canvas's size (and the display's scale): draw it once into an image.
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    // The image is rebuilt only when its scale or bounds differ from the last paint, not on each
    // repaint, such as when elements move.
    if (!padImage.isValid() || padImageScale != scale || padImageSize != getLocalBounds())
    {
        padImageScale = scale;
        padImageSize = getLocalBounds();
        // The image is allocated in physical pixels, at least 1x1, so a canvas of zero size still
        // gets a valid image.
        padImage = juce::Image (juce::Image::ARGB,
                                juce::jmax (1, juce::roundToInt (getWidth() * scale)),
                                juce::jmax (1, juce::roundToInt (getHeight() * scale)),
                                true);
        juce::Graphics imageGraphics (padImage);
        // Scaling the image's context lets paintPad draw in logical coordinates at full display
        // resolution.
        imageGraphics.addTransform (juce::AffineTransform::scale (scale));
        paintPad (imageGraphics);
    }
    // Drawing into the logical bounds maps the physical-pixel image back to one image pixel per
    // device pixel.
    g.drawImage (padImage, getLocalBounds().toFloat());
}

void PadLayout::paintPad (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour (padBackgroundColour);
    g.fillRoundedRectangle (bounds, (float) cornerSize);

    g.setColour (juce::Colours::darkgrey);
    // The stroke is centred on its path, so insetting it by half the thickness keeps the whole
    // border inside the bounds.
    g.drawRoundedRectangle (
        bounds.reduced ((float) (borderThickness / 2)), (float) cornerSize, (float) borderThickness);

    const auto uw = (float) getSizeUnitWidth();
    const auto uh = (float) getSizeUnitHeight();
    for (int row = 0; row < kPadHeightUnits; ++row)
    {
        const auto top = (float) row * uh;
        // Cells are clipped to the bounds, so float rounding cannot push the last row or column
        // outside them.
        const auto cellHeight = juce::jmin (uh, bounds.getHeight() - top);
        for (int column = 0; column < kPadWidthUnits; ++column)
        {
            const auto left = (float) column * uw;
            const auto cellWidth = juce::jmin (uw, bounds.getWidth() - left);
            const juce::Rectangle<float> cell (left, top, cellWidth, cellHeight);
            // Each cell gets a dot one eighth of the cell's width and height, centred in the cell.
            g.fillEllipse (juce::Rectangle<float> (cellWidth / 8.0f, cellHeight / 8.0f).withCentre (cell.getCentre()));
        }
    }
}

void PadLayout::resized()
{
    // Elements and the outline keep their unit rectangles, so a resize only turns those rectangles
    // into new pixel bounds.
    for (auto* element : elements)
        element->setPositionCallback (element->getRectangleUnits());
    outline.setPositionCallback (outline.getRectangleUnits());

    const auto width = getWidth();
    const auto height = getHeight();
    // The Alt button is one unit column wide and fifteen unit rows high, vertically centred at the
    // left edge.
    const auto buttonWidth = juce::jmin (width, truncated (width / (double) kPadWidthUnits));
    const auto buttonHeight = truncated (height / (double) kPadHeightUnits * 15.0);
    altButton.setBounds (0, (height - buttonHeight) / 2, buttonWidth, buttonHeight);
}

bool PadLayout::keyPressed (const juce::KeyPress& key)
{
    // Delete and Backspace remove the selection without any modifier and are always reported as
    // handled.
    if (key.isKeyCode (juce::KeyPress::deleteKey) || key.isKeyCode (juce::KeyPress::backspaceKey))
    {
        buttonDeleteClicked();
        return true;
    }

    const auto modifiers = key.getModifiers();
    // Every other shortcut needs Command; anything else goes back to the parent component.
    if (!modifiers.isCommandDown())
        return false;

    // Uppercasing makes a lowercase key code match the same case as an uppercase one.
    switch (juce::CharacterFunctions::toUpperCase ((juce::juce_wchar) key.getKeyCode()))
    {
        case 'A':
        {
            // Selecting through a snapshot of the elements keeps the loop intact while selection
            // callbacks run.
            const auto all = juce::Array<BaseElement*> (elements.begin(), elements.size());
            for (auto* element : all)
                selectElement (element, true);
            return true;
        }
        case 'C':
            copySelection();
            return true;
        case 'V':
            // With nothing copied, the clipboard tree is invalid, placeCopyOf refuses it, and the
            // key is reported as unhandled.
            return tryPasteElement (clipboardTree);
        case 'D':
            if (selection.isEmpty())
                return false;
            // Duplicating pastes the first selected element. Its own place is taken, so the copy
            // lands at the next free position to the right.
            return tryPasteElement (selection.getFirst()->getElementTree());
        case 'Z':
            if (modifiers.isShiftDown())
                buttonRedoClicked();
            else
                buttonUndoClicked();
            return true;
        default:
            return false;
    }
}

// Left empty, so a press or drag on the bare canvas does not change the selection.
void PadLayout::mouseDown (const juce::MouseEvent&) {}

void PadLayout::mouseDrag (const juce::MouseEvent&) {}

bool PadLayout::isInterestedInDragSource (const SourceDetails&)
{
    // Every drag source is accepted; itemDragMove and itemDropped decide what a description means.
    return true;
}

void PadLayout::itemDragEnter (const SourceDetails&)
{
    repaint();
}

void PadLayout::itemDragMove (const SourceDetails& details)
{
    const auto& description = details.description;
    // The palette's description is an element type number. Anything that is not an integer becomes
    // -1, and the outline is hidden.
    const int type = description.isInt() || description.isInt64() ? (int) description : -1;
    if (!isValidElementType (type))
    {
        deactivateOutline();
        return;
    }

    // The pointer is converted to units with the y axis flipped and is clamped to the pad, so the
    // outline follows it even past the pad's edges.
    const juce::Point<int> point (
        juce::jlimit (0, kPadWidthUnits, roundHalfAway (details.localPosition.x / getSizeUnitWidth())),
        kPadHeightUnits -
            juce::jlimit (0, kPadHeightUnits, roundHalfAway (details.localPosition.y / getSizeUnitHeight())));

    juce::Rectangle<int> rectangle;
    if (ElementFactory::getLargestRectAtPoint ((ElementType) type, this, point, rectangle))
        activateOutline (rectangle, juce::Colours::lightgrey);
    else
        deactivateOutline();
}

void PadLayout::itemDragExit (const SourceDetails&)
{
    deactivateOutline();
    repaint();
}

void PadLayout::itemDropped (const SourceDetails& details)
{
    const auto& description = details.description;
    const int type = description.isInt() || description.isInt64() ? (int) description : -1;
    // The point is not clamped here; createElementAtLocation clamps it and rejects a type of -1.
    const juce::Point<int> point (roundHalfAway (details.localPosition.x / getSizeUnitWidth()),
                                  kPadHeightUnits - roundHalfAway (details.localPosition.y / getSizeUnitHeight()));
    createElementAtLocation (point, (ElementType) type);
    // The palette button pressed for the drag holds the keyboard focus; the next shortcut is meant for the canvas.
    grabKeyboardFocus();
}

bool PadLayout::isInterestedInFileDrag (const juce::StringArray& files)
{
    // Exactly one file that LayoutManager recognises as a layout is accepted; several files or any
    // other file are refused.
    return files.size() == 1 && LayoutManager::isLayoutFile (juce::File (files[0]));
}

void PadLayout::filesDropped (const juce::StringArray& files, int, int)
{
    // The files are checked again, and the user may keep unsaved changes, in which case nothing is
    // loaded.
    if (!isInterestedInFileDrag (files) || !alertLayoutNeedSave())
        return;
    loadLayoutFile (juce::File (files[0]));
}

void PadLayout::timerCallback (int timerID)
{
    // Each tree change restarts this timer, so a burst of edits shares one undo transaction, which
    // closes once the edits have paused for one interval.
    if (timerID == kEditGroupingTimerId && dirty)
    {
        dirty = false;
        layoutManager.undoManager.beginNewTransaction();
    }
    else if (timerID == kLiveResendTimerId && live && dirty)
    {
        // A tick that finds a send still running leaves it alone; the next one catches up.
        sendLayout (isAlt, false);
    }
    else if (timerID == kPullWatchTimerId)
    {
        // The pull watcher checks on each tick whether the pull has timed out.
        watchPull();
    }
}

void PadLayout::noteTreeChanged()
{
    // Each change counts as unsaved and restarts the grouping interval.
    layoutManager.layoutNeedSave = true;
    dirty = true;
    startTimer (kEditGroupingTimerId, kEditGroupingIntervalMs);
}

void PadLayout::valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property)
{
    noteTreeChanged();

    // A property change in the hidden half switches the canvas to that half, so the user sees what
    // changed.
    if (tree.isAChildOf (getHiddenHalf()))
        switchAltMainLayout (!isAlt);

    if (tree == layoutManager.getRootTree() && property == RuviZentLayoutInterface::propLayoutName.getProperty())
        updateLayoutName();
}

void PadLayout::valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child)
{
    noteTreeChanged();

    // Only direct children of a half get or lose components; additions deeper in an element's tree
    // only mark the layout changed.
    if (parent == getHiddenHalf())
        switchAltMainLayout (!isAlt); // the rebuild shows the new child
    else if (parent == getShownHalf())
        addGraphicElement (child);
}

void PadLayout::valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int)
{
    noteTreeChanged();

    if (parent == getShownHalf())
    {
        // The loop runs backwards, so removing an entry does not shift the entries still to be
        // checked.
        for (int i = elements.size(); --i >= 0;)
            if (elements.getUnchecked (i)->getElementTree() == child)
                elements.remove (i);
    }
    else if (parent == getHiddenHalf())
    {
        switchAltMainLayout (!isAlt);
    }
}

//==================================================================================================================
// Layout files

bool PadLayout::askToDropUnsavedChanges (const char* question)
{
    // With nothing unsaved, no dialog appears and the caller goes ahead.
    if (!layoutManager.layoutNeedSave)
        return true;
    return NativeDialogs::get().askOkCancel (kUnsavedChangesTitle, question);
}

bool PadLayout::alertLayoutNeedSave()
{
    return askToDropUnsavedChanges (kOpenQuestion);
}

bool PadLayout::alertLayoutNeedSaveBeforeExit()
{
    return askToDropUnsavedChanges (kCloseQuestion);
}

void PadLayout::buttonLoadClicked()
{
    if (!alertLayoutNeedSave())
        return;
    // An empty File means the chooser was cancelled.
    const auto file = NativeDialogs::get().chooseFileToOpen (kOpenDialogTitle, juce::File(), kLayoutFilePattern);
    if (file != juce::File())
        loadLayoutFile (file);
}

void PadLayout::buttonNewClicked()
{
    if (!alertLayoutNeedSave())
        return;
    layoutManager.createNewLayout();
    loadLayoutTree (getShownHalf());
}

void PadLayout::buttonSaveClicked()
{
    // A layout that was never saved, or that was pulled from the device, has no path, so Save goes
    // through Save As.
    if (layoutManager.layoutPath.empty())
        buttonSaveAsClicked();
    else
        saveLayoutTo (juce::File (juce::String (layoutManager.layoutPath)));
}

void PadLayout::buttonSaveAsClicked()
{
    auto file = NativeDialogs::get().chooseFileToSave (kSaveDialogTitle, juce::File(), {}, true);
    if (file == juce::File())
        return;

    // For a name without the layout extension, the extension is appended. The overwrite question
    // is asked for the new name, because the chooser only checked the name it was given.
    if (file.getFileExtension() != LayoutManager::layoutFileExtension)
    {
        // The chooser only warned about the name it was given, not about this one.
        file = juce::File (file.getFullPathName() + LayoutManager::layoutFileExtension);
        if (file.exists() &&
            !NativeDialogs::get().askOkCancel ("\"" + file.getFileName() + "\" already exists.", kOverwriteQuestion))
            return;
    }

    saveLayoutTo (file);
}

void PadLayout::saveLayoutTo (const juce::File& file)
{
    // On failure, a box names the path; the layout stays marked as unsaved.
    if (!layoutManager.saveLayout (file.getFullPathName().toStdString()))
        NativeDialogs::get().showMessageBox (kSaveFailedTitle,
                                             "Nothing was written to " + file.getFullPathName() +
                                                 ". Check that the folder exists and can be written to.");
}

bool PadLayout::loadLayoutFile (const juce::File& file)
{
    // If the file fails to load, the canvas keeps showing the previous layout.
    if (!layoutManager.loadLayout (file.getFullPathName().toStdString()))
        return false;
    loadLayoutTree (getShownHalf());
    return true;
}

//==================================================================================================================
// Device actions

void PadLayout::sendToDevice (const std::uint8_t* bytes, std::size_t length)
{
    sendRawMidiMsg (bytes, (int) length);
}

void PadLayout::sendRawMidiMsg (const void* data, int length)
{
    // With no link, no data or a non-positive length, the call does nothing, so callers need no
    // checks of their own.
    if (midiSysexInterface == nullptr || data == nullptr || length <= 0)
        return;

    // One constructor serves every length: short messages come out byte for byte as from the 1-3 byte ones.
    midiSysexInterface->sendToOutputs (juce::MidiMessage (data, length, 0.0));
}

void PadLayout::layoutIdChanged (int slot)
{
    // A slot outside 0..kNumSlots-1 is ignored, and the previous slot stays.
    if (slot >= 0 && slot < (int) CRUDInterface::kNumSlots)
        layoutId = slot;
}

void PadLayout::buttonPushClicked()
{
    // A push sends the shown half and asks for it to be saved on the device.
    sendLayout (isAlt, true);
}

bool PadLayout::sendLayout (bool alt, bool save)
{
    // Only one send runs at a time. A push during a live re-send is queued, while a re-send during
    // a push, or a second push, is dropped.
    if (sendInProgress)
    {
        // A push pressed during a live re-send follows it, so the layout is still stored.
        if (save && !sendSaves)
            pushWaiting = true;
        return false;
    }
    // With the version gate closed, nothing is sent and the gate box is shown instead.
    if (alertNeedUpdate())
        return false;

    if (midiSysexInterface == nullptr)
    {
        // Without a link, a push reports failure through sendLayoutDone, while a live re-send
        // stays silent.
        if (save)
            sendLayoutDone (false, save);
        return false;
    }

    auto record = packed::filled<Layout>();
    LayoutInterface::createDataStruct (layoutManager.currentLayout.getValueTree(), record);

    // The SysEx callback is unset while the CRUD state is reset and loaded with this record, and
    // set again before the dump.
    crudInterface.clearSysExCallback();
    crudInterface.ClearAllData();
    crudInterface.setLayout ((std::uint8_t) layoutId, record);
    crudInterface.setSysExCallback ([this] (const void* bytes, int length) { sendRawMidiMsg (bytes, length); });
    crudInterface.setFileTransferCallback (
        [this, save] (const std::uint8_t* data, std::size_t length, std::uint8_t slot)
        { sendLayoutFile (data, length, slot, save); });
    // The dump sends its messages through sendRawMidiMsg and hands the layout file to
    // sendLayoutFile, together with the save flag captured for this call.
    crudInterface.DumpWholeLayout ((std::uint8_t) layoutId, alt);
    // The result is true only if the dump started a file transfer.
    return sendInProgress;
}

void PadLayout::sendLayoutFile (const std::uint8_t* data, std::size_t length, std::uint8_t slot, bool save)
{
    // Without a link there is no transfer manager to take the file.
    if (midiSysexInterface == nullptr || data == nullptr || slot >= CRUDInterface::kNumSlots)
        return;

    // The name has four fixed letters followed by the slot as two decimal digits, so slot 3 gives
    // "03" and slot 12 gives "12".
    const std::uint8_t name[] = {
        'L', 'Y', 'T', 'C', (std::uint8_t) ('0' + slot / 10), (std::uint8_t) ('0' + slot % 10)};

    // The buffer is sized for the worst-case compressed size of a full layout, and the
    // static_assert keeps the two limits equal.
    constexpr auto capacity = halvane::FileTransferManager::kCompressedLayoutMaxLength;
    static_assert (capacity == uzip::maxCompressedLength (CRUDInterface::kLayoutSize));
    if (length > CRUDInterface::kLayoutSize)
        return;
    // The member buffer keeps the compressed bytes alive for the whole transfer; sendLayoutDone
    // releases them.
    sendBuffer = std::make_unique<std::uint8_t[]> (capacity);
    const auto size = uzip::details::compress_inplace_all (data, length, sendBuffer.get());

    sendInProgress = true;
    sendSaves = save;
    // The SafePointer turns a completion that arrives after the canvas is gone into a no-op.
    juce::Component::SafePointer<PadLayout> self (this);
    const auto started = midiSysexInterface->getFileTransferMgr()->SendFile (halvane::FileTransferManager::kDeviceId,
                                                                             name,
                                                                             sizeof (name),
                                                                             sendBuffer.get(),
                                                                             size,
                                                                             [self, save] (bool ok)
                                                                             {
                                                                                 if (self != nullptr)
                                                                                     self->sendLayoutDone (ok, save);
                                                                             });
    // A transfer that does not start is reported at once, just like one that fails.
    if (!started)
        sendLayoutDone (false, save);
}

void PadLayout::sendLayoutDone (bool ok, bool save)
{
    // The busy state is cleared first, so the queued push below can start its own send.
    sendBuffer.reset();
    sendInProgress = false;
    // While closing, no box is shown and a queued push is dropped.
    if (closing)
    {
        pushWaiting = false;
        return;
    }

    // Only a push that succeeded tells the device to store the layout.
    if (ok && save)
        sendToDevice (RuviProtocol::kSaveToFlash.data(), RuviProtocol::kSaveToFlash.size());
    else if (!ok && save)
        NativeDialogs::get().showMessageBox (kSendFailedTitle,
                                             "Layout " + juce::String (layoutId + 1) +
                                                 " of the Ruvi Touch still holds its previous layout. Check "
                                                 "that the Ruvi Touch is connected and push again.");
    // A live re-send that fails stays quiet: the next edit sends again.

    if (pushWaiting)
    {
        // A push that was queued during a live re-send runs now, so the latest layout is stored.
        pushWaiting = false;
        sendLayout (isAlt, true);
    }
}

void PadLayout::sendLiveHalfSelection()
{
    // In MIDI status bytes, the low nibble holds channel minus one, so OR-ing 0x0f addresses
    // channel 16. Bank MSB and LSB are sent before the program change that selects the slot and
    // half.
    const std::uint8_t channel16 = 0x0f;
    const auto program = RuviProtocol::makeSlotSelectProgram ((std::uint8_t) layoutId, isAlt);
    const std::uint8_t msb[] = {(std::uint8_t) (RuviProtocol::kSlotSelectBankMsb[0] | channel16),
                                RuviProtocol::kSlotSelectBankMsb[1],
                                RuviProtocol::kSlotSelectBankMsb[2]};
    const std::uint8_t lsb[] = {(std::uint8_t) (RuviProtocol::kSlotSelectBankLsb[0] | channel16),
                                RuviProtocol::kSlotSelectBankLsb[1],
                                RuviProtocol::kSlotSelectBankLsb[2]};
    const std::uint8_t pc[] = {(std::uint8_t) (program[0] | channel16), program[1]};
    sendToDevice (msb, sizeof (msb));
    sendToDevice (lsb, sizeof (lsb));
    sendToDevice (pc, sizeof (pc));
}

bool PadLayout::buttonLiveMode (bool on)
{
    if (on)
    {
        if (alertNeedUpdate())
            return false;
        // Setting dirty and starting both timers means the first live tick sends the current
        // layout without waiting for an edit.
        live = true;
        dirty = true;
        startTimer (kEditGroupingTimerId, kEditGroupingIntervalMs);
        startTimer (kLiveResendTimerId, kLiveResendIntervalMs);
        return true;
    }

    live = false;
    stopTimer (kLiveResendTimerId);
    // Leaving live mode stops the re-sends and makes the device reload its stored layouts.
    sendToDevice (RuviProtocol::kReloadFromFlash.data(), RuviProtocol::kReloadFromFlash.size());
    return true;
}

void PadLayout::buttonPullClicked()
{
    if (alertNeedUpdate())
        return;

    // The slot is remembered so that a failure message names the slot that was requested, even if
    // layoutId changes meanwhile.
    pullSlot = layoutId;
    pullWaiting = true;
    pullIdleMs = 0;

    // Without a connected link, the pull fails at once. pullWaiting is already set, so endPull
    // shows its box.
    if (midiSysexInterface == nullptr || !midiSysexInterface->isConnected())
    {
        endPull (false);
        return;
    }

    const auto request = RuviProtocol::makeLayoutPullRequest ((std::uint8_t) layoutId);
    sendToDevice (request.data(), request.size());
    // From here on, watchPull runs every kPullWatchIntervalMs until an answer or a time-out ends
    // the pull.
    startTimer (kPullWatchTimerId, kPullWatchIntervalMs);
}

void PadLayout::watchPull()
{
    // Once the pull has ended, the watcher stops itself.
    if (!pullWaiting)
    {
        stopTimer (kPullWatchTimerId);
        return;
    }

    if (midiSysexInterface == nullptr || !midiSysexInterface->isConnected())
    {
        endPull (false);
        return;
    }

    // A file under way has time-outs of its own; the wait counts only while nothing comes in, and not while a send
    // of ours holds the device (it answers after it; a box first and the layout later would contradict each other).
    // A transfer that the device cancels or that breaks off ends without a file, and the wait runs out after it.
    if (midiSysexInterface->getFileTransferMgr()->isReceiving() || sendInProgress)
    {
        pullIdleMs = 0;
        return;
    }

    // Only quiet ticks count, so the pull fails after kPullAnswerTimeoutMs of idle time in total,
    // however long the transfers or sends in between took.
    pullIdleMs += kPullWatchIntervalMs;
    if (pullIdleMs >= kPullAnswerTimeoutMs)
        endPull (false);
}

void PadLayout::endPull (bool received)
{
    // A second endPull finds pullWaiting already cleared and shows nothing, so each pull reports
    // at most once.
    const auto wasWaiting = pullWaiting;
    pullWaiting = false;
    stopTimer (kPullWatchTimerId);

    if (wasWaiting && !received && !closing)
        NativeDialogs::get().showMessageBox (kReceiveFailedTitle,
                                             "Layout " + juce::String (pullSlot + 1) +
                                                 " could not be read from the Ruvi Touch. Check that the Ruvi "
                                                 "Touch is connected and pull again.");
}

void PadLayout::receiveLayoutFromPadCB (Layout layout)
{
    // The pulled layout is here; what the user then does with it is no failure of the pull.
    endPull (true);

    // If the user keeps their unsaved changes, the pulled layout is discarded.
    if (!alertLayoutNeedSave())
        return;

    // The new root is named with the prefix and the 1-based slot number, so slot 0 gives a name
    // ending in "1".
    auto root = RuviZentLayoutInterface::createTreeFromDataStruct (
        kReceivedLayoutNamePrefix + std::to_string (layoutId + 1), LayoutUtils::createRuviZentVersion(), {layout});
    // If the tree fails to load, the canvas keeps its previous layout.
    if (!layoutManager.loadLayoutTree (root))
        return;

    // The device's layout is not the file's: a save must not write it over that file unasked.
    layoutManager.layoutPath.clear();
    loadLayoutTree (getShownHalf());
}

juce::String PadLayout::getGateTitle (int state)
{
    // States without a title give an empty string. alertNeedUpdate then refuses without showing a
    // box.
    switch (state)
    {
        case gateDevelopmentVersion:
            return "Ruvi Zent / Pad developement version";
        case gateZentUpdateRequired:
            return "Ruvi Zent update required";
        case gateTouchUpdateRequired:
            return "Ruvi Touch update required";
        default:
            return {};
    }
}

bool PadLayout::receiveRuviDataVersionCB (Version const& version)
{
    // Both versions must start with 'V' to be compared. Otherwise only the major numbers count:
    // with an own major of 3, a device at 2 needs a Touch update, one at 4 needs a Zent update,
    // and one at 3 opens the gate.
    const auto own = LayoutUtils::createRuviDataVersion();
    if (own.getPrefix() != 'V' || version.getPrefix() != 'V')
        versionGate = gateDevelopmentVersion;
    else if (version.getMajor() == own.getMajor())
        versionGate = gateOpen;
    else if (version.getMajor() < own.getMajor())
        versionGate = gateTouchUpdateRequired;
    else
        versionGate = gateZentUpdateRequired;

    // Live mode ends with the gate closing, so its re-sends do not each raise the box.
    if (versionGate != gateOpen && live)
    {
        // Live mode is ended, and the callback lets its owner reflect the change.
        buttonLiveMode (false);
        if (liveModeChangedCb)
            liveModeChangedCb (false);
    }

    // The return value is true when the gate is closed, in which case the box has already been
    // shown to the user.
    return alertNeedUpdate();
}

bool PadLayout::alertNeedUpdate()
{
    // An open gate lets every device action go ahead without a dialog.
    if (versionGate == gateOpen)
        return false;
    const auto title = getGateTitle (versionGate);
    if (title.isNotEmpty())
        NativeDialogs::get().showMessageBox (title, kGateMessage);
    return true;
}
