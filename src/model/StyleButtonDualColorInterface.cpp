#include "StyleButtonDualColorInterface.h"
