#pragma once

/** How the children of a node of one type are checked. */
enum class BaseTreeType
{
    /** Exactly one child, of one of the listed types. */
    Variant = 1,
    /** At least one child of every listed type, and no child of another type. */
    Record = 2,
    /** Any number of children (zero included), each of a listed type. */
    List = 3
};
