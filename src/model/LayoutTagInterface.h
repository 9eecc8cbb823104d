#pragma once

#include "BaseTreeInterface.h"
#include "Layout.h"
#include "LayoutInterface.h"
#include "PropertyHolder.h"
#include "PropertyHolderString.h"
#include <cstdint>
#include <string>

/** One revision of a layout: its number, name, date and the layout itself. */
class LayoutTagInterface : public BaseTreeInterface<LayoutTagInterface, BaseTreeType::Record>
{
public:
    LayoutTagInterface() = default;
    /** Looks up the children this view hands out once, as the first child of each type. */
    explicit LayoutTagInterface (juce::ValueTree node);

    static constexpr const char* typeName = "LayoutTag";

    static void polulatePropArray (std::vector<PropertyHolderBase*>& array);
    static void polulateSubtreeIdentifierArray (std::vector<juce::Identifier>& array);

    static PropertyHolder<std::uint64_t> propRevision;
    static PropertyHolderString propTagName;
    static PropertyHolderString propDate;

    LayoutInterface getLayout() const { return layout; }

    /** A new "LayoutTag" node with the revision number, tag name and date, holding the layout's node. */
    static juce::ValueTree createTreeFromDataStruct (const Layout& layout,
                                                     std::string tagName,
                                                     std::string date,
                                                     const std::uint64_t& revision);

private:
    LayoutInterface layout;
};
