#include "StyleFader2DInterface.h"
