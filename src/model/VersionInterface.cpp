#include "VersionInterface.h"
