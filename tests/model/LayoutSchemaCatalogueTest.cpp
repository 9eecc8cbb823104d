// The schema against its catalogue: the 58 node types with their kinds and children, and the 152 property
// descriptors with their keys, value types, ranges, descriptions and property lists.

#include "model/LayoutSchema.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <typeindex>

namespace
{
// Checks the layout schema declared in LayoutSchema.h against three hand-written tables: one row
// per node type (its name, kind, ordered child types and validity check), one row per property
// descriptor (its key, value type, integer range and description), and one row per type's property
// list. Each table is a function-local static built on its first call, and it holds pointers into
// the schema's own static members, so the tests compare object identity as well as values. The
// tests walk these tables in turn, covering identifiers and children, name uniqueness, dispatch
// through SwitchCheckTreeValid, descriptor fields, a census by value type, and list membership. A
// namespace-scope object then reads some lists before main runs. The fixed counts (58 types, 152
// descriptors, 13 empty lists, the census figures) have to change together with the tables
// whenever the schema gains or loses an entry.
struct SchemaRow
{
    // Expected identifier text for the type. It also serves as the SCOPED_TRACE label and as the
    // key in the uniqueness set, and entries in other rows' children must match it exactly.
    const char* name;
    // Kind the table expects for this type. It is compared against declaredKind, which is read
    // from the schema itself.
    BaseTreeType kind;
    // Expected child type names, in order. They are compared index by index with the schema's
    // subtree array, so reordering children in the schema fails the test even when the set of
    // children is unchanged.
    std::vector<const char*> children;
    // Address of the schema's static identifier member. Storing the address rather than a copy
    // lets the test check that the accessor hands back this very object.
    const juce::Identifier* identifier;
    // Address of whatever getTreeIdentifier returns. Taking & of the call's result only compiles
    // if it returns an lvalue, and the test then requires that lvalue to be the static member at
    // identifier.
    const juce::Identifier* identifierFromFunction;
    // Points at the schema's stored child-identifier array, which is the list the size and
    // per-index comparisons read.
    const std::vector<juce::Identifier>* subtree;
    // Factory that builds a fresh child array on each call. The test compares its result by value
    // with the stored array, so the two sources of the list cannot drift apart.
    std::vector<juce::Identifier> (*makeSubtree)();
    // Points at the schema's property list. Here it is only scanned for null entries; ListRow
    // checks its exact contents.
    const std::vector<PropertyHolderBase*>* properties;
    // Schema::treeType copied by value when the table is built. Because the table is first built
    // inside a test, after main has started, the copy sees the initialised value.
    BaseTreeType declaredKind;
    // The type's own validity check. The dispatch test compares it with SwitchCheckTreeValid and
    // also runs it against every other type's bare node.
    bool (*check) (const juce::ValueTree&);
};

// Collects one type's static schema members into a row. Any type that lacks treeIdentifer,
// getTreeIdentifier, subtreeIdentifierArray, makeSubtreeIdentifierArray, propArray, treeType or
// checkTreeValid makes this fail to compile, so every catalogued type must expose all seven.
template<typename Schema>
SchemaRow schemaRow (const char* name, BaseTreeType kind, std::vector<const char*> children)
{
    // Brace initialisation fills the fields in declaration order, so these expressions must stay
    // in the same order as the SchemaRow members.
    return {name,
            kind,
            std::move (children),
            &Schema::treeIdentifer,
            &Schema::getTreeIdentifier(),
            &Schema::subtreeIdentifierArray,
            &Schema::makeSubtreeIdentifierArray,
            &Schema::propArray,
            Schema::treeType,
            &Schema::checkTreeValid};
}

// The row vector is a function-local static, so it is built on the first call. That call comes
// from inside a test, after every schema static has been initialised, and later calls return the
// same vector, whose row addresses stay stable.
const std::vector<SchemaRow>& schemaRows()
{
    // The order of rows is free, since the tests look rows up only by iteration and name. Within a
    // row, the order of children must match the schema's own child order.
    static const std::vector<SchemaRow> rows{
        schemaRow<RuviZentLayoutInterface> ("RivuZentLayout", BaseTreeType::Record, {"VersionRuviZent", "Revisions"}),
        schemaRow<VersionRuviZentInterface> ("VersionRuviZent", BaseTreeType::Record, {}),
        schemaRow<RevisionsInterface> ("Revisions", BaseTreeType::Record, {"LayoutTag"}),
        schemaRow<LayoutTagInterface> ("LayoutTag", BaseTreeType::Record, {"Layout"}),
        schemaRow<LayoutInterface> ("Layout", BaseTreeType::Record, {"MainLayout", "AltLayout", "VersionRuviData"}),
        schemaRow<VersionRuviDataInterface> ("VersionRuviData", BaseTreeType::Record, {}),
        schemaRow<MainLayoutInterface> ("MainLayout", BaseTreeType::List, {"GridElement", "Keyboard"}),
        schemaRow<AltLayoutInterface> ("AltLayout", BaseTreeType::List, {"GridElement", "Keyboard"}),
        schemaRow<GridElementInterface> (
            "GridElement", BaseTreeType::Record, {"Style", "Animations", "Geometry", "GridElementAttribute"}),
        schemaRow<KeyboardInterface> ("Keyboard",
                                      BaseTreeType::Record,
                                      {"Animations",
                                       "Geometry",
                                       "KeyAttributes",
                                       "KeyboardAttributes",
                                       "ChromaNoteStyles",
                                       "ScaleNoteStyles",
                                       "OffScaleNoteStyle"}),
        schemaRow<GridElementAttributeInterface> ("GridElementAttribute",
                                                  BaseTreeType::Variant,
                                                  {"Fader1DAttributes",
                                                   "Fader2DAttributes",
                                                   "KeyAttributes",
                                                   "ButtonNoteAttributes",
                                                   "ButtonControlChangeAttributes",
                                                   "ButtonProgramChangeAttributes",
                                                   "AbletonLivepadAttributes",
                                                   "APIZoneAttributes"}),
        schemaRow<GeometryInterface> ("Geometry", BaseTreeType::Record, {}),
        schemaRow<AnimationInterface> (
            "Animations", BaseTreeType::Record, {"AnimationClick", "AnimationSlide", "AnimationRelease"}),
        schemaRow<AnimationClickInterface> ("AnimationClick", BaseTreeType::Record, {"AnimationEvent"}),
        schemaRow<AnimationSlideInterface> ("AnimationSlide", BaseTreeType::Record, {"AnimationEvent"}),
        schemaRow<AnimationReleaseInterface> ("AnimationRelease", BaseTreeType::Record, {"AnimationEvent"}),
        schemaRow<AnimationEventInterface> ("AnimationEvent", BaseTreeType::Record, {}),
        schemaRow<StyleInterface> ("Style", BaseTreeType::Record, {"StyleAttributes", "IntensityChange"}),
        schemaRow<StyleAttributesInterface> ("StyleAttributes",
                                             BaseTreeType::Variant,
                                             {"SolidColorProperties",
                                              "LinearGradientProperties",
                                              "RectangularGradientProperties",
                                              "CircularGradientProperties",
                                              "EdgeColorProperties",
                                              "Fader1DProperties",
                                              "Fader2DProperties",
                                              "ButtonDualColorProperties",
                                              "ButtonDualIntensityProperties",
                                              "ButtonCenterFillProperties",
                                              "SequencerGradientProperties",
                                              "DisabledProperties"}),
        schemaRow<IntensityChangeInterface> ("IntensityChange", BaseTreeType::Record, {}),
        schemaRow<StyleSolidColorInterface> ("SolidColorProperties", BaseTreeType::Record, {}),
        schemaRow<StyleLinearGradientInterface> ("LinearGradientProperties", BaseTreeType::Record, {}),
        schemaRow<StyleRectangularGradientInterface> ("RectangularGradientProperties", BaseTreeType::Record, {}),
        schemaRow<StyleCircularGradientInterface> ("CircularGradientProperties", BaseTreeType::Record, {}),
        schemaRow<StyleEdgeColorInterface> ("EdgeColorProperties", BaseTreeType::Record, {}),
        schemaRow<StyleSequencerGradientInterface> ("SequencerGradientProperties", BaseTreeType::Record, {}),
        schemaRow<StyleFader1DInterface> ("Fader1DProperties", BaseTreeType::Record, {}),
        schemaRow<StyleFader2DInterface> ("Fader2DProperties", BaseTreeType::Record, {}),
        schemaRow<StyleButtonDualIntensityInterface> ("ButtonDualIntensityProperties", BaseTreeType::Record, {}),
        schemaRow<StyleButtonDualColorInterface> ("ButtonDualColorProperties", BaseTreeType::Record, {}),
        schemaRow<StyleButtonCenterFillInterface> ("ButtonCenterFillProperties", BaseTreeType::Record, {}),
        schemaRow<StyleDisabledInterface> ("DisabledProperties", BaseTreeType::Record, {}),
        schemaRow<Fader1DAttributesInterface> (
            "Fader1DAttributes", BaseTreeType::Record, {"CCYAbsolute", "CCPressure"}),
        schemaRow<Fader2DAttributesInterface> (
            "Fader2DAttributes", BaseTreeType::Record, {"CCXAbsolute", "CCYAbsolute", "CCPressure"}),
        schemaRow<KeyAttributesInterface> ("KeyAttributes",
                                           BaseTreeType::Record,
                                           {"Note",
                                            "VelocityTune",
                                            "LiftTune",
                                            "PressureTune",
                                            "VibratoTune",
                                            "CCPressure",
                                            "CCXAbsolute",
                                            "CCYAbsolute",
                                            "CCXRelative",
                                            "CCYRelative"}),
        schemaRow<ButtonNoteAttributesInterface> ("ButtonNoteAttributes", BaseTreeType::Record, {"Note"}),
        schemaRow<ButtonControlChangeAttributesInterface> ("ButtonControlChangeAttributes", BaseTreeType::Record, {}),
        schemaRow<ButtonProgramChangeAttributesInterface> ("ButtonProgramChangeAttributes", BaseTreeType::Record, {}),
        schemaRow<AbletonLaunchPadAttributesInterface> ("AbletonLivepadAttributes", BaseTreeType::Record, {}),
        schemaRow<APIZoneAttributesInterface> ("APIZoneAttributes", BaseTreeType::Record, {}),
        schemaRow<KeyboardAttributesInterface> (
            "KeyboardAttributes", BaseTreeType::Record, {"Scale", "GlissandoTune", "CC74Tune"}),
        schemaRow<ChromaNoteStylesInterface> ("ChromaNoteStyles", BaseTreeType::List, {"Style"}),
        schemaRow<ScaleNoteStylesInterface> ("ScaleNoteStyles", BaseTreeType::List, {"Style"}),
        schemaRow<OffScaleNoteStyleInterface> ("OffScaleNoteStyle", BaseTreeType::Record, {"Style"}),
        schemaRow<NoteInterface> ("Note", BaseTreeType::Record, {}),
        schemaRow<ScaleInterface> ("Scale", BaseTreeType::Record, {}),
        schemaRow<VelocityTuneInterface> ("VelocityTune", BaseTreeType::Record, {}),
        schemaRow<LiftTuneInterface> ("LiftTune", BaseTreeType::Record, {}),
        schemaRow<PressureTuneInterface> ("PressureTune", BaseTreeType::Record, {}),
        schemaRow<VibratoTuneInterface> ("VibratoTune", BaseTreeType::Record, {}),
        schemaRow<GlissandoTuneInterface> ("GlissandoTune", BaseTreeType::Record, {}),
        schemaRow<CC74TuneInterface> ("CC74Tune", BaseTreeType::Record, {"CCAttributesBase"}),
        schemaRow<CCPressureInterface> ("CCPressure", BaseTreeType::Record, {"CCAttributesBase"}),
        schemaRow<CCXAbsoluteInterface> ("CCXAbsolute", BaseTreeType::Record, {"CCAttributesBase"}),
        schemaRow<CCYAbsoluteInterface> ("CCYAbsolute", BaseTreeType::Record, {"CCAttributesBase"}),
        schemaRow<CCXRelativeInterface> ("CCXRelative", BaseTreeType::Record, {"CCAttributesBase"}),
        schemaRow<CCYRelativeInterface> ("CCYRelative", BaseTreeType::Record, {"CCAttributesBase"}),
        schemaRow<CCAttributesBaseInterface> ("CCAttributesBase", BaseTreeType::Record, {}),
    };
    // Returns a reference rather than a copy. The dispatch test relies on this, because it tells
    // rows apart by address with &other != &row.
    return rows;
}

// One expected property descriptor. Its identity, key, value type, range and description are each
// checked against the live descriptor object.
struct DescriptorRow
{
    // Address of the schema's static descriptor. The tests use it as an identity key in the
    // distinct set and the membership map, so two rows naming one descriptor count as a duplicate.
    PropertyHolderBase* descriptor;
    // Expected text of the descriptor's property identifier. Several types reuse the same key,
    // such as midiChannel or disabled, so keys need not be unique across the table.
    const char* key;
    // The T the row was built with. Because valueRow is called with an explicit T and takes
    // PropertyHolder<T>&, a row whose T does not match the descriptor's holder type does not
    // compile, so the census counts the types the schema actually declares.
    std::type_index valueType;
    // Typed minimum after PropertyValueTraits<T>::widen. getMinInt must return exactly this 64-bit
    // value.
    juce::int64 minimum;
    // Typed maximum after the same widening. For the uint64 rows, the table gives the full
    // unsigned 64-bit maximum, 18446744073709551615, and getMaxInt must match whatever the
    // widening yields for it.
    juce::int64 maximum;
    // Expected human-readable description. It is compared as std::string with getDescription,
    // separately from the key, so the two may differ, as in Position X against xPos.
    const char* description;
    // Closure that compares the descriptor's own typed minimum and maximum members in T. A range
    // is therefore checked both in its native type and after widening.
    std::function<bool()> fieldsMatch;
};

// Builds a row for a numeric or bool descriptor. The lambda captures the descriptor by reference,
// which is sound here because every descriptor is a static that outlives the table. It copies
// minimum and maximum so the comparison uses the table's values.
template<typename T>
DescriptorRow valueRow (PropertyHolder<T>& descriptor, const char* key, T minimum, T maximum, const char* description)
{
    // The widened values go into the row for the getMinInt and getMaxInt comparisons. The typed
    // values stay inside the closure for the direct field comparison.
    return {&descriptor,
            key,
            std::type_index (typeid (T)),
            PropertyValueTraits<T>::widen (minimum),
            PropertyValueTraits<T>::widen (maximum),
            description,
            [&descriptor, minimum, maximum] { return descriptor.minimum == minimum && descriptor.maximum == maximum; }};
}

// Enumerations are written as their numbers in the table.
template<typename T, typename Number, typename = std::enable_if_t<std::is_enum_v<T>>>
DescriptorRow
valueRow (PropertyHolder<T>& descriptor, const char* key, Number minimum, Number maximum, const char* description)
{
    // An integer literal cannot convert implicitly to an enumeration, so for an enum T the plain
    // overload is not viable and this one is chosen. It casts each number to T and forwards. For
    // example, the Scale::Name row passes 419 and 4095, which become static_cast<Scale::Name>(419)
    // and static_cast<Scale::Name>(4095).
    return valueRow<T> (descriptor, key, static_cast<T> (minimum), static_cast<T> (maximum), description);
}

// String descriptors carry no range. The row records 0 for both bounds, so the test still requires
// getMinInt and getMaxInt to return 0 for them, and fieldsMatch is a constant true.
DescriptorRow textRow (PropertyHolderString& descriptor, const char* key, const char* description)
{
    // The value type is recorded as std::string for every text row, and the census expects exactly
    // four of these.
    return {&descriptor, key, std::type_index (typeid (std::string)), 0, 0, description, [] { return true; }};
}

// Holds all 152 descriptors the schema defines, each exactly once. This includes
// CCAttributesBaseInterface::propIntensity, which appears in no property list, so the membership
// test can tell it apart.
const std::vector<DescriptorRow>& descriptorRows()
{
    // The row order here is only for reading. The tests key everything by descriptor address, and
    // list order is checked through listRows instead.
    static const std::vector<DescriptorRow> rows{
        textRow (RuviZentLayoutInterface::propLayoutName, "name", "name"),
        valueRow<unsigned char> (VersionInterface::propPrefix, "prefix", 0, 255, "prefix"),
        valueRow<unsigned char> (VersionInterface::propMajor, "major", 0, 255, "major"),
        valueRow<unsigned char> (VersionInterface::propMinor, "minor", 0, 255, "minor"),
        valueRow<unsigned char> (VersionInterface::propPatch, "patch", 0, 255, "patch"),
        textRow (VersionInterface::propCommit, "commit", "commit"),
        valueRow<std::uint64_t> (
            LayoutTagInterface::propRevision, "revision", 0ull, 18446744073709551615ull, "revision"),
        textRow (LayoutTagInterface::propTagName, "tagName", "tagName"),
        textRow (LayoutTagInterface::propDate, "date", "date"),
        valueRow<std::uint64_t> (LayoutInterface::propUniqueID, "uniqueID", 0ull, 4294967295ull, "uniqueID"),
        valueRow<bool> (LayoutInterface::propMainMidiFX, "mainMidiFX", 0, 1, "mainMidiFX"),
        valueRow<bool> (LayoutInterface::propAltMidiFX, "altMidiFX", 0, 1, "altMidiFX"),
        valueRow<GridElement::Type> (GridElementAttributeInterface::propType, "type", 0, 200, "type"),
        valueRow<unsigned char> (KeyAttributesInterface::propMidiChannel, "midiChannel", 0, 15, "midiChannel"),
        valueRow<unsigned char> (KeyAttributesInterface::propMidiGroup, "midiGroup", 0, 15, "midiGroup"),
        valueRow<unsigned char> (ButtonNoteAttributesInterface::propMidiChannel, "midiChannel", 0, 15, "midiChannel"),
        valueRow<unsigned char> (ButtonNoteAttributesInterface::propMidiGroup, "midiGroup", 0, 15, "midiGroup"),
        valueRow<bool> (ButtonNoteAttributesInterface::propLatched, "latched", 0, 1, "latched"),
        valueRow<unsigned char> (
            ButtonControlChangeAttributesInterface::propMidiChannel, "midiChannel", 0, 15, "midiChannel"),
        valueRow<unsigned char> (
            ButtonControlChangeAttributesInterface::propMidiGroup, "midiGroup", 0, 15, "midiGroup"),
        valueRow<bool> (ButtonControlChangeAttributesInterface::propLatched, "latched", 0, 1, "latched"),
        valueRow<bool> (ButtonControlChangeAttributesInterface::propController_A_disabled,
                        "controller_A_disabled",
                        0,
                        1,
                        "controller_A_disabled"),
        valueRow<unsigned char> (
            ButtonControlChangeAttributesInterface::propController_A, "controller_A", 0, 127, "controller_A"),
        valueRow<unsigned char> (ButtonControlChangeAttributesInterface::propValue_A, "value_A", 0, 127, "value_A"),
        valueRow<bool> (ButtonControlChangeAttributesInterface::propController_B_disabled,
                        "controller_B_disabled",
                        0,
                        1,
                        "controller_B_disabled"),
        valueRow<unsigned char> (
            ButtonControlChangeAttributesInterface::propController_B, "controller_B", 0, 127, "controller_B"),
        valueRow<unsigned char> (ButtonControlChangeAttributesInterface::propValue_B, "value_B", 0, 127, "value_B"),
        valueRow<unsigned char> (
            ButtonProgramChangeAttributesInterface::propMidiChannel, "midiChannel", 0, 15, "midiChannel"),
        valueRow<unsigned char> (
            ButtonProgramChangeAttributesInterface::propMidiGroup, "midiGroup", 0, 15, "midiGroup"),
        valueRow<bool> (ButtonProgramChangeAttributesInterface::propLatched, "latched", 0, 1, "latched"),
        valueRow<bool> (ButtonProgramChangeAttributesInterface::propBankMSB_A_disabled,
                        "bankMSB_A_disabled",
                        0,
                        1,
                        "bankMSB_A_disabled"),
        valueRow<unsigned char> (
            ButtonProgramChangeAttributesInterface::propBankMSB_A, "bankMSB_A", 0, 127, "bankMSB_A"),
        valueRow<bool> (ButtonProgramChangeAttributesInterface::propBankLSB_A_disabled,
                        "bankLSB_A_disabled",
                        0,
                        1,
                        "bankLSB_A_disabled"),
        valueRow<unsigned char> (
            ButtonProgramChangeAttributesInterface::propBankLSB_A, "bankLSB_A", 0, 127, "bankLSB_A"),
        valueRow<bool> (ButtonProgramChangeAttributesInterface::propProgram_A_disabled,
                        "program_A_disabled",
                        0,
                        1,
                        "program_A_disabled"),
        valueRow<unsigned char> (
            ButtonProgramChangeAttributesInterface::propProgram_A, "program_A", 0, 127, "program_A"),
        valueRow<bool> (ButtonProgramChangeAttributesInterface::propBankMSB_B_disabled,
                        "bankMSB_B_disabled",
                        0,
                        1,
                        "bankMSB_B_disabled"),
        valueRow<unsigned char> (
            ButtonProgramChangeAttributesInterface::propBankMSB_B, "bankMSB_B", 0, 127, "bankMSB_B"),
        valueRow<bool> (ButtonProgramChangeAttributesInterface::propBankLSB_B_disabled,
                        "bankLSB_B_disabled",
                        0,
                        1,
                        "bankLSB_B_disabled"),
        valueRow<unsigned char> (
            ButtonProgramChangeAttributesInterface::propBankLSB_B, "bankLSB_B", 0, 127, "bankLSB_B"),
        valueRow<bool> (ButtonProgramChangeAttributesInterface::propProgram_B_disabled,
                        "program_B_disabled",
                        0,
                        1,
                        "program_B_disabled"),
        valueRow<unsigned char> (
            ButtonProgramChangeAttributesInterface::propProgram_B, "program_B", 0, 127, "program_B"),
        valueRow<unsigned char> (Fader1DAttributesInterface::propMidiChannel, "midiChannel", 0, 15, "midiChannel"),
        valueRow<unsigned char> (Fader1DAttributesInterface::propMidiGroup, "midiGroup", 0, 15, "midiGroup"),
        valueRow<unsigned char> (
            Fader1DAttributesInterface::propInitialYValue, "initialYValue", 0, 255, "initialYValue"),
        valueRow<unsigned char> (Fader2DAttributesInterface::propMidiChannel, "midiChannel", 0, 15, "midiChannel"),
        valueRow<unsigned char> (Fader2DAttributesInterface::propMidiGroup, "midiGroup", 0, 15, "midiGroup"),
        valueRow<unsigned char> (
            Fader2DAttributesInterface::propInitialXValue, "initialXvalue", 0, 255, "initialXValue"),
        valueRow<unsigned char> (
            Fader2DAttributesInterface::propInitialYValue, "initialYValue", 0, 255, "initialYValue"),
        valueRow<GridElement::AbletonLaunchPadAttributes::Position> (
            AbletonLaunchPadAttributesInterface::propPosition, "position", 0, 2, "position"),
        valueRow<GridElement::AbletonLaunchPadAttributes::ZoomLevel> (
            AbletonLaunchPadAttributesInterface::propZoomLevel, "zoomLevel", 0, 1, "zoomLevel"),
        valueRow<unsigned char> (APIZoneAttributesInterface::propZoneIndex, "zoneIndex", 0, 127, "zoneIndex"),
        valueRow<unsigned char> (
            APIZoneAttributesInterface::propMaxNumFingers, "maxNumFingers", 0, 10, "maxNumFingers"),
        valueRow<unsigned char> (
            APIZoneAttributesInterface::propFingerDataRate, "fingerDataRate", 0, 255, "fingerDataRate"),
        valueRow<Keyboard::Type> (KeyboardInterface::propType, "type", 0, 4, "type"),
        valueRow<unsigned char> (KeyboardAttributesInterface::propKeyWidth, "keyWidth", 0, 255, "keyWidth"),
        valueRow<unsigned char> (KeyboardAttributesInterface::propKeyHeight, "keyHeight", 0, 255, "keyHeight"),
        valueRow<bool> (KeyboardAttributesInterface::propOctaveFixed, "octaveFixed", 0, 1, "octaveFixed"),
        valueRow<bool> (
            KeyboardAttributesInterface::propChromaNotesShown, "chromaNotesShown", 0, 1, "chromaNotesShown"),
        valueRow<bool> (KeyboardAttributesInterface::propMPEEnabled, "mpeEnabled", 0, 1, "mpeEnabled"),
        valueRow<Keyboard::MPEMasterChannel> (
            KeyboardAttributesInterface::propMPEMasterChannel, "mpeMasterChannel", 0, 1, "mpeMasterChannel"),
        valueRow<unsigned char> (GeometryInterface::propXPos, "xPos", 0, 255, "Position X"),
        valueRow<unsigned char> (GeometryInterface::propYPos, "yPos", 0, 255, "Position Y"),
        valueRow<unsigned char> (GeometryInterface::propWidth, "width", 0, 255, "Width"),
        valueRow<unsigned char> (GeometryInterface::propHeight, "height", 0, 255, "Height"),
        valueRow<unsigned char> (GeometryInterface::propPriority, "priority", 0, 255, "Priority"),
        valueRow<Geometry::Orientation> (GeometryInterface::propOrientation, "orientation", 0, 3, "orientation"),
        valueRow<Note::Root> (NoteInterface::propRoot, "root", 0, 11, "root"),
        valueRow<unsigned char> (NoteInterface::propBaseOctave, "baseOctave", 0, 10, "baseOctave"),
        valueRow<Scale::Name> (ScaleInterface::propName, "name", 419, 4095, "name"),
        valueRow<unsigned char> (ScaleInterface::propStartNote, "startNote", 0, 127, "startNote"),
        valueRow<unsigned char> (ScaleInterface::propLineOffset, "lineOffset", 0, 24, "lineOffset"),
        valueRow<bool> (VelocityTuneInterface::propDisabled, "disabled", 0, 1, "disabled"),
        valueRow<unsigned char> (VelocityTuneInterface::propIntensity, "intensity", 0, 255, "intensity"),
        valueRow<bool> (LiftTuneInterface::propDisabled, "disabled", 0, 1, "disabled"),
        valueRow<unsigned char> (LiftTuneInterface::propIntensity, "intensity", 0, 255, "intensity"),
        valueRow<bool> (PressureTuneInterface::propDisabled, "disabled", 0, 1, "disabled"),
        valueRow<PressureTune::Tracking> (PressureTuneInterface::propTracking, "tracking", 0, 15, "tracking"),
        valueRow<PressureTune::Filter> (PressureTuneInterface::propFilter, "filter", 0, 1, "filter"),
        valueRow<unsigned char> (PressureTuneInterface::propMinValue, "minValue", 0, 127, "minValue"),
        valueRow<unsigned char> (PressureTuneInterface::propMaxValue, "maxValue", 0, 127, "maxValue"),
        valueRow<unsigned char> (PressureTuneInterface::propIntensity, "intensity", 0, 255, "intensity"),
        valueRow<unsigned char> (PressureTuneInterface::propSmoothing, "smoothing", 0, 255, "smoothing"),
        valueRow<bool> (VibratoTuneInterface::propDisabled, "disabled", 0, 1, "disabled"),
        valueRow<VibratoTune::Style> (VibratoTuneInterface::propStyle, "style", 0, 2, "style"),
        valueRow<unsigned char> (VibratoTuneInterface::propIntensity, "intensity", 0, 255, "intensity"),
        valueRow<unsigned char> (VibratoTuneInterface::propSmoothing, "smoothing", 0, 255, "smoothing"),
        valueRow<bool> (GlissandoTuneInterface::propDisabled, "disabled", 0, 1, "disabled"),
        valueRow<bool> (GlissandoTuneInterface::propYDisabled, "yDisabled", 0, 1, "yDisabled"),
        valueRow<GlissandoTune::Filter> (GlissandoTuneInterface::propFilter, "filter", 0, 1, "filter"),
        valueRow<GlissandoTune::Style> (GlissandoTuneInterface::propStyle, "style", 0, 2, "style"),
        valueRow<unsigned char> (GlissandoTuneInterface::propSmoothing, "smoothing", 0, 254, "smoothing"),
        valueRow<unsigned char> (GlissandoTuneInterface::propPitchBendRange, "pitchBendRange", 1, 48, "pitchBendRange"),
        valueRow<unsigned char> (CC74TuneInterface::propInitialValue, "initialValue", 0, 127, "initialValue"),
        valueRow<CC74Tune::Gesture> (CC74TuneInterface::propGesture, "gesture", 0, 7, "gesture"),
        valueRow<bool> (CCPressureInterface::propDisabled, "disabled", 0, 1, "disabled"),
        valueRow<unsigned char> (CCPressureInterface::propController, "controller", 0, 127, "controller"),
        valueRow<bool> (CCXAbsoluteInterface::propDisabled, "disabled", 0, 1, "disabled"),
        valueRow<unsigned char> (CCXAbsoluteInterface::propController, "controller", 0, 127, "controller"),
        valueRow<bool> (CCYAbsoluteInterface::propDisabled, "disabled", 0, 1, "disabled"),
        valueRow<unsigned char> (CCYAbsoluteInterface::propController, "controller", 0, 127, "controller"),
        valueRow<bool> (CCXRelativeInterface::propDisabled, "disabled", 0, 1, "disabled"),
        valueRow<unsigned char> (CCXRelativeInterface::propController, "controller", 0, 127, "controller"),
        valueRow<unsigned char> (CCXRelativeInterface::propInitialValue, "initialValue", 0, 127, "initialValue"),
        valueRow<bool> (CCYRelativeInterface::propDisabled, "disabled", 0, 1, "disabled"),
        valueRow<unsigned char> (CCYRelativeInterface::propController, "controller", 0, 127, "controller"),
        valueRow<unsigned char> (CCYRelativeInterface::propInitialValue, "initialValue", 0, 127, "initialValue"),
        valueRow<CCAttributesBase::Tracking> (CCAttributesBaseInterface::propTracking, "tracking", 0, 15, "tracking"),
        valueRow<CCAttributesBase::Filter> (CCAttributesBaseInterface::propFilter, "filter", 0, 1, "filter"),
        valueRow<unsigned char> (CCAttributesBaseInterface::propMinValue, "minValue", 0, 127, "minValue"),
        valueRow<unsigned char> (CCAttributesBaseInterface::propMaxValue, "maxValue", 0, 127, "maxValue"),
        valueRow<unsigned char> (CCAttributesBaseInterface::propSmoothing, "smoothing", 0, 255, "smoothing"),
        valueRow<Style::Type> (StyleAttributesInterface::propType, "type", 0, 255, "style type"),
        valueRow<unsigned int> (StyleSolidColorInterface::propColor, "color", 0u, 4294967295u, "color"),
        valueRow<unsigned int> (
            StyleLinearGradientInterface::propStartColor, "startColor", 0u, 4294967295u, "startColor"),
        valueRow<unsigned int> (StyleLinearGradientInterface::propEndColor, "endColor", 0u, 4294967295u, "endColor"),
        valueRow<signed char> (
            StyleLinearGradientInterface::propGradientAngle, "gradientAngle", -90, 90, "gradientAngle"),
        valueRow<unsigned char> (
            StyleLinearGradientInterface::propGradientCurve, "gradientCurve", 0, 255, "gradientCurve"),
        valueRow<unsigned int> (
            StyleRectangularGradientInterface::propCenterColor, "centerColor", 0u, 4294967295u, "centerColor"),
        valueRow<unsigned int> (
            StyleRectangularGradientInterface::propEdgeColor, "edgeColor", 0u, 4294967295u, "edgeColor"),
        valueRow<unsigned char> (
            StyleRectangularGradientInterface::propGradientCurve, "gradientCurve", 0, 255, "gradientCurve"),
        valueRow<unsigned int> (
            StyleCircularGradientInterface::propCenterColor, "centerColor", 0u, 4294967295u, "centerColor"),
        valueRow<unsigned int> (
            StyleCircularGradientInterface::propEdgeColor, "edgeColor", 0u, 4294967295u, "edgeColor"),
        valueRow<unsigned char> (
            StyleCircularGradientInterface::propGradientCurve, "gradientCurve", 0, 255, "gradientCurve"),
        valueRow<unsigned int> (StyleEdgeColorInterface::propEdgeColor, "edgeColor", 0u, 4294967295u, "edgeColor"),
        valueRow<unsigned int> (
            StyleEdgeColorInterface::propBackgroundColor, "backgroundColor", 0u, 4294967295u, "backgroundColor"),
        valueRow<unsigned char> (StyleEdgeColorInterface::propEdgeWidth, "edgeWidth", 0, 255, "edgeWidth"),
        valueRow<unsigned int> (
            StyleSequencerGradientInterface::propStartColor, "startColor", 0u, 4294967295u, "startColor"),
        valueRow<unsigned int> (StyleSequencerGradientInterface::propEndColor, "endColor", 0u, 4294967295u, "endColor"),
        valueRow<signed char> (
            StyleSequencerGradientInterface::propGradientAngle, "gradientAngle", -90, 90, "gradientAngle"),
        valueRow<unsigned char> (
            StyleSequencerGradientInterface::propGradientCurve, "gradientCurve", 0, 255, "gradientCurve"),
        valueRow<unsigned int> (StyleFader1DInterface::propBarColor, "barColor", 0u, 4294967295u, "barColor"),
        valueRow<unsigned int> (StyleFader1DInterface::propEdgeColor, "edgeColor", 0u, 4294967295u, "edgeColor"),
        valueRow<unsigned int> (
            StyleFader1DInterface::propBackgroundColor, "backgroundColor", 0u, 4294967295u, "backgroundColor"),
        valueRow<unsigned int> (StyleFader2DInterface::propBarColor, "barColor", 0u, 4294967295u, "barColor"),
        valueRow<unsigned int> (StyleFader2DInterface::propEdgeColor, "edgeColor", 0u, 4294967295u, "edgeColor"),
        valueRow<unsigned int> (
            StyleFader2DInterface::propBackgroundColor, "backgroundColor", 0u, 4294967295u, "backgroundColor"),
        valueRow<unsigned char> (
            StyleFader2DInterface::propOffZoneIntensity, "offZoneIntensity", 0, 255, "offZoneIntensity"),
        valueRow<unsigned int> (
            StyleButtonDualIntensityInterface::propBaseColor, "baseColor", 0u, 4294967295u, "baseColor"),
        valueRow<unsigned char> (
            StyleButtonDualIntensityInterface::propDisabledIntensity, "disabledIntensity", 0, 255, "disabledIntensity"),
        valueRow<unsigned int> (
            StyleButtonDualColorInterface::propDisabledColor, "disabledColor", 0u, 4294967295u, "disabledColor"),
        valueRow<unsigned int> (
            StyleButtonDualColorInterface::propEnabledColor, "enabledColor", 0u, 4294967295u, "enabledColor"),
        valueRow<unsigned int> (
            StyleButtonCenterFillInterface::propEdgeColor, "edgeColor", 0u, 4294967295u, "edgeColor"),
        valueRow<unsigned int> (
            StyleButtonCenterFillInterface::propCenterColor, "centerColor", 0u, 4294967295u, "centerColor"),
        valueRow<unsigned char> (StyleButtonCenterFillInterface::propEdgeWidth, "edgeWidth", 0, 255, "edgeWidth"),
        valueRow<signed char> (IntensityChangeInterface::propValue, "value", -128, 127, "value"),
        valueRow<unsigned char> (IntensityChangeInterface::propTime, "time", 0, 255, "time"),
        valueRow<AnimationEvent::Shape> (AnimationEventInterface::propShape, "shape", 0, 7, "shape"),
        valueRow<AnimationEvent::Coloring> (AnimationEventInterface::propColoring, "coloring", 0, 1, "coloring"),
        valueRow<unsigned int> (AnimationEventInterface::propColor, "color", 0u, 4294967295u, "color"),
        valueRow<unsigned char> (AnimationEventInterface::propSpeed, "speed", 0, 3, "speed"),
        valueRow<unsigned char> (CCAttributesBaseInterface::propIntensity, "intensity", 0, 255, "intensity"),
    };
    // Returns the same static vector on every call, so the repeated calls to descriptorRows in the
    // membership test all walk one table.
    return rows;
}

// One type's expected property list, compared whole against the schema's propArray.
struct ListRow
{
    // Points at the live propArray rather than copying it, so the comparison sees the list as the
    // schema holds it at test time.
    const std::vector<PropertyHolderBase*>* actual;
    // Descriptor addresses in the exact order the type's list must hold them. Vector equality
    // makes both order and identity count.
    std::vector<PropertyHolderBase*> expected;
    // The schema's typeName, used only as the trace label when a list comparison fails.
    const char* schema;
};

// Pairs a type's live property list with its expected contents. Any type without propArray or
// typeName fails to compile here.
template<typename Schema>
ListRow listRow (std::vector<PropertyHolderBase*> expected)
{
    // The expected vector is moved into the row, while the live list is held by pointer so the
    // test always reads the current contents.
    return {&Schema::propArray, std::move (expected), Schema::typeName};
}

// The list table, built on first call like the other two. It needs one row per schema type, 58 in
// all, and the list test asserts that count.
const std::vector<ListRow>& listRows()
{
    // An empty braces entry declares that the type owns no properties. Thirteen rows are empty,
    // and the list test asserts that number.
    static const std::vector<ListRow> rows{
        listRow<RuviZentLayoutInterface> ({&RuviZentLayoutInterface::propLayoutName}),
        listRow<VersionRuviZentInterface> ({&VersionInterface::propPrefix,
                                            &VersionInterface::propMajor,
                                            &VersionInterface::propMinor,
                                            &VersionInterface::propPatch,
                                            &VersionInterface::propCommit}),
        listRow<RevisionsInterface> ({}),
        listRow<LayoutTagInterface> (
            {&LayoutTagInterface::propRevision, &LayoutTagInterface::propTagName, &LayoutTagInterface::propDate}),
        listRow<LayoutInterface> (
            {&LayoutInterface::propUniqueID, &LayoutInterface::propMainMidiFX, &LayoutInterface::propAltMidiFX}),
        listRow<VersionRuviDataInterface> ({&VersionInterface::propPrefix,
                                            &VersionInterface::propMajor,
                                            &VersionInterface::propMinor,
                                            &VersionInterface::propPatch,
                                            &VersionInterface::propCommit}),
        listRow<MainLayoutInterface> ({}),
        listRow<AltLayoutInterface> ({}),
        listRow<GridElementInterface> ({}),
        listRow<KeyboardInterface> ({&KeyboardInterface::propType}),
        listRow<GridElementAttributeInterface> ({&GridElementAttributeInterface::propType}),
        listRow<GeometryInterface> ({&GeometryInterface::propXPos,
                                     &GeometryInterface::propYPos,
                                     &GeometryInterface::propWidth,
                                     &GeometryInterface::propHeight,
                                     &GeometryInterface::propPriority,
                                     &GeometryInterface::propOrientation}),
        listRow<AnimationInterface> ({}),
        listRow<AnimationClickInterface> ({}),
        listRow<AnimationSlideInterface> ({}),
        listRow<AnimationReleaseInterface> ({}),
        listRow<AnimationEventInterface> ({&AnimationEventInterface::propShape,
                                           &AnimationEventInterface::propColoring,
                                           &AnimationEventInterface::propColor,
                                           &AnimationEventInterface::propSpeed}),
        listRow<StyleInterface> ({}),
        listRow<StyleAttributesInterface> ({&StyleAttributesInterface::propType}),
        listRow<IntensityChangeInterface> ({&IntensityChangeInterface::propValue, &IntensityChangeInterface::propTime}),
        listRow<StyleSolidColorInterface> ({&StyleSolidColorInterface::propColor}),
        listRow<StyleLinearGradientInterface> ({&StyleLinearGradientInterface::propStartColor,
                                                &StyleLinearGradientInterface::propEndColor,
                                                &StyleLinearGradientInterface::propGradientAngle,
                                                &StyleLinearGradientInterface::propGradientCurve}),
        listRow<StyleRectangularGradientInterface> ({&StyleRectangularGradientInterface::propCenterColor,
                                                     &StyleRectangularGradientInterface::propEdgeColor,
                                                     &StyleRectangularGradientInterface::propGradientCurve}),
        listRow<StyleCircularGradientInterface> ({&StyleCircularGradientInterface::propCenterColor,
                                                  &StyleCircularGradientInterface::propEdgeColor,
                                                  &StyleCircularGradientInterface::propGradientCurve}),
        listRow<StyleEdgeColorInterface> ({&StyleEdgeColorInterface::propEdgeColor,
                                           &StyleEdgeColorInterface::propBackgroundColor,
                                           &StyleEdgeColorInterface::propEdgeWidth}),
        listRow<StyleSequencerGradientInterface> ({&StyleSequencerGradientInterface::propStartColor,
                                                   &StyleSequencerGradientInterface::propEndColor,
                                                   &StyleSequencerGradientInterface::propGradientAngle,
                                                   &StyleSequencerGradientInterface::propGradientCurve}),
        listRow<StyleFader1DInterface> ({&StyleFader1DInterface::propBarColor,
                                         &StyleFader1DInterface::propEdgeColor,
                                         &StyleFader1DInterface::propBackgroundColor}),
        listRow<StyleFader2DInterface> ({&StyleFader2DInterface::propBarColor,
                                         &StyleFader2DInterface::propEdgeColor,
                                         &StyleFader2DInterface::propBackgroundColor,
                                         &StyleFader2DInterface::propOffZoneIntensity}),
        listRow<StyleButtonDualIntensityInterface> ({&StyleButtonDualIntensityInterface::propBaseColor,
                                                     &StyleButtonDualIntensityInterface::propDisabledIntensity}),
        listRow<StyleButtonDualColorInterface> (
            {&StyleButtonDualColorInterface::propDisabledColor, &StyleButtonDualColorInterface::propEnabledColor}),
        listRow<StyleButtonCenterFillInterface> ({&StyleButtonCenterFillInterface::propEdgeColor,
                                                  &StyleButtonCenterFillInterface::propCenterColor,
                                                  &StyleButtonCenterFillInterface::propEdgeWidth}),
        listRow<StyleDisabledInterface> ({}),
        listRow<Fader1DAttributesInterface> ({&Fader1DAttributesInterface::propMidiChannel,
                                              &Fader1DAttributesInterface::propMidiGroup,
                                              &Fader1DAttributesInterface::propInitialYValue}),
        listRow<Fader2DAttributesInterface> ({&Fader2DAttributesInterface::propMidiChannel,
                                              &Fader2DAttributesInterface::propMidiGroup,
                                              &Fader2DAttributesInterface::propInitialXValue,
                                              &Fader2DAttributesInterface::propInitialYValue}),
        listRow<KeyAttributesInterface> (
            {&KeyAttributesInterface::propMidiChannel, &KeyAttributesInterface::propMidiGroup}),
        listRow<ButtonNoteAttributesInterface> ({&ButtonNoteAttributesInterface::propMidiChannel,
                                                 &ButtonNoteAttributesInterface::propMidiGroup,
                                                 &ButtonNoteAttributesInterface::propLatched}),
        listRow<ButtonControlChangeAttributesInterface> (
            {&ButtonControlChangeAttributesInterface::propMidiChannel,
             &ButtonControlChangeAttributesInterface::propMidiGroup,
             &ButtonControlChangeAttributesInterface::propLatched,
             &ButtonControlChangeAttributesInterface::propController_A_disabled,
             &ButtonControlChangeAttributesInterface::propController_A,
             &ButtonControlChangeAttributesInterface::propValue_A,
             &ButtonControlChangeAttributesInterface::propController_B_disabled,
             &ButtonControlChangeAttributesInterface::propController_B,
             &ButtonControlChangeAttributesInterface::propValue_B}),
        listRow<ButtonProgramChangeAttributesInterface> (
            {&ButtonProgramChangeAttributesInterface::propMidiChannel,
             &ButtonProgramChangeAttributesInterface::propMidiGroup,
             &ButtonProgramChangeAttributesInterface::propLatched,
             &ButtonProgramChangeAttributesInterface::propBankMSB_A_disabled,
             &ButtonProgramChangeAttributesInterface::propBankMSB_A,
             &ButtonProgramChangeAttributesInterface::propBankLSB_A_disabled,
             &ButtonProgramChangeAttributesInterface::propBankLSB_A,
             &ButtonProgramChangeAttributesInterface::propProgram_A_disabled,
             &ButtonProgramChangeAttributesInterface::propProgram_A,
             &ButtonProgramChangeAttributesInterface::propBankMSB_B_disabled,
             &ButtonProgramChangeAttributesInterface::propBankMSB_B,
             &ButtonProgramChangeAttributesInterface::propBankLSB_B_disabled,
             &ButtonProgramChangeAttributesInterface::propBankLSB_B,
             &ButtonProgramChangeAttributesInterface::propProgram_B_disabled,
             &ButtonProgramChangeAttributesInterface::propProgram_B}),
        listRow<AbletonLaunchPadAttributesInterface> (
            {&AbletonLaunchPadAttributesInterface::propPosition, &AbletonLaunchPadAttributesInterface::propZoomLevel}),
        listRow<APIZoneAttributesInterface> ({&APIZoneAttributesInterface::propZoneIndex,
                                              &APIZoneAttributesInterface::propMaxNumFingers,
                                              &APIZoneAttributesInterface::propFingerDataRate}),
        listRow<KeyboardAttributesInterface> ({&KeyboardAttributesInterface::propKeyWidth,
                                               &KeyboardAttributesInterface::propKeyHeight,
                                               &KeyboardAttributesInterface::propOctaveFixed,
                                               &KeyboardAttributesInterface::propChromaNotesShown,
                                               &KeyboardAttributesInterface::propMPEEnabled,
                                               &KeyboardAttributesInterface::propMPEMasterChannel}),
        listRow<ChromaNoteStylesInterface> ({}),
        listRow<ScaleNoteStylesInterface> ({}),
        listRow<OffScaleNoteStyleInterface> ({}),
        listRow<NoteInterface> ({&NoteInterface::propRoot, &NoteInterface::propBaseOctave}),
        listRow<ScaleInterface> (
            {&ScaleInterface::propName, &ScaleInterface::propStartNote, &ScaleInterface::propLineOffset}),
        listRow<VelocityTuneInterface> ({&VelocityTuneInterface::propDisabled, &VelocityTuneInterface::propIntensity}),
        listRow<LiftTuneInterface> ({&LiftTuneInterface::propDisabled, &LiftTuneInterface::propIntensity}),
        listRow<PressureTuneInterface> ({&PressureTuneInterface::propDisabled,
                                         &PressureTuneInterface::propTracking,
                                         &PressureTuneInterface::propFilter,
                                         &PressureTuneInterface::propMinValue,
                                         &PressureTuneInterface::propMaxValue,
                                         &PressureTuneInterface::propIntensity,
                                         &PressureTuneInterface::propSmoothing}),
        listRow<VibratoTuneInterface> ({&VibratoTuneInterface::propDisabled,
                                        &VibratoTuneInterface::propStyle,
                                        &VibratoTuneInterface::propIntensity,
                                        &VibratoTuneInterface::propSmoothing}),
        listRow<GlissandoTuneInterface> ({&GlissandoTuneInterface::propDisabled,
                                          &GlissandoTuneInterface::propYDisabled,
                                          &GlissandoTuneInterface::propFilter,
                                          &GlissandoTuneInterface::propStyle,
                                          &GlissandoTuneInterface::propSmoothing,
                                          &GlissandoTuneInterface::propPitchBendRange}),
        listRow<CC74TuneInterface> ({&CC74TuneInterface::propInitialValue, &CC74TuneInterface::propGesture}),
        listRow<CCPressureInterface> ({&CCPressureInterface::propDisabled, &CCPressureInterface::propController}),
        listRow<CCXAbsoluteInterface> ({&CCXAbsoluteInterface::propDisabled, &CCXAbsoluteInterface::propController}),
        listRow<CCYAbsoluteInterface> ({&CCYAbsoluteInterface::propDisabled, &CCYAbsoluteInterface::propController}),
        listRow<CCXRelativeInterface> ({&CCXRelativeInterface::propDisabled,
                                        &CCXRelativeInterface::propController,
                                        &CCXRelativeInterface::propInitialValue}),
        listRow<CCYRelativeInterface> ({&CCYRelativeInterface::propDisabled,
                                        &CCYRelativeInterface::propController,
                                        &CCYRelativeInterface::propInitialValue}),
        listRow<CCAttributesBaseInterface> ({&CCAttributesBaseInterface::propTracking,
                                             &CCAttributesBaseInterface::propFilter,
                                             &CCAttributesBaseInterface::propMinValue,
                                             &CCAttributesBaseInterface::propMaxValue,
                                             &CCAttributesBaseInterface::propSmoothing}),
    };
    // Returns the static table by reference, so the membership map keyed on descriptor addresses
    // sees the same pointers on every pass.
    return rows;
}
} // namespace

// Checks each node type's identifier, kind and ordered children against the schema, and requires
// that its property list holds no null entries.
TEST (LayoutSchemaCatalogue, EveryNodeTypeHasItsNameKindAndChildren)
{
    // ASSERT stops the test at once on a size mismatch. That way a table that has drifted from the
    // schema reports one clear failure instead of a cascade of per-row ones.
    ASSERT_EQ (schemaRows().size(), 58u);

    // Each row is checked independently. A failed EXPECT in one row does not stop the checks of
    // the rows that follow.
    for (const auto& row : schemaRows())
    {
        // SCOPED_TRACE attaches the type name to every failure inside this iteration, so messages
        // name the type that failed.
        SCOPED_TRACE (row.name);
        // A null identifier would mean the static holds no name at this point, so it is ruled out
        // before the text comparison.
        EXPECT_FALSE (row.identifier->isNull());
        // The identifier's text must equal the catalogue name character for character, because
        // nodes are looked up by this string.
        EXPECT_EQ (row.identifier->toString(), juce::String (row.name));
        // The static member and the accessor are the same object, built on first use.
        EXPECT_EQ (row.identifier, row.identifierFromFunction);
        // The kind stored in the schema must match the table's Record, List or Variant entry.
        EXPECT_EQ (row.declaredKind, row.kind);

        // ASSERT here keeps the index loop below from reading past the end of the shorter vector.
        // Note that it also ends the whole test, so the remaining rows go unchecked after a size
        // mismatch.
        ASSERT_EQ (row.subtree->size(), row.children.size());
        // Walks the children in order, so a schema that lists the right children in a different
        // order fails on the first position that differs.
        for (size_t i = 0; i < row.children.size(); ++i)
        {
            // A child identifier that is still null would compare badly as text and would not name
            // any type, so it is checked on its own first.
            EXPECT_FALSE ((*row.subtree)[i].isNull());
            // Each position must name the same child type the table gives for that position.
            EXPECT_EQ ((*row.subtree)[i].toString(), juce::String (row.children[i]));
        }

        // The factory's freshly built vector must equal the stored array element by element. For
        // example, Keyboard yields the same seven identifiers from both sources.
        EXPECT_EQ (row.makeSubtree(), *row.subtree);

        // Only null pointers are ruled out here. The full contents of each list are checked in the
        // list test.
        for (const auto* descriptor : *row.properties)
            EXPECT_NE (descriptor, nullptr);
    }
}

// Ensures no two catalogue rows share a name, and that every child name refers to a type that is
// itself catalogued.
TEST (LayoutSchemaCatalogue, TypeNamesAreDistinctAndEveryChildTypeIsInTheSchema)
{
    // Names are gathered as juce::String, so the later lookups with const char* children go
    // through the same string comparison.
    std::set<juce::String> names;
    // insert().second is false when the name is already present, so a duplicate row fails here
    // with its name in the message.
    for (const auto& row : schemaRows())
        EXPECT_TRUE (names.insert (row.name).second) << row.name;

    // The child lookups run in a second pass after every name is collected. A child named by an
    // earlier row than its own, such as Layout naming MainLayout, still resolves.
    for (const auto& row : schemaRows())
        for (const auto* child : row.children)
            EXPECT_EQ (names.count (child), 1u) << row.name << " lists " << child;
}

// For each type, builds a bare node and checks three things: SwitchCheckTreeValid agrees with the
// type's own check, every other type's check refuses the node, and the type's check refuses an
// invalid tree.
TEST (LayoutSchemaCatalogue, SwitchDispatchesEveryTypeToItsOwnCheck)
{
    for (const auto& row : schemaRows())
    {
        // Labels every failure in this iteration with the type whose bare node is under test.
        SCOPED_TRACE (row.name);
        // A bare node of each type: the switch must answer exactly what the type's own check answers.
        const juce::ValueTree bare (*row.identifier);
        // Only agreement is required, not validity. A bare node has no properties or children, so
        // a type that needs them may refuse it, and the switch must refuse it too.
        EXPECT_EQ (SwitchCheckTreeValid (bare), row.check (bare));

        // Every other type's check refuses the node by its name.
        for (const auto& other : schemaRows())
        {
            // Skips the row itself by comparing addresses, which works because schemaRows returns
            // one stable vector. This makes 58 × 57 cross checks in all.
            if (&other != &row)
            {
                // The node carries this row's type name, so a check that accepted it would be
                // reading nodes of a type it does not own.
                EXPECT_FALSE (other.check (bare)) << other.name;
            }
        }

        // A default-constructed ValueTree is invalid and has no type, and every type's own check
        // must refuse it.
        EXPECT_FALSE (row.check (juce::ValueTree()));
    }

    // A node whose type name is not in the schema must fall through the switch to a refusal.
    EXPECT_FALSE (SwitchCheckTreeValid (juce::ValueTree ("NotInTheSchema")));
    // An invalid tree must be refused by the switch as well, not only by each type's own check.
    EXPECT_FALSE (SwitchCheckTreeValid (juce::ValueTree()));
}

// Checks every descriptor against its table row: its identity, key, description, widened range and
// typed range.
TEST (LayoutSchemaCatalogue, EveryDescriptorHasItsKeyTypeRangeAndDescription)
{
    // ASSERT stops here if the table and the expected total of 152 disagree. That catches a row
    // added or removed without updating the count.
    ASSERT_EQ (descriptorRows().size(), 152u);

    // Collects descriptor addresses to ensure that no descriptor appears in two table rows.
    std::set<PropertyHolderBase*> distinct;

    for (const auto& row : descriptorRows())
    {
        // Keys repeat across types, so the trace names the key, and the failure message locates
        // the row within it.
        SCOPED_TRACE (row.key);
        // A second row for the same static descriptor makes insert return false and fails here.
        EXPECT_TRUE (distinct.insert (row.descriptor).second);
        // A null property identifier would leave the descriptor unnamed in the tree, so it is
        // ruled out before comparing text.
        EXPECT_FALSE (row.descriptor->getProperty().isNull());
        // The key is the property name stored in nodes, and it must equal the table's key exactly,
        // including its case.
        EXPECT_EQ (row.descriptor->getProperty().toString(), juce::String (row.key));
        // Description and key are compared separately, since descriptions such as Width and style
        // type differ from their keys.
        EXPECT_EQ (row.descriptor->getDescription(), std::string (row.description));
        // getMinInt must return the same 64-bit value that PropertyValueTraits<T>::widen gives for
        // the typed minimum. For text rows, it must return 0.
        EXPECT_EQ (row.descriptor->getMinInt(), row.minimum);
        // The same applies to the maximum. For example, unsigned char midiChannel expects the
        // widened 15, and signed char gradientAngle expects the widened 90.
        EXPECT_EQ (row.descriptor->getMaxInt(), row.maximum);
        // Compares the typed minimum and maximum fields directly, so a range that widens to the
        // right integers but is stored in another form still fails.
        EXPECT_TRUE (row.fieldsMatch());
    }
}

// Counts descriptors by value type and checks each count. There are 25 distinct types, and the
// total must come to 152.
TEST (LayoutSchemaCatalogue, DescriptorCensusByValueType)
{
    // The map is keyed on std::type_index, so each distinct T gets its own bucket whatever its
    // size or signedness.
    std::map<std::type_index, int> counts;
    // operator[] starts each new type at zero, so the first descriptor of a type sets its count to
    // 1.
    for (const auto& row : descriptorRows())
        ++counts[row.valueType];

    // The totals add up as 74 + 3 + 27 + 23 + 2 + 4 = 133 for the plain types, plus 19
    // enumerations with one descriptor each, which gives 152. This matches the descriptor table's
    // size.
    const std::vector<std::pair<std::type_index, int>> expected{
        {typeid (unsigned char), 74},
        {typeid (signed char), 3},
        {typeid (bool), 27},
        {typeid (unsigned int), 23},
        {typeid (std::uint64_t), 2},
        {typeid (std::string), 4},
        {typeid (Scale::Name), 1},
        {typeid (Keyboard::MPEMasterChannel), 1},
        {typeid (Geometry::Orientation), 1},
        {typeid (Style::Type), 1},
        {typeid (AnimationEvent::Shape), 1},
        {typeid (AnimationEvent::Coloring), 1},
        {typeid (CCAttributesBase::Tracking), 1},
        {typeid (CCAttributesBase::Filter), 1},
        {typeid (CC74Tune::Gesture), 1},
        {typeid (Note::Root), 1},
        {typeid (PressureTune::Tracking), 1},
        {typeid (PressureTune::Filter), 1},
        {typeid (VibratoTune::Style), 1},
        {typeid (GlissandoTune::Filter), 1},
        {typeid (GlissandoTune::Style), 1},
        {typeid (GridElement::AbletonLaunchPadAttributes::Position), 1},
        {typeid (GridElement::AbletonLaunchPadAttributes::ZoomLevel), 1},
        {typeid (GridElement::Type), 1},
        {typeid (Keyboard::Type), 1},
    };

    // Comparing the number of distinct types first catches a type in the table that the expected
    // list leaves out. The loop below cannot see such a type.
    EXPECT_EQ (counts.size(), expected.size());
    for (const auto& [type, count] : expected)
        EXPECT_EQ (counts[type], count) << type.name();

    // The 64-bit values are unsigned 64-bit on every platform, whatever `unsigned long` is there.
    static_assert (std::is_same_v<decltype (LayoutInterface::propUniqueID)::ValueType, std::uint64_t>);
    // This is checked at compile time, so a revision type other than std::uint64_t stops the build
    // rather than failing a test.
    static_assert (std::is_same_v<decltype (LayoutTagInterface::propRevision)::ValueType, std::uint64_t>);
    // Fixes the storage widths of two enumerations at compile time. Scale::Name must be two bytes,
    // which can hold the table's maximum of 4095, and Keyboard::MPEMasterChannel must be one byte.
    static_assert (sizeof (Scale::Name) == 2 && sizeof (Keyboard::MPEMasterChannel) == 1);
}

// Checks each type's property list for exact contents and order, the number of empty lists, and
// how many lists each descriptor appears in.
TEST (LayoutSchemaCatalogue, PropertyListsHoldTheirDescriptorsInValidationOrder)
{
    // One list row is required for each of the 58 node types, matching the size of the schema
    // table.
    ASSERT_EQ (listRows().size(), 58u);

    // Counts the types whose property list is empty, which must come to 13.
    int emptyLists = 0;
    // Maps each descriptor address to the number of lists containing it. The map is filled from
    // the live lists, not from the expected ones.
    std::map<PropertyHolderBase*, int> membership;

    // Walks every list row, comparing the list and tallying membership in the same pass.
    for (const auto& row : listRows())
    {
        // Labels any failure with the schema's own typeName.
        SCOPED_TRACE (row.schema);
        // Vector equality compares the pointers in order, so a swapped, missing or foreign
        // descriptor all fail.
        EXPECT_EQ (*row.actual, row.expected);
        // The count is taken from the live list, so it reflects the schema even when the
        // comparison above has failed.
        emptyLists += row.actual->empty() ? 1 : 0;

        // Each occurrence in a list adds one, so a descriptor listed twice in one list also shows
        // up as a count of 2.
        for (auto* descriptor : *row.actual)
            ++membership[descriptor];
    }

    // The empty lists belong to Revisions, MainLayout, AltLayout, GridElement, Animations, the
    // three animation phases, Style, DisabledProperties and the three note-style containers, which
    // makes 13.
    EXPECT_EQ (emptyLists, 13);

    // The two version types share the five version descriptors; no other descriptor is in two lists.
    EXPECT_EQ (VersionRuviZentInterface::propArray, VersionRuviDataInterface::propArray);
    // The five shared version descriptors. These are the only ones expected to appear in two
    // lists: VersionRuviZent's and VersionRuviData's.
    const std::set<PropertyHolderBase*> versionDescriptors{&VersionInterface::propPrefix,
                                                           &VersionInterface::propMajor,
                                                           &VersionInterface::propMinor,
                                                           &VersionInterface::propPatch,
                                                           &VersionInterface::propCommit};

    // Collects descriptors that no list holds. Exactly one is expected.
    std::vector<PropertyHolderBase*> inNoList;
    // Walks the descriptor table, so every catalogued descriptor is checked, including those
    // absent from every list.
    for (const auto& row : descriptorRows())
    {
        // operator[] inserts 0 for a descriptor that no list holds, which routes it to inNoList.
        const auto count = membership[row.descriptor];
        // An unlisted descriptor is set aside instead of failing at once, so the check below can
        // name the single expected one.
        if (count == 0)
            inNoList.push_back (row.descriptor);
        else
            EXPECT_EQ (count, versionDescriptors.count (row.descriptor) != 0 ? 2 : 1) << row.key;
    }

    // ASSERT before front() keeps the next check from reading an empty vector.
    ASSERT_EQ (inNoList.size(), 1u);
    // The one descriptor expected to sit outside every list is CCAttributesBase's intensity.
    EXPECT_EQ (inNoList.front(), &CCAttributesBaseInterface::propIntensity);

    // Every list entry is one of the catalogue's descriptors.
    for (const auto& [descriptor, count] : membership)
        EXPECT_TRUE (std::any_of (descriptorRows().begin(),
                                  descriptorRows().end(),
                                  [d = descriptor] (const DescriptorRow& row) { return row.descriptor == d; }));
}

namespace
{
// Asked for while the program is still initialising its statics, before main and in whatever order this translation
// unit happens to come: the lists must already be complete.
struct ListsSeenDuringStaticInitialisation
{
    // Copies the root's child list while namespace-scope objects are still being initialised. The
    // size checks in the test below only pass if the accessor already yields the full list at that
    // moment.
    std::vector<juce::Identifier> rootChildren = RuviZentLayoutInterface::getSubtreeIdentifierArray();
    // The same early read for Keyboard, whose list has seven children in the schema table.
    std::vector<juce::Identifier> keyboardChildren = KeyboardInterface::getSubtreeIdentifierArray();
    // An early copy of Geometry's property list. The test later checks that it holds six entries
    // and that the first is propXPos.
    std::vector<PropertyHolderBase*> geometryProperties = GeometryInterface::getPropArray();
    // Copies the Style identifier early, for comparison after main with the static treeIdentifer.
    juce::Identifier styleType = StyleInterface::getTreeIdentifier();
};

// Its constructor runs during dynamic initialisation of this translation unit, before main, in an
// order relative to other units that is not fixed. That gives the four reads above their early
// timing.
const ListsSeenDuringStaticInitialisation listsSeenEarly;
} // namespace

// Compares the values captured before main with the schema's expected contents, so a list that was
// still empty or partial at that moment fails here.
TEST (LayoutSchemaCatalogue, ListsAreCompleteWhenAskedForDuringStaticInitialisation)
{
    // The root's expected children, in the same order as the RivuZentLayout row of the schema
    // table.
    const std::vector<juce::String> rootChildren{"VersionRuviZent", "Revisions"};
    // ASSERT on size before indexing, so an empty early copy fails cleanly instead of being read
    // out of range.
    ASSERT_EQ (listsSeenEarly.rootChildren.size(), rootChildren.size());
    // Each early identifier must carry the expected text, not just exist.
    for (size_t i = 0; i < rootChildren.size(); ++i)
        EXPECT_EQ (listsSeenEarly.rootChildren[i].toString(), rootChildren[i]);

    // Seven matches the Keyboard row's child count in the schema table.
    ASSERT_EQ (listsSeenEarly.keyboardChildren.size(), 7u);
    // A null identifier here would mean the copy was taken before the names themselves were set.
    for (const auto& identifier : listsSeenEarly.keyboardChildren)
        EXPECT_FALSE (identifier.isNull());

    // Six matches Geometry's property list in listRows.
    ASSERT_EQ (listsSeenEarly.geometryProperties.size(), 6u);
    // The first entry must be the same static descriptor object, compared by address.
    EXPECT_EQ (listsSeenEarly.geometryProperties.front(), &GeometryInterface::propXPos);
    // The early copy must equal the static identifier that the schema holds after initialisation.
    EXPECT_EQ (listsSeenEarly.styleType, StyleInterface::treeIdentifer);
}
