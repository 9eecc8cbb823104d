#include "GeometryInterface.h"
