/*
 * Helpers for tests that render a component offscreen, without a window, to a PNG in the snapshot
 * directory, and that report whether a primary display exists.
 */
#include "support/Snapshot.h"

namespace testsupport
{
juce::Image saveSnapshot (juce::Component& component, const juce::String& name)
{
    auto image = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);

    juce::File dir (RUVIZENT_SNAPSHOT_DIR);
    dir.createDirectory();
    auto file = dir.getChildFile (name + ".png");
    // FileOutputStream writes after the end of an existing file, so the old snapshot is deleted
    // first.
    file.deleteFile();
    juce::FileOutputStream out (file);
    if (out.openedOk())
    {
        juce::PNGImageFormat png;
        png.writeImageToStream (image, out);
    }
    return image;
}

bool hasDisplay()
{
    return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() != nullptr;
}
} // namespace testsupport
