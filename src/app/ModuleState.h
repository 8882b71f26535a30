#pragma once

// Puts the program's module state back to where it stands when the program starts,
// before any window is made:
// - every state object of ControlModule (settings/ControlModule.h, and the overlay's
//   pictures, overlay/OverlayPictures.h), each made afresh:
//   the grid's sizes and options, the mouse and capture state, the file flags, the
//   secondary windows' places and flags, the counters; the overlay and the splash are
//   closed and dropped, the pictures p, m and PalettePic and the surfaces pg and mg
//   released;
// - the coordinate lists (overlay/CoordinateLists.h), emptied;
// - LanguageModule's language chosen (Choice), and the start-up words put back in force;
// - the windows made on first use: the coordinates window, the main window with all
//   its controls, and the menu bar. Each is discarded, so the next Instance() makes it
//   anew with its start-up texts, values, rows and titles, running no handler; the
//   controls' write-kit handlers and guards go with them;
// - the desktop (platform/desktop/Desktop.h): a fresh real one in place of whatever a test put
//   there, with no key held;
// - the overlay's size limits.
// The overlay's view of the main window and the other bindings WireModules makes stay.
//
// The start-up values are the ones the state objects' member initialisers give, and
// nothing here repeats them. Call it on the event thread and
// outside every handler; it shows no window and runs no handler.
void ResetModuleState();
