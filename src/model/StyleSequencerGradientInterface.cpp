#include "StyleSequencerGradientInterface.h"
