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
// it is ended. The options:
//   shaped             for a screen no compositing manager composes: the window has the
//                      screen's own visual (no alpha channel) and is cut to the scene's
//                      pixels with the tricks the program uses: the shape goes as its rects
//                      where their list is shorter than the bitmap and one plain request
//                      holds it, else as the bitmap, made and set only where what shows
//                      may have changed (not for a colour); it is emptied before the window
//                      moves or is resized and before a new one is set; Qt is not told it; and
//                      where the X server has no shared memory (the pixels travel over the
//                      socket) a repaint covers only the rows the shape shows, gaps under 8
//                      pixels filled, and so does the repaint Qt asks for once the window
//                      is shown, less what was painted since the show.
//   popups0=L,T,W,H;...  windows as large as the menus a user's way to the second scene
//   popups1=L,T,W,H;...  opens (and to the first again): a notch of the wheel sideways
//                      over the control maps those of the way from the scene shown, and
//                      the notch unmaps them before it changes the scene, as choosing an
//                      entry closes the menus, so that the X server repaints what they
//                      uncover as it does for the program's.
//   controls=W,H       the main window is a window of the program's control window's
//                      widgets (startup/ReferenceMainWindow.h), W x H, without the control:
//                      for a launch, which makes the program's main window too.
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QToolButton>
#include <QWheelEvent>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "../calls/SceneWindow.h"
#include "../startup/ReferenceMainWindow.h"

namespace {

// Takes a notch of the wheel over the control it watches (`turn` shows the other scene)
// and a notch sideways (`ready` opens the menus of the way there). A press of a button
// would make Qt ask the X server for the keyboard, which the program's keys need.
class WheelTaker : public QObject {
 public:
  WheelTaker(std::function<void()> turn, std::function<void()> ready)
      : turn_(std::move(turn)), ready_(std::move(ready)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    if (static_cast<QWheelEvent*>(event)->angleDelta().y() != 0) turn_();
    else ready_();
    return true;
  }

 private:
  std::function<void()> turn_, ready_;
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
// Eight pixels that show nothing, most of a grid's, are passed over at once, as the
// program's own bitmap does.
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
  const int width = size.width();
  for (int y = 0; y < size.height(); ++y) {
    const uchar* in = painted.constScanLine(y);
    uchar* out = bits.scanLine(y);
    int x = 0;
    for (; x + 8 <= width; x += 8) {
      std::uint64_t eight = 0;
      std::memcpy(&eight, in + x, sizeof eight);
      if (eight == 0) continue;
      uchar byte = 0;
      for (int k = 0; k < 8; ++k) byte |= static_cast<uchar>((in[x + k] != 0) << k);
      out[x >> 3] = byte;
    }
    for (; x < width; ++x)
      if (in[x]) out[x >> 3] |= static_cast<uchar>(1u << (x & 7));
  }
  return bits;
}

// What a scene's shape depends on: the rects of its fills that show and its texts' inks.
// Two scenes alike in it at one size have one shape: a new colour keeps the shape.
std::vector<QRect> ShapeKey(const Scene& scene) {
  std::vector<QRect> key;
  for (const SceneFill& fill : scene.Fills)
    if (qAlpha(fill.Colour) > 0) key.push_back(fill.Rect);
  for (const SceneText& text : scene.Texts) key.push_back(text.Ink);
  return key;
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

// Windows of the menus' sizes at their places, mapped and unmapped together. They take
// no keyboard, as the menus of a keyboard walk leave it with the program's main window.
class Popups {
 public:
  explicit Popups(const QList<QRect>& places) {
    for (const QRect& place : places) {
      windows_.push_back(std::make_unique<QWidget>(nullptr, Qt::ToolTip));
      windows_.back()->setGeometry(place);
    }
  }
  void Show() {
    for (auto& window : windows_) window->show();
  }
  void Hide() {
    for (auto& window : windows_) window->hide();
  }
  // They stand over the main window, as the menus do: the notch that closes them comes
  // to them.
  void Watch(QObject* filter) {
    for (auto& window : windows_) window->installEventFilter(filter);
  }

 private:
  std::vector<std::unique_ptr<QWidget>> windows_;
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
  QList<QRect> popupPlaces[2];
  std::optional<QSize> controls;
  for (qsizetype k = 11; known && k < args.size(); ++k) {
    const QString& option = args[k];
    if (option == QLatin1String("shaped")) {
      shaped = true;
    } else if (option.startsWith(QLatin1String("popups0=")) || option.startsWith(QLatin1String("popups1="))) {
      const int way = option[6] == QLatin1Char('1');
      for (const QString& part : option.mid(8).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const std::optional<QRect> popup = rectOf(part);
        known = known && popup && popup->isValid();
        if (known) popupPlaces[way].push_back(*popup);
      }
    } else if (option.startsWith(QLatin1String("controls="))) {
      const QStringList n = option.mid(9).split(QLatin1Char(','));
      controls = QSize(n.value(0).toInt(), n.value(1).toInt());
      known = known && n.size() == 2 && !controls->isEmpty();
    } else {
      known = false;
    }
  }
  if (!known ||
      (args[1] != QLatin1String("colour") && args[1] != QLatin1String("field") && args[1] != QLatin1String("visible")) ||
      !place(2) || !place(3) || !rect(6)) {
    std::fputs("usage: change_reference colour|field|visible OVERLAY0 OVERLAY1 MAIN_L MAIN_T AREA SCENE0 SCENE1 LOOK0 LOOK1"
               " [shaped] [popups0=L,T,W,H;...] [popups1=L,T,W,H;...] [controls=W,H]\n"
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
  const bool sameShape = ShapeKey(overlay.scenes[0]) == ShapeKey(overlay.scenes[1]);

  // For a launch, a window of the control window's widgets, in the style the program's
  // start-up reference has (a fresh copy of the chosen one: the application owns it).
  if (controls) {
    if (QStyle* chosen = QStyleFactory::create(QApplication::style()->name()))
      QApplication::setStyle(new reference::LazyStyle(chosen));
    reference::MainWindow main;
    // The program's size, which shows a part of the pages, as the program's window does.
    main.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    main.resize(*controls);
    main.move(args[4].toInt(), args[5].toInt());
    overlay.show();
    main.show();
    return QApplication::exec();
  }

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
  Popups popups[2] = {Popups(popupPlaces[0]), Popups(popupPlaces[1])};
  WheelTaker taker(
      [&] {
        popups[overlay.shown].Hide();
        overlay.shown = 1 - overlay.shown;
        show(looks[overlay.shown]);
        if (hides) return overlay.setVisible(overlay.shown == 0);
        // Cut to nothing while it is moved or resized: the X server resizes a window cut to
        // a dense grid's shape for minutes. The shape is made and set anew only where what
        // shows may have changed.
        const bool placed = places[overlay.shown] != overlay.geometry();
        if (shaped && placed) EmptyShape(overlay);
        overlay.setGeometry(places[overlay.shown]);
        if (shaped && (placed || !sameShape))
          CutTo(overlay, bits = ShapeOf(overlay.scenes[overlay.shown], places[overlay.shown].size()));
        overlay.update(travel ? ShownRows(bits, area, 8) : QRegion(area));
      },
      [&] { popups[overlay.shown].Show(); });
  control->installEventFilter(&taker);
  for (Popups& way : popups) way.Watch(&taker);
  ShownReport report(control, &overlay);
  main.installEventFilter(&report);
  main.move(args[4].toInt(), args[5].toInt());
  overlay.show();
  main.show();
  return QApplication::exec();
}
