#include "StyleCircularGradientInterface.h"
