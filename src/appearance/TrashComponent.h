#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/** The bin beside the swatches: a swatch dropped on it becomes empty. */
class TrashComponent : public juce::DrawableButton, public juce::DragAndDropTarget
{
public:
    TrashComponent();

    /** Shows the normal or, while a drag hovers over the bin, the active picture. */
    void showPicture (bool active);
    bool isShowingActivePicture() const noexcept { return active; }

    bool isInterestedInDragSource (const SourceDetails&) override { return true; }
    void itemDragEnter (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override {}
    void itemDragExit (const SourceDetails&) override;
    bool shouldDrawDragImageWhenOver() override { return true; }
    void itemDropped (const SourceDetails& details) override;

private:
    bool active = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrashComponent)
};
