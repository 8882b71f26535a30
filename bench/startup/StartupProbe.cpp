// The program as main() starts it, ending at the first paint of the grid overlay with
// a composed frame, for the start-up benchmark. It links what the program links.
#include "FirstFrame.h"
#include "app/App.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayPictures.h"
#include "platform/base/LargeBlocks.h"
#include "settings/ControlModule.h"

int main(int argc, char** argv) {
  FirstFrameApp::Mark(FirstFrameApp::Main);
  GiveLargeBlocksBack();
  FirstFrameApp app(argc, argv, [](QObject* receiver) {
    const auto& overlay = ControlModule::Pictures.o;
    return overlay && receiver == static_cast<QObject*>(overlay.get()) && OverlayWindow::ComposeCount() > 0;
  });
  QApplication::setApplicationName(QStringLiteral("Lunavarex"));
  StartUp();
  FirstFrameApp::Mark(FirstFrameApp::Built);
  return QApplication::exec();
}
