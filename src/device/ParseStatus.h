#pragma once

#include <cstdint>

/** What became of a System Exclusive message in the parser. Nobody acts on it; it tells a reader (and a test)
    where a message went. */
enum PARSE_STATUS : std::uint8_t
{
    PARSE_MATCHED = 0,       // a maker-specific message with the program's address: parsing goes on
    PARSE_HANDLED = 1,       // handled, or recognised and left without effect
    PARSE_NOT_FOR_US = 2,    // an ignored kind of message or another maker's message
    PARSE_NO_OWNER = 3,      // the owner is missing or cannot take the device's reports
    PARSE_TOO_SHORT = 4,     // too short
    PARSE_UNKNOWN_SUB_ID = 6 // unknown sub-ID
};
