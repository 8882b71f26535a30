// The yardstick of the end-to-end change benchmark (bench/change/run): a bare Qt program
// as a Qt developer would write it, with a main window holding one control (or the
// widgets of the program's control window) and the overlay's translucent window
// (calls/SceneWindow.h) showing one of two scenes (each distinct line and text the
// program draws, once). A notch of the mouse wheel over the control shows the other
// scene: the control shows its new value (a field its number, the colour button its
// swatch), the window takes the place the program's overlay takes (a wider line makes it
// larger) and repaints the area where the two scenes differ.
//
//   change_reference KIND OVERLAY0 OVERLAY1 MAIN_L MAIN_T AREA SCENE0 SCENE1 LOOK0 LOOK1 [OPTION...]
// OVERLAY0 and OVERLAY1 are the window's place with each scene, AREA what a notch
// repaints (empty where the scenes look alike), each as L,T,W,H.
// KIND is "colour" (a button beside a swatch of the colour LOOK0 or LOOK1, #rrggbb),
// "field" (a field showing LOOK0 or LOOK1), "visible" (a field, and a notch hides the
// window, the next shows it again) or "popup" (the scene stays: a notch maps the windows
// of popups0, the next unmaps them). Once both windows have shown it writes
// "control X Y" (the control's middle on the screen) on standard output, and runs until
// it is ended. The options:
//   shaped             for a screen no compositing manager composes: the window has the
//                      screen's own visual (no alpha channel) and is cut to the scene's
//                      pixels with the tricks the program uses: the shape goes as the
//                      scene's rects (its lines' places, which the server bands) where one
//                      plain request holds them and they take fewer bytes than the bitmap,
//                      else as the bitmap, made and set only where what shows may have
//                      changed (not for a colour); it is emptied before the window moves or
//                      is resized and before a new one is set; Qt is not told it; and where
//                      the X server has no shared memory (the pixels travel over the
//                      socket) a repaint covers only the rows the shape shows, gaps under 8
//                      pixels filled (read 32 pixels at a time), and so does the repaint Qt
//                      asks for once the window is shown, less what was painted since.
//   popups0=L,T,W,H;...  windows as large as the menus a user's way to the second scene
//   popups1=L,T,W,H;...  opens (and to the first again), at their places with the main
//                      window at MAIN_L, MAIN_T (they follow it): a notch of the wheel
//                      sideways over the control maps those of the way from the scene
//                      shown, and the notch unmaps them before it changes the scene, as
//                      choosing an entry closes the menus, so that the X server repaints
//                      what they uncover as it does for the program's.
//   controls=W,H       the main window is a window of the program's control window's
//                      widgets (startup/ReferenceMainWindow.h), W x H; without control=,
//                      for a launch, which makes the program's main window too.
//   control=L,T,W,H    with controls=: the program's control's place in its main window;
//                      the form's widget there takes the notch (and shows the colour).
//   fields=L,T,W,H,TEXT0,TEXT1;...  with controls=: the places of the program's controls
//                      the change alters besides, and what each shows in each scene
//                      (percent-encoded): the form's controls there show the same.
//   retext             with controls=: the notch sets every text of the form in the other
//                      language or back, menus and lists refilled (a language).

#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QToolButton>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>
#include <bit>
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

// Once the main window has painted with the overlay shown (its widgets laid out), finds
// the control with `find` and reports its middle on the screen.
class ShownReport : public QObject {
 public:
  ShownReport(std::function<QWidget*()> find, const QWidget* overlay) : find_(std::move(find)), overlay_(overlay) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !reported_ && overlay_->isVisible()) {
      reported_ = true;
      QWidget* control = find_();
      const QPoint at = control->mapToGlobal(control->rect().center());
      std::printf("control %d %d\n", at.x(), at.y());
      std::fflush(stdout);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<QWidget*()> find_;
  const QWidget* overlay_;
  bool reported_ = false;
};

// The rects a scene paints within the window: its fills that show and its texts' inks.
// Their union is the window's shape: a developer who draws the lines knows where they
// lie, and needs no look at the pixels to cut the window to them.
std::vector<QRect> PaintedRects(const Scene& scene, const QSize& size) {
  const QRect window(QPoint(), size);
  std::vector<QRect> rects;
  const auto add = [&](const QRect& r) {
    if (const QRect in = r & window; !in.isEmpty()) rects.push_back(in);
  };
  for (const SceneFill& fill : scene.Fills)
    if (qAlpha(fill.Colour) > 0) add(fill.Rect);
  for (const SceneText& text : scene.Texts) add(text.Ink);
  return rects;
}

// Those rects as a bitmap: a row's first pixel in bit 0 of its first byte, each rect's
// rows set a byte at a time.
QImage BitsOf(const std::vector<QRect>& rects, const QSize& size) {
  QImage bits(size, QImage::Format_MonoLSB);
  bits.fill(0);
  for (const QRect& r : rects) {
    const int first = r.left(), last = r.right();
    for (int y = r.top(); y <= r.bottom(); ++y) {
      uchar* row = bits.scanLine(y);
      if ((first >> 3) == (last >> 3)) {
        row[first >> 3] |= static_cast<uchar>((0xffu << (first & 7)) & (0xffu >> (7 - (last & 7))));
        continue;
      }
      row[first >> 3] |= static_cast<uchar>(0xffu << (first & 7));
      std::memset(row + (first >> 3) + 1, 0xff, static_cast<std::size_t>((last >> 3) - (first >> 3) - 1));
      row[last >> 3] |= static_cast<uchar>(0xffu >> (7 - (last & 7)));
    }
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

// The 32 pixels of a bitmap row from 32 * index, the first in bit 0.
std::uint32_t WordAt(const uchar* row, int index) {
  const uchar* b = row + 4 * index;
  return std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
}

// The first pixel from x on, before end, whose bit is `set`; end where none is. A word
// of 32 pixels at a time, as empty stretches of a grid's rows are long.
int NextPixel(const uchar* row, int x, int end, bool set) {
  if (x >= end) return end;
  int index = x >> 5;
  std::uint32_t word = (set ? WordAt(row, index) : ~WordAt(row, index)) & (~std::uint32_t{0} << (x & 31));
  while (word == 0) {
    if (++index << 5 >= end) return end;
    word = set ? WordAt(row, index) : ~WordAt(row, index);
  }
  return std::min(end, (index << 5) + std::countr_zero(word));
}

// The rows of `area` where the bitmap shows, a rect for each run of set bits, gaps
// narrower than `gap` pixels filled, rows alike merged into bands: as X and Qt band a
// region. Only where the pixels travel over the socket, as the program's repaint is.
QRegion ShownRows(const QImage& bits, const QRect& area, int gap) {
  const QRect within = area & bits.rect();
  std::vector<QRect> rects;
  std::vector<std::pair<int, int>> runs, above;
  std::size_t band = 0;
  const int end = within.right() + 1;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    runs.clear();
    const uchar* row = bits.constScanLine(y);
    for (int x = NextPixel(row, within.left(), end, true); x < end; x = NextPixel(row, x, end, true)) {
      const int stop = NextPixel(row, x, end, false);
      if (!runs.empty() && x - runs.back().second < gap) runs.back().second = stop;
      else runs.emplace_back(x, stop);
      x = stop;
    }
    if (y > within.top() && runs == above) {
      for (std::size_t i = band; i < rects.size(); ++i) rects[i].setHeight(rects[i].height() + 1);
      continue;
    }
    band = rects.size();
    for (const auto& [start, stop] : runs) rects.emplace_back(start, y, stop - start, 1);
    above.swap(runs);
  }
  QRegion region;
  if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

// Cuts the window to the scene's rects with the X shape extension itself, as the
// program does: a widget mask (setMask) would make each repaint a region of the mask's
// rects, which Qt puts one at a time, each clipped by the server against the whole
// shape, and a list of a dense grid's rects needs a big request, which the server's
// shape extension misreads as an empty shape. The rects go as they are (the server bands
// them) where one plain request holds them and they take fewer bytes than the bitmap,
// else the bitmap (`bits`, made here where it is not yet), put into a pixmap in strips
// of rows. (Bits in the order of bench/on-x11's Xvfb.)
void CutTo(QWidget& window, const QSize& size, const std::vector<QRect>& rects, QImage& bits) {
  xcb_connection_t* connection = Connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const std::size_t plain = (std::size_t{xcb_get_setup(connection)->maximum_request_length} * 4 - 12) / 8;
  const std::size_t bitmap = static_cast<std::size_t>((size.width() + 31) / 32) * 4 * static_cast<std::size_t>(size.height());
  if (rects.size() <= plain && rects.size() * 8 < bitmap) {
    std::vector<xcb_rectangle_t> list;
    list.reserve(rects.size());
    for (const QRect& r : rects)
      list.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                      static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
    EmptyShape(window);
    xcb_shape_rectangles(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
                         static_cast<std::uint32_t>(list.size()), list.data());
    xcb_flush(connection);
    return;
  }
  if (bits.isNull()) bits = BitsOf(rects, size);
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
// Their places are the menus' with the main window where it started; they follow it
// where it stands when they are mapped, as menus follow their window.
class Popups {
 public:
  Popups(const QList<QRect>& places, const QPoint& mainStart) {
    for (const QRect& place : places) {
      windows_.push_back(std::make_unique<QWidget>(nullptr, Qt::ToolTip));
      offsets_.push_back(place.translated(-mainStart));
    }
  }
  void Show(const QWidget& main) {
    for (std::size_t k = 0; k < windows_.size(); ++k) {
      windows_[k]->setGeometry(offsets_[k].translated(main.geometry().topLeft()));
      windows_[k]->show();
    }
  }
  void Hide() {
    for (auto& window : windows_) window->hide();
  }
  bool Shown() const { return !windows_.empty() && windows_.front()->isVisible(); }
  // They stand over the main window, as the menus do: the notch that closes them comes
  // to them.
  void Watch(QObject* filter) {
    for (auto& window : windows_) window->installEventFilter(filter);
  }

 private:
  std::vector<std::unique_ptr<QWidget>> windows_;
  std::vector<QRect> offsets_;
};

// The widget of the window of the control window's widgets standing at a place of the
// program's main window, as the same form places it: the innermost there, which takes
// the wheel, and the control it belongs to (a list's field is the list's), which shows
// what the program's control there shows.
struct Found {
  QWidget* innermost = nullptr;
  QWidget* control = nullptr;
};
Found FoundAt(QWidget& main, const QRect& place) {
  Found found;
  found.innermost = main.childAt(place.center());
  for (QWidget* w = found.innermost; w && w != &main && !found.control; w = w->parentWidget())
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) ||
        qobject_cast<QSlider*>(w))
      found.control = w;
    else if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget()))
      found.control = w;
  return found;
}

// Shows a text in such a control as the program shows a value in its own: a field's or
// a list's text, a label's or a button's; a slider's number.
void ShowText(QWidget* control, const QString& text) {
  if (auto* list = qobject_cast<QComboBox*>(control)) {
    if (list->isEditable()) list->setEditText(text);
    else list->setItemText(list->currentIndex(), text);
  } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
    field->setText(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* slider = qobject_cast<QSlider*>(control)) {
    slider->setValue(text.toInt());
  }
}

// Shows a colour as a swatch: the widget's own background.
void ShowColour(QWidget* swatch, const QString& colour) {
  QPalette palette = swatch->palette();
  palette.setColor(QPalette::Window, QColor::fromString(colour));
  palette.setColor(QPalette::Button, QColor::fromString(colour));
  swatch->setPalette(palette);
  swatch->setAutoFillBackground(true);
}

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
  bool shaped = false, retext = false, known = args.size() >= 11;
  QList<QRect> popupPlaces[2];
  std::optional<QSize> controls;
  std::optional<QRect> controlPlace;
  struct Field {
    QRect place;
    QString looks[2];
  };
  std::vector<Field> fields;
  for (qsizetype k = 11; known && k < args.size(); ++k) {
    const QString& option = args[k];
    if (option == QLatin1String("shaped")) {
      shaped = true;
    } else if (option == QLatin1String("retext")) {
      retext = true;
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
    } else if (option.startsWith(QLatin1String("control="))) {
      controlPlace = rectOf(option.mid(8));
      known = known && controlPlace && controlPlace->isValid();
    } else if (option.startsWith(QLatin1String("fields="))) {
      for (const QString& part : option.mid(7).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList n = part.split(QLatin1Char(','));
        const std::optional<QRect> at = rectOf(n.mid(0, 4).join(QLatin1Char(',')));
        known = known && n.size() == 6 && at && at->isValid();
        if (known)
          fields.push_back({*at, {QUrl::fromPercentEncoding(n[4].toLatin1()), QUrl::fromPercentEncoding(n[5].toLatin1())}});
      }
    } else {
      known = false;
    }
  }
  const QString kind = known ? args[1] : QString();
  if (!known ||
      (kind != QLatin1String("colour") && kind != QLatin1String("field") && kind != QLatin1String("visible") &&
       kind != QLatin1String("popup")) ||
      !place(2) || !place(3) || !rect(6) || (controlPlace && !controls)) {
    std::fputs("usage: change_reference colour|field|visible|popup OVERLAY0 OVERLAY1 MAIN_L MAIN_T AREA SCENE0 SCENE1"
               " LOOK0 LOOK1 [shaped] [popups0=L,T,W,H;...] [popups1=L,T,W,H;...] [controls=W,H"
               " [control=L,T,W,H] [fields=L,T,W,H,TEXT0,TEXT1;...] [retext]]\n"
               "  (OVERLAY0, OVERLAY1 and AREA as L,T,W,H; the texts percent-encoded)\n",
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
  const QPoint mainAt(args[4].toInt(), args[5].toInt());
  const bool travel = shaped && !SharesMemory();
  // The scene shown, cut to: its rects, and where the pixels travel, its bitmap, whose
  // rows a repaint puts (runs under 8 pixels apart joined: each rect is a request of its
  // own, worth about that many pixels).
  QImage bits;
  const auto cut = [&] {
    const QSize size = places[overlay.shown].size();
    const std::vector<QRect> painted = PaintedRects(overlay.scenes[overlay.shown], size);
    bits = travel ? BitsOf(painted, size) : QImage();
    CutTo(overlay, size, painted, bits);
  };
  overlay.shown = 0;
  overlay.setGeometry(places[0]);
  if (shaped) cut();
  if (travel) overlay.trim = [&bits, &overlay] { return ShownRows(bits, overlay.rect(), 8); };
  const bool hides = kind == QLatin1String("visible");
  const bool sameShape = ShapeKey(overlay.scenes[0]) == ShapeKey(overlay.scenes[1]);

  // The main window: a window of the control window's widgets, in the style the
  // program's start-up reference has (a fresh copy of the chosen one: the application
  // owns it), of the program's size, which shows a part of the pages, as the program's
  // window does; else a window of the one control.
  std::unique_ptr<QWidget> main;
  reference::MainWindow* form = nullptr;
  if (controls) {
    if (QStyle* chosen = QStyleFactory::create(QApplication::style()->name()))
      QApplication::setStyle(new reference::LazyStyle(chosen));
    auto made = std::make_unique<reference::MainWindow>();
    made->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    made->resize(*controls);
    form = made.get();
    main = std::move(made);
  } else {
    main = std::make_unique<QWidget>();
    main->setWindowTitle(QStringLiteral("Reference"));
  }
  main->move(mainAt);
  // For a launch, the windows alone.
  if (controls && !controlPlace) {
    overlay.show();
    main->show();
    return QApplication::exec();
  }

  // What a notch shows besides the scene, in each scene: the control's look (a field's
  // text, a colour's swatch), and in the form the controls the program changes too, or
  // every text (a language). Made once the form is laid out, when it has painted.
  QWidget* control = nullptr;
  std::function<void(int)> show;
  if (!controls) {
    auto* layout = new QHBoxLayout(main.get());
    if (kind == QLatin1String("colour")) {
      auto* button = new QToolButton(main.get());
      button->setText(QStringLiteral("Colour"));
      auto* swatch = new QWidget(main.get());
      swatch->setFixedSize(53, 24);
      layout->addWidget(button);
      layout->addWidget(swatch);
      control = button;
      show = [swatch, &looks](int k) { ShowColour(swatch, looks[k]); };
    } else {
      auto* field = new QLineEdit(main.get());
      layout->addWidget(field);
      control = field;
      show = [field, &looks](int k) { field->setText(looks[k]); };
    }
    show(0);
  }
  Popups popups[2] = {Popups(popupPlaces[0], mainAt), Popups(popupPlaces[1], mainAt)};
  WheelTaker taker(
      [&] {
        // A popup of its own: the notch maps the windows, the next unmaps them.
        if (kind == QLatin1String("popup")) {
          if (popups[0].Shown()) popups[0].Hide();
          else popups[0].Show(*main);
          return;
        }
        popups[overlay.shown].Hide();
        overlay.shown = 1 - overlay.shown;
        show(overlay.shown);
        if (hides) return overlay.setVisible(overlay.shown == 0);
        // Cut to nothing while it is moved or resized: the X server resizes a window cut to
        // a dense grid's shape for minutes. The shape is made and set anew only where what
        // shows may have changed.
        const bool placed = places[overlay.shown] != overlay.geometry();
        if (shaped && placed) EmptyShape(overlay);
        overlay.setGeometry(places[overlay.shown]);
        if (shaped && (placed || !sameShape)) cut();
        overlay.update(travel ? ShownRows(bits, area, 8) : QRegion(area));
      },
      [&] {
        if (kind != QLatin1String("popup")) popups[overlay.shown].Show(*main);
      });
  for (Popups& way : popups) way.Watch(&taker);
  ShownReport report(
      [&]() -> QWidget* {
        if (form) {
          // The widgets at the places of the program's control and of the controls its
          // change alters.
          const Found at = FoundAt(*form, *controlPlace);
          if (!at.innermost) {
            std::fprintf(stderr, "change_reference: no widget at the control's place\n");
            std::exit(1);
          }
          control = at.innermost;
          QWidget* swatch = at.control ? at.control : at.innermost;
          std::vector<std::pair<QWidget*, const Field*>> shown;
          for (const Field& field : fields) {
            const Found there = FoundAt(*form, field.place);
            if (there.control) shown.emplace_back(there.control, &field);
            else std::fprintf(stderr, "change_reference: no control at (%d, %d)\n", field.place.x(), field.place.y());
          }
          const bool colour = kind == QLatin1String("colour");
          show = [form, swatch, shown, colour, retext, &looks](int k) {
            if (colour) ShowColour(swatch, looks[k]);
            for (const auto& [widget, field] : shown) ShowText(widget, field->looks[k]);
            if (retext) form->Retext(k == 1);
          };
          show(0);
        }
        control->installEventFilter(&taker);
        return control;
      },
      &overlay);
  main->installEventFilter(&report);
  overlay.show();
  main->show();
  return QApplication::exec();
}
