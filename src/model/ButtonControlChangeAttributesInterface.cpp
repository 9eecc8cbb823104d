#include "ButtonControlChangeAttributesInterface.h"
