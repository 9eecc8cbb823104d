#pragma once

#include "model/CCController.h"

/** Control changes driven by the finger's absolute X position, as the device stores them (6 bytes). */
using CCXAbsolute = CCController;
