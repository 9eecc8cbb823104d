#pragma once

#include "appearance/KeySelector.h"
#include "appearance/KeyboardSelectorListener.h"

/** A one-octave piano of twelve cells, C to B, for choosing the keys whose styles are edited together. */
class KeyboardSelector : public juce::Component
{
public:
    KeyboardSelector();

    /** The click rule: a plain click selects the key alone, a command click adds or removes it (never the last). */
    void keySelectedChanged (KeySelector* cell);

    /** Selects the key alone, or removes it (never the last); the listeners are told. */
    void setKeySelect (Note::Root const& key, bool select);

    void addListener (KeyboardSelectorListener* listener);
    /** Removes every registration of the listener. */
    void removeListener (KeyboardSelectorListener* listener);

    /** 90 while shown, else 0. */
    int getTotalHeight() const { return selectorShown ? 90 : 0; }

    const std::vector<Note::Root>& getSelectedKeys() const noexcept { return selectedKeys; }
    KeySelector& getKey (int value) { return *keys[value]; }

    void resized() override;

    /** Whether the owning panel shows the selector. */
    bool selectorShown = true;

private:
    void showSelectionAndTell();

    juce::OwnedArray<KeySelector> keys;
    std::vector<Note::Root> selectedKeys;
    std::vector<KeyboardSelectorListener*> selectorListeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyboardSelector)
};
