#include "StyleDisabledInterface.h"
