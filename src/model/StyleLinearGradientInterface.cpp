#include "StyleLinearGradientInterface.h"
