// Every property of the layout tree: key, range and description, grouped by node type in the order in which
// validation checks them. Only addresses go into the property lists, so the order in which these objects and
// the lists are constructed does not matter.

#include "APIZoneAttributesInterface.h"
#include "AbletonLaunchPadAttributesInterface.h"
#include "AnimationEventInterface.h"
#include "ButtonControlChangeAttributesInterface.h"
#include "ButtonNoteAttributesInterface.h"
#include "ButtonProgramChangeAttributesInterface.h"
#include "CC74TuneInterface.h"
#include "CCAttributesBaseInterface.h"
#include "CCPressureInterface.h"
#include "CCXAbsoluteInterface.h"
#include "CCXRelativeInterface.h"
#include "CCYAbsoluteInterface.h"
#include "CCYRelativeInterface.h"
#include "Fader1DAttributesInterface.h"
#include "Fader2DAttributesInterface.h"
#include "GeometryInterface.h"
#include "GlissandoTuneInterface.h"
#include "GridElementAttributeInterface.h"
#include "IntensityChangeInterface.h"
#include "KeyAttributesInterface.h"
#include "KeyboardAttributesInterface.h"
#include "KeyboardInterface.h"
#include "LayoutInterface.h"
#include "LayoutTagInterface.h"
#include "LiftTuneInterface.h"
#include "NoteInterface.h"
#include "PressureTuneInterface.h"
#include "RuviZentLayoutInterface.h"
#include "ScaleInterface.h"
#include "StyleAttributesInterface.h"
#include "StyleButtonCenterFillInterface.h"
#include "StyleButtonDualColorInterface.h"
#include "StyleButtonDualIntensityInterface.h"
#include "StyleCircularGradientInterface.h"
#include "StyleEdgeColorInterface.h"
#include "StyleFader1DInterface.h"
#include "StyleFader2DInterface.h"
#include "StyleLinearGradientInterface.h"
#include "StyleRectangularGradientInterface.h"
#include "StyleSequencerGradientInterface.h"
#include "StyleSolidColorInterface.h"
#include "VelocityTuneInterface.h"
#include "VersionInterface.h"
#include "VersionRuviDataInterface.h"
#include "VersionRuviZentInterface.h"
#include "VibratoTuneInterface.h"

namespace
{
// Adds the descriptors' addresses to the end of the list in the order written inside the braces;
// entries already in the vector stay where they are, and nothing is deduplicated, so calling twice
// lists each descriptor twice.
void append (std::vector<PropertyHolderBase*>& array, std::initializer_list<PropertyHolderBase*> descriptors)
{
    // Inserting at end() rather than assigning is what lets several polulatePropArray calls build
    // one list, such as the version node types that forward to VersionInterface.
    array.insert (array.end(), descriptors.begin(), descriptors.end());
}
} // namespace

// ---------- "RivuZentLayout"
PropertyHolderString RuviZentLayoutInterface::propLayoutName{"name", "name"};

// Appends to, never clears, the caller's vector; this node type contributes a single string
// descriptor, which carries a key and a description but no numeric range.
void RuviZentLayoutInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propLayoutName});
}

// ---------- "VersionRuviZent" and "VersionRuviData"
PropertyHolder<unsigned char> VersionInterface::propPrefix{"prefix", 0, 255, "prefix"};
// The prefix and the three version numbers all take the full unsigned char range 0 to 255, so no
// byte value lies outside their ranges; the commit is a string descriptor without a range.
PropertyHolder<unsigned char> VersionInterface::propMajor{"major", 0, 255, "major"};
PropertyHolder<unsigned char> VersionInterface::propMinor{"minor", 0, 255, "minor"};
PropertyHolder<unsigned char> VersionInterface::propPatch{"patch", 0, 255, "patch"};
PropertyHolderString VersionInterface::propCommit{"commit", "commit"};

// Both VersionRuviZent and VersionRuviData forward here, so the two node types list these same
// five descriptor objects, and a change to one range changes both.
void VersionInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propPrefix, &propMajor, &propMinor, &propPatch, &propCommit});
}

// ---------- "LayoutTag"
PropertyHolder<std::uint64_t> LayoutTagInterface::propRevision{
    "revision", std::uint64_t{0}, 18446744073709551615ull, "revision"};
// The revision above spans 0 to the largest std::uint64_t, so every 64-bit value is in range;
// tagName and date are plain string descriptors.
PropertyHolderString LayoutTagInterface::propTagName{"tagName", "tagName"};
PropertyHolderString LayoutTagInterface::propDate{"date", "date"};

void LayoutTagInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propRevision, &propTagName, &propDate});
}

// ---------- "Layout"
PropertyHolder<std::uint64_t> LayoutInterface::propUniqueID{"uniqueID", std::uint64_t{0}, 4294967295ull, "uniqueID"};
// uniqueID above is held as std::uint64_t but its range stops at 4294967295, the largest 32-bit
// unsigned value, so a larger number is outside it; the two MIDI FX flags range from false to
// true.
PropertyHolder<bool> LayoutInterface::propMainMidiFX{"mainMidiFX", false, true, "mainMidiFX"};
PropertyHolder<bool> LayoutInterface::propAltMidiFX{"altMidiFX", false, true, "altMidiFX"};

void LayoutInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propUniqueID, &propMainMidiFX, &propAltMidiFX});
}

// ---------- "GridElementAttribute"
PropertyHolder<GridElement::Type> GridElementAttributeInterface::propType{
    "type", GridElement::Type{0}, GridElement::Type{200}, "type"};

// One descriptor for the grid element type, whose range is the enum values 0 through 200.
void GridElementAttributeInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propType});
}

// ---------- "KeyAttributes"
PropertyHolder<unsigned char> KeyAttributesInterface::propMidiChannel{"midiChannel", 0, 15, "midiChannel"};
// Channel and group each run 0 to 15, sixteen values; KeyAttributes lists only these two
// descriptors.
PropertyHolder<unsigned char> KeyAttributesInterface::propMidiGroup{"midiGroup", 0, 15, "midiGroup"};

void KeyAttributesInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propMidiChannel, &propMidiGroup});
}

// ---------- "ButtonNoteAttributes"
PropertyHolder<unsigned char> ButtonNoteAttributesInterface::propMidiChannel{"midiChannel", 0, 15, "midiChannel"};
PropertyHolder<unsigned char> ButtonNoteAttributesInterface::propMidiGroup{"midiGroup", 0, 15, "midiGroup"};
// ButtonNoteAttributes repeats the channel and group ranges of KeyAttributes and adds the latched
// flag as a third entry.
PropertyHolder<bool> ButtonNoteAttributesInterface::propLatched{"latched", false, true, "latched"};

void ButtonNoteAttributesInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propMidiChannel, &propMidiGroup, &propLatched});
}

// ---------- "ButtonControlChangeAttributes"
PropertyHolder<unsigned char> ButtonControlChangeAttributesInterface::propMidiChannel{
    "midiChannel", 0, 15, "midiChannel"};
PropertyHolder<unsigned char> ButtonControlChangeAttributesInterface::propMidiGroup{"midiGroup", 0, 15, "midiGroup"};
PropertyHolder<bool> ButtonControlChangeAttributesInterface::propLatched{"latched", false, true, "latched"};
PropertyHolder<bool> ButtonControlChangeAttributesInterface::propController_A_disabled{
    "controller_A_disabled", false, true, "controller_A_disabled"};
// Each of sides A and B has a disable flag, a controller number and a value; the numbers and
// values are limited to 0 to 127, the 7-bit range.
PropertyHolder<unsigned char> ButtonControlChangeAttributesInterface::propController_A{
    "controller_A", 0, 127, "controller_A"};
PropertyHolder<unsigned char> ButtonControlChangeAttributesInterface::propValue_A{"value_A", 0, 127, "value_A"};
PropertyHolder<bool> ButtonControlChangeAttributesInterface::propController_B_disabled{
    "controller_B_disabled", false, true, "controller_B_disabled"};
PropertyHolder<unsigned char> ButtonControlChangeAttributesInterface::propController_B{
    "controller_B", 0, 127, "controller_B"};
PropertyHolder<unsigned char> ButtonControlChangeAttributesInterface::propValue_B{"value_B", 0, 127, "value_B"};

// Nine entries: channel, group and latched first, then side A's flag, controller and value, then
// side B's in the same order.
void ButtonControlChangeAttributesInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array,
            {&propMidiChannel,
             &propMidiGroup,
             &propLatched,
             &propController_A_disabled,
             &propController_A,
             &propValue_A,
             &propController_B_disabled,
             &propController_B,
             &propValue_B});
}

// ---------- "ButtonProgramChangeAttributes"
PropertyHolder<unsigned char> ButtonProgramChangeAttributesInterface::propMidiChannel{
    "midiChannel", 0, 15, "midiChannel"};
PropertyHolder<unsigned char> ButtonProgramChangeAttributesInterface::propMidiGroup{"midiGroup", 0, 15, "midiGroup"};
PropertyHolder<bool> ButtonProgramChangeAttributesInterface::propLatched{"latched", false, true, "latched"};
PropertyHolder<bool> ButtonProgramChangeAttributesInterface::propBankMSB_A_disabled{
    "bankMSB_A_disabled", false, true, "bankMSB_A_disabled"};
// Bank MSB, bank LSB and program are each 0 to 127 and each preceded by its own disable flag,
// giving three flag-and-number pairs per side.
PropertyHolder<unsigned char> ButtonProgramChangeAttributesInterface::propBankMSB_A{"bankMSB_A", 0, 127, "bankMSB_A"};
PropertyHolder<bool> ButtonProgramChangeAttributesInterface::propBankLSB_A_disabled{
    "bankLSB_A_disabled", false, true, "bankLSB_A_disabled"};
PropertyHolder<unsigned char> ButtonProgramChangeAttributesInterface::propBankLSB_A{"bankLSB_A", 0, 127, "bankLSB_A"};
PropertyHolder<bool> ButtonProgramChangeAttributesInterface::propProgram_A_disabled{
    "program_A_disabled", false, true, "program_A_disabled"};
PropertyHolder<unsigned char> ButtonProgramChangeAttributesInterface::propProgram_A{"program_A", 0, 127, "program_A"};
PropertyHolder<bool> ButtonProgramChangeAttributesInterface::propBankMSB_B_disabled{
    "bankMSB_B_disabled", false, true, "bankMSB_B_disabled"};
PropertyHolder<unsigned char> ButtonProgramChangeAttributesInterface::propBankMSB_B{"bankMSB_B", 0, 127, "bankMSB_B"};
PropertyHolder<bool> ButtonProgramChangeAttributesInterface::propBankLSB_B_disabled{
    "bankLSB_B_disabled", false, true, "bankLSB_B_disabled"};
PropertyHolder<unsigned char> ButtonProgramChangeAttributesInterface::propBankLSB_B{"bankLSB_B", 0, 127, "bankLSB_B"};
PropertyHolder<bool> ButtonProgramChangeAttributesInterface::propProgram_B_disabled{
    "program_B_disabled", false, true, "program_B_disabled"};
PropertyHolder<unsigned char> ButtonProgramChangeAttributesInterface::propProgram_B{"program_B", 0, 127, "program_B"};

// Fifteen entries: channel, group and latched, then the six pairs for side A followed by the six
// for side B, each flag listed before its number.
void ButtonProgramChangeAttributesInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array,
            {&propMidiChannel,
             &propMidiGroup,
             &propLatched,
             &propBankMSB_A_disabled,
             &propBankMSB_A,
             &propBankLSB_A_disabled,
             &propBankLSB_A,
             &propProgram_A_disabled,
             &propProgram_A,
             &propBankMSB_B_disabled,
             &propBankMSB_B,
             &propBankLSB_B_disabled,
             &propBankLSB_B,
             &propProgram_B_disabled,
             &propProgram_B});
}

// ---------- "Fader1DAttributes"
PropertyHolder<unsigned char> Fader1DAttributesInterface::propMidiChannel{"midiChannel", 0, 15, "midiChannel"};
PropertyHolder<unsigned char> Fader1DAttributesInterface::propMidiGroup{"midiGroup", 0, 15, "midiGroup"};
// Unlike the 0 to 127 controller values elsewhere, the initial Y value takes the whole byte, 0 to
// 255.
PropertyHolder<unsigned char> Fader1DAttributesInterface::propInitialYValue{"initialYValue", 0, 255, "initialYValue"};

void Fader1DAttributesInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propMidiChannel, &propMidiGroup, &propInitialYValue});
}

// ---------- "Fader2DAttributes"
PropertyHolder<unsigned char> Fader2DAttributesInterface::propMidiChannel{"midiChannel", 0, 15, "midiChannel"};
PropertyHolder<unsigned char> Fader2DAttributesInterface::propMidiGroup{"midiGroup", 0, 15, "midiGroup"};
PropertyHolder<unsigned char> Fader2DAttributesInterface::propInitialXValue{"initialXvalue", 0, 255, "initialXValue"};
// The initial X and Y values both cover the full byte range 0 to 255.
PropertyHolder<unsigned char> Fader2DAttributesInterface::propInitialYValue{"initialYValue", 0, 255, "initialYValue"};

// Four entries: channel, group, then the X and Y initial values in that order.
void Fader2DAttributesInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propMidiChannel, &propMidiGroup, &propInitialXValue, &propInitialYValue});
}

// ---------- "AbletonLivepadAttributes"
PropertyHolder<GridElement::AbletonLaunchPadAttributes::Position> AbletonLaunchPadAttributesInterface::propPosition{
    "position",
    GridElement::AbletonLaunchPadAttributes::Position{0},
    GridElement::AbletonLaunchPadAttributes::Position{2},
    "position"};
// The zoom level has two allowed values, 0 and 1; the position above allows three, 0 to 2.
PropertyHolder<GridElement::AbletonLaunchPadAttributes::ZoomLevel> AbletonLaunchPadAttributesInterface::propZoomLevel{
    "zoomLevel",
    GridElement::AbletonLaunchPadAttributes::ZoomLevel{0},
    GridElement::AbletonLaunchPadAttributes::ZoomLevel{1},
    "zoomLevel"};

void AbletonLaunchPadAttributesInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propPosition, &propZoomLevel});
}

// ---------- "APIZoneAttributes"
PropertyHolder<unsigned char> APIZoneAttributesInterface::propZoneIndex{"zoneIndex", 0, 127, "zoneIndex"};
// maxNumFingers is capped at 10, so 11 and up are outside its range, while the zone index stops at
// 127.
PropertyHolder<unsigned char> APIZoneAttributesInterface::propMaxNumFingers{"maxNumFingers", 0, 10, "maxNumFingers"};
PropertyHolder<unsigned char> APIZoneAttributesInterface::propFingerDataRate{
    "fingerDataRate", 0, 255, "fingerDataRate"};

void APIZoneAttributesInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propZoneIndex, &propMaxNumFingers, &propFingerDataRate});
}

// ---------- "Keyboard"
PropertyHolder<Keyboard::Type> KeyboardInterface::propType{"type", Keyboard::Type{0}, Keyboard::Type{4}, "type"};

// A single descriptor; the keyboard type above ranges over the enum values 0 to 4.
void KeyboardInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propType});
}

// ---------- "KeyboardAttributes"
PropertyHolder<unsigned char> KeyboardAttributesInterface::propKeyWidth{"keyWidth", 0, 255, "keyWidth"};
PropertyHolder<unsigned char> KeyboardAttributesInterface::propKeyHeight{"keyHeight", 0, 255, "keyHeight"};
PropertyHolder<bool> KeyboardAttributesInterface::propOctaveFixed{"octaveFixed", false, true, "octaveFixed"};
PropertyHolder<bool> KeyboardAttributesInterface::propChromaNotesShown{
    "chromaNotesShown", false, true, "chromaNotesShown"};
PropertyHolder<bool> KeyboardAttributesInterface::propMPEEnabled{"mpeEnabled", false, true, "mpeEnabled"};
// Its range is given by enumerators rather than numbers: from Channel1 up to Channel16.
PropertyHolder<Keyboard::MPEMasterChannel> KeyboardAttributesInterface::propMPEMasterChannel{
    "mpeMasterChannel",
    Keyboard::MPEMasterChannel::Channel1,
    Keyboard::MPEMasterChannel::Channel16,
    "mpeMasterChannel"};

// Six entries: key width and height (each 0 to 255), three bool flags, then the MPE master channel
// last.
void KeyboardAttributesInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array,
            {&propKeyWidth,
             &propKeyHeight,
             &propOctaveFixed,
             &propChromaNotesShown,
             &propMPEEnabled,
             &propMPEMasterChannel});
}

// ---------- "Geometry"
PropertyHolder<unsigned char> GeometryInterface::propXPos{"xPos", 0, 255, "Position X"};
// Here the description differs from the key: the key "yPos" is stored in the tree, while "Position
// Y" is only the readable text; the same holds for the other geometry fields.
PropertyHolder<unsigned char> GeometryInterface::propYPos{"yPos", 0, 255, "Position Y"};
PropertyHolder<unsigned char> GeometryInterface::propWidth{"width", 0, 255, "Width"};
PropertyHolder<unsigned char> GeometryInterface::propHeight{"height", 0, 255, "Height"};
PropertyHolder<unsigned char> GeometryInterface::propPriority{"priority", 0, 255, "Priority"};
// Orientation allows the four enum values 0 to 3; the five numeric geometry fields above and
// beside it take the whole byte.
PropertyHolder<Geometry::Orientation> GeometryInterface::propOrientation{
    "orientation", Geometry::Orientation{0}, Geometry::Orientation{3}, "orientation"};

void GeometryInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propXPos, &propYPos, &propWidth, &propHeight, &propPriority, &propOrientation});
}

// ---------- "Note"
PropertyHolder<Note::Root> NoteInterface::propRoot{"root", Note::Root{0}, Note::Root{11}, "root"};
// baseOctave runs 0 to 10, eleven values; the root above runs 0 to 11, twelve values.
PropertyHolder<unsigned char> NoteInterface::propBaseOctave{"baseOctave", 0, 10, "baseOctave"};

void NoteInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propRoot, &propBaseOctave});
}

// ---------- "Scale"
PropertyHolder<Scale::Name> ScaleInterface::propName{"name", Scale::Name{419}, Scale::Name{4095}, "name"};
// The scale name above has a lower bound of 419, so names 0 through 418 are outside its range, and
// an upper bound of 4095.
PropertyHolder<unsigned char> ScaleInterface::propStartNote{"startNote", 0, 127, "startNote"};
// lineOffset is limited to 0 to 24, so 25 and up fall outside its range.
PropertyHolder<unsigned char> ScaleInterface::propLineOffset{"lineOffset", 0, 24, "lineOffset"};

void ScaleInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propName, &propStartNote, &propLineOffset});
}

// ---------- "VelocityTune"
PropertyHolder<bool> VelocityTuneInterface::propDisabled{"disabled", false, true, "disabled"};
// VelocityTune has the disabled flag and an intensity covering the full byte; LiftTune below has
// the same two descriptors and ranges.
PropertyHolder<unsigned char> VelocityTuneInterface::propIntensity{"intensity", 0, 255, "intensity"};

void VelocityTuneInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propDisabled, &propIntensity});
}

// ---------- "LiftTune"
PropertyHolder<bool> LiftTuneInterface::propDisabled{"disabled", false, true, "disabled"};
PropertyHolder<unsigned char> LiftTuneInterface::propIntensity{"intensity", 0, 255, "intensity"};

void LiftTuneInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propDisabled, &propIntensity});
}

// ---------- "PressureTune"
PropertyHolder<bool> PressureTuneInterface::propDisabled{"disabled", false, true, "disabled"};
// Tracking allows 0 to 15 and filter 0 or 1, the same ranges as the CCAttributesBase tracking and
// filter further down.
PropertyHolder<PressureTune::Tracking> PressureTuneInterface::propTracking{
    "tracking", PressureTune::Tracking{0}, PressureTune::Tracking{15}, "tracking"};
PropertyHolder<PressureTune::Filter> PressureTuneInterface::propFilter{
    "filter", PressureTune::Filter{0}, PressureTune::Filter{1}, "filter"};
// Minimum and maximum are each 0 to 127 on their own; these descriptors do not relate the two, so
// a minimum above the maximum still lies within both ranges.
PropertyHolder<unsigned char> PressureTuneInterface::propMinValue{"minValue", 0, 127, "minValue"};
PropertyHolder<unsigned char> PressureTuneInterface::propMaxValue{"maxValue", 0, 127, "maxValue"};
PropertyHolder<unsigned char> PressureTuneInterface::propIntensity{"intensity", 0, 255, "intensity"};
PropertyHolder<unsigned char> PressureTuneInterface::propSmoothing{"smoothing", 0, 255, "smoothing"};

// Seven entries, starting with the disabled flag; intensity appears before smoothing in this list.
void PressureTuneInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array,
            {&propDisabled, &propTracking, &propFilter, &propMinValue, &propMaxValue, &propIntensity, &propSmoothing});
}

// ---------- "VibratoTune"
PropertyHolder<bool> VibratoTuneInterface::propDisabled{"disabled", false, true, "disabled"};
// Vibrato style has three values, 0 to 2; intensity and smoothing take the full byte.
PropertyHolder<VibratoTune::Style> VibratoTuneInterface::propStyle{
    "style", VibratoTune::Style{0}, VibratoTune::Style{2}, "style"};
PropertyHolder<unsigned char> VibratoTuneInterface::propIntensity{"intensity", 0, 255, "intensity"};
PropertyHolder<unsigned char> VibratoTuneInterface::propSmoothing{"smoothing", 0, 255, "smoothing"};

void VibratoTuneInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propDisabled, &propStyle, &propIntensity, &propSmoothing});
}

// ---------- "GlissandoTune"
PropertyHolder<bool> GlissandoTuneInterface::propDisabled{"disabled", false, true, "disabled"};
PropertyHolder<bool> GlissandoTuneInterface::propYDisabled{"yDisabled", false, true, "yDisabled"};
PropertyHolder<GlissandoTune::Filter> GlissandoTuneInterface::propFilter{
    "filter", GlissandoTune::Filter{0}, GlissandoTune::Filter{1}, "filter"};
PropertyHolder<GlissandoTune::Style> GlissandoTuneInterface::propStyle{
    "style", GlissandoTune::Style{0}, GlissandoTune::Style{2}, "style"};
// Smoothing here stops at 254, one below the full byte, so 255 is outside this range.
PropertyHolder<unsigned char> GlissandoTuneInterface::propSmoothing{"smoothing", 0, 254, "smoothing"};
// The pitch bend range starts at 1, so 0 is outside it; 48 is the top.
PropertyHolder<unsigned char> GlissandoTuneInterface::propPitchBendRange{"pitchBendRange", 1, 48, "pitchBendRange"};

// Six entries: the two disable flags first, then filter, style, smoothing and the pitch bend
// range.
void GlissandoTuneInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propDisabled, &propYDisabled, &propFilter, &propStyle, &propSmoothing, &propPitchBendRange});
}

// ---------- "CC74Tune"
PropertyHolder<unsigned char> CC74TuneInterface::propInitialValue{"initialValue", 0, 127, "initialValue"};
// The gesture allows the enum values 0 to 7; the initial value above is limited to 0 to 127.
PropertyHolder<CC74Tune::Gesture> CC74TuneInterface::propGesture{
    "gesture", CC74Tune::Gesture{0}, CC74Tune::Gesture{7}, "gesture"};

void CC74TuneInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propInitialValue, &propGesture});
}

// ---------- "CCPressure"
PropertyHolder<bool> CCPressureInterface::propDisabled{"disabled", false, true, "disabled"};
// The controller range 0 to 127 matches the seven bits that setController keeps in the record, so
// any in-range value survives the round trip.
PropertyHolder<unsigned char> CCPressureInterface::propController{"controller", 0, 127, "controller"};

void CCPressureInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    // Two entries, the disabled flag then the controller; createControllerTree reads these same
    // two descriptors through Schema for this node type.
    append (array, {&propDisabled, &propController});
}

// ---------- "CCXAbsolute"
PropertyHolder<bool> CCXAbsoluteInterface::propDisabled{"disabled", false, true, "disabled"};
// CCXAbsolute uses the same keys and ranges as CCPressure; only the owning class differs, so each
// node type has its own descriptor objects.
PropertyHolder<unsigned char> CCXAbsoluteInterface::propController{"controller", 0, 127, "controller"};

void CCXAbsoluteInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propDisabled, &propController});
}

// ---------- "CCYAbsolute"
PropertyHolder<bool> CCYAbsoluteInterface::propDisabled{"disabled", false, true, "disabled"};
// CCYAbsolute again has the disabled flag and a 0 to 127 controller, the same pair as the other
// absolute and pressure node types.
PropertyHolder<unsigned char> CCYAbsoluteInterface::propController{"controller", 0, 127, "controller"};

void CCYAbsoluteInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propDisabled, &propController});
}

// ---------- "CCXRelative"
PropertyHolder<bool> CCXRelativeInterface::propDisabled{"disabled", false, true, "disabled"};
PropertyHolder<unsigned char> CCXRelativeInterface::propController{"controller", 0, 127, "controller"};
// The relative kinds add initialValue; the record keeps it in a whole byte, but this descriptor
// limits it to 0 to 127.
PropertyHolder<unsigned char> CCXRelativeInterface::propInitialValue{"initialValue", 0, 127, "initialValue"};

// Three entries: disabled, controller, then initial value, the same order in which
// createControllerTree sets them.
void CCXRelativeInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propDisabled, &propController, &propInitialValue});
}

// ---------- "CCYRelative"
PropertyHolder<bool> CCYRelativeInterface::propDisabled{"disabled", false, true, "disabled"};
PropertyHolder<unsigned char> CCYRelativeInterface::propController{"controller", 0, 127, "controller"};
// CCYRelative repeats CCXRelative's three keys and ranges, including the 0 to 127 initial value.
PropertyHolder<unsigned char> CCYRelativeInterface::propInitialValue{"initialValue", 0, 127, "initialValue"};

void CCYRelativeInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propDisabled, &propController, &propInitialValue});
}

// ---------- "CCAttributesBase"
PropertyHolder<CCAttributesBase::Tracking> CCAttributesBaseInterface::propTracking{
    "tracking", CCAttributesBase::Tracking{0}, CCAttributesBase::Tracking{15}, "tracking"};
PropertyHolder<CCAttributesBase::Filter> CCAttributesBaseInterface::propFilter{
    "filter", CCAttributesBase::Filter{0}, CCAttributesBase::Filter{1}, "filter"};
// Minimum and maximum values of the stream are each 0 to 127; tracking above has sixteen values, 0
// to 15, and filter two.
PropertyHolder<unsigned char> CCAttributesBaseInterface::propMinValue{"minValue", 0, 127, "minValue"};
PropertyHolder<unsigned char> CCAttributesBaseInterface::propMaxValue{"maxValue", 0, 127, "maxValue"};
// Smoothing takes the full byte, 0 to 255.
PropertyHolder<unsigned char> CCAttributesBaseInterface::propSmoothing{"smoothing", 0, 255, "smoothing"};
// Written and read by the record converters, but not required by validation.
PropertyHolder<unsigned char> CCAttributesBaseInterface::propIntensity{"intensity", 0, 255, "intensity"};

void CCAttributesBaseInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    // Of the six CCAttributesBase descriptors declared in the header, this list names five:
    // tracking, filter, min, max and smoothing.
    append (array, {&propTracking, &propFilter, &propMinValue, &propMaxValue, &propSmoothing});
}

// ---------- "StyleAttributes"
PropertyHolder<Style::Type> StyleAttributesInterface::propType{"type", Style::Type{0}, Style::Type{255}, "style type"};

// The style type range 0 to 255 covers every byte value, so no type number is outside it.
void StyleAttributesInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propType});
}

// ---------- "SolidColorProperties"
PropertyHolder<unsigned int> StyleSolidColorInterface::propColor{"color", 0u, 4294967295u, "color"};

// The colour range is the full 32-bit unsigned range, while Color.h stores a colour in the tree as
// 0x00RRGGBB; Color::fromInt keeps only the low 24 bits of such a value.
void StyleSolidColorInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propColor});
}

// ---------- "LinearGradientProperties"
PropertyHolder<unsigned int> StyleLinearGradientInterface::propStartColor{"startColor", 0u, 4294967295u, "startColor"};
PropertyHolder<unsigned int> StyleLinearGradientInterface::propEndColor{"endColor", 0u, 4294967295u, "endColor"};
// The gradient angle is a signed byte limited to -90 through 90, so -91 and 91 are outside its
// range.
PropertyHolder<signed char> StyleLinearGradientInterface::propGradientAngle{"gradientAngle", -90, 90, "gradientAngle"};
PropertyHolder<unsigned char> StyleLinearGradientInterface::propGradientCurve{"gradientCurve", 0, 255, "gradientCurve"};

void StyleLinearGradientInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    // Four entries: start and end colours, then the angle, then the curve.
    append (array, {&propStartColor, &propEndColor, &propGradientAngle, &propGradientCurve});
}

// ---------- "RectangularGradientProperties"
PropertyHolder<unsigned int> StyleRectangularGradientInterface::propCenterColor{
    "centerColor", 0u, 4294967295u, "centerColor"};
// The rectangular gradient has a centre and an edge colour, each over the full 32-bit range, plus
// a curve of 0 to 255.
PropertyHolder<unsigned int> StyleRectangularGradientInterface::propEdgeColor{
    "edgeColor", 0u, 4294967295u, "edgeColor"};
PropertyHolder<unsigned char> StyleRectangularGradientInterface::propGradientCurve{
    "gradientCurve", 0, 255, "gradientCurve"};

void StyleRectangularGradientInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propCenterColor, &propEdgeColor, &propGradientCurve});
}

// ---------- "CircularGradientProperties"
PropertyHolder<unsigned int> StyleCircularGradientInterface::propCenterColor{
    "centerColor", 0u, 4294967295u, "centerColor"};
PropertyHolder<unsigned int> StyleCircularGradientInterface::propEdgeColor{"edgeColor", 0u, 4294967295u, "edgeColor"};
// The circular gradient uses the same three keys and ranges as the rectangular one, under its own
// descriptor objects.
PropertyHolder<unsigned char> StyleCircularGradientInterface::propGradientCurve{
    "gradientCurve", 0, 255, "gradientCurve"};

void StyleCircularGradientInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propCenterColor, &propEdgeColor, &propGradientCurve});
}

// ---------- "EdgeColorProperties"
PropertyHolder<unsigned int> StyleEdgeColorInterface::propEdgeColor{"edgeColor", 0u, 4294967295u, "edgeColor"};
PropertyHolder<unsigned int> StyleEdgeColorInterface::propBackgroundColor{
    "backgroundColor", 0u, 4294967295u, "backgroundColor"};
// The edge width takes the whole byte; the edge and background colours each span the full 32-bit
// range.
PropertyHolder<unsigned char> StyleEdgeColorInterface::propEdgeWidth{"edgeWidth", 0, 255, "edgeWidth"};

void StyleEdgeColorInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propEdgeColor, &propBackgroundColor, &propEdgeWidth});
}

// ---------- "SequencerGradientProperties"
PropertyHolder<unsigned int> StyleSequencerGradientInterface::propStartColor{
    "startColor", 0u, 4294967295u, "startColor"};
PropertyHolder<unsigned int> StyleSequencerGradientInterface::propEndColor{"endColor", 0u, 4294967295u, "endColor"};
// The sequencer gradient repeats the linear gradient's keys and ranges, including the -90 to 90
// angle.
PropertyHolder<signed char> StyleSequencerGradientInterface::propGradientAngle{
    "gradientAngle", -90, 90, "gradientAngle"};
PropertyHolder<unsigned char> StyleSequencerGradientInterface::propGradientCurve{
    "gradientCurve", 0, 255, "gradientCurve"};

void StyleSequencerGradientInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propStartColor, &propEndColor, &propGradientAngle, &propGradientCurve});
}

// ---------- "Fader1DProperties"
PropertyHolder<unsigned int> StyleFader1DInterface::propBarColor{"barColor", 0u, 4294967295u, "barColor"};
PropertyHolder<unsigned int> StyleFader1DInterface::propEdgeColor{"edgeColor", 0u, 4294967295u, "edgeColor"};
// The 1D fader style lists three colours: bar, edge and background, in that order.
PropertyHolder<unsigned int> StyleFader1DInterface::propBackgroundColor{
    "backgroundColor", 0u, 4294967295u, "backgroundColor"};

void StyleFader1DInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propBarColor, &propEdgeColor, &propBackgroundColor});
}

// ---------- "Fader2DProperties"
PropertyHolder<unsigned int> StyleFader2DInterface::propBarColor{"barColor", 0u, 4294967295u, "barColor"};
PropertyHolder<unsigned int> StyleFader2DInterface::propEdgeColor{"edgeColor", 0u, 4294967295u, "edgeColor"};
PropertyHolder<unsigned int> StyleFader2DInterface::propBackgroundColor{
    "backgroundColor", 0u, 4294967295u, "backgroundColor"};
// The 2D fader style has the same three colours as the 1D style plus an off-zone intensity of 0 to
// 255, listed last.
PropertyHolder<unsigned char> StyleFader2DInterface::propOffZoneIntensity{
    "offZoneIntensity", 0, 255, "offZoneIntensity"};

void StyleFader2DInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propBarColor, &propEdgeColor, &propBackgroundColor, &propOffZoneIntensity});
}

// ---------- "ButtonDualIntensityProperties"
PropertyHolder<unsigned int> StyleButtonDualIntensityInterface::propBaseColor{
    "baseColor", 0u, 4294967295u, "baseColor"};
// A base colour plus an intensity for the disabled state, which takes the full byte.
PropertyHolder<unsigned char> StyleButtonDualIntensityInterface::propDisabledIntensity{
    "disabledIntensity", 0, 255, "disabledIntensity"};

void StyleButtonDualIntensityInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propBaseColor, &propDisabledIntensity});
}

// ---------- "ButtonDualColorProperties"
PropertyHolder<unsigned int> StyleButtonDualColorInterface::propDisabledColor{
    "disabledColor", 0u, 4294967295u, "disabledColor"};
// Two colours only, disabled first and enabled second in the list.
PropertyHolder<unsigned int> StyleButtonDualColorInterface::propEnabledColor{
    "enabledColor", 0u, 4294967295u, "enabledColor"};

void StyleButtonDualColorInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propDisabledColor, &propEnabledColor});
}

// ---------- "ButtonCenterFillProperties"
PropertyHolder<unsigned int> StyleButtonCenterFillInterface::propEdgeColor{"edgeColor", 0u, 4294967295u, "edgeColor"};
PropertyHolder<unsigned int> StyleButtonCenterFillInterface::propCenterColor{
    "centerColor", 0u, 4294967295u, "centerColor"};
// Edge colour, centre colour and an edge width that takes the whole byte, listed in that order.
PropertyHolder<unsigned char> StyleButtonCenterFillInterface::propEdgeWidth{"edgeWidth", 0, 255, "edgeWidth"};

void StyleButtonCenterFillInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propEdgeColor, &propCenterColor, &propEdgeWidth});
}

// ---------- "IntensityChange"
PropertyHolder<signed char> IntensityChangeInterface::propValue{"value", -128, 127, "value"};
// The intensity change value covers the whole signed byte, -128 to 127, and the time the whole
// unsigned byte.
PropertyHolder<unsigned char> IntensityChangeInterface::propTime{"time", 0, 255, "time"};

void IntensityChangeInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    append (array, {&propValue, &propTime});
}

// ---------- "AnimationEvent"
PropertyHolder<AnimationEvent::Shape> AnimationEventInterface::propShape{
    "shape", AnimationEvent::Shape{0}, AnimationEvent::Shape{7}, "shape"};
PropertyHolder<AnimationEvent::Coloring> AnimationEventInterface::propColoring{
    "coloring", AnimationEvent::Coloring{0}, AnimationEvent::Coloring{1}, "coloring"};
PropertyHolder<unsigned int> AnimationEventInterface::propColor{"color", 0u, 4294967295u, "color"};
// Speed allows only 0 to 3; coloring above has two values and the shape eight, 0 to 7.
PropertyHolder<unsigned char> AnimationEventInterface::propSpeed{"speed", 0, 3, "speed"};

void AnimationEventInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    // Four entries: shape, coloring, colour, then speed.
    append (array, {&propShape, &propColoring, &propColor, &propSpeed});
}

// No descriptors of its own: the list receives VersionInterface's five, the same objects
// VersionRuviData gets.
void VersionRuviZentInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    VersionInterface::polulatePropArray (array);
}

// Like VersionRuviZent, this node type forwards to VersionInterface, so the two version node types
// share one set of keys and ranges.
void VersionRuviDataInterface::polulatePropArray (std::vector<PropertyHolderBase*>& array)
{
    VersionInterface::polulatePropArray (array);
}
