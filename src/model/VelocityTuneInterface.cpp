#include "VelocityTuneInterface.h"
