#include "GlissandoTuneInterface.h"
