#include "StyleSolidColorInterface.h"
