#pragma once

#include "model/FingerSpeedTune.h"

/** Response to the speed of lifting a finger, as the device stores it (1 byte). */
using LiftTune = FingerSpeedTune;
