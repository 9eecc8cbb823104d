/*
 * Keeps a kind list whose three entries (Note, Control Change, Program Change) carry grid element
 * type values. The constructor selects the panel's own kind at once. On a pick, the row asks the
 * canvas, when it is a PadLayout, to change the selected button's type.
 */
#include "ButtonTypeRow.h"

#include "editor/PadLayout.h"

ButtonTypeRow::ButtonTypeRow (juce::Component& canvasComponent, GridElement::Type kind)
    : canvas (canvasComponent)
    , ownKind (kind)
{
    using T = GridElement::Type;
    list.setPropertyAndName ("Type", nullptr, ItemComponent::Default);
    list.addItems ({{"Note", static_cast<int> (T::ButtonNote)},
                    {"Control Change", static_cast<int> (T::ButtonControlChange)},
                    {"Program Change", static_cast<int> (T::ButtonProgramChange)}});
    showOwnKind();
}

void ButtonTypeRow::showOwnKind()
{
    list.setValue (static_cast<int> (ownKind), juce::dontSendNotification);
}

void ButtonTypeRow::switchTo (int kind) const
{
    // Picking the kind the panel already edits needs no change.
    if (kind == static_cast<int> (ownKind))
        return;

    if (auto* pad = dynamic_cast<PadLayout*> (&canvas))
        pad->changeButtonType (static_cast<GridElement::Type> (kind));
}
