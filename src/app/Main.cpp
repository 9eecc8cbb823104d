/*
 * Program entry: JUCE's macro creates and runs GUI_rivuApplication.
 */
#include "app/GUI_rivuApplication.h"

START_JUCE_APPLICATION (GUI_rivuApplication)
