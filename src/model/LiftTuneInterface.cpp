#include "LiftTuneInterface.h"
