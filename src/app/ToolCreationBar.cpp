/*
 * The tool bar above the canvas. Undo, redo and delete on the left call the canvas directly. Push
 * and pull on the right call optional actions set from outside, and a combo box picks the layout
 * slot and reports it zero-based through the slot action. Each button gets the shared tool
 * look-and-feel and hover help routed to the side info panel. The destructor detaches the
 * look-and-feel and drops the help before the controls are destroyed.
 */
#include "app/ToolCreationBar.h"

#include "editor/PadLayout.h"
#include "resources/HelperText.h"

#include <BinaryData.h>

ToolCreationBar::ToolCreationBar (PadLayout& layout, SideInfoPanel& panel)
    : padLayout (layout)
    , sideInfoPanel (panel)
{
    // One button: its name, its embedded SVG bytes and their length, its help text by reference,
    // and what a click does.
    struct ButtonLook
    {
        const char* name;
        const char* picture;
        int pictureSize;
        const juce::String& helpText;
        std::function<void()> action;
    };
    const ButtonLook left[] = {
        {"undoButton",
         BinaryData::btn_undo_svg,
         BinaryData::btn_undo_svgSize,
         HelperText::undoButtonHelpText,
         [this] { padLayout.buttonUndoClicked(); }},
        {"redoButton",
         BinaryData::btn_redo_svg,
         BinaryData::btn_redo_svgSize,
         HelperText::redoButtonHelpText,
         [this] { padLayout.buttonRedoClicked(); }},
        {"deleteButton",
         BinaryData::delete_svg,
         BinaryData::delete_svgSize,
         HelperText::deleteButtonHelpText,
         [this] { padLayout.buttonDeleteClicked(); }},
    };
    const ButtonLook right[] = {
        {"pushButton",
         BinaryData::btn_push_svg,
         BinaryData::btn_push_svgSize,
         HelperText::pushButtonHelpText,
         [this]
         {
             // The action is looked up at click time, so one set after construction still takes
             // effect; while it is empty a click does nothing.
             if (pushAction)
                 pushAction();
         }},
        {"pullButton",
         BinaryData::btn_pull_svg,
         BinaryData::btn_pull_svgSize,
         HelperText::pullButtonHelpText,
         [this]
         {
             if (pullAction)
                 pullAction();
         }},
    };

    // Each button is owned by the given list and copies its click action from the table.
    auto build = [this] (juce::OwnedArray<juce::DrawableButton>& list, const ButtonLook& look)
    {
        auto* button = list.add (new juce::DrawableButton (look.name, juce::DrawableButton::ImageOnButtonBackground));
        auto picture = juce::Drawable::createFromImageData (look.picture, (size_t) look.pictureSize);
        button->setImages (picture.get());
        button->onClick = look.action;
        button->setColour (juce::TextButton::buttonColourId, juce::Colour (buttonColour));
        // The look-and-feel is a member of this bar; the destructor detaches it from every button
        // again.
        button->setLookAndFeel (&toolButtonLookAndFeel);
        addAndMakeVisible (button);
        learnInterfaces.add (new LearnInterface (*button, look.helpText, &sideInfoPanel));
    };
    for (const auto& look : left)
        build (leftButtons, look);
    for (const auto& look : right)
        build (rightButtons, look);

    // Item IDs start at 1 because a ComboBox treats ID 0 as no selection.
    for (int id = 1; id <= numSlots; ++id)
        slotSelector.addItem ("Layout " + juce::String (id), id);
    slotSelector.setColour (juce::ComboBox::outlineColourId, juce::Colour (buttonColour));
    slotSelector.onChange = [this] { layoutIdChanged(); };
    // The canvas learns the start slot shortly after start-up.
    slotSelector.setSelectedId (startSlotId, juce::sendNotificationAsync);
    addAndMakeVisible (slotSelector);
    learnInterfaces.add (new LearnInterface (slotSelector, HelperText::layoutIdSelectorHelpText, &sideInfoPanel));
}

ToolCreationBar::~ToolCreationBar()
{
    for (auto* button : leftButtons)
        button->setLookAndFeel (nullptr);
    for (auto* button : rightButtons)
        button->setLookAndFeel (nullptr);
    // The hover help listens to the controls, so it goes first.
    learnInterfaces.clear();
}

void ToolCreationBar::layoutIdChanged()
{
    // ID 0, meaning nothing is selected, is skipped; ID 3 becomes slot 2.
    if (slotAction && slotSelector.getSelectedId() > 0)
        slotAction (slotSelector.getSelectedId() - 1);
}

void ToolCreationBar::paint (juce::Graphics& g)
{
    g.fillAll (findColour (juce::ResizableWindow::backgroundColourId));
}

void ToolCreationBar::resized()
{
    const auto h = getHeight();
    // Buttons are `heightReduction` shorter than the bar, and `top` centres them vertically.
    const auto size = h - heightReduction;
    const auto top = (h - size) / 2;
    auto area = getLocalBounds();

    for (auto* button : leftButtons)
    {
        // Left buttons are square, placed from the left, each followed by `gap`.
        button->setBounds (area.getX(), top, size, size);
        area.removeFromLeft (juce::jmin (size + gap, area.getWidth()));
    }

    for (auto* button : rightButtons)
    {
        // Right buttons are twice as wide and are taken from the right end, so the first in the
        // table ends up rightmost.
        const auto piece = area.removeFromRight (juce::jmin (2 * size + gap, area.getWidth()));
        button->setBounds (piece.getX(), top, 2 * size, size);
    }

    // After a gap, the selector sits just left of the right-hand buttons and takes at most
    // selectorWidth.
    area.removeFromRight (juce::jmin (gap, area.getWidth()));
    const auto piece = area.removeFromRight (juce::jmin (selectorWidth, area.getWidth()));
    // The selector is inset 5 pixels on its left, and jmax keeps its width from going negative
    // when little room is left.
    slotSelector.setBounds (
        piece.getX() + 5, heightReduction / 2, juce::jmax (0, piece.getWidth() - 5), h - heightReduction);
}
