#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

/** One cell of the key and degree selectors: a pitch class or a scale degree that can be chosen. */
class KeySelector : public juce::Component
{
public:
    KeySelector (int const& value, std::string const& text);

    /** An unavailable cell ignores clicks and is neither selected nor selectable. */
    void setAvailable (bool shouldBeAvailable);

    /** Ignored while the cell is unavailable. */
    void setSelectState (bool shouldBeSelected);

    bool isSelected() const noexcept { return selectState; }
    bool isAvailable() const noexcept { return available; }
    int getKeyValue() const noexcept { return keyValue; }
    const juce::Label& getKeyLabel() const noexcept { return keyLabel; }

    /** A press on an unselected cell acts at once; a click on a selected cell acts on release. */
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    /** Set by the owning selector. */
    std::function<void (KeySelector*)> onKeyClicked;

private:
    bool selectState = false;
    bool selectedByPress = false;
    juce::Colour cellBackgroundColour{0xff323238};
    bool available = true;
    int keyValue;
    juce::Label keyLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeySelector)
};
