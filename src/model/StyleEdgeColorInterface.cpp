#include "StyleEdgeColorInterface.h"
