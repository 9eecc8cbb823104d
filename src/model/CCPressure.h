#pragma once

#include "model/CCController.h"

/** Control changes driven by the finger's pressure, as the device stores them (6 bytes). */
using CCPressure = CCController;
