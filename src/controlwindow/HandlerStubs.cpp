// Handlers whose work is still to come: each counts its run so that tests can tell
// that nothing ran.
#include "controlwindow/ControlWindow.h"
