#include "StyleButtonCenterFillInterface.h"
