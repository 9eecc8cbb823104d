/*
 * Switches the bin's picture while a drag hovers over it and empties a swatch dropped on it; drops
 * of other kinds only put the picture back.
 */
#include "TrashComponent.h"
#include "SwatchButtonBase.h"
#include "SwatchManager.h"

#include "BinaryData.h"

TrashComponent::TrashComponent()
    : juce::DrawableButton ("trashButton", juce::DrawableButton::ImageStretched)
{
}

void TrashComponent::showPicture (bool shouldBeActive)
{
    active = shouldBeActive;
    // A new drawing is made from the compiled-in data on each call.
    auto picture =
        active ? SwatchManager::makePicture (BinaryData::trashcan_active_svg, BinaryData::trashcan_active_svgSize)
               : SwatchManager::makePicture (BinaryData::trashcan_svg, BinaryData::trashcan_svgSize);
    setImages (picture.get());
    repaint();
}

void TrashComponent::itemDragEnter (const SourceDetails&)
{
    showPicture (true);
}

void TrashComponent::itemDragExit (const SourceDetails&)
{
    showPicture (false);
}

void TrashComponent::itemDropped (const SourceDetails& details)
{
    auto* source = details.sourceComponent.get();

    // The bin accepts any drag, so both the description and the cast must match before anything is
    // emptied.
    if (source != nullptr && details.description.toString() == SwatchButtonBase::elementType)
        if (auto* swatch = dynamic_cast<SwatchButtonBase*> (source))
            swatch->setEmpty();

    // The picture goes back to normal after every drop, matched or not.
    showPicture (false);
}
