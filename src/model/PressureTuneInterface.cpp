#include "PressureTuneInterface.h"
