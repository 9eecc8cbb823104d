#include "APIZoneAttributesInterface.h"
