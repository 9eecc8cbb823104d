/*
 * Converts between the packed Layout record and its tree: a node with the unique id and the two
 * MIDI FX flags as properties, plus main-half, alt-half and version children.
 * createHalfTreeFromDataStruct lists a half's grid elements, then its keyboards.
 * createHalfDataStruct reads them back by appending, using each stored count as the next free
 * slot. For that reason createDataStruct zeroes all four counts before it hands the record to the
 * two half interfaces. createEmptyLayout makes a fresh record with a short random id and the
 * current data version.
 */
#include "LayoutInterface.h"

#include "AltLayoutInterface.h"
#include "GridElementInterface.h"
#include "KeyboardInterface.h"
#include "LayoutUtils.h"
#include "MainLayoutInterface.h"
#include "RecordConversion.h"
#include "VersionRuviDataInterface.h"

// Both half views are looked up once here; either is an invalid tree when its child is missing.
LayoutInterface::LayoutInterface (juce::ValueTree node)
    : BaseTreeInterface (std::move (node))
    , mainLayoutTree (getValueTree().getChildWithName (MainLayoutInterface::getTreeIdentifier()))
    , altLayoutTree (getValueTree().getChildWithName (AltLayoutInterface::getTreeIdentifier()))
{
}

void LayoutInterface::polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array)
{
    array.push_back (MainLayoutInterface::getTreeIdentifier());
    array.push_back (AltLayoutInterface::getTreeIdentifier());
    array.push_back (VersionRuviDataInterface::getTreeIdentifier());
}

juce::ValueTree LayoutInterface::createTreeFromDataStruct (const Layout& record)
{
    auto node = conversion::makeNode<LayoutInterface>();
    // The id is stored as a juce::int64, so an id at or above 2^63 shows as negative in the tree.
    conversion::setField (node, propUniqueID, static_cast<juce::int64> (record.getUniqueID()));
    // The flags are kept as the integers 0 and 1.
    conversion::setField (node, propMainMidiFX, record.getAttributes().isMainMidiFX() ? 1 : 0);
    conversion::setField (node, propAltMidiFX, record.getAttributes().isAltMidiFX() ? 1 : 0);
    node.appendChild (MainLayoutInterface::createTreeFromDataStruct (record), nullptr);
    node.appendChild (AltLayoutInterface::createTreeFromDataStruct (record), nullptr);
    node.appendChild (VersionRuviDataInterface::createTreeFromDataStruct (record.getVersion()), nullptr);
    return node;
}

void LayoutInterface::createDataStruct (const juce::ValueTree& tree, Layout& record)
{
    // The version is built in a separate filled record and copied in whole, so fields the child
    // does not set hold the fill value rather than the record's previous version.
    auto version = packed::filled<Version>();
    VersionRuviDataInterface::createDataStruct (conversion::firstChild<VersionRuviDataInterface> (tree), version);

    record.setUniqueID (static_cast<std::uint64_t> (conversion::read (tree, propUniqueID)));
    record.getVersion() = version;
    // The half readers append after the current counts, so these must be zero first; otherwise
    // stale entries from the record would stay in front of the new ones.
    for (const auto half : {Layout::Half::Main, Layout::Half::Alt})
    {
        record.setNumGridElements (half, 0);
        record.setNumKeyboards (half, 0);
    }

    // setBits changes only bits 0 and 1, so reserved bits 2-7 keep whatever the record already
    // held.
    auto& attributes = record.getAttributes();
    attributes.setAltMidiFX (conversion::readFlag (tree, propAltMidiFX));
    attributes.setMainMidiFX (conversion::readFlag (tree, propMainMidiFX));

    // Main is read before Alt; each fills only its own arrays and counts.
    MainLayoutInterface::createDataStruct (conversion::firstChild<MainLayoutInterface> (tree), record);
    AltLayoutInterface::createDataStruct (conversion::firstChild<AltLayoutInterface> (tree), record);
}

Layout LayoutInterface::createEmptyLayout()
{
    auto record = packed::filled<Layout>();

    // The id is the low 16 bits of a new UUID's node field: bytes 14 (high) and 15 (low).
    const juce::Uuid uuid;
    const auto* uuidBytes = uuid.getRawData();
    // Bytes 14 = 0x3A and 15 = 0x07 give the id 0x3A07, so an id is always in 0..65535.
    record.setUniqueID ((static_cast<std::uint64_t> (uuidBytes[14]) << 8) | uuidBytes[15]);

    record.getVersion() = LayoutUtils::createRuviDataVersion();
    for (const auto half : {Layout::Half::Main, Layout::Half::Alt})
    {
        record.setNumGridElements (half, 0);
        record.setNumKeyboards (half, 0);
    }
    // 0xFC sets reserved bits 2-7 and clears bits 0 and 1, so both MIDI FX flags start off.
    record.getAttributes().setByte (0xFC);
    return record;
}

juce::ValueTree
LayoutInterface::createHalfTreeFromDataStruct (const juce::Identifier& type, const Layout& record, Layout::Half half)
{
    juce::ValueTree node (type);
    const auto& gridElements = record.getGridElements (half);
    const auto& keyboards = record.getKeyboards (half);

    // The clamped counts bound both loops, so a stored grid count of 200 yields only 48 nodes.
    for (int j = 0; j < record.getNumGridElementsInRange (half); ++j)
        node.appendChild (GridElementInterface::createTreeFromDataStruct (gridElements[j]), nullptr);
    for (int k = 0; k < record.getNumKeyboardsInRange (half); ++k)
        node.appendChild (KeyboardInterface::createTreeFromDataStruct (keyboards[k]), nullptr);
    return node;
}

void LayoutInterface::createHalfDataStruct (const juce::ValueTree& tree, Layout& record, Layout::Half half)
{
    auto& gridElements = record.getGridElements (half);
    auto& keyboards = record.getKeyboards (half);

    // Children of any other type are skipped, and grid elements and keyboards may come in any mix.
    for (const auto& child : tree)
    {
        if (child.hasType (GridElementInterface::getTreeIdentifier()))
        {
            // Each element starts from a filled record, so nothing from an earlier slot leaks into
            // fields the node does not set.
            auto element = packed::filled<GridElement>();
            GridElementInterface::createDataStruct (child, element);
            const auto count = record.getNumGridElements (half);
            // Extra children are converted and then dropped: with 50 grid element children, slots
            // 0-47 are filled and the count stops at 48.
            if (count < Layout::maxGridElements)
            {
                gridElements[count] = element;
                record.setNumGridElements (half, static_cast<std::uint8_t> (count + 1));
            }
        }
        else if (child.hasType (KeyboardInterface::getTreeIdentifier()))
        {
            auto keyboard = packed::filled<Keyboard>();
            KeyboardInterface::createDataStruct (child, keyboard);
            const auto count = record.getNumKeyboards (half);
            if (count < Layout::maxKeyboards)
            {
                keyboards[count] = keyboard;
                record.setNumKeyboards (half, static_cast<std::uint8_t> (count + 1));
            }
        }
    }
}
