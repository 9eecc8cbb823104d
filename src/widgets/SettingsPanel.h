#pragma once

#include "TitleSection.h"

#include <utility>
#include <vector>

/**
    Base of every MIDI and appearance panel: a dark panel with rounded corners on chosen sides, a centred title and a
    vertically scrolling container in which the subclass stacks its title, rows, sections and bars. The panel is bound
    to the tree of the selected element and to the layout's undo manager, which it hands to its rows.
*/
class SettingsPanel : public juce::Component, public juce::ValueTree::Listener
{
public:
    /** Bits of the corner mask: a corner is rounded when its bit is set. */
    enum Corner
    {
        TopLeft = 1,
        TopRight = 2,
        BottomLeft = 4,
        BottomRight = 8
    };

    static constexpr juce::uint32 backgroundColour = 0xff323238;
    static constexpr float cornerSize = 7.0f;

    explicit SettingsPanel (juce::String title);
    ~SettingsPanel() override;

    void setTitle (const juce::String& title);

    /** Takes effect at the next paint. */
    void setRoundedCorner (int cornerMask) noexcept { roundedCorner = cornerMask; }
    int getRoundedCorner() const noexcept { return roundedCorner; }

    /** Binds the panel to the selected element's tree and undo manager, then binds every row. */
    void loadElementState (juce::ValueTree tree, juce::UndoManager* undo);

    /** Binds every row and group of rows to elementTree with undoManager. */
    virtual void updateAllElementStates() = 0;

    /** Reacts to the properties on which other rows depend; nothing here. */
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;

    /** Recomputes which rows and sections are shown and lays the panel out again. */
    virtual void updateHideShowItems() = 0;

    /**
        Stacks (component, height) pairs from the top of the scrolling container, keeping the scroll position; a null
        component is a spacer. The components must already be children of the container.
    */
    void addItemComponentsToContainer (const std::vector<std::pair<juce::Component*, int>>& items);

    void paint (juce::Graphics& g) override;
    void resized() override;

    const juce::ValueTree& getElementTree() const noexcept { return elementTree; }
    juce::UndoManager* getUndoManager() const noexcept { return undoManager; }
    juce::Viewport& getViewport() noexcept { return viewport; }
    juce::Component& getItemContainer() noexcept { return itemContainer; }
    TitleSection& getTitleSection() noexcept { return titleSection; }

protected:
    juce::ValueTree elementTree;
    juce::UndoManager* undoManager = nullptr;
    TitleSection titleSection;
    juce::Viewport viewport;
    juce::Component itemContainer;
    int roundedCorner = 0;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SettingsPanel)
};
