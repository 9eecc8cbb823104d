#include "IntensityChangeInterface.h"
