#include "VibratoTuneInterface.h"
