// What the program asks of the X server while a user works, launched as a user
// launches it and typed at through the X server: a border typed into its field and a
// step of an edge drag send no request that a bare Qt window doing the same does not
// send (the requests as the server's RECORD extension reports them); and a compositing
// manager that comes or goes while the program runs switches its overlay between
// translucency and the cut shape at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "controlwindow/ControlWindow.h"
#include "e2e/E2EFixture.h"
#include "e2e/OwnDisplay.h"
#include "e2e/XPeer.h"
#include "e2e/XRequestRecord.h"
#include "platform/widgets/TabPanel.h"
#include "platform/floating/FloatingWindow.h"
#include "platform/x11/NativeWindow.h"
#include "settings/SettingsFileFormat.h"
#include "settings/SizeModes.h"

namespace {

using e2e::OwnDisplay;
using e2e::WaitUntil;
using e2e::XPeer;
using e2e::XRequest;
using e2e::XRequestRecord;

// How long the program and this process may take to answer a ping, and the test's own
// X server to name its display or to end.
constexpr int kAnswerMs = 10000;

// Whether the window is cut to a shape of its own.
bool Shaped(XPeer& x, xcb_window_t window) {
  xcb_connection_t* connection = x.Connection();
  xcb_shape_query_extents_reply_t* extents =
      xcb_shape_query_extents_reply(connection, xcb_shape_query_extents(connection, window), nullptr);
  const bool shaped = extents && extents->bounding_shaped;
  free(extents);
  return shaped;
}

// The program, started with a fresh settings folder on the display named (the tests'
// own when none is), whose default settings show the main window in its second size
// mode, down to the border field; ended with the object.
class Program {
 public:
  explicit Program(const QByteArray& display = QByteArray()) {
    ControlModule::SettingsRecord record = ControlModule::CaptureSettings();
    record.CWHeight = QLatin1String(kSizeModes[1].Name);
    record.CWSaveLast = false;
    QDir().mkpath(data_.filePath(QStringLiteral("Lunavarex")));
    QFile defaults(data_.filePath(QStringLiteral("Lunavarex/default.lvx")));
    if (defaults.open(QIODevice::WriteOnly)) defaults.write(ControlModule::EncodeSettings(record));
    defaults.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!display.isEmpty()) environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(display));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data_.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(QStringLiteral(LX_PROGRAM), {});
    process_.waitForStarted(10000);
  }
  ~Program() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(10000);
  }

  qint64 Pid() const { return process_.processId(); }

  // Waits until its main window and its overlay show and it answers; the overlay is
  // its one utility window once the splash has gone.
  ::testing::AssertionResult WaitForWindows(XPeer& x) {
    if (!WaitUntil([&] { return FindWindows(x); }, 20000))
      return ::testing::AssertionFailure() << "the program's windows never showed";
    if (!x.Settle(main)) return ::testing::AssertionFailure() << "the program does not answer pings";
    if (!FindWindows(x)) return ::testing::AssertionFailure() << "the program shows more than its two windows";
    return ::testing::AssertionSuccess();
  }

  // Whether its main window and one overlay show now, found anew: the program makes the
  // overlay's window anew when a compositing manager comes or goes.
  bool FindWindows(XPeer& x) {
    overlay = main = XCB_WINDOW_NONE;
    int utilities = 0;
    for (xcb_window_t w : x.WindowsOf(Pid())) {
      if (x.HasType(w, "_NET_WM_WINDOW_TYPE_UTILITY")) {
        overlay = w;
        ++utilities;
      } else if (x.HasType(w, "_NET_WM_WINDOW_TYPE_NORMAL")) {
        main = w;
      }
    }
    return utilities == 1 && main != XCB_WINDOW_NONE;
  }

  xcb_window_t overlay = XCB_WINDOW_NONE;
  xcb_window_t main = XCB_WINDOW_NONE;

 private:
  QTemporaryDir data_;
  QProcess process_;
};

// The bare Qt yardstick, in this process, written as a Qt developer would write it with
// Qt alone: a frameless, translucent window above the others that paints itself whole,
// a translucent fill and a frame, and resizes itself to follow a drag of its right
// edge; and a window with a line edit, where a number typed grows the first window by
// that much on every side, as a border does.
class BareOverlay : public QWidget {
 public:
  BareOverlay() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
    setAttribute(Qt::WA_TranslucentBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(rect(), QColor(255, 255, 255, 40));
    painter.setPen(QPen(QColor(0xFF, 0xCC, 0x00), 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
  }
  void mousePressEvent(QMouseEvent* event) override {
    pressedAt_ = event->globalPosition().toPoint();
    pressedSize_ = size();
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton)) return;
    resize(pressedSize_.width() + event->globalPosition().toPoint().x() - pressedAt_.x(), pressedSize_.height());
    update();
  }

 private:
  QPoint pressedAt_;
  QSize pressedSize_;
};

class BareField : public QWidget {
 public:
  explicit BareField(BareOverlay& overlay) : edit_(new QLineEdit(this)) {
    edit_->setGeometry(10, 10, 66, 24);
    resize(200, 60);
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [&overlay](const QString& text) {
      const int border = text.toInt();
      overlay.setGeometry(overlay.geometry().adjusted(-border, -border, border, border));
      overlay.update();
    });
  }
  QLineEdit& Edit() { return *edit_; }

 private:
  QLineEdit* edit_;
};

// The requests by name, counted.
std::map<std::string, int> Counted(const std::vector<XRequest>& requests) {
  std::map<std::string, int> counts;
  for (const XRequest& r : requests) ++counts[r.name + (r.replied ? " (replied)" : "")];
  return counts;
}

int RoundTrips(const std::vector<XRequest>& requests) {
  return static_cast<int>(std::count_if(requests.begin(), requests.end(), [](const XRequest& r) { return r.replied; }));
}

// Prints what each sent, for the benchmarks' notes.
void Report(const char* action, const std::vector<XRequest>& program, const std::vector<XRequest>& reference) {
  const std::map<std::string, int> p = Counted(program), r = Counted(reference);
  std::set<std::string> names;
  for (const auto& [name, count] : p) names.insert(name);
  for (const auto& [name, count] : r) names.insert(name);
  std::printf("X requests of %s: program %zu (%d replied), bare Qt window %zu (%d replied)\n", action,
              program.size(), RoundTrips(program), reference.size(), RoundTrips(reference));
  for (const std::string& name : names)
    std::printf("  %-40s %4d %4d\n", name.c_str(), p.count(name) ? p.at(name) : 0, r.count(name) ? r.at(name) : 0);
  std::fflush(stdout);
}

// The program's requests of one kind that the reference never sent. But for one: a
// resized window's turn marks where its requests stand before it puts the window anew (a
// NoOperation, which the server only counts), so that the exposures the resize makes,
// reported before that put, are not answered by another (AWidthNotchPutsTheResizedGridOnce).
::testing::AssertionResult NoRequestTheReferenceDoesNotSend(const std::vector<XRequest>& program,
                                                            const std::vector<XRequest>& reference) {
  std::set<std::string> sent{"NoOperation"};
  for (const XRequest& r : reference) sent.insert(r.name);
  std::set<std::string> more;
  for (const XRequest& r : program)
    if (!sent.count(r.name)) more.insert(r.name + (r.replied ? " (replied)" : ""));
  if (more.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "the program sent what the bare Qt window did not:";
  for (const std::string& name : more) failure << " " << name;
  return failure;
}

class TurnRequestsE2E : public e2e::E2ETest {
 protected:
  TurnRequestsE2E() : E2ETest({"xdotool"}) {}
  void Arrange() override { ASSERT_TRUE(x_.Ok()) << "no connection to the display"; }

  // Records what the client of `window` sends from the start of `action` until
  // `done` holds and `settled` (that client's window) has answered two pings.
  ::testing::AssertionResult Record(xcb_window_t window, xcb_window_t settled, const std::function<bool()>& action,
                                    const std::function<bool()>& done, std::vector<XRequest>& requests) {
    XRequestRecord record(window);
    if (!record.Ok()) return ::testing::AssertionFailure() << "the display records no requests (RECORD)";
    if (!record.Start()) return ::testing::AssertionFailure() << "the recording never started";
    if (!action()) return ::testing::AssertionFailure() << "the action failed";
    if (!WaitUntil(done, 10000)) return ::testing::AssertionFailure() << "the window never took its new place";
    if (!x_.Settle(settled)) return ::testing::AssertionFailure() << "the client does not answer pings";
    requests = record.Stop();
    return ::testing::AssertionSuccess();
  }

  // A 7 typed into the border field, as a user types it: clicked, all selected,
  // typed; recorded from the 7 on. The field is where the main window's layout puts it.
  ::testing::AssertionResult TypeBorder(xcb_window_t windowOfClient, xcb_window_t settled, xcb_window_t overlay,
                                        const QPoint& field, std::vector<XRequest>& requests) {
    if (auto clicked = e2e::ClickAt(field); !clicked) return clicked;
    if (auto selected = e2e::Keys({"ctrl+a"}); !selected) return selected;
    if (!x_.Settle(settled)) return ::testing::AssertionFailure() << "the client does not answer pings";
    const QRect before = x_.Geometry(overlay);
    const QRect after = before.adjusted(-7, -7, 7, 7);
    ::testing::AssertionResult recorded = Record(
        windowOfClient, settled, [] { return static_cast<bool>(e2e::Xdotool({"type", "7"})); },
        [&] { return x_.Geometry(overlay) == after; }, requests);
    if (!recorded) {
      const QRect now = x_.Geometry(overlay);
      recorded << ": it stands at " << now.x() << "," << now.y() << " " << now.width() << "x" << now.height()
               << ", not at " << after.x() << "," << after.y() << " " << after.width() << "x" << after.height();
    }
    return recorded;
  }

  // The right edge pressed two pixels inside, then one step of 5 pixels to the right;
  // recorded from the step on.
  ::testing::AssertionResult DragStep(xcb_window_t windowOfClient, xcb_window_t settled, xcb_window_t overlay,
                                      std::vector<XRequest>& requests) {
    const QRect before = x_.Geometry(overlay);
    const QPoint press(before.right() - 1, before.center().y());
    if (auto pressed = e2e::PointerTo(press, {"mousedown", "1"}); !pressed) return pressed;
    const auto release = qScopeGuard([] { e2e::ReleaseButton(); });
    if (!x_.Settle(settled)) return ::testing::AssertionFailure() << "the client does not answer pings";
    return Record(
        windowOfClient, settled,
        [&] { return static_cast<bool>(e2e::PointerTo(press + QPoint(5, 0))); },
        [&] { return x_.Geometry(overlay).width() == before.width() + 5; }, requests);
  }

  // The program launched on the tests' display, with its windows found.
  ::testing::AssertionResult Launch(Program& program) { return program.WaitForWindows(x_); }

  // The border field's middle, on the screen, in the launched program's main window:
  // where this process's main window, made by the same code, has it.
  QPoint BorderFieldIn(xcb_window_t mainWindow) {
    return x_.Geometry(mainWindow).topLeft() + FirstPageRect(ControlWindow::Instance().CWBorder()).center();
  }

  // Where a control of the main window's first page stands in the window.
  static QRect FirstPageRect(QWidget* control) {
    ControlWindow& w = ControlWindow::Instance();
    // Laid out as the shown window is: the menu bar above, the first page in the panel.
    if (w.layout()) w.layout()->activate();
    w.TabPanel()->SetValue(0);
    w.TabPanel()->Arrange();
    return QRect(control->mapTo(&w, QPoint(0, 0)), control->size());
  }

  XPeer x_{QByteArray(), kAnswerMs};
};

// The overlay and the field of the bare Qt yardstick, shown: the overlay where the
// program's stood before the action.
struct Yardstick {
  explicit Yardstick(const QRect& place) : fields(overlay) {
    overlay.setGeometry(place);
    overlay.show();
    fields.move(40, 40);
    fields.show();
  }
  bool Shown() { return QTest::qWaitForWindowExposed(&overlay) && QTest::qWaitForWindowExposed(&fields); }
  xcb_window_t Overlay() { return static_cast<xcb_window_t>(overlay.winId()); }
  xcb_window_t Fields() { return static_cast<xcb_window_t>(fields.winId()); }

  BareOverlay overlay;
  BareField fields;
};

TEST_F(TurnRequestsE2E, ATypedBorderSendsNoRequestABareQtWindowDoesNot) {
  std::vector<XRequest> programs, bare;
  QRect place;
  {
    Program program;
    ASSERT_TRUE(Launch(program));
    place = x_.Geometry(program.overlay);
    ASSERT_TRUE(TypeBorder(program.main, program.main, program.overlay, BorderFieldIn(program.main), programs));
  }
  Yardstick yardstick(place);
  ASSERT_TRUE(yardstick.Shown());
  QLineEdit& edit = yardstick.fields.Edit();
  ASSERT_TRUE(TypeBorder(yardstick.Fields(), yardstick.Fields(), yardstick.Overlay(),
                         edit.mapToGlobal(edit.rect().center()), bare));

  Report("a typed border", programs, bare);
  EXPECT_TRUE(NoRequestTheReferenceDoesNotSend(programs, bare));
  // What the program asked every turn until it followed the compositing manager.
  for (const XRequest& r : programs) EXPECT_NE(r.name, "GetSelectionOwner") << "a round trip of the program's own";
}

TEST_F(TurnRequestsE2E, ADragStepSendsNoRequestABareQtWindowDoesNot) {
  std::vector<XRequest> programs, bare;
  QRect place;
  {
    Program program;
    ASSERT_TRUE(Launch(program));
    place = x_.Geometry(program.overlay);
    ASSERT_TRUE(DragStep(program.main, program.main, program.overlay, programs));
  }
  Yardstick yardstick(place);
  ASSERT_TRUE(yardstick.Shown());
  ASSERT_TRUE(DragStep(yardstick.Overlay(), yardstick.Fields(), yardstick.Overlay(), bare));

  Report("a drag step", programs, bare);
  EXPECT_TRUE(NoRequestTheReferenceDoesNotSend(programs, bare));
  for (const XRequest& r : programs) EXPECT_NE(r.name, "GetSelectionOwner") << "a round trip of the program's own";
}

// Whether the request puts pixels into the window, where `area` lies if one is given.
bool Paints(const XRequest& request, xcb_window_t window, const QRect& area = QRect()) {
  return request.target == window && (area.isNull() || request.area.intersects(area));
}

// A notch of the wheel over the horizontal line-count field adds a line to the grid:
// the field's new count goes to the screen before the overlay's new grid, whatever
// drawing, comparing and composing that grid takes (with a large grid, until then the
// user sees the count they turned unchanged). In the order the X server took them: the
// main window's pixels over the field come before the first of the overlay's.
TEST_F(TurnRequestsE2E, AWheeledFieldShowsItsNewCountBeforeTheOverlayShowsTheGrid) {
  Program program;
  ASSERT_TRUE(Launch(program));
  const QRect field = FirstPageRect(ControlWindow::Instance().CWLineCountH());
  ASSERT_TRUE(e2e::PointerTo(x_.Geometry(program.main).topLeft() + field.center()));
  ASSERT_TRUE(x_.Settle(program.main)) << "the program does not answer pings";

  XRequestRecord record(program.main);
  ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
  ASSERT_TRUE(record.Start()) << "the recording never started";
  ASSERT_TRUE(e2e::Xdotool({"click", "5"}));
  const auto overlayPainted = [&] {
    const std::vector<XRequest> sent = record.SoFar();
    return std::any_of(sent.begin(), sent.end(), [&](const XRequest& r) { return Paints(r, program.overlay); });
  };
  ASSERT_TRUE(WaitUntil(overlayPainted, 20000)) << "the overlay never showed the grid with one more line";
  ASSERT_TRUE(x_.Settle(program.main)) << "the program does not answer pings";
  const std::vector<XRequest> requests = record.Stop();

  const auto first = [&](xcb_window_t window, const QRect& area) {
    return std::find_if(requests.begin(), requests.end(), [&](const XRequest& r) { return Paints(r, window, area); });
  };
  const auto count = first(program.main, field);
  const auto grid = first(program.overlay, QRect());
  ASSERT_NE(count, requests.end()) << "the main window never showed the field's new count";
  EXPECT_LT(count - requests.begin(), grid - requests.begin())
      << "the overlay's new grid went to the screen before the field's new count";
}

// A floating window that has the other windows paint, as the overlay has before it
// draws a grid.
class PaintAsker : public FloatingWindow {
 public:
  PaintAsker() : FloatingWindow(0, 0, 10, 10, true, false) {}
  using FloatingWindow::LetOtherWindowsPaint;
};

// The other windows' pixels are the X server's before the work that follows starts: the
// server, woken by them, may wait for this process's processor, which that work keeps.
// A client learns that the server has handled a request only from its answer to a
// later one: after the field's new pixels, and before the test's own round trip that
// stands for the work, the server has answered one.
TEST_F(TurnRequestsE2E, TheOtherWindowsPixelsAreAnsweredForBeforeTheWorkThatFollows) {
  BareOverlay unused;
  BareField field(unused);
  field.move(40, 40);
  field.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
  const auto window = static_cast<xcb_window_t>(field.winId());
  PaintAsker asker;
  ASSERT_TRUE(x_.Settle(window)) << "this process does not answer pings";

  XRequestRecord record(window);
  ASSERT_TRUE(record.Ok()) << "the display records no requests (RECORD)";
  ASSERT_TRUE(record.Start()) << "the recording never started";
  field.Edit().setText(QStringLiteral("1234"));
  asker.LetOtherWindowsPaint();
  NativeWindow::Sync();
  const std::vector<XRequest> requests = record.Stop();

  const QRect edit = field.Edit().geometry();
  const auto pixels =
      std::find_if(requests.begin(), requests.end(), [&](const XRequest& r) { return Paints(r, window, edit); });
  ASSERT_NE(pixels, requests.end()) << "the field's new text never went to the X server";
  ASSERT_TRUE(!requests.empty() && requests.back().replied) << "the test's own round trip was not recorded last";
  EXPECT_TRUE(std::any_of(pixels + 1, requests.end() - 1, [](const XRequest& r) { return r.replied; }))
      << "the work would have started before the X server had taken the field's pixels";
}

// The program runs on a screen without a compositing manager, one starts, and later
// ends: the overlay is cut to its shape, then shows through translucency, then is cut
// again, each time without anything else happening in the program (its window made
// anew each time, found again).
class CompositorComesAndGoesE2E : public e2e::E2ETest {
 protected:
  CompositorComesAndGoesE2E() : E2ETest({"Xvfb", "xcompmgr"}) {}
};

TEST_F(CompositorComesAndGoesE2E, TheOverlaySwitchesBetweenTheCutShapeAndTranslucencyAtOnce) {
  const QString xcompmgr = QStandardPaths::findExecutable(QStringLiteral("xcompmgr"));
  const OwnDisplay screen(QStringLiteral("1024x768"), kAnswerMs);
  ASSERT_FALSE(screen.Name().isEmpty()) << "Xvfb named no display";
  XPeer x(screen.Name(), kAnswerMs);
  ASSERT_TRUE(x.Ok());
  Program program(screen.Name());
  ASSERT_TRUE(program.WaitForWindows(x));
  EXPECT_TRUE(WaitUntil([&] { return Shaped(x, program.overlay); }, 10000))
      << "without a compositing manager the overlay is not cut to its shape";

  QProcess manager;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(screen.Name()));
  manager.setProcessEnvironment(environment);
  manager.start(xcompmgr, {});
  ASSERT_TRUE(manager.waitForStarted(10000));
  const auto stop = qScopeGuard([&manager] {
    manager.kill();
    manager.waitForFinished(10000);
  });
  EXPECT_TRUE(WaitUntil([&] { return program.FindWindows(x) && !Shaped(x, program.overlay); }, 20000))
      << "the overlay stayed cut to its shape once a compositing manager ran";

  manager.kill();
  ASSERT_TRUE(manager.waitForFinished(10000));
  EXPECT_TRUE(WaitUntil([&] { return program.FindWindows(x) && Shaped(x, program.overlay); }, 20000))
      << "the overlay stayed translucent once the compositing manager had gone";
}

}  // namespace
