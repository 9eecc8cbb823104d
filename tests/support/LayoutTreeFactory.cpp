/*
 * Builds JUCE value trees that satisfy the layout schema. A lookup table, made once, maps each
 * schema's tree name to its kind, its property descriptors and its child names. makeValidNode uses
 * the table to fill every property and to recurse into children. The style, grid-element and
 * keyboard builders start from such nodes and then replace variant children, so that the stored
 * type and the child node agree. makeRootTree assembles both halves from those builders.
 */
#include "LayoutTreeFactory.h"

#include "model/LayoutSchema.h"

#include <functional>
#include <map>

namespace testsupport
{
namespace
{
// One schema's entry: its tree kind and pointers to the property and child-name arrays that the
// schema returns by reference, so nothing is copied.
struct SchemaInfo
{
    BaseTreeType kind;
    const std::vector<PropertyHolderBase*>* properties;
    const std::vector<juce::Identifier>* children;
};

template<typename... Schemas>
struct SchemaTable
{
    // A fold over the comma operator emplaces one entry per schema, in the order listed; emplace
    // keeps an existing key, so if two schemas share a name the first one wins.
    static std::map<juce::String, SchemaInfo> make()
    {
        std::map<juce::String, SchemaInfo> table;
        (table.emplace (Schemas::getTreeIdentifier().toString(),
                        SchemaInfo{Schemas::treeType, &Schemas::getPropArray(), &Schemas::getSubtreeIdentifierArray()}),
         ...);
        return table;
    }
};

const std::map<juce::String, SchemaInfo>& schemaTable()
{
    // Built on the first call as a function-local static and reused by every later makeValidNode
    // call.
    static const auto table = WithAllLayoutSchemas<SchemaTable>::make();
    return table;
}

// Gives each listed property a value: a string property gets "text of" followed by its name, and
// any other property is set as an integer through its descriptor.
void setValidProperties (juce::ValueTree& node, const std::vector<PropertyHolderBase*>& properties)
{
    for (auto* descriptor : properties)
    {
        if (auto* text = dynamic_cast<PropertyHolderString*> (descriptor))
        {
            node.setProperty (text->property, "text of " + text->property.toString(), nullptr);
            continue;
        }

        const auto low = descriptor->getMinInt();
        const auto high = descriptor->getMaxInt();
        // Somewhere inside the range, away from its ends; the full 64-bit range widens to (0, -1): take its minimum.
        const auto value = high >= low ? low + (high - low) / 3 : low;
        descriptor->setValueIntToTree (node, value, nullptr, false);
    }
}

// Clears every child of parent first, so the node ends up with exactly the new child, which is
// returned for further changes.
juce::ValueTree replaceOnlyChild (juce::ValueTree parent, const juce::Identifier& childType)
{
    parent.removeAllChildren (nullptr);
    auto child = makeValidNode (childType);
    parent.appendChild (child, nullptr);
    return child;
}

// Maps a style type to its properties node; Disabled and any unlisted value fall to the disabled
// node.
const juce::Identifier& styleAttributesChildFor (Style::Type type)
{
    switch (type)
    {
        case Style::Type::SolidColor:
            return StyleSolidColorInterface::treeIdentifer;
        case Style::Type::LinearGradient:
            return StyleLinearGradientInterface::treeIdentifer;
        case Style::Type::RectangularGradient:
            return StyleRectangularGradientInterface::treeIdentifer;
        case Style::Type::CircularGradient:
            return StyleCircularGradientInterface::treeIdentifer;
        case Style::Type::EdgeColor:
            return StyleEdgeColorInterface::treeIdentifer;
        case Style::Type::SequencerGradient:
            return StyleSequencerGradientInterface::treeIdentifer;
        case Style::Type::Fader1D:
            return StyleFader1DInterface::treeIdentifer;
        case Style::Type::Fader2D:
            return StyleFader2DInterface::treeIdentifer;
        case Style::Type::ButtonDualIntensity:
            return StyleButtonDualIntensityInterface::treeIdentifer;
        case Style::Type::ButtonDualColor:
            return StyleButtonDualColorInterface::treeIdentifer;
        case Style::Type::ButtonCenterFill:
            return StyleButtonCenterFillInterface::treeIdentifer;
        case Style::Type::Disabled:
        default:
            return StyleDisabledInterface::treeIdentifer;
    }
}

// Maps an element type to its attribute node; APIZone and any unlisted value fall to the API zone
// node.
const juce::Identifier& attributeChildFor (GridElement::Type type)
{
    switch (type)
    {
        case GridElement::Type::Key:
            return KeyAttributesInterface::treeIdentifer;
        case GridElement::Type::ButtonNote:
            return ButtonNoteAttributesInterface::treeIdentifer;
        case GridElement::Type::ButtonControlChange:
            return ButtonControlChangeAttributesInterface::treeIdentifer;
        case GridElement::Type::ButtonProgramChange:
            return ButtonProgramChangeAttributesInterface::treeIdentifer;
        case GridElement::Type::Fader1D:
            return Fader1DAttributesInterface::treeIdentifer;
        case GridElement::Type::Fader2D:
            return Fader2DAttributesInterface::treeIdentifer;
        case GridElement::Type::AbletonLaunchPad:
            return AbletonLaunchPadAttributesInterface::treeIdentifer;
        case GridElement::Type::APIZone:
        default:
            return APIZoneAttributesInterface::treeIdentifer;
    }
}

// Converts through the enum's underlying type, because a scoped enum does not convert to an
// integer by itself.
template<typename E>
juce::int64 asInt (E value)
{
    return static_cast<juce::int64> (static_cast<std::underlying_type_t<E>> (value));
}
} // namespace

// An unknown name gives a default-constructed, invalid tree. A record node recurses into one child
// per listed type, a variant node into its first listed type only, and a list node stays empty;
// the recursion ends at types with no children.
juce::ValueTree makeValidNode (const juce::Identifier& type)
{
    const auto& table = schemaTable();
    const auto found = table.find (type.toString());

    if (found == table.end())
        return {};

    const auto& info = found->second;
    juce::ValueTree node (type);
    setValidProperties (node, *info.properties);

    if (info.kind == BaseTreeType::Record)
        for (const auto& childType : *info.children)
            node.appendChild (makeValidNode (childType), nullptr);
    else if (info.kind == BaseTreeType::Variant)
        node.appendChild (makeValidNode (info.children->front()), nullptr);

    return node;
}

juce::ValueTree makeStyleTree (Style::Type styleType)
{
    // makeValidNode gives the variant its first child type whatever the style, so the type
    // property is set and the child replaced to match; without the replacement, the property and
    // the child could disagree.
    auto style = makeValidNode (StyleInterface::treeIdentifer);
    auto attributes = style.getChildWithName (StyleAttributesInterface::treeIdentifer);
    StyleAttributesInterface::propType.setValueIntToTree (attributes, asInt (styleType), nullptr, false);
    replaceOnlyChild (attributes, styleAttributesChildFor (styleType));
    return style;
}

juce::ValueTree makeGridElementTree (GridElement::Type elementType, Style::Type styleType)
{
    auto element = makeValidNode (GridElementInterface::treeIdentifer);
    // The default style is removed and the new one inserted at index 0, so it stays the element's
    // first child.
    element.removeChild (element.getChildWithName (StyleInterface::treeIdentifer), nullptr);
    element.addChild (makeStyleTree (styleType), 0, nullptr);

    auto attribute = element.getChildWithName (GridElementAttributeInterface::treeIdentifer);
    // The type property and the variant child are set to the same element type, the same way as
    // for styles.
    GridElementAttributeInterface::propType.setValueIntToTree (attribute, asInt (elementType), nullptr, false);
    replaceOnlyChild (attribute, attributeChildFor (elementType));
    return element;
}

juce::ValueTree makeKeyboardTree (Keyboard::Type keyboardType)
{
    // The style lists come from makeValidNode with no children, so they are filled here.
    auto keyboard = makeValidNode (KeyboardInterface::treeIdentifer);
    KeyboardInterface::propType.setValueIntToTree (keyboard, asInt (keyboardType), nullptr, false);

    auto chroma = keyboard.getChildWithName (ChromaNoteStylesInterface::treeIdentifer);
    for (int i = 0; i < 12; ++i)
        chroma.appendChild (makeStyleTree (i % 2 == 0 ? Style::Type::SolidColor : Style::Type::CircularGradient),
                            nullptr);

    auto scale = keyboard.getChildWithName (ScaleNoteStylesInterface::treeIdentifer);
    for (int i = 0; i < 11; ++i)
        scale.appendChild (makeStyleTree (Style::Type::LinearGradient), nullptr);

    auto offScale = keyboard.getChildWithName (OffScaleNoteStyleInterface::treeIdentifer);
    // The off-scale node may already hold a child from makeValidNode; it is cleared so that it
    // holds only the disabled style.
    offScale.removeAllChildren (nullptr);
    offScale.appendChild (makeStyleTree (Style::Type::Disabled), nullptr);
    return keyboard;
}

void restyleKeyboardNotes (juce::ValueTree keyboard, const std::function<Style::Type (int)>& styleOf)
{
    // n counts across all three lists, so for a keyboard from makeKeyboardTree the chroma notes
    // get 0 to 11, the scale notes 12 to 22 and the off-scale note 23.
    int n = 0;
    for (const auto* list : {&ChromaNoteStylesInterface::treeIdentifer,
                             &ScaleNoteStylesInterface::treeIdentifer,
                             &OffScaleNoteStyleInterface::treeIdentifer})
    {
        auto styles = keyboard.getChildWithName (*list);
        for (int i = 0; i < styles.getNumChildren(); ++i)
        {
            // Removing at i and adding at i keeps each style in its position, and the child count
            // stays the same, so the loop bound still holds.
            styles.removeChild (i, nullptr);
            styles.addChild (makeStyleTree (styleOf (n++)), i, nullptr);
        }
    }
}

juce::ValueTree makeRootTree (int gridElementsPerHalf, int keyboardsPerHalf)
{
    auto root = makeValidNode (RuviZentLayoutInterface::treeIdentifer);
    root.setProperty (RuviZentLayoutInterface::propLayoutName.property, "Factory Layout", nullptr);
    auto layout = getLayoutNode (root);

    for (const auto* halfType : {&MainLayoutInterface::treeIdentifer, &AltLayoutInterface::treeIdentifer})
    {
        auto half = layout.getChildWithName (*halfType);

        for (int i = 0; i < gridElementsPerHalf; ++i)
            half.appendChild (makeGridElementTree (allGridElementTypes[i % 8], allStyleTypes[i % 12]), nullptr);

        for (int k = 0; k < keyboardsPerHalf; ++k)
            half.appendChild (makeKeyboardTree (static_cast<Keyboard::Type> (k % 4)), nullptr);
    }

    return root;
}

juce::ValueTree makeMinimalRootTree()
{
    return makeRootTree (0, 0);
}

juce::ValueTree makeFullRootTree()
{
    return makeRootTree (48, 4);
}

juce::ValueTree getLayoutNode (const juce::ValueTree& root)
{
    // A missing child gives an invalid tree, and asking an invalid tree for a child gives another
    // invalid tree, so a root of another shape yields an invalid node instead of a failure.
    return root.getChildWithName (RevisionsInterface::treeIdentifer)
        .getChildWithName (LayoutTagInterface::treeIdentifer)
        .getChildWithName (LayoutInterface::treeIdentifer);
}

juce::ValueTree roundTripThroughXml (const juce::ValueTree& tree)
{
    const auto text = tree.toXmlString();
    // Parsing builds a new tree with no link to the original, so changes to one do not reach the
    // other.
    return juce::ValueTree::fromXml (text);
}
} // namespace testsupport
