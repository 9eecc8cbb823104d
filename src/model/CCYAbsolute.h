#pragma once

#include "model/CCController.h"

/** Control changes driven by the finger's absolute Y position, as the device stores them (6 bytes). */
using CCYAbsolute = CCController;
