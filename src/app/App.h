#pragma once

// The application object. Its open event runs once, after the main window is made
// and before the main window's own open event.
class App {
 public:
  App() = default;
  static void Event_Open();
};

// Builds the application's windows in start-up order and schedules the open events;
// returns after scheduling. Used by main() and by the end-to-end tests.
void StartUp();
// Drops the module's references to windows and pictures; call before the
// application object goes away.
void ShutDown();
