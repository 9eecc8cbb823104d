#include "VersionRuviZentInterface.h"
