#pragma once

#include "device/CRUDInterface.h"
#include "editor/AltButtonLookAndFeel.h"
#include "editor/BaseElement.h"
#include "editor/ElementActivateListener.h"
#include "editor/ElementType.h"
#include "editor/OutlineElement.h"
#include "model/GridElement.h"
#include "model/Layout.h"
#include "model/LayoutManager.h"
#include "model/Version.h"
#include "widgets/LearnInterface.h"
#include "widgets/SideInfoPanel.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class MidiSysexInterface;

/**
    The editor's canvas: one half (main or alt) of the open layout on a picture of the device's 42 x 24 pad units,
    with one component per element of that half.

    It owns the open layout (LayoutManager) and listens to its root tree, so every change, whatever made it, marks
    the layout unsaved and falls into the current undo step; steps are closed 500 ms after the last change. It is
    the only place where elements are created, selected, moved, duplicated, copied, pasted and deleted.

    Pad units: x counts columns 0 to 42 from the left, y rows 0 to 24 from the bottom; a rectangle (x, y, w, h) has
    (x, y) as its bottom-left corner.
*/
class PadLayout : public juce::Component,
                  public juce::DragAndDropTarget,
                  public juce::ValueTree::Listener,
                  public juce::FileDragAndDropTarget,
                  public juce::MultiTimer
{
public:
    static constexpr int kPadWidthUnits = 42;
    static constexpr int kPadHeightUnits = 24;
    static constexpr int kLiveResendTimerId = 0;
    static constexpr int kEditGroupingTimerId = 1;
    static constexpr int kLiveResendIntervalMs = 150;
    static constexpr int kEditGroupingIntervalMs = 500;
    static constexpr int kPullWatchTimerId = 2;
    static constexpr int kPullWatchIntervalMs = 100;
    /** How long a pull waits while no file comes in from the device before it tells the user. */
    static constexpr int kPullAnswerTimeoutMs = 2000;

    static constexpr const char* kMaxElementsTitle = "Maximum number of elements reached";
    static constexpr const char* kMaxKeyboardsTitle = "Maximum number of keyboards reached";

    static constexpr const char* kUnsavedChangesTitle = "Current layout has some unsaved changes which will be lost";
    static constexpr const char* kOpenQuestion = "Do you want to still open new layout?";
    static constexpr const char* kCloseQuestion = "Do you want to still close the Ruvi Zent ?";
    static constexpr const char* kOpenDialogTitle = "Open Layout";
    static constexpr const char* kSaveDialogTitle = "Save Layout";
    static constexpr const char* kLayoutFilePattern = "*.rvl";
    static constexpr const char* kOverwriteQuestion = "Do you want to overwrite it?";
    static constexpr const char* kSaveFailedTitle = "The layout could not be saved";
    static constexpr const char* kSendFailedTitle = "The layout was not sent";
    static constexpr const char* kReceiveFailedTitle = "The layout was not received";
    static constexpr const char* kGateMessage = "Sending layout and Live mode are disabled";
    static constexpr const char* kReceivedLayoutNamePrefix = "LayoutTouch_";

    /** The version gate: open, or why device actions are refused. */
    enum VersionGate
    {
        gateOpen = 0,
        gateDevelopmentVersion = 1,
        gateZentUpdateRequired = 2,
        gateTouchUpdateRequired = 3
    };
    /** The box title of a closed gate state (empty for the open gate). */
    static juce::String getGateTitle (int state);

    explicit PadLayout (SideInfoPanel& sideInfoPanel);
    ~PadLayout() override;

    //==============================================================================================================
    // Geometry services

    /** Width of one pad unit in pixels. */
    double getSizeUnitWidth() const;
    /** Height of one pad unit in pixels. */
    double getSizeUnitHeight() const;
    /** A pixel point of the canvas as the nearest grid corner in pad units (y from the bottom). */
    juce::Point<int> convertBoundsToPadUnits (juce::Point<int> p) const;
    /** The pixel rectangle of a rectangle in pad units. */
    juce::Rectangle<int> convertRectPadUnitsToBounds (juce::Rectangle<int> r) const;
    /** The rectangle in pad units nearest to a pixel rectangle (each edge rounded to a unit line). */
    juce::Rectangle<int> convertBoundsToRectPadUnits (juce::Rectangle<int> b) const;
    /** Brings a rectangle into the pad: a move (keepSize) keeps its size and shifts it, a resize clips it. */
    static void constraintRectUnitsInPad (juce::Rectangle<int>& r, bool keepSize);
    /** True when the rectangle lies inside the pad and overlaps no element of the shown half but `ignored`. */
    bool checkPositionSize (BaseElement* ignored, juce::Rectangle<int> r) const;
    /** The rectangle an element tree takes on the pad: its Geometry, or the whole pad for a sequencer. */
    static juce::Rectangle<int> getOccupiedRectangle (const juce::ValueTree& element);

    juce::Colour getPadBackgroundColour() const noexcept { return padBackgroundColour; }

    //==============================================================================================================
    // Selection

    void selectElement (BaseElement* element);
    void deselectElement (BaseElement* element);
    void addElementActivateListener (ElementActivateListener* listener);
    void removeElementActivateListener (ElementActivateListener* listener);

    //==============================================================================================================
    // Moving and duplicating

    void initDragElements();
    void dragElements (juce::Rectangle<int> target, juce::Point<int> delta);
    /** The end of a press on an element: with one element selected, a copy of it goes to the target when that has
        a size, passes the element's own rectangle rule and lies free (an Alt-drag duplicate). */
    void dragEnd (juce::Rectangle<int> target);
    void activateOutline (juce::Rectangle<int> r, juce::Colour colour);
    void deactivateOutline();

    //==============================================================================================================
    // Element management

    /** Appends the element tree to the shown half through the undo manager when it lies inside the pad, overlaps
        nothing and the half has room (a full half says so in a box). */
    bool addElementToLayout (juce::ValueTree element);
    /** Builds, shows and selects the component of an element tree (nothing for other trees). */
    void addGraphicElement (juce::ValueTree& element);
    /** Adds a copy of the tree at its own place or, when that is taken, at the next free place to the right and
        then upwards, in steps of the element's size; the canvas then takes the keyboard focus. */
    bool tryPasteElement (juce::ValueTree element);
    /** Rebuilds every component from the given half. */
    void loadLayoutTree (juce::ValueTree half);
    void switchAltMainLayout (bool alt);
    void buttonAltClicked();
    void buttonUndoClicked();
    void buttonRedoClicked();
    void buttonDeleteClicked();

    /** Creates the default element of the palette kind at a grid corner (a palette drop). */
    bool createElementAtLocation (juce::Point<int> point, ElementType const& type);
    /** Turns the one selected button into a button of another kind (10, 11 or 12) at the same place in the half and
        on the pad, in one undo step. */
    void changeButtonType (GridElement::Type const& type);

    /** Reads the root's name and hands it to the layout-name callback, when one is set. */
    void updateLayoutName();
    /** Stores the layout-name callback and calls it at once with the current name. */
    void setUpdateLayoutNameCb (std::function<void (const std::string&)> const& callback);

    //==============================================================================================================
    // Layout files

    /** Asks about unsaved changes, then opens a layout file the user chooses. */
    void buttonLoadClicked();
    /** Asks about unsaved changes, then starts an empty layout without a file. */
    void buttonNewClicked();
    /** Saves to the layout's file, or asks for one when it has none. */
    void buttonSaveClicked();
    /** Asks for a file (".rvl" is added when missing, an existing file is only replaced when confirmed), then saves
        there. A save that fails says so. */
    void buttonSaveAsClicked();
    /** Opens a layout file; on success the canvas shows the same half of it. */
    bool loadLayoutFile (const juce::File& file);
    /** True when the layout has no unsaved changes or the user agreed to lose them before opening another. */
    bool alertLayoutNeedSave();
    /** The same question before the program closes. */
    bool alertLayoutNeedSaveBeforeExit();

    //==============================================================================================================
    // Device actions

    /** Sends the layout into the selected slot and, once the device has all of it, stores it there. */
    void buttonPushClicked();
    /** Asks the device for the layout of the selected slot; it arrives through receiveLayoutFromPadCB. A pull that
        gets no layout (no device, no answer, a transfer that ends without a file) says so in one box and changes
        nothing. */
    void buttonPullClicked();
    /** Switches live mode; false when refused (the toggle keeps its state). */
    bool buttonLiveMode (bool on);
    /** Sends the layout with the given half selected; with save the device stores it after a complete transfer.
        False when nothing was started (a send runs, the gate is closed or there is no device link); a push asked
        for while a live re-send runs is started as soon as that one ends. */
    bool sendLayout (bool alt, bool save);
    /** A short MIDI message (1 to 3 bytes) or a System Exclusive message to the device; nothing without a link. */
    void sendRawMidiMsg (const void* data, int length);
    /** The device slot (0 to 15) that push, pull and live mode use. */
    void layoutIdChanged (int slot);
    /** Adopts a layout the device sent (after the unsaved-changes question), named after the slot, without file. */
    void receiveLayoutFromPadCB (Layout layout);
    /** Sets the version gate from the device's data version; true, after a box, when the gate is closed. */
    bool receiveRuviDataVersionCB (Version const& version);
    /** False while the gate is open; otherwise shows the gate's box (states 1 to 3) and returns true. */
    bool alertNeedUpdate();
    /** Told whenever live mode ends or starts by itself (a closing gate), so the toggle can follow. */
    void setLiveModeChangedCb (std::function<void (bool)> callback) { liveModeChangedCb = std::move (callback); }

    //==============================================================================================================
    // State

    LayoutManager& getLayoutManager() noexcept { return layoutManager; }
    juce::UndoManager& getUndoManager() noexcept { return layoutManager.undoManager; }
    bool isAltLayoutShown() const noexcept { return isAlt; }
    /** The half on show (AltLayout when the alt half is shown, else MainLayout). */
    juce::ValueTree getShownHalf() const;
    juce::ValueTree getHiddenHalf() const;
    const juce::OwnedArray<BaseElement>& getElements() const noexcept { return elements; }
    const juce::Array<BaseElement*>& getSelection() const noexcept { return selection; }
    juce::ValueTree getClipboardTree() const { return clipboardTree; }
    OutlineElement& getOutline() noexcept { return outline; }
    juce::DrawableButton& getAltButton() noexcept { return altButton; }
    bool isDirty() const noexcept { return dirty; }
    /** The device link (not owned); with one set, the canvas's destruction sends the device back to its stored
        layouts. */
    void setMidiSysexInterface (MidiSysexInterface* link) noexcept { midiSysexInterface = link; }
    bool isLive() const noexcept { return live; }
    int getLayoutId() const noexcept { return layoutId; }
    int getVersionGate() const noexcept { return versionGate; }
    bool isSendInProgress() const noexcept { return sendInProgress; }
    /** True from a pull request until its layout arrives or the pull is given up. */
    bool isPullWaiting() const noexcept { return pullWaiting; }

    //==============================================================================================================
    // Framework overrides

    void paint (juce::Graphics& g) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;

    bool isInterestedInDragSource (const SourceDetails& details) override;
    void itemDragEnter (const SourceDetails& details) override;
    void itemDragMove (const SourceDetails& details) override;
    void itemDragExit (const SourceDetails& details) override;
    void itemDropped (const SourceDetails& details) override;

    bool isInterestedInFileDrag (const juce::StringArray& files) override;
    void filesDropped (const juce::StringArray& files, int x, int y) override;

    void timerCallback (int timerID) override;

    void valueTreePropertyChanged (juce::ValueTree& tree, const juce::Identifier& property) override;
    void valueTreeChildAdded (juce::ValueTree& parent, juce::ValueTree& child) override;
    void valueTreeChildRemoved (juce::ValueTree& parent, juce::ValueTree& child, int index) override;

private:
    /** Every tree change: unsaved, dirty, and the undo step stays open for another 500 ms. */
    void noteTreeChanged();
    /** Draws the pad: its fill, its border and the dot of every unit. */
    void paintPad (juce::Graphics& g);
    /** Selects the element; with addToSelection it joins the selection instead of replacing it. */
    void selectElement (BaseElement* element, bool addToSelection);
    void notifySelectionChanged();
    /** True when the shown half can take the element; a full half says so in a box. */
    bool hasRoomFor (const juce::ValueTree& element);
    void copySelection();
    /** The place search of a paste. */
    bool placeCopyOf (const juce::ValueTree& element);
    /** Applies the element's own rectangle rule to a copy of it placed at the rectangle; false when refused. */
    bool applyElementRule (juce::ValueTree copy, juce::Rectangle<int> r);
    /** The unsaved-changes question with the given message; true when nothing is unsaved or OK was pressed. */
    bool askToDropUnsavedChanges (const char* question);
    /** Saves to the path; a failure is told in a box naming the file. */
    void saveLayoutTo (const juce::File& file);
    /** Compresses the slot's record and hands it to the transfer manager as "LYTC" plus the slot. */
    void sendLayoutFile (const std::uint8_t* data, std::size_t length, std::uint8_t slot, bool save);
    /** The end of a send: frees the file, stores it on the device after a good push, reports a failed one. */
    void sendLayoutDone (bool ok, bool save);
    /** A pull tick: gives up once the device is gone or has sent nothing for kPullAnswerTimeoutMs. */
    void watchPull();
    /** Stops waiting for the pulled layout; with the box when it did not come. */
    void endPull (bool received);
    /** The slot selection on channel 16, which switches the device's half in live mode. */
    void sendLiveHalfSelection();
    void sendToDevice (const std::uint8_t* bytes, std::size_t length);

    std::function<void (const std::string&)> updateLayoutNameCb;
    std::function<void (bool)> liveModeChangedCb;
    juce::Colour padBackgroundColour{0xff242428};
    int cornerSize = 10;
    int borderThickness = 2;
    SideInfoPanel& sideInfoPanel;
    LayoutManager layoutManager;
    bool live = false;
    bool dirty = false;
    int layoutId = 1;
    CRUDInterface crudInterface;
    MidiSysexInterface* midiSysexInterface = nullptr;
    juce::OwnedArray<BaseElement> elements;
    juce::Array<ElementActivateListener*> activateListeners;
    juce::Array<BaseElement*> selection;
    juce::ValueTree clipboardTree;
    OutlineElement outline{this};
    juce::DrawableButton altButton{"altButton", juce::DrawableButton::ImageOnButtonBackgroundOriginalSize};
    AltButtonLookAndFeel altButtonLookAndFeel;
    juce::OwnedArray<LearnInterface> learnInterfaces;
    std::unique_ptr<std::uint8_t[]> sendBuffer;
    bool isAlt = false;
    bool sendInProgress = false;
    bool sendSaves = false;   // the send under way is a push
    bool pushWaiting = false; // a push pressed while a live re-send ran
    bool closing = false;     // the canvas is going: a send that ends now reports nothing
    bool pullWaiting = false; // a pull request is out and its layout has not come
    int pullSlot = 0;         // the slot that was asked for
    int pullIdleMs = 0;       // how long the pull has seen no file coming in
    int versionGate = gateOpen;
    juce::Image padImage;
    float padImageScale = 1.0f;
    juce::Rectangle<int> padImageSize;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PadLayout)
};
