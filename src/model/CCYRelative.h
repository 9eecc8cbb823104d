#pragma once

#include "model/CCRelativeController.h"

/** Control changes driven by the finger's movement along Y from where it landed, as the device stores them
    (7 bytes). */
using CCYRelative = CCRelativeController;
