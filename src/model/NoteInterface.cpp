#include "NoteInterface.h"
