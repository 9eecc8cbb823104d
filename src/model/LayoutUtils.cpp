#include "LayoutUtils.h"

namespace
{
Version makeVersion (std::uint8_t major, std::uint8_t minor, std::uint8_t patch, const char* commit)
{
    auto version = packed::filled<Version>();
    version.setPrefix ('V');
    version.setMajor (major);
    version.setMinor (minor);
    version.setPatch (patch);
    version.setCommit (commit);
    return version;
}
} // namespace

Version LayoutUtils::createRuviZentVersion()
{
    return makeVersion (1, 0, 2, "4f610031");
}

Version LayoutUtils::createRuviDataVersion()
{
    return makeVersion (1, 0, 10, "18b3f792");
}
