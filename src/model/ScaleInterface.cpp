#include "ScaleInterface.h"
