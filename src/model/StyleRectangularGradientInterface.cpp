#include "StyleRectangularGradientInterface.h"
