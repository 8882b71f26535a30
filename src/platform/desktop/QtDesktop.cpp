#include "platform/desktop/QtDesktop.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <memory>
#include <utility>

#include "platform/desktop/Clipboard.h"
#include "platform/desktop/CompositingWatch.h"
#include "platform/desktop/KeyState.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Printing.h"
#include "platform/desktop/ScreenCapture.h"

namespace {

// Qt's own question before a file is replaced hands the file's name to a box that
// guesses its format, and takes a name such as "<b>x.png" for markup. This dialog
// asks the same question, in Qt's words, with the name as plain text.
class SaveDialogBox : public QFileDialog {
 public:
  explicit SaveDialogBox(QWidget* parent) : QFileDialog(parent) {
    setAcceptMode(QFileDialog::AcceptSave);
    setOption(QFileDialog::DontConfirmOverwrite);
  }

  void accept() override {
    const QStringList files = selectedFiles();
    const QFileInfo chosen(files.isEmpty() ? QString() : files.first());
    if (chosen.exists() && !chosen.isDir() && !MayReplace(chosen.fileName())) return;
    QFileDialog::accept();
  }

 private:
  bool MayReplace(const QString& name) {
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(name),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
  }
};

// The first ending a filter entry names: "gif" for "image/gif (*.gif)".
QString FirstEnding(const QString& entry) {
  const qsizetype start = entry.indexOf(QLatin1String("*."));
  if (start < 0) return QString();
  qsizetype end = start + 2;
  while (end < entry.size() && entry.at(end).isLetterOrNumber()) ++end;
  return entry.mid(start + 2, end - start - 2);
}

QString Chosen(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.first();
}

bool IsMail(const QUrl& url) { return url.scheme() == QLatin1String("mailto"); }

QString OpenerFailed(const QUrl& url) {
  if (IsMail(url))
    return QStringLiteral("The mail program ended with an error. Write to this address from your own mail "
                          "program:\n\n%1")
        .arg(url.path());
  return QStringLiteral("The page could not be opened: the web browser ended with an error. Its address, to copy "
                        "into a browser:\n\n%1")
      .arg(url.toString());
}

// The program that opens the link, as the desktop services of Qt choose it on X11:
// xdg-open, else for a web page the browser that DEFAULT_BROWSER or BROWSER names.
// Empty when there is none of them; Qt's services then try the desktop's own.
QString OpenerProgram(const QUrl& url) {
  const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (!xdgOpen.isEmpty() || IsMail(url)) return xdgOpen;
  QString browser = qEnvironmentVariable("DEFAULT_BROWSER");
  if (browser.isEmpty()) browser = qEnvironmentVariable("BROWSER");
  return browser.isEmpty() ? QString() : QStandardPaths::findExecutable(browser);
}

// Runs the opener with the link as its one argument, no shell between, and says so
// when it cannot start or ends with an error: an opener that starts and then finds no
// browser fails only then. The process has no parent, since a parent's end would end
// it: a browser that the opener runs in its place lives on after the program quits.
bool StartOpener(const QString& program, const QUrl& url) {
  auto* process = new QProcess();
  process->setProgram(program);
  process->setArguments({QString::fromLatin1(url.toEncoded())});
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  process->setInputChannelMode(QProcess::ForwardedInputChannel);
  QObject::connect(process, &QProcess::finished, process, [process, url](int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit || code != 0) Messages::Show(OpenerFailed(url));
    process->deleteLater();
  });
  process->start();
  if (process->waitForStarted()) return true;
  delete process;
  return false;
}

// Grabs from every screen the rectangle touches and pastes the pieces into one
// picture; what no screen covers stays black.
class QtScreenGrabber : public ScreenGrabber {
 public:
  PicturePtr Grab(int left, int top, int width, int height) override {
    if (!qGuiApp) return nullptr;
    PicturePtr picture = Picture::Create(width, height);
    if (!picture) return nullptr;
    const QRect wanted(left, top, width, height);
    bool captured = false;
    QPainter painter(&picture->Image());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (QScreen* screen : QGuiApplication::screens()) {
      const QRect screenRect = screen->geometry();
      const QRect part = wanted.intersected(screenRect);
      if (part.isEmpty()) continue;
      const QPixmap grabbed = screen->grabWindow(0, part.x() - screenRect.x(), part.y() - screenRect.y(),
                                                 part.width(), part.height());
      if (grabbed.isNull()) continue;
      QImage image = grabbed.toImage();
      // On a screen whose device-pixel ratio is not 1 the grab comes in device
      // pixels; the picture is in logical ones.
      if (image.size() != part.size())
        image = image.scaled(part.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      image.setDevicePixelRatio(1);
      painter.drawImage(part.topLeft() - wanted.topLeft(), image);
      captured = true;
    }
    painter.end();
    return captured ? picture : nullptr;
  }
};

class SystemClipboard : public ClipboardBackend {
 public:
  void SetText(const QString& text) override {
    if (QClipboard* board = Board()) board->setText(text);
  }
  QString Text() const override {
    QClipboard* board = Board();
    return board ? board->text() : QString();
  }
  void SetPicture(const QImage& picture) override {
    if (QClipboard* board = Board()) board->setImage(picture);
  }
  QImage Picture() const override {
    QClipboard* board = Board();
    return board ? board->image() : QImage();
  }

 private:
  static QClipboard* Board() { return qGuiApp ? QGuiApplication::clipboard() : nullptr; }
};

std::unique_ptr<QPrinter> MakePrinter(const PrintSetup& setup) {
  auto printer = std::make_unique<QPrinter>();
  printer->setPageOrientation(setup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  // Qt's printer has one resolution for both directions.
  if (setup.MaxHorizontalResolution > 0) printer->setResolution(setup.MaxHorizontalResolution);
  return printer;
}

// Qt's printing. One QPrinter lives from the page setup to the print dialog, so the
// user's page-setup choices reach the printout.
class QtPrinter : public Printer {
 public:
  bool PageSetupDialog(PrintSetup& setup) override {
    printer_ = MakePrinter(setup);
    QPageSetupDialog dialog(printer_.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) {
      printer_.reset();
      return false;
    }
    setup.Landscape = printer_->pageLayout().orientation() == QPageLayout::Landscape;
    return true;
  }

  Outcome PrintDialogAndDraw(const PrintSetup& setup, const QImage& picture) override {
    std::unique_ptr<QPrinter> printer = printer_ ? std::move(printer_) : MakePrinter(setup);
    QPrintDialog dialog(printer.get(), QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) return Outcome::Cancelled;
    QPainter painter;
    if (!painter.begin(printer.get())) return Outcome::Failed;
    const QRect whole(0, 0, picture.width(), picture.height());
    painter.drawImage(whole, picture, whole);
    return painter.end() ? Outcome::Printed : Outcome::Failed;
  }

 private:
  std::unique_ptr<QPrinter> printer_;
};

bool ModifierDown(Qt::KeyboardModifier modifier) {
  if (!QGuiApplication::instance()) return false;
  return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
}

// The bit of an arrow key among the held arrows; 0 for a key that is no arrow. Qt
// numbers the four arrows in a row, from the left arrow to the down arrow.
unsigned ArrowBit(int key) {
  static_assert(Qt::Key_Down - Qt::Key_Left == 3);
  return key >= Qt::Key_Left && key <= Qt::Key_Down ? 1u << (key - Qt::Key_Left) : 0u;
}

// Sees every key event of the application before its receiver does, and takes none.
// A release that the keyboard's repeat sends between two presses lets nothing go.
class HeldKeysFollower : public QObject {
 public:
  HeldKeysFollower(bool* spaceBar, unsigned* arrows) : spaceBar_(spaceBar), arrows_(arrows) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space) *spaceBar_ = true;
        *arrows_ |= ArrowBit(key);
        break;
      }
      case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()) break;
        if (key->key() == Qt::Key_Space) *spaceBar_ = false;
        *arrows_ &= ~ArrowBit(key->key());
        break;
      }
      case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) {
          *spaceBar_ = false;
          *arrows_ = 0;
        }
        break;
      default:
        break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool* spaceBar_;
  unsigned* arrows_;
};

}  // namespace

QtDesktop::QtDesktop() = default;
QtDesktop::~QtDesktop() = default;

void QtDesktop::ShowMessage(const QString& text, Messages::Kind kind) {
  using Messages::Kind;
  const QMessageBox::Icon icon = kind == Kind::Note ? QMessageBox::Information : QMessageBox::Warning;
  QMessageBox box(icon, QStringLiteral("Lunavarex"), text, QMessageBox::Ok, QApplication::activeWindow());
  // Messages quote file names and typed text, which must show as they are: a box left
  // to guess would take "<b>" in a name for markup.
  box.setTextFormat(Qt::PlainText);
  // So that a name or an address in it can be copied.
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.exec();
}

QString QtDesktop::SaveFileName(const QString& title, const QString& prompt, const QString& proposedName,
                                const QString& filter, const QString& defaultSuffix) {
  SaveDialogBox dialog(QApplication::activeWindow());
  if (!title.isEmpty()) dialog.setWindowTitle(title);
  if (!prompt.isEmpty()) dialog.setLabelText(QFileDialog::FileName, prompt);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(filter);
  dialog.setDefaultSuffix(defaultSuffix);
  // The ending follows the type the user chooses. The dialog adds it before it looks
  // for a file to overwrite, so the question it asks is about the file that is written.
  if (!defaultSuffix.isEmpty())
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& entry) { dialog.setDefaultSuffix(FirstEnding(entry)); });
  dialog.selectFile(proposedName);
  return Chosen(dialog);
}

QString QtDesktop::OpenFileName(const QString& filter) {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(filter);
  return Chosen(dialog);
}

std::optional<QColor> QtDesktop::PickColor(const QString& title, const QColor& start, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(start, parent, title);
  // The dialog answers a cancel with an invalid colour.
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

bool QtDesktop::OpenLink(const QUrl& url) {
  if (const QString program = OpenerProgram(url); !program.isEmpty()) return StartOpener(program, url);
  return QDesktopServices::openUrl(url);
}

QSize QtDesktop::MainScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().size() : QSize(0, 0);
}

QList<QRect> QtDesktop::ScreenAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen) areas << screen->geometry();
  return areas;
}

QList<QRect> QtDesktop::AvailableAreas() {
  QList<QRect> areas;
  for (const QScreen* screen : QGuiApplication::screens())
    if (screen) areas << screen->availableGeometry();
  return areas;
}

ScreenGrabber& QtDesktop::Screens() {
  if (!screens_) screens_ = std::make_unique<QtScreenGrabber>();
  return *screens_;
}

ClipboardBackend& QtDesktop::Clipboard() {
  if (!clipboard_) clipboard_ = std::make_unique<SystemClipboard>();
  return *clipboard_;
}

Printer& QtDesktop::Printing() {
  if (!printing_) printing_ = std::make_unique<QtPrinter>();
  return *printing_;
}

// Control is asked for at every change of size and every step of a drag: the state
// that came with the last key or mouse event the program took, with no trip to the
// window system.
bool QtDesktop::ControlKeyDown() {
  if (!QGuiApplication::instance()) return false;
  return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}
bool QtDesktop::ShiftKeyDown() { return ModifierDown(Qt::ShiftModifier); }
bool QtDesktop::OptionKeyDown() { return ModifierDown(Qt::AltModifier); }
bool QtDesktop::SpaceBarDown() { return spaceBarHeld_; }
bool QtDesktop::ArrowKeyDown() { return arrowsHeld_ != 0; }

QPoint QtDesktop::PointerPosition() {
  const std::optional<QPoint> held = KeyState::EventPointer::Held();
  return held ? *held : QCursor::pos();
}

void QtDesktop::FollowHeldKeys() {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || heldKeysFollower_) return;
  heldKeysFollower_ = std::make_unique<HeldKeysFollower>(&spaceBarHeld_, &arrowsHeld_);
  app->installEventFilter(heldKeysFollower_.get());
}

CompositingWatch& QtDesktop::Compositing() {
  if (!compositing_) compositing_ = RealCompositing::Watch();
  return *compositing_;
}
