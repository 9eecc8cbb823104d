#include "AbletonLaunchPadAttributesInterface.h"
