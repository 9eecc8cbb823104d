#include "ButtonProgramChangeAttributesInterface.h"
