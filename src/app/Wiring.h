#pragma once

// Ties the parts of the program together: the overlay's view of the main window's
// options, the language engine's reach into the menu bar and the windows it refills,
// and, once the main window exists, what the application does when it closes. Makes
// no window; run again after a main window is made anew. Binding twice is harmless.
void WireModules();
