#pragma once

/** The program's version as the user sees it, and the legal notice shown beside it. */
namespace ProgramVersion
{
/** "V" and the numbers, each after a point. */
constexpr const char* versionText = "V.1.0.2";
constexpr const char* legalNotice = "RuviZent, the layout editor for the Ruvi Touch. All rights reserved.";
} // namespace ProgramVersion
