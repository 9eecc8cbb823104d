#include "StyleFader1DInterface.h"
