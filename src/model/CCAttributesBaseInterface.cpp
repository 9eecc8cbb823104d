#include "CCAttributesBaseInterface.h"
