#pragma once

#include "Version.h"

/** Static helpers of the layout data model. */
class LayoutUtils
{
public:
    /** The version of this program: V 1.0.2, commit "4f610031". */
    static Version createRuviZentVersion();

    /** The version of the layout data format this program writes: V 1.0.10, commit "18b3f792". */
    static Version createRuviDataVersion();
};
