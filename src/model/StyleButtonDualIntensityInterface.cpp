#include "StyleButtonDualIntensityInterface.h"
