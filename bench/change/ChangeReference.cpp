// The yardstick of the end-to-end change benchmark (bench/change/run): a bare Qt program
// as a Qt developer would write it, with a main window holding one control and the
// overlay's translucent window (calls/SceneWindow.h) showing one of two scenes (each
// distinct line and text the program draws, once). A notch of the mouse wheel over the
// control shows the other scene: the control shows its new value (a field its number,
// the colour button its swatch), the window takes the place the program's overlay takes
// (a wider line makes it larger) and repaints the area where the two scenes differ.
//
//   change_reference KIND OVERLAY0 OVERLAY1 MAIN_L MAIN_T AREA SCENE0 SCENE1 LOOK0 LOOK1 [OPTION...]
// OVERLAY0 and OVERLAY1 are the window's place with each scene, AREA what a notch
// repaints (empty where the scenes look alike), each as L,T,W,H.
// KIND is "colour" (a button beside a swatch of the colour LOOK0 or LOOK1, #rrggbb),
// "field" (a field showing LOOK0 or LOOK1) or "visible" (a field, and a notch hides the
// window, the next shows it again). Once both windows have shown it writes
// "control X Y" (the control's middle on the screen) on standard output, and runs until
// it is ended. The option:
//   shaped             for a screen no compositing manager composes: the window has the
//                      screen's own visual (no alpha channel) and is cut to the scene's
//                      pixels with the tricks the program uses: the shape goes as its rects
//                      where their list is shorter than the bitmap and one plain request
//                      holds it, else as the bitmap; it is emptied before the window moves
//                      or is resized and before a new one is set; Qt is not told it; and
//                      where the X server has no shared memory (the pixels travel over the
//                      socket) a repaint covers only the rows the shape shows, gaps under 8
//                      pixels filled, and so does the repaint Qt asks for once the window
//                      is shown, less what was painted since the show.
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QWheelEvent>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "../calls/SceneWindow.h"

namespace {

// Takes a notch of the wheel over the control it watches: `turn` shows the other scene.
class WheelTaker : public QObject {
 public:
  explicit WheelTaker(std::function<void()> turn) : turn_(std::move(turn)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    turn_();
    return true;
  }

 private:
  std::function<void()> turn_;
};

// Reports the control's middle on the screen once the main window has shown.
class ShownReport : public QObject {
 public:
  ShownReport(QWidget* control, const QWidget* overlay) : control_(control), overlay_(overlay) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_ && overlay_->isVisible()) {
      reported_ = true;
      const QPoint at = control_->mapToGlobal(control_->rect().center());
      std::printf("control %d %d\n", at.x(), at.y());
      std::fflush(stdout);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* control_;
  const QWidget* overlay_;
  bool reported_ = false;
};

// The pixels a scene paints, as a bitmap: a row's first pixel in bit 0 of its first byte.
QImage ShapeOf(const Scene& scene, const QSize& size) {
  QImage painted(size, QImage::Format_Alpha8);
  painted.fill(0);
  {
    QPainter painter(&painted);
    for (const SceneFill& fill : scene.Fills)
      if (qAlpha(fill.Colour) > 0) painter.fillRect(fill.Rect, Qt::black);
    for (const SceneText& text : scene.Texts) painter.fillRect(text.Ink, Qt::black);
  }
  QImage bits(size, QImage::Format_MonoLSB);
  bits.fill(0);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      if (painted.constScanLine(y)[x]) bits.scanLine(y)[x >> 3] |= static_cast<uchar>(1u << (x & 7));
  return bits;
}

void EmptyShape(QWidget& window) {
  xcb_connection_t* connection = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
  xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED,
                       static_cast<xcb_window_t>(window.winId()), 0, 0, 0, nullptr);
}

xcb_connection_t* Connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Whether the server shares memory with its clients: without, Qt's backing store sends
// every pixel it flushes over the socket.
bool SharesMemory() {
  const char name[] = "MIT-SHM";
  auto* reply = xcb_query_extension_reply(Connection(), xcb_query_extension(Connection(), sizeof name - 1, name), nullptr);
  const bool present = reply && reply->present;
  std::free(reply);
  return present;
}

// The rows of `area` where the bitmap shows, a rect for each run of set bits, runs apart
// by `gap` pixels or less joined, rows alike merged into bands: as X and Qt band a region.
QRegion ShownRows(const QImage& bits, const QRect& area, int gap) {
  const QRect within = area & bits.rect();
  std::vector<QRect> rects;
  std::vector<std::pair<int, int>> runs, before;
  int bandTop = within.top();
  const auto close = [&](int bottom) {
    for (const auto& [left, right] : before) rects.emplace_back(QPoint(left, bandTop), QPoint(right, bottom));
  };
  for (int y = within.top(); y <= within.bottom(); ++y) {
    runs.clear();
    const uchar* row = bits.constScanLine(y);
    for (int x = within.left(); x <= within.right(); ++x) {
      if (!(row[x >> 3] & (1u << (x & 7)))) continue;
      if (!runs.empty() && x - runs.back().second <= gap) runs.back().second = x;
      else runs.emplace_back(x, x);
    }
    if (runs != before) {
      close(y - 1);
      before = runs;
      bandTop = y;
    }
  }
  close(within.bottom());
  QRegion region;
  if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

// Cuts the window to the bitmap's pixels with the X shape extension itself, as the
// program does: a widget mask (setMask) would make each repaint a region of the mask's
// rects, which Qt puts one at a time, each clipped by the server against the whole
// shape, and a list of a dense grid's rects needs a big request, which the server's
// shape extension misreads as an empty shape. (Bits in the order of bench/on-x11's Xvfb.)
void CutTo(QWidget& window, const QImage& bits) {
  xcb_connection_t* connection = Connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  // As Qt lists a bitmap's rects, where that list is the shorter and one request holds it.
  const QRegion region = ShownRows(bits, bits.rect(), 1);
  const std::size_t plain = (std::size_t{xcb_get_setup(connection)->maximum_request_length} * 4 - 12) / 8;
  if (static_cast<std::size_t>(region.rectCount()) * 8 < static_cast<std::size_t>(bits.sizeInBytes()) &&
      static_cast<std::size_t>(region.rectCount()) <= plain) {
    std::vector<xcb_rectangle_t> list;
    for (const QRect& r : region)
      list.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                      static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
    EmptyShape(window);
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_YX_BANDED, id, 0, 0,
                         static_cast<std::uint32_t>(list.size()), list.data());
    xcb_flush(connection);
    return;
  }
  const xcb_pixmap_t pixmap = xcb_generate_id(connection);
  const xcb_gcontext_t gc = xcb_generate_id(connection);
  xcb_create_pixmap(connection, 1, pixmap, id, static_cast<std::uint16_t>(bits.width()),
                    static_cast<std::uint16_t>(bits.height()));
  const std::uint32_t inkAndPaper[] = {1, 0};
  xcb_create_gc(connection, gc, pixmap, XCB_GC_FOREGROUND | XCB_GC_BACKGROUND, inkAndPaper);
  const int rowsAPut = std::max(1, 200000 / static_cast<int>(bits.bytesPerLine()));
  for (int top = 0; top < bits.height(); top += rowsAPut) {
    const int rows = std::min(rowsAPut, bits.height() - top);
    xcb_put_image(connection, XCB_IMAGE_FORMAT_XY_BITMAP, pixmap, gc, static_cast<std::uint16_t>(bits.width()),
                  static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(top), 0, 1,
                  static_cast<std::uint32_t>(bits.bytesPerLine() * rows), bits.constScanLine(top));
  }
  // Emptied first, so that the server repaints what the old shape uncovers below with the
  // root's clip whole, not cut to the shape's rects.
  EmptyShape(window);
  xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, id, 0, 0, pixmap);
  xcb_free_gc(connection, gc);
  xcb_free_pixmap(connection, pixmap);
  xcb_flush(connection);
}

// The scene's window, which takes from the repaint of the whole window Qt asks for once
// it is shown (an UpdateLater) only what no paint since the show has put in its store (the
// exposure's), and where `trim` says (the pixels travel over the socket), only what it
// gives of that: as the program does.
class ShownScene : public SceneWindow {
 public:
  explicit ShownScene(bool opaque) : SceneWindow(opaque) {}
  std::function<QRegion()> trim;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::UpdateLater || !showRepaintDue_) return SceneWindow::event(event);
    QRegion due(rect());
    if (std::exchange(showRepaintDue_, false)) due -= std::exchange(paintedSinceShown_, QRegion());
    if (trim) due &= trim();
    update(due);
    return true;
  }
  void showEvent(QShowEvent* event) override {
    SceneWindow::showEvent(event);
    showRepaintDue_ = true;
    paintedSinceShown_ = QRegion();
  }
  void paintEvent(QPaintEvent* event) override {
    if (showRepaintDue_) paintedSinceShown_ += event->region();
    SceneWindow::paintEvent(event);
  }

 private:
  bool showRepaintDue_ = false;
  QRegion paintedSinceShown_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  const auto rectOf = [](const QString& text) -> std::optional<QRect> {
    const QStringList n = text.split(QLatin1Char(','));
    if (n.size() != 4) return std::nullopt;
    return QRect(n[0].toInt(), n[1].toInt(), n[2].toInt(), n[3].toInt());
  };
  const auto rect = [&](int k) { return rectOf(args[k]); };
  // A window's place has a size; the area may be empty (a notch that shows nothing new).
  const auto place = [&rect](int k) { return rect(k) && rect(k)->isValid(); };
  bool shaped = false, known = args.size() >= 11;
  for (qsizetype k = 11; known && k < args.size(); ++k) {
    const QString& option = args[k];
    if (option == QLatin1String("shaped")) shaped = true;
    else known = false;
  }
  if (!known ||
      (args[1] != QLatin1String("colour") && args[1] != QLatin1String("field") && args[1] != QLatin1String("visible")) ||
      !place(2) || !place(3) || !rect(6)) {
    std::fputs("usage: change_reference colour|field|visible OVERLAY0 OVERLAY1 MAIN_L MAIN_T AREA SCENE0 SCENE1 LOOK0 LOOK1"
               " [shaped]\n"
               "  (OVERLAY0, OVERLAY1 and AREA as L,T,W,H)\n",
               stderr);
    return 2;
  }
  ShownScene overlay(shaped);
  for (int k = 0; k < 2; ++k) {
    Scene scene;
    if (!ReadScene(args[7 + k], scene)) {
      std::fprintf(stderr, "change_reference: cannot read %s\n", qPrintable(args[7 + k]));
      return 1;
    }
    overlay.scenes[k] = std::move(scene);
  }
  const QRect places[2] = {*rect(2), *rect(3)};
  const QRect area = *rect(6);
  const QString looks[2] = {args[9], args[10]};
  overlay.shown = 0;
  overlay.setGeometry(places[0]);
  QImage bits;
  if (shaped) CutTo(overlay, bits = ShapeOf(overlay.scenes[0], places[0].size()));
  const bool travel = shaped && !SharesMemory();
  // Where the pixels travel, only the rows the shape shows, runs under 8 pixels apart
  // joined: each rect is a request of its own, worth about that many pixels.
  if (travel) overlay.trim = [&bits, &overlay] { return ShownRows(bits, overlay.rect(), 8); };
  const bool hides = args[1] == QLatin1String("visible");

  QWidget main;
  main.setWindowTitle(QStringLiteral("Reference"));
  auto* layout = new QHBoxLayout(&main);
  QWidget* control = nullptr;
  std::function<void(const QString&)> show;
  if (args[1] == QLatin1String("colour")) {
    auto* button = new QToolButton(&main);
    button->setText(QStringLiteral("Colour"));
    auto* swatch = new QWidget(&main);
    swatch->setFixedSize(53, 24);
    swatch->setAutoFillBackground(true);
    layout->addWidget(button);
    layout->addWidget(swatch);
    control = button;
    show = [swatch](const QString& colour) {
      QPalette palette = swatch->palette();
      palette.setColor(QPalette::Window, QColor::fromString(colour));
      swatch->setPalette(palette);
    };
  } else {
    auto* field = new QLineEdit(&main);
    layout->addWidget(field);
    control = field;
    show = [field](const QString& text) { field->setText(text); };
  }
  show(looks[0]);
  WheelTaker taker([&] {
    overlay.shown = 1 - overlay.shown;
    show(looks[overlay.shown]);
    if (hides) return overlay.setVisible(overlay.shown == 0);
    // Cut to nothing while it is moved or resized: the X server resizes a window cut to a
    // dense grid's shape for minutes.
    if (shaped && places[overlay.shown] != overlay.geometry()) EmptyShape(overlay);
    overlay.setGeometry(places[overlay.shown]);
    if (shaped) CutTo(overlay, bits = ShapeOf(overlay.scenes[overlay.shown], places[overlay.shown].size()));
    overlay.update(travel ? ShownRows(bits, area, 8) : QRegion(area));
  });
  control->installEventFilter(&taker);
  ShownReport report(control, &overlay);
  main.installEventFilter(&report);
  main.move(args[4].toInt(), args[5].toInt());
  overlay.show();
  main.show();
  return QApplication::exec();
}
