#include "VersionRuviDataInterface.h"
