// Validation of whole trees: a valid minimal and full layout, and a table of changes that must keep the tree valid
// or make it invalid, each checked again after the tree has been through its XML text form.

#include "model/LayoutSchema.h"
#include "support/LayoutTreeFactory.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testsupport;

namespace
{
// Pre-order, depth-first search: it tests the node itself before its children and returns the
// first match in child order. A row whose type is absent from the tree would therefore not change
// it.
juce::ValueTree firstOfType (const juce::ValueTree& root, const juce::Identifier& type)
{
    // Depth-first search for the first node of a type.
    if (root.getType() == type)
        return root;

    // Children are searched in order, each fully before the next, so the earliest match in
    // document order wins.
    for (const auto& child : root)
        if (auto found = firstOfType (child, type); found.isValid())
            return found;

    // No match gives a default, invalid tree, which callers do not check.
    return {};
}

// A change applied to a copy of a full layout, and the verdict checkTreeValid must give
// afterwards.
struct Mutation
{
    const char* label;
    // Takes the root by reference, so a row may edit nodes inside it or replace it with a
    // different tree.
    std::function<void (juce::ValueTree& root)> apply;
    bool staysValid;
};

const std::vector<Mutation>& mutations()
{
    // Built once on first call. Pairs of rows pin each rule: extra properties pass but a missing
    // one fails. A value passes if it narrows into range. A record child may repeat as long as
    // each copy is valid. Children under leaf types are refused.
    static const std::vector<Mutation> rows{
        {"unchanged", [] (juce::ValueTree&) {}, true},
        {"root without VersionRuviZent",
         [] (juce::ValueTree& root) { root.removeChild (root.getChildWithName ("VersionRuviZent"), nullptr); },
         false},
        {"root without name", [] (juce::ValueTree& root) { root.removeProperty ("name", nullptr); }, false},
        {"root name empty", [] (juce::ValueTree& root) { root.setProperty ("name", "", nullptr); }, true},
        {"root of another type",
         [] (juce::ValueTree& root) { root = root.createCopy().getChildWithName ("Revisions"); },
         false},
        {"root renamed in lower case",
         [] (juce::ValueTree& root)
         {
             // Copies every property and child, so only the type name differs. Type names compare
             // exactly, and this root fails.
             juce::ValueTree renamed ("rivuzentlayout");
             renamed.copyPropertiesAndChildrenFrom (root, nullptr);
             root = renamed;
         },
         false},
        {"Geometry written in lower case",
         [] (juce::ValueTree& root)
         {
             auto element = firstOfType (root, "GridElement");
             auto geometry = element.getChildWithName ("Geometry");
             juce::ValueTree lower ("geometry");
             lower.copyPropertiesAndChildrenFrom (geometry, nullptr);
             // Inserted at Geometry's index before Geometry is removed, so the children keep their
             // order and only the type's case differs.
             element.addChild (lower, element.indexOf (geometry), nullptr);
             element.removeChild (geometry, nullptr);
         },
         false},
        {"second Geometry in a GridElement",
         [] (juce::ValueTree& root)
         {
             auto element = firstOfType (root, "GridElement");
             // A second, identical Geometry keeps the element valid, so record children may
             // repeat.
             element.appendChild (element.getChildWithName ("Geometry").createCopy(), nullptr);
         },
         true},
        {"GridElement without Animations",
         [] (juce::ValueTree& root)
         {
             auto element = firstOfType (root, "GridElement");
             // Animations is required in a GridElement.
             element.removeChild (element.getChildWithName ("Animations"), nullptr);
         },
         false},
        {"second child of GridElementAttribute",
         [] (juce::ValueTree& root)
         { firstOfType (root, "GridElementAttribute").appendChild (makeValidNode ("KeyAttributes"), nullptr); },
         false},
        {"GridElementAttribute without child",
         [] (juce::ValueTree& root) { firstOfType (root, "GridElementAttribute").removeAllChildren (nullptr); },
         false},
        {"second child of StyleAttributes",
         [] (juce::ValueTree& root)
         { firstOfType (root, "StyleAttributes").appendChild (makeValidNode ("DisabledProperties"), nullptr); },
         false},
        {"GridElementAttribute type disagrees with its child",
         [] (juce::ValueTree& root) { firstOfType (root, "GridElementAttribute").setProperty ("type", 200, nullptr); },
         true},
        {"child under a leaf (Note)",
         [] (juce::ValueTree& root) { firstOfType (root, "Note").appendChild (makeValidNode ("Scale"), nullptr); },
         false},
        {"empty child under a leaf (DisabledProperties)",
         [] (juce::ValueTree& root)
         { firstOfType (root, "DisabledProperties").appendChild (juce::ValueTree ("Geometry"), nullptr); },
         false},
        {"child under CCAttributesBase",
         [] (juce::ValueTree& root)
         { firstOfType (root, "CCAttributesBase").appendChild (makeValidNode ("CCAttributesBase"), nullptr); },
         false},
        {"extra property",
         [] (juce::ValueTree& root) { firstOfType (root, "Geometry").setProperty ("colour", 7, nullptr); },
         true},
        {"missing property",
         [] (juce::ValueTree& root) { firstOfType (root, "Geometry").removeProperty ("priority", nullptr); },
         false},
        {"value out of range",
         [] (juce::ValueTree& root) { firstOfType (root, "Geometry").setProperty ("orientation", 4, nullptr); },
         false},
        {"value that narrows into range",
         [] (juce::ValueTree& root) { firstOfType (root, "Geometry").setProperty ("orientation", 258, nullptr); },
         true},
        {"unknown child type in a list",
         [] (juce::ValueTree& root)
         { getLayoutNode (root).getChildWithName ("MainLayout").appendChild (makeValidNode ("Style"), nullptr); },
         false},
        {"Note in ChromaNoteStyles",
         [] (juce::ValueTree& root)
         { firstOfType (root, "ChromaNoteStyles").appendChild (makeValidNode ("Note"), nullptr); },
         false},
        {"13 styles in ChromaNoteStyles",
         [] (juce::ValueTree& root)
         { firstOfType (root, "ChromaNoteStyles").appendChild (makeStyleTree (Style::Type::Disabled), nullptr); },
         true},
        {"no styles in ChromaNoteStyles",
         [] (juce::ValueTree& root) { firstOfType (root, "ChromaNoteStyles").removeAllChildren (nullptr); },
         true},
        {"OffScaleNoteStyle without its Style",
         [] (juce::ValueTree& root) { firstOfType (root, "OffScaleNoteStyle").removeAllChildren (nullptr); },
         false},
        {"duplicate record child (second Revisions LayoutTag)",
         [] (juce::ValueTree& root)
         {
             auto revisions = root.getChildWithName ("Revisions");
             // The first LayoutTag is copied; repeated record children are accepted when each one
             // is valid.
             revisions.appendChild (revisions.getChild (0).createCopy(), nullptr);
         },
         true},
        {"duplicate record child (second KeyboardAttributes)",
         [] (juce::ValueTree& root)
         {
             auto keyboard = firstOfType (root, "Keyboard");
             // A second KeyboardAttributes, copied from the first, is accepted in the same way.
             keyboard.appendChild (keyboard.getChildWithName ("KeyboardAttributes").createCopy(), nullptr);
         },
         true},
        {"invalid duplicate record child",
         [] (juce::ValueTree& root)
         {
             auto keyboard = firstOfType (root, "Keyboard");
             auto copy = keyboard.getChildWithName ("Geometry").createCopy();
             // Without width the copy is invalid, and that alone fails the tree, so every repeat
             // is checked and not just the first.
             copy.removeProperty ("width", nullptr);
             keyboard.appendChild (copy, nullptr);
         },
         false},
        {"60 grid elements in the main half",
         [] (juce::ValueTree& root)
         {
             auto half = getLayoutNode (root).getChildWithName ("MainLayout");
             // Appends until the half holds 60 children, adding nothing if it already holds that
             // many. The tree stays valid at 60.
             while (half.getNumChildren() < 60)
                 half.appendChild (makeGridElementTree (GridElement::Type::Fader2D), nullptr);
         },
         true},
        {"empty halves",
         [] (juce::ValueTree& root)
         {
             // Both halves may be empty at once.
             getLayoutNode (root).getChildWithName ("MainLayout").removeAllChildren (nullptr);
             getLayoutNode (root).getChildWithName ("AltLayout").removeAllChildren (nullptr);
         },
         true},
        {"Layout without VersionRuviData",
         [] (juce::ValueTree& root)
         {
             auto layout = getLayoutNode (root);
             // VersionRuviData is required in a Layout.
             layout.removeChild (layout.getChildWithName ("VersionRuviData"), nullptr);
         },
         false},
        {"uniqueID above 32 bits",
         [] (juce::ValueTree& root)
         { getLayoutNode (root).setProperty ("uniqueID", juce::int64 (4294967296), nullptr); },
         false},
        {"revision at the 64-bit maximum",
         [] (juce::ValueTree& root)
         { firstOfType (root, "LayoutTag").setProperty ("revision", juce::int64 (-1), nullptr); },
         true},
        {"Keyboard type 4",
         [] (juce::ValueTree& root) { firstOfType (root, "Keyboard").setProperty ("type", 4, nullptr); },
         true},
        {"Keyboard type 5",
         [] (juce::ValueTree& root) { firstOfType (root, "Keyboard").setProperty ("type", 5, nullptr); },
         false},
        {"Scale name 0",
         [] (juce::ValueTree& root) { firstOfType (root, "Scale").setProperty ("name", 0, nullptr); },
         false},
        {"GlissandoTune pitchBendRange 0",
         [] (juce::ValueTree& root) { firstOfType (root, "GlissandoTune").setProperty ("pitchBendRange", 0, nullptr); },
         false},
        {"GlissandoTune smoothing 255",
         [] (juce::ValueTree& root) { firstOfType (root, "GlissandoTune").setProperty ("smoothing", 255, nullptr); },
         false},
        {"CCAttributesBase without intensity",
         [] (juce::ValueTree& root) { firstOfType (root, "CCAttributesBase").removeProperty ("intensity", nullptr); },
         true},
        {"CCAttributesBase intensity out of its range",
         [] (juce::ValueTree& root)
         { firstOfType (root, "CCAttributesBase").setProperty ("intensity", "-7000", nullptr); },
         true},
        {"CCAttributesBase tracking 15",
         [] (juce::ValueTree& root) { firstOfType (root, "CCAttributesBase").setProperty ("tracking", 15, nullptr); },
         true},
        {"Fader2DAttributes with initialXValue instead of initialXvalue",
         [] (juce::ValueTree& root)
         {
             auto fader = firstOfType (root, "Fader2DAttributes");
             // The value moves to a key that differs only in case. Keys compare exactly, so the
             // required initialXvalue counts as missing, while the new key is merely extra.
             fader.setProperty ("initialXValue", fader["initialXvalue"], nullptr);
             fader.removeProperty ("initialXvalue", nullptr);
         },
         false},
        {"version commit empty",
         [] (juce::ValueTree& root) { firstOfType (root, "VersionRuviData").setProperty ("commit", "", nullptr); },
         true},
        {"version commit missing",
         [] (juce::ValueTree& root) { firstOfType (root, "VersionRuviZent").removeProperty ("commit", nullptr); },
         false},
        {"layout tag without date",
         [] (juce::ValueTree& root) { firstOfType (root, "LayoutTag").removeProperty ("date", nullptr); },
         false},
        {"Revisions without LayoutTag",
         [] (juce::ValueTree& root) { root.getChildWithName ("Revisions").removeAllChildren (nullptr); },
         false},
        {"empty-list types hold any property",
         [] (juce::ValueTree& root)
         {
             // These two types accept any property, whether numeric or text.
             firstOfType (root, "Animations").setProperty ("speed", 999, nullptr);
             firstOfType (root, "MainLayout").setProperty ("anything", "text", nullptr);
         },
         true},
        {"bad node deep in a keyboard's scale styles",
         [] (juce::ValueTree& root)
         {
             auto scaleStyles = firstOfType (root, "ScaleNoteStyles");
             // The eleventh style's StyleAttributes loses its only child, so validation must reach
             // this depth to fail. ScaleNoteStyles must hold at least eleven children, or the edit
             // touches nothing.
             firstOfType (scaleStyles.getChild (10), "StyleAttributes").removeAllChildren (nullptr);
         },
         false},
    };
    return rows;
}
} // namespace

TEST (SchemaValidation, MinimalAndFullRootsAreValid)
{
    const auto minimal = makeMinimalRootTree();
    EXPECT_TRUE (RuviZentLayoutInterface::checkTreeValid (minimal));
    // SwitchCheckTreeValid must accept the same root.
    EXPECT_TRUE (SwitchCheckTreeValid (minimal));

    const auto full = makeFullRootTree();
    EXPECT_TRUE (RuviZentLayoutInterface::checkTreeValid (full));
    const auto layout = getLayoutNode (full);
    EXPECT_TRUE (LayoutInterface::checkTreeValid (layout));
    // The full tree fills each half with 52 grid elements.
    EXPECT_EQ (layout.getChildWithName ("MainLayout").getNumChildren(), 52);
    EXPECT_EQ (layout.getChildWithName ("AltLayout").getNumChildren(), 52);

    // A root is not valid as any other type.
    EXPECT_FALSE (LayoutInterface::checkTreeValid (full));
}

TEST (SchemaValidation, MutationsOfAFullLayout)
{
    // Built once; each row works on its own deep copy from createCopy, so edits never carry into
    // the next row.
    const auto pristine = makeRootTree (9, 2);

    for (const auto& mutation : mutations())
    {
        SCOPED_TRACE (mutation.label);
        auto root = pristine.createCopy();
        // Some rows replace root entirely, which leaves pristine untouched as well.
        mutation.apply (root);
        EXPECT_EQ (RuviZentLayoutInterface::checkTreeValid (root), mutation.staysValid);

        // The same verdict when every value is the text that a layout file holds.
        const auto reloaded = roundTripThroughXml (root);
        // A row that replaces the root must keep its new type through XML, or the second verdict
        // would be about a different tree.
        ASSERT_EQ (reloaded.getType(), root.getType());
        EXPECT_EQ (RuviZentLayoutInterface::checkTreeValid (reloaded), mutation.staysValid);
    }
}

TEST (SchemaValidation, XmlRoundTripHoldsEveryValueAsText)
{
    const auto reloaded = roundTripThroughXml (makeFullRootTree());
    ASSERT_TRUE (reloaded.isValid());

    // Counts the properties seen, each of which must be text after the round trip.
    int numbers = 0;
    // Held in a std::function so the lambda can call itself for each child.
    std::function<void (const juce::ValueTree&)> visit = [&] (const juce::ValueTree& node)
    {
        for (int i = 0; i < node.getNumProperties(); ++i)
        {
            EXPECT_TRUE (node[node.getPropertyName (i)].isString());
            ++numbers;
        }
        for (const auto& child : node)
            visit (child);
    };
    visit (reloaded);

    // More than 1000 properties shows the whole full tree was walked. Validity afterwards shows
    // every number is read back from its text.
    EXPECT_GT (numbers, 1000);
    EXPECT_TRUE (RuviZentLayoutInterface::checkTreeValid (reloaded));
}

TEST (SchemaValidation, EveryVariantChildIsAccepted)
{
    for (const auto& styleChild : StyleAttributesInterface::subtreeIdentifierArray)
    {
        SCOPED_TRACE (styleChild.toString());
        auto attributes = makeValidNode (StyleAttributesInterface::treeIdentifer);
        // The made node's children are cleared so the variant is its only child, since a second
        // child makes the node invalid.
        attributes.removeAllChildren (nullptr);
        attributes.appendChild (makeValidNode (styleChild), nullptr);
        EXPECT_TRUE (StyleAttributesInterface::checkTreeValid (attributes));
    }

    for (const auto& attributeChild : GridElementAttributeInterface::subtreeIdentifierArray)
    {
        SCOPED_TRACE (attributeChild.toString());
        auto attribute = makeValidNode (GridElementAttributeInterface::treeIdentifer);
        attribute.removeAllChildren (nullptr);
        attribute.appendChild (makeValidNode (attributeChild), nullptr);
        // Whatever element type the "type" property names.
        attribute.setProperty ("type", 0, nullptr);
        EXPECT_TRUE (GridElementAttributeInterface::checkTreeValid (attribute));
    }
}

TEST (SchemaValidation, EveryNodeTypeNeedsEachOfItsListedProperties)
{
    // Built from the schema, each node type is valid; without any one listed property it is not.
    for (const auto& type : {"RivuZentLayout",
                             "LayoutTag",
                             "Layout",
                             "GridElement",
                             "Keyboard",
                             "KeyAttributes",
                             "ButtonProgramChangeAttributes",
                             "KeyboardAttributes",
                             "GlissandoTune",
                             "CCAttributesBase",
                             "LinearGradientProperties",
                             "IntensityChange",
                             "AnimationEvent",
                             "VersionRuviData"})
    {
        SCOPED_TRACE (type);
        const auto node = makeValidNode (type);
        // ASSERT stops this type if the node built from the schema is not valid, since the removal
        // checks would then show nothing.
        ASSERT_TRUE (SwitchCheckTreeValid (node));

        for (int i = 0; i < node.getNumProperties(); ++i)
        {
            const auto key = node.getPropertyName (i);
            // Each key is removed from its own copy, so exactly one property is missing at a time.
            auto copy = node.createCopy();
            copy.removeProperty (key, nullptr);
            // Only CCAttributesBase's intensity may be missing, matching its row in the mutation
            // table; for that key the copy must stay valid.
            const bool optional = juce::String (type) == "CCAttributesBase" && key == juce::Identifier ("intensity");
            EXPECT_EQ (SwitchCheckTreeValid (copy), optional) << key.toString();
        }
    }
}
