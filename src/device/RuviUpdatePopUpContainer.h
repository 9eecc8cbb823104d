#pragma once

#include <juce_audio_devices/juce_audio_devices.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiSysexInterface;
class RuviUpdateGUI;

/** The firmware update pop-up: a dimmed overlay with the update panel centred in it. Hidden at start; the top
    bar's device version button toggles it, a click on the dimmed area around the panel closes it.

    The device link may be given before it is constructed (the main component builds this pop-up first): the
    pop-up only stores the pointer and uses it once the user acts. */
/* Add it with addChildComponent: it stays hidden until openUpdateWindow. */
class RuviUpdatePopUpContainer : public juce::Component
{
public:
    static constexpr int kPanelWidth = 450;
    static constexpr int kPanelHeight = 350;

    explicit RuviUpdatePopUpContainer (MidiSysexInterface* deviceLink);
    ~RuviUpdatePopUpContainer() override;

    /** Hides the pop-up when it is shown; otherwise shows it with the file choice cleared (start disabled). */
    void openUpdateWindow();

    /** The panel, also the MIDI callback the device link stores. */
    RuviUpdateGUI& getUpdateGUI() noexcept;
    juce::MidiInputCallback* getMidiInputCallback() noexcept;

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    std::unique_ptr<RuviUpdateGUI> panel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RuviUpdatePopUpContainer)
};
