#pragma once

// The main window of the start-up benchmark's yardstick (startup/ReferenceProgram.cpp),
// which the shaped benchmark's reference (change/ChangeReference.cpp) launches too: a
// plain Qt Widgets window of the program's control window's shape, written as a Qt
// developer would write it with Qt alone (what a form drawn in Qt Designer with placed
// controls compiles to). A menu bar of four menus and 121 entries, 16 of them with
// shortcuts and most with icons; a three-page tab panel holding about 90 small
// controls, 40 of them with icons.
//
// It is as lazy as the program, with the same common tricks: a menu's entries are made
// when it first opens (those with a shortcut at once, since a shortcut works only for an
// entry in a menu of the window); a picture is read when first drawn, as PNG without
// asking the image-format plugins, as is the menu bar's overflow icon (LazyStyle); so
// it loads no image-format plugin. The pictures are the program's own icons, under the
// same resource paths (the target that includes this takes them as resources).
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace reference {

// The icon files, used in turn by the menus and the controls.
inline constexpr const char* kIcons[] = {
    "lxicon1503821000", "lxicon1505001000", "lxicon150xxx1000", "lxicon15382382", "lxicon15382382r",
    "lxicon15382618", "lxicon15618618", "lxicon15corner382", "lxicon15corner382r", "lxicon15corner618",
    "lxicon15corner618r", "lxicon15crossdiag", "lxicon15crosshorver", "lxicon15crossnone", "lxicon15diag382a",
    "lxicon15diag382b", "lxicon15diag382c", "lxicon15diag382d", "lxicon15diag618a", "lxicon15diag618b",
    "lxicon15diag618c", "lxicon15diag618d", "lxicon15diagavhor", "lxicon15diagavver", "lxicon15lockclosed",
    "lxicon15lockopen", "lxicon16onoff", "lxicon19trianglein", "lxicon19triangleout", "lxicon20AOTOn",
    "lxicon20AxisH", "lxicon20AxisV", "lxicon20ProgressionH", "lxicon20ProgressionV", "lxicon20aspect",
    "lxicon20border", "lxicon20bordertype", "lxicon20camera", "lxicon20copy", "lxicon20getdata",
    "lxicon20gridlinecolor", "lxicon20gridlinewidth", "lxicon20gridorientation", "lxicon20height",
    "lxicon20linecounthorizontal", "lxicon20linecountvertical", "lxicon20lineratio", "lxicon20lock",
    "lxicon20palette", "lxicon20print", "lxicon20reset", "lxicon20savedefault", "lxicon20savefile",
    "lxicon20transparency", "lxicon20width", "lxicon20windowsize", "lxicon20xy", "lxicon20zoom",
    "lxiconpatterns", "lxlogo20", "lxlogo48", "vCircleCenter", "vCircleSide", "vFibonacci", "vGoldSpiralLLL",
    "vGoldSpiralLLR", "vGoldSpiralLUL", "vGoldSpiralLUR", "vGoldSpiralPLL", "vGoldSpiralPLR", "vGoldSpiralPUL",
    "vGoldSpiralPUR", "vGoldenRectLand", "vGoldenRectPort", "vGridInward", "vGridOutward", "vHumanFace",
    "vOvalCenter", "vOvalSide", "vRectangles", "vRuleOf3rds", "vSquares", "zde", "zen", "zes", "zfr", "zhu",
    "zit", "zpo", "zpt",
};

// An icon made the first time it is drawn or measured.
class IconWhenDrawn : public QIconEngine {
 public:
  explicit IconWhenDrawn(std::function<QIcon()> make) : make_(std::move(make)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Made().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().actualSize(size, mode, state);
  }
  QIconEngine* clone() const override { return new IconWhenDrawn(*this); }

 private:
  QIcon& Made() {
    if (make_) {
      icon_ = make_();
      make_ = nullptr;
    }
    return icon_;
  }

  std::function<QIcon()> make_;
  QIcon icon_;
};

// A PNG read as PNG: a reader left to find the format (a QIcon or QPixmap made from a
// file name) asks every image-format plugin whether it reads the file, loading them all.
inline QIcon ReadPng(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&file, QByteArrayLiteral("png"));
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

// The style Qt chose, but for the menu bar's overflow icon, which Qt reads from a file
// by name when it makes the bar, though the bar shows it only when its menus do not fit.
class LazyStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override {
    if (which != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(which, option, widget);
    QPointer<QStyle> base = baseStyle();
    return QIcon(new IconWhenDrawn([base, which] { return base ? base->standardIcon(which) : QIcon(); }));
  }
};

// A text in the language shown: the other one's texts are a little longer, as German's
// are than English's.
inline QString InLanguage(const QString& text, bool other) {
  return other && !text.isEmpty() ? text + QStringLiteral(" DE") : text;
}

class IconRing {
 public:
  QIcon Next() {
    const QString path = QStringLiteral(":/resources/icons/%1.png").arg(QLatin1String(kIcons[next_++ % std::size(kIcons)]));
    return QIcon(new IconWhenDrawn([path] { return ReadPng(path); }));
  }

 private:
  std::size_t next_ = 0;
};

// A menu's rows: entries, separators and submenus. Those with a shortcut are made at
// once, the others when the menu first opens, each then in its place.
class Rows {
 public:
  explicit Rows(QMenu* menu) : menu_(menu) {
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { Fill(); });
  }

  // `count` entries, the first `withIcons` of them with an icon; each letter of `keys`
  // is the Ctrl shortcut of the next entry.
  void Entries(int count, int withIcons, IconRing& icons, const char* keys = "") {
    for (int i = 0; i < count; ++i) {
      Row row;
      row.text = QStringLiteral("%1 entry %2").arg(menu_->title()).arg(i + 1);
      if (i < withIcons) row.icon = icons.Next();
      if (*keys) row.key = QKeySequence(QStringLiteral("Ctrl+%1").arg(QLatin1Char(*keys++)));
      Add(std::move(row));
    }
  }
  void Separator() { Add(Row{{}, {}, {}, nullptr, true}); }
  QMenu* Submenu(const QString& title, const QIcon& icon = {}) {
    auto* sub = new QMenu(title, menu_);
    sub->menuAction()->setIcon(icon);
    subs_.push_back(std::make_unique<Rows>(sub));
    Add(Row{{}, {}, {}, sub, false});
    return sub;
  }
  Rows& Of(QMenu* sub) {
    for (auto& rows : subs_)
      if (rows->menu_ == sub) return *rows;
    return *this;
  }
  // The menu's title and rows in the other language or back, and its submenus': the
  // entries made so far at once, the others as they are made.
  void Retext(bool other) {
    other_ = other;
    if (!title_) title_ = menu_->title();
    menu_->setTitle(InLanguage(*title_, other));
    for (Row& row : rows_)
      if (row.made && !row.submenu && !row.separator) row.made->setText(InLanguage(row.text, other));
    for (auto& sub : subs_) sub->Retext(other);
  }

 private:
  struct Row {
    QString text;
    QIcon icon;
    QKeySequence key;
    QMenu* submenu = nullptr;
    bool separator = false;
    QAction* made = nullptr;
  };

  void Add(Row row) {
    rows_.push_back(std::move(row));
    if (!rows_.back().key.isEmpty()) menu_->addAction(Make(rows_.back()));
  }

  QAction* Make(Row& row) {
    if (row.made) return row.made;
    if (row.submenu) {
      row.made = row.submenu->menuAction();
    } else if (row.separator) {
      row.made = new QAction(menu_);
      row.made->setSeparator(true);
    } else {
      row.made = new QAction(row.icon, InLanguage(row.text, other_), menu_);
      row.made->setShortcut(row.key);
    }
    return row.made;
  }

  void Fill() {
    if (filled_) return;
    filled_ = true;
    for (QAction* action : menu_->actions()) menu_->removeAction(action);
    for (Row& row : rows_) menu_->addAction(Make(row));
  }

  QMenu* menu_;
  std::vector<Row> rows_;
  std::vector<std::unique_ptr<Rows>> subs_;
  bool filled_ = false;
  bool other_ = false;
  std::optional<QString> title_;
};

struct Submenu {
  const char* title;
  int entries;
  int withIcons;
};

// The four menus: 121 entries, submenu titles and separators included.
inline std::vector<std::unique_ptr<Rows>> BuildMenus(QMenuBar* bar, IconRing& icons) {
  std::vector<std::unique_ptr<Rows>> menus;
  auto menu = [&](const char* title) -> Rows& {
    menus.push_back(std::make_unique<Rows>(bar->addMenu(QLatin1String(title))));
    return *menus.back();
  };
  Rows& file = menu("&File");
  file.Entries(3, 3, icons, "ICP");
  file.Separator();
  file.Entries(5, 5, icons, "SOARX");
  file.Separator();
  file.Entries(4, 2, icons, "DGMQ");

  Rows& view = menu("View");
  for (const Submenu& sub : {Submenu{"Phi Grid", 2, 2}, Submenu{"Phi Circles", 2, 2}, Submenu{"Phi Ovals", 2, 2},
                             Submenu{"Golden Rectangle", 2, 2}, Submenu{"Golden Spirals", 8, 8},
                             Submenu{"Triangles", 2, 2}}) {
    view.Of(view.Submenu(QLatin1String(sub.title))).Entries(sub.entries, sub.withIcons, icons);
  }
  Rows& diagonals = view.Of(view.Submenu(QStringLiteral("Diagonals")));
  diagonals.Entries(23, 23, icons);
  diagonals.Of(diagonals.Submenu(QStringLiteral("0-0.xxx-1.000"), icons.Next())).Entries(5, 0, icons);
  view.Entries(6, 5, icons);
  view.Of(view.Submenu(QStringLiteral("Levin Dental Grid"))).Entries(9, 0, icons);
  view.Separator();
  for (const Submenu& sub : {Submenu{"Border Size", 7, 0}, Submenu{"Orientation", 2, 0},
                             Submenu{"Aspect Ratio", 4, 0}}) {
    const QIcon icon = icons.Next();
    view.Of(view.Submenu(QLatin1String(sub.title), icon)).Entries(sub.entries, sub.withIcons, icons);
  }
  view.Separator();
  view.Entries(4, 4, icons, "THLZ");

  Rows& act = menu("Act");
  act.Separator();
  act.Entries(9, 8, icons);

  menu("Help").Entries(5, 0, icons);
  return menus;
}

inline QToolButton* IconButton(QWidget* page, int left, int top, IconRing& icons, const QString& tip) {
  auto* button = new QToolButton(page);
  button->setGeometry(left, top, 24, 24);
  button->setIcon(icons.Next());
  button->setIconSize(QSize(20, 20));
  button->setToolTip(tip);
  return button;
}

inline QLabel* Label(QWidget* page, int left, int top, int width, const QString& text) {
  auto* label = new QLabel(text, page);
  label->setGeometry(left, top, width, 22);
  return label;
}

// The Controls page: a row of command buttons, then rows of an icon button, a value
// (field, list or slider), small arrows and a label; a column of command buttons
// with labels; section titles; small icons at the right edge.
inline void BuildControlsPage(QWidget* page, IconRing& icons) {
  for (int k = 0; k < 7; ++k) IconButton(page, 3 + 26 * k, 29, icons, QStringLiteral("Command %1").arg(k + 1));
  for (int k = 0; k < 3; ++k) Label(page, 4 + 56 * k, 52, 56, QStringLiteral("Header %1").arg(k + 1));

  enum class Value { Field, List, Slider };
  const Value rows[] = {Value::Field, Value::Field, Value::List,   Value::List, Value::Field, Value::Field,
                        Value::Slider, Value::Field, Value::List,  Value::List, Value::Field, Value::List,
                        Value::List,  Value::List,  Value::List,   Value::List, Value::Field, Value::Field};
  int top = 73;
  for (const Value value : rows) {
    IconButton(page, 3, top, icons, QStringLiteral("Row at %1").arg(top));
    switch (value) {
      case Value::Field: {
        auto* field = new QLineEdit(QStringLiteral("324"), page);
        field->setGeometry(29, top, 66, 24);
        field->setInputMask(QStringLiteral("99999"));
        auto* arrows = new QToolButton(page);
        arrows->setArrowType(Qt::UpArrow);
        arrows->setGeometry(96, top, 13, 22);
        break;
      }
      case Value::List: {
        auto* list = new QComboBox(page);
        list->setEditable(true);
        list->addItem(QStringLiteral("Inward"));
        list->setGeometry(29, top, 80, 24);
        break;
      }
      case Value::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, page);
        slider->setRange(0, 100);
        slider->setValue(100);
        slider->setGeometry(29, top + 6, 80, 16);
        break;
      }
    }
    Label(page, 115, top, 120, QStringLiteral("Row label %1").arg(top));
    top += 25;
  }
  for (int k = 0; k < 6; ++k) {
    IconButton(page, 3, 548 + 25 * k, icons, QStringLiteral("Function %1").arg(k + 1));
    Label(page, 32, 552 + 25 * k, 145, QStringLiteral("Function %1").arg(k + 1));
  }
  for (int k = 0; k < 3; ++k) Label(page, 3, 272 + 141 * k, 174, QStringLiteral("Section %1").arg(k + 1));
  for (int k = 0; k < 4; ++k) {
    QToolButton* small = IconButton(page, 166, 87 + 60 * k, icons, QStringLiteral("Toggle %1").arg(k + 1));
    small->setAutoRaise(true);
  }
}

// The Options page: title and footer fields, check boxes, link buttons, a logo.
inline void BuildOptionsPage(QWidget* page, IconRing& icons) {
  Label(page, 10, 32, 160, QStringLiteral("Grid title"));
  (new QLineEdit(page))->setGeometry(10, 49, 170, 30);
  Label(page, 10, 81, 160, QStringLiteral("Grid footer"));
  (new QLineEdit(page))->setGeometry(11, 98, 170, 30);
  for (int k = 0; k < 3; ++k) {
    auto* check = new QCheckBox(QStringLiteral("Option %1").arg(k + 1), page);
    check->setGeometry(10, 129 + 20 * k, 168, 22);
  }
  for (int k = 0; k < 4; ++k) {
    auto* button = new QPushButton(QStringLiteral("Link %1").arg(k + 1), page);
    button->setGeometry(10, 280 + 22 * k, 168, 20);
  }
  auto* logo = new QToolButton(page);
  logo->setAutoRaise(true);
  logo->setIcon(icons.Next());
  logo->setIconSize(QSize(48, 48));
  logo->setGeometry(8, 217, 54, 54);
  for (int k = 0; k < 3; ++k) Label(page, 60, 213 + 31 * k, 125, QStringLiteral("About line %1").arg(k + 1));
}

// The Keys page: a text to read.
inline void BuildKeysPage(QWidget* page) {
  auto* text = new QPlainTextEdit(page);
  text->setReadOnly(true);
  text->setPlainText(QStringLiteral("Keys and the mouse wheel.\n\nThe cursor keys change the line counts; with Shift "
                                    "they move the grid, with Space they enlarge it and with Alt they shrink it."));
  text->setGeometry(8, 32, 170, 233);
}

// The window: the menus, then the three pages, in the order a form makes them. Its
// style should be LazyStyle, set on the application before it is made.
class MainWindow : public QMainWindow {
 public:
  MainWindow() {
    setWindowTitle(QStringLiteral("Reference"));
    menus_ = BuildMenus(menuBar(), icons_);
    auto* tabs = new QTabWidget(this);
    setCentralWidget(tabs);
    for (const char* caption : {"Controls", "Options", "Keys"}) {
      auto* page = new QWidget;
      page->setMinimumSize(190, 702);
      tabs->addTab(page, QLatin1String(caption));
    }
    BuildControlsPage(tabs->widget(0), icons_);
    BuildOptionsPage(tabs->widget(1), icons_);
    BuildKeysPage(tabs->widget(2));
  }

  // Every text of the window in the other language (`other`) or back, as a Qt
  // developer's retranslateUi sets them: the title, the menus and their entries, the
  // tabs, each label's, button's and tip's text, the text to read, and each list's rows
  // made anew. The first texts are kept on each widget.
  void Retext(bool other) {
    const auto first = [](QObject* object, const char* name, const QString& now) {
      const QVariant kept = object->property(name);
      if (kept.isValid()) return kept.toString();
      object->setProperty(name, now);
      return now;
    };
    setWindowTitle(InLanguage(first(this, "lxTitle", windowTitle()), other));
    for (auto& menu : menus_) menu->Retext(other);
    if (auto* tabs = qobject_cast<QTabWidget*>(centralWidget()))
      for (int k = 0; k < tabs->count(); ++k)
        tabs->setTabText(k, InLanguage(first(tabs->widget(k), "lxTab", tabs->tabText(k)), other));
    for (QWidget* widget : findChildren<QWidget*>()) {
      if (widget->inherits("QTabBar") || widget->inherits("QMenu") || widget->inherits("QMenuBar")) continue;
      if (!widget->toolTip().isEmpty() || widget->property("lxTip").isValid())
        widget->setToolTip(InLanguage(first(widget, "lxTip", widget->toolTip()), other));
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(InLanguage(first(label, "lxText", label->text()), other));
      } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(InLanguage(first(button, "lxText", button->text()), other));
      } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        QStringList rows;
        for (int k = 0; k < list->count(); ++k) rows.push_back(list->itemText(k));
        const QStringList kept = first(list, "lxRows", rows.join(QLatin1Char('\n'))).split(QLatin1Char('\n'));
        const int current = list->currentIndex();
        list->clear();
        for (const QString& row : kept) list->addItem(InLanguage(row, other));
        list->setCurrentIndex(current);
      } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        text->setPlainText(InLanguage(first(text, "lxText", text->toPlainText()), other));
      }
    }
  }

 private:
  IconRing icons_;
  std::vector<std::unique_ptr<Rows>> menus_;
};

}  // namespace reference
