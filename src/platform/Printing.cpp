/*
 * Asks the desktop object for its printer at each call.
 */
#include "platform/Printing.h"

#include "platform/Desktop.h"

Printer& CurrentPrinter() { return TheDesktop().Printing(); }
