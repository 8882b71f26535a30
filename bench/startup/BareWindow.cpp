// The floor of the start-up benchmark: the least a Qt Widgets program does to put a
// window on the screen. It links Qt Widgets alone, shows an empty window and ends at
// the window's first paint.
#include <QWidget>

#include "FirstFrame.h"

int main(int argc, char** argv) {
  FirstFrameApp::Mark(FirstFrameApp::Main);
  QWidget* window = nullptr;
  FirstFrameApp app(argc, argv, [&window](QObject* receiver) { return receiver == window; });
  QWidget bare;
  bare.resize(348, 224);
  window = &bare;
  FirstFrameApp::Mark(FirstFrameApp::Built);
  bare.show();
  return QApplication::exec();
}
