/*
 * Answers the printer of whichever desktop is in place now.
 */
#include "platform/desktop/Printing.h"

#include "platform/desktop/Desktop.h"

Printer& CurrentPrinter() { return TheDesktop().Printing(); }
