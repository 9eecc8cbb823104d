/*
 * Holds every row shared by the keyboard MIDI panels and drives them for a panel. The constructor
 * names and fills the rows and puts the tune and controller groups on pages of three bars; addTo
 * then adds everything to a panel's column in display order. bind splits the keyboard tree into
 * its keyboard-level attributes node (MPE, scale, glissando, CC 74) and its key-level node
 * (channel, note, pressure, vibrato, controllers). updateHideShow shows the MPE-only rows and
 * applies each group's disabled rule, and mpeEdited resets the glissando pitch-bend range when MPE
 * is switched.
 */
#include "KeyboardMidiRows.h"

#include "MidiPanelBinding.h"
#include "model/CC74TuneInterface.h"
#include "model/CCPressureInterface.h"
#include "model/CCXAbsoluteInterface.h"
#include "model/CCXRelativeInterface.h"
#include "model/CCYAbsoluteInterface.h"
#include "model/CCYRelativeInterface.h"
#include "model/GlissandoTuneInterface.h"
#include "model/KeyAttributesInterface.h"
#include "model/KeyboardAttributesInterface.h"
#include "model/NoteInterface.h"
#include "model/PressureTuneInterface.h"
#include "model/ScaleInterface.h"
#include "model/VibratoTuneInterface.h"

namespace
{
// Pitch-bend ranges written to the glissando node when MPE is turned on or off; mpeEdited clamps
// them to the descriptor's range.
constexpr int pitchBendRangeWithMpe = 48;
constexpr int pitchBendRangeWithoutMpe = 12;

// Both helpers return an invalid tree when the keyboard lacks that child.
juce::ValueTree keyboardAttributesOf (const juce::ValueTree& keyboard)
{
    return keyboard.getChildWithName (KeyboardAttributesInterface::treeIdentifer);
}

juce::ValueTree keyAttributesOf (const juce::ValueTree& keyboard)
{
    return keyboard.getChildWithName (KeyAttributesInterface::treeIdentifer);
}

// Any non-zero stored value counts as on.
bool isMpeOn (const juce::ValueTree& keyboardAttributes)
{
    return PropertyHolderBase::readInt64 (
               keyboardAttributes.getProperty (KeyboardAttributesInterface::propMPEEnabled.property)) != 0;
}
} // namespace

// Builds the rows but adds none to a column; addTo must follow, and bind must run before the rows
// show values.
KeyboardMidiRows::KeyboardMidiRows (SettingsPanelUtils::ScaleList scaleList, bool offersLineOffset)
    : withLineOffset (offersLineOffset)
{
    midiTitle.setTitle ("Midi");
    mpe.setPropertyAndName ("MPE", &KeyboardAttributesInterface::propMPEEnabled, ItemComponent::Default);
    mpeMaster.setPropertyAndName (
        "MPE Master", &KeyboardAttributesInterface::propMPEMasterChannel, ItemComponent::Default);
    mpeMaster.addItems (SettingsPanelUtils::mpeMasterChannelListItems);
    channel.setPropertyAndName ("Channel", &KeyAttributesInterface::propMidiChannel, ItemComponent::Default);
    channel.addItems (SettingsPanelUtils::midiChannelListItems);

    scaleSeparator.setTyle (SeperatorSection::Plain);
    scaleTitle.setTitle ("Scale");
    scale.setPropertyAndName ("Scale", &ScaleInterface::propName, ItemComponent::Default);
    // The scale list depends on the panel that built these rows.
    scale.addItems (SettingsPanelUtils::makeScaleListItems (scaleList));

    // The device keeps the line offset in 4 bits: offer only what it can hold. A larger stored value matches no
    // entry, so it stays as it is until the user picks one.
    lineOffset.setPropertyAndName ("Line offset", &ScaleInterface::propLineOffset, ItemComponent::Default);
    // One entry per offset from 0 to numLineOffsets - 1, each labelled with its own number and
    // storing it.
    SettingsPanelUtils::ListItems offsets;
    for (int offset = 0; offset < numLineOffsets; ++offset)
        offsets.emplace_back (std::to_string (offset), offset);
    lineOffset.addItems (offsets);

    cc74Separator.setTyle (SeperatorSection::Plain);
    cc74Title.setTitle ("Sound Brightness (CC 74)");
    expressivitySeparator.setTyle (SeperatorSection::Plain);
    expressivityTitle.setTitle ("Expressivity Tune");
    controlChangeSeparator.setTyle (SeperatorSection::Plain);
    controlChangeTitle.setTitle ("Control Change");

    // Glissando, pressure and vibrato share the expressivity bar; the controllers are split into
    // an absolute bar of three and a relative bar of two.
    PanelColumn::addPage (expressivityBar, "Glissando", glissandoPage, glissando);
    PanelColumn::addPage (expressivityBar, "Pressure", pressurePage, pressure);
    PanelColumn::addPage (expressivityBar, "Vibrato", vibratoPage, vibrato);
    PanelColumn::addPage (ccAbsoluteBar, "Pressure", ccPressurePage, ccPressure);
    PanelColumn::addPage (ccAbsoluteBar, "X abs", ccXAbsolutePage, ccXAbsolute);
    PanelColumn::addPage (ccAbsoluteBar, "Y abs", ccYAbsolutePage, ccYAbsolute);
    PanelColumn::addPage (ccRelativeBar, "X rel", ccXRelativePage, ccXRelative);
    PanelColumn::addPage (ccRelativeBar, "Y rel", ccYRelativePage, ccYRelative);
}

void KeyboardMidiRows::addTo (PanelColumn& column, const std::function<void()>& onPageChange)
{
    column.add (midiTitle);
    column.add (mpe);
    column.add (mpeMaster);
    column.add (channel);
    column.add (scaleSeparator);
    column.add (scaleTitle);
    column.add (scale);
    column.addGroup (note);
    // Panels built without line offset never add the row, and bind then leaves it unbound.
    if (withLineOffset)
        column.add (lineOffset);
    column.add (cc74Separator);
    column.add (cc74Title);
    column.addGroup (cc74);
    column.add (expressivitySeparator);
    column.add (expressivityTitle);
    column.add (expressivityBar);
    column.add (controlChangeSeparator);
    column.add (controlChangeTitle);
    column.add (ccAbsoluteBar);
    column.add (ccRelativeBar);

    // Bars are started only after every row is in the column; each gets the panel's page-change
    // callback.
    for (auto* bar : {&expressivityBar, &ccAbsoluteBar, &ccRelativeBar})
        PanelColumn::startBar (*bar, onPageChange);
}

void KeyboardMidiRows::bind (const juce::ValueTree& keyboard, juce::UndoManager* undo)
{
    using namespace MidiPanelBinding;
    const auto ka = keyboardAttributesOf (keyboard);
    const auto kn = keyAttributesOf (keyboard);
    // The scale node sits under the keyboard attributes, so scale and line offset edit the
    // keyboard, not the key.
    const auto s = ka.getChildWithName (ScaleInterface::treeIdentifer);

    mpe.setPropertyCallback (ka, undo);
    mpeMaster.setPropertyCallback (ka, undo);
    channel.setPropertyCallback (kn, undo);
    scale.setPropertyCallback (s, undo);
    if (withLineOffset)
        lineOffset.setPropertyCallback (s, undo);

    // Glissando and CC 74 belong to the keyboard node; note, pressure, vibrato and the five
    // controllers belong to the key node.
    bindGroup (note, kn, NoteInterface::treeIdentifer, undo);
    bindGroup (glissando, ka, GlissandoTuneInterface::treeIdentifer, undo);
    bindGroup (pressure, kn, PressureTuneInterface::treeIdentifer, undo);
    bindGroup (vibrato, kn, VibratoTuneInterface::treeIdentifer, undo);
    bindGroup (cc74, ka, CC74TuneInterface::treeIdentifer, undo);
    bindGroup (ccXAbsolute, kn, CCXAbsoluteInterface::treeIdentifer, undo);
    bindGroup (ccYAbsolute, kn, CCYAbsoluteInterface::treeIdentifer, undo);
    bindGroup (ccPressure, kn, CCPressureInterface::treeIdentifer, undo);
    bindGroup (ccXRelative, kn, CCXRelativeInterface::treeIdentifer, undo);
    bindGroup (ccYRelative, kn, CCYRelativeInterface::treeIdentifer, undo);
}

void KeyboardMidiRows::updateHideShow (const juce::ValueTree& keyboard)
{
    using namespace MidiPanelBinding;
    const auto ka = keyboardAttributesOf (keyboard);
    const auto kn = keyAttributesOf (keyboard);
    const auto on = isMpeOn (ka);
    // Remembered so mpeEdited can tell whether this rule has already seen the current MPE value.
    mpeShown = on;

    mpeMaster.showItemComponent (on);
    // With MPE on, only the channel row's label changes; it stays bound to the same property.
    channel.setLabelText (on ? "Nb channel" : "Channel", ItemComponent::Default);

    cc74Separator.showItemComponent (on);
    cc74Title.showItemComponent (on);
    auto cc74Node = ka.getChildWithName (CC74TuneInterface::treeIdentifer);
    // The CC 74 group gets both its node and the MPE state for its own rule.
    cc74.updateHideShowItems (cc74Node, on);

    // Each group is looked up under the same node it was bound to, and shows the rows after
    // Enabled only while its own disabled is 0.
    applyEnabledRule (glissando, ka, GlissandoTuneInterface::treeIdentifer);
    applyEnabledRule (pressure, kn, PressureTuneInterface::treeIdentifer);
    applyEnabledRule (vibrato, kn, VibratoTuneInterface::treeIdentifer);
    applyEnabledRule (ccPressure, kn, CCPressureInterface::treeIdentifer);
    applyEnabledRule (ccXAbsolute, kn, CCXAbsoluteInterface::treeIdentifer);
    applyEnabledRule (ccYAbsolute, kn, CCYAbsoluteInterface::treeIdentifer);
    applyEnabledRule (ccXRelative, kn, CCXRelativeInterface::treeIdentifer);
    applyEnabledRule (ccYRelative, kn, CCYRelativeInterface::treeIdentifer);
}

// Keys whose change can alter what is shown; a panel reruns updateHideShow only for these.
bool KeyboardMidiRows::isSwitchKey (const juce::Identifier& key)
{
    return key == KeyboardAttributesInterface::propMPEEnabled.property ||
           key == CC74TuneInterface::propGesture.property || key == GlissandoTuneInterface::propDisabled.property;
}

void KeyboardMidiRows::mpeEdited (juce::ValueTree& keyboardAttributes,
                                  const juce::Identifier& key,
                                  juce::UndoManager* undo)
{
    // Acts only on the MPE key, and only when the stored MPE state equals the one updateHideShow
    // last recorded; otherwise nothing is written.
    if (key != KeyboardAttributesInterface::propMPEEnabled.property || isMpeOn (keyboardAttributes) != mpeShown)
        return;

    auto& range = GlissandoTuneInterface::propPitchBendRange;
    const auto wanted = isMpeOn (keyboardAttributes) ? pitchBendRangeWithMpe : pitchBendRangeWithoutMpe;
    // Example: with MPE on, 48 is kept if the descriptor's range holds it, else cut to the nearer
    // bound; with MPE off, 12 is treated the same way.
    const auto v = juce::jlimit (range.getMinInt(), range.getMaxInt(), static_cast<juce::int64> (wanted));

    auto glissandoNode = keyboardAttributes.getChildWithName (GlissandoTuneInterface::treeIdentifer);
    // Written with the given undo manager, the same one the row edits use.
    glissandoNode.setProperty (range.property, v, undo);
}
