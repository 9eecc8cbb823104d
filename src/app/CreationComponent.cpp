/*
 * Builds the editor screen and connects its bars and the device link to the canvas, the PadLayout
 * held by the center panel. The constructor adds the panels and registers listeners, then wires
 * the callbacks. The destructor undoes this, so the top mode bar, which lives outside this
 * component, is left pointing at nothing. Layouts and data versions from the device pass through
 * two replaceable receivers, which start out pointing at the canvas. resized splits the area into
 * a top strip, a bottom strip, a left column, a right column and the centre.
 */
#include "app/CreationComponent.h"

#include "editor/PadLayout.h"

CreationComponent::CreationComponent (TopModeBar& topBar,
                                      MidiSysexInterface* deviceLink,
                                      ZentUpdatePopUpContainer* updatePopUp)
    : topModeBar (topBar)
    , layoutSelectorPanel (deviceLink)
    , bottomPanel (updatePopUp)
    , midiSysexInterface (deviceLink)
{
    addAndMakeVisible (topCreationBar);
    addAndMakeVisible (layoutSelectorPanel);
    addAndMakeVisible (composePanel);
    addAndMakeVisible (sideInfoPanel);
    addAndMakeVisible (toolCreationBar);
    addAndMakeVisible (centerPanel);
    addAndMakeVisible (settingsPanel);
    addAndMakeVisible (bottomPanel);

    topCreationBar.addButtonListener (this);

    // The top bar gets the canvas and the help panel before the wiring below hands it its file and
    // live actions.
    topModeBar.setPadLayout (getPadLayout());
    topModeBar.setupLearnInterface (&sideInfoPanel);

    wirePadLayoutActions();
    // The settings column hears when an element on the canvas is activated; the destructor removes
    // it again.
    getPadLayout()->addElementActivateListener (&settingsPanel);
}

CreationComponent::~CreationComponent()
{
    // Listeners come off first, while the canvas member still exists, because members are
    // destroyed only after this body runs.
    getPadLayout()->removeElementActivateListener (&settingsPanel);
    topCreationBar.removeButtonListener (this);
    // The top bar outlives the canvas: from now on its buttons and the live toggle do nothing.
    topModeBar.setPadLayout (nullptr);
    // The live callback holds a reference to the canvas, so it is emptied before the canvas goes.
    topModeBar.setLiveCallback ({});
    topModeBar.setupLearnInterface (nullptr);
}

void CreationComponent::wirePadLayoutActions()
{
    auto& pad = centerPanel.getPadLayout();

    pad.setMidiSysexInterface (midiSysexInterface);
    // This callback and the live-mode one capture `this`; they belong to the canvas member, so
    // they cannot outlive this component.
    pad.setUpdateLayoutNameCb ([this] (const std::string& name) { topModeBar.setLayoutName (name); });

    // The file actions capture nothing and act on whatever PadLayout is passed to them.
    topModeBar.setFileAction (TopModeBar::openButton, [] (PadLayout& p) { p.buttonLoadClicked(); });
    topModeBar.setFileAction (TopModeBar::newButton, [] (PadLayout& p) { p.buttonNewClicked(); });
    topModeBar.setFileAction (TopModeBar::saveButton, [] (PadLayout& p) { p.buttonSaveClicked(); });
    topModeBar.setFileAction (TopModeBar::saveAsButton, [] (PadLayout& p) { p.buttonSaveAsClicked(); });
    // The result of the canvas's live-mode call is handed back to the top bar.
    topModeBar.setLiveCallback ([&pad] (bool on) { return pad.buttonLiveMode (on); });
    // dontSendNotification updates the toggle without firing its click handlers, which would
    // otherwise call live mode again.
    pad.setLiveModeChangedCb ([this] (bool on)
                              { topModeBar.getLiveButton().setToggleState (on, juce::dontSendNotification); });

    toolCreationBar.setPushAction ([&pad] { pad.buttonPushClicked(); });
    toolCreationBar.setPullAction ([&pad] { pad.buttonPullClicked(); });
    // The tool bar passes a zero-based slot number, which goes straight to the canvas.
    toolCreationBar.setSlotAction ([&pad] (int slot) { pad.layoutIdChanged (slot); });

    // These are the default receivers; the public setters can replace them later.
    setLayoutReceiver ([&pad] (const Layout& layout) { pad.receiveLayoutFromPadCB (layout); });
    setDataVersionReceiver ([&pad] (Version version) { pad.receiveRuviDataVersionCB (version); });
}

PadLayout* CreationComponent::getPadLayout() noexcept
{
    return &centerPanel.getPadLayout();
}

void CreationComponent::dispatchTouchDataVersion (Version version)
{
    // Without a receiver the version is dropped.
    if (dataVersionReceiver)
        dataVersionReceiver (version);
}

std::function<void (const Layout&)> CreationComponent::getReceiveFromPadLayoutCB()
{
    // The lambda reads `layoutReceiver` at call time, so a receiver set later still gets layouts.
    // It must not be called once this component is destroyed.
    return [this] (const Layout& layout)
    {
        if (layoutReceiver)
            layoutReceiver (layout);
    };
}

void CreationComponent::buttonClicked (juce::Button*)
{
    // The menu button of the title bar never shows, so there is nothing to open.
}

void CreationComponent::paint (juce::Graphics& g)
{
    g.fillAll (findColour (juce::ResizableWindow::backgroundColourId));
}

void CreationComponent::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();

    // For h 800, top and bottom are 50 each and middle is 700. For h 70, top is 50, bottom 20 and
    // middle 0.
    const auto top = juce::jmin (stripHeight, h);
    layoutSelectorPanel.setBounds (0, 0, w, top);
    const auto bottom = juce::jmin (stripHeight, h - top);
    bottomPanel.setBounds (0, h - bottom, w, bottom);
    const auto middle = h - top - bottom;

    // For w 1200, left and right are 250 each and the centre is 700. For w 300, right is only 50
    // and the centre is 0.
    const auto left = juce::jmin (columnWidth, w);
    // A middle of 700 gives a palette of 490, a gap of 21 and a help panel of 189.
    const auto paletteHeight = juce::jmin (middle, (int) (middle * 0.7));
    const auto gap = (middle - paletteHeight) / 10;
    // Both side columns lose columnInset on each side, so they are 230 wide.
    composePanel.setBounds (columnInset, top, left - 2 * columnInset, paletteHeight);
    sideInfoPanel.setBounds (
        columnInset, top + paletteHeight + gap, left - 2 * columnInset, middle - paletteHeight - gap);

    const auto right = juce::jmin (columnWidth, w - left);
    settingsPanel.setBounds (w - right + columnInset, top, right - 2 * columnInset, middle);

    const auto centre = w - left - right;
    // The tool bar takes up to 50 pixels at the top of the centre, and the canvas gets the rest.
    const auto toolBarHeight = juce::jmin (stripHeight, middle);
    toolCreationBar.setBounds (left, top, centre, toolBarHeight);
    centerPanel.setBounds (left, top + toolBarHeight, centre, middle - toolBarHeight);
}
