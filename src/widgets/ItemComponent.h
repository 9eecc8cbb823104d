#pragma once

#include "model/PropertyHolderBase.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

/**
    One labelled row of a side panel that shows and edits one property of one node of the layout tree.

    The row reads and writes the property only through its descriptor, so values are narrowed and clamped to the
    descriptor's range, and every write goes into the layout's undo manager. It listens to the node it is bound to, so
    undo, redo and changes made elsewhere show at once. Rows are stacked by their containers through getTotalHeight().
*/
class ItemComponent : public juce::Component, public juce::ValueTree::Listener
{
public:
    /** Label style: 0 is the plain white label 5 pixels in; any other value an indented light grey one. */
    enum Type
    {
        Default = 0,
        Indented = 1
    };

    static constexpr int rowHeight = 30;

    ItemComponent();
    ~ItemComponent() override;

    /** Gives the row its text and descriptor and configures the editor; shows no value until the row is bound. */
    void setPropertyAndName (const juce::String& text, PropertyHolderBase* descriptor, const Type& style);

    /** Renames the row while it is shown. */
    void setLabelText (const juce::String& text, const Type& style);

    /** Marks the row shown or hidden; its container gives a hidden row no height at its next layout. */
    void showItemComponent (bool shouldBeShown);

    /** 30 while shown, 0 while hidden. */
    int getTotalHeight() const noexcept { return shown ? rowHeight : 0; }

    bool isShown() const noexcept { return shown; }

    /**
        Binds the row to a node (the handle is shared) with the layout's undo manager and shows the node's value.
        Virtual so that a two-value row bound through a base pointer still refreshes both of its values.
    */
    virtual void setPropertyCallback (juce::ValueTree tree, juce::UndoManager* undo);

    void resized() override;

    PropertyHolderBase* getPropertyHolder() const noexcept { return propertyHolder; }
    const juce::ValueTree& getValueTree() const noexcept { return valueTree; }
    juce::UndoManager* getUndoManager() const noexcept { return undoManager; }
    Type getLabelStyle() const noexcept { return labelStyle; }
    juce::Label& getLabel() noexcept { return label; }

    /** Called after every write the row makes for a user's edit, with the bound node and the descriptor's key. A
        refresh (binding, undo, redo, a change made elsewhere) never writes and never calls it. */
    std::function<void (juce::ValueTree&, const juce::Identifier&)> onPropertyChanging;

    /** Lays out the editor in the rectangle right of the label. */
    virtual void resizedChild (const juce::Rectangle<int>& editorBounds) = 0;

    /** Configures the editor from the descriptor (range, default entries); called whenever a descriptor is given. */
    virtual void setupFromProperty() = 0;

    /** Shows the value the descriptor reads from the bound node; only shows it, never writes it back. */
    virtual void updateFromProperty() = 0;

    /** Refreshes the row when its own property of its own node changed (not a child's, not another key). */
    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& key) override;

protected:
    /** True when a change report concerns the property this row shows. */
    bool isOwnProperty (const juce::ValueTree& tree, const juce::Identifier& key) const;

    /** Calls onPropertyChanging for the given key when it is set. */
    void notifyPropertyChanging (const juce::Identifier& key);

    PropertyHolderBase* propertyHolder = nullptr;
    juce::ValueTree valueTree;
    juce::UndoManager* undoManager = nullptr;
    Type labelStyle = Default;
    juce::Label label;
    bool shown = true;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ItemComponent)
};
