/*
 * Only the out-of-line destructor; all other behaviour is inherited from the key grid.
 */
#include "editor/DrumpadKeyboardElement.h"

DrumpadKeyboardElement::~DrumpadKeyboardElement() = default;
