#include "AnimationEventInterface.h"
