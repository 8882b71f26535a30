/*
 * Gives the settings tests a program whose state can be set, saved, reopened and compared as text.
 * Setup redirects the data folder and replaces the desktop's dialogs, messages and screen queries
 * before the launch, so that the code under test meets scripted answers. A test then puts a path
 * in an answer field through the open or save helper, and the real command picks it up when it
 * asks for a file. Snapshots taken before and after a command are compared line by line, and the
 * requests and messages recorded on the way show what the user would have met.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "FreshStateFixture.h"
#include "TestDesktop.h"
#include "controlwindow/ControlWindow.h"
#include "controlwindow/FactoryReset.h"
#include "overlay/MyOverlay.h"
#include "overlay/OverlayLaunch.h"
#include "overlay/OverlayPictures.h"
#include "platform/desktop/FileDialogs.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Screen.h"
#include "platform/desktop/ScreenAreas.h"
#include "platform/widgets/WriteKit.h"
#include "settings/ControlModule.h"
#include "settings/SettingsFileFormat.h"
#include "settings/SettingsFiles.h"
#include "texts/LanguageModule.h"
#include "windows/DataWindow.h"

namespace CM = ControlModule;
namespace LM = LanguageModule;

// A launched program on a 1440 by 900 main screen, with its own application-data
// folder, dialogs that answer what the test says and message boxes that are only
// counted. The launch finds no settings files, so it starts from the factory reset.
class SettingsTest : public FreshStateTest {
 protected:
  void SetUp() override {
    FreshStateTest::SetUp();
    // Presence is kept apart from the value, because qgetenv gives an empty array both for an
    // unset variable and for one set to nothing. Both are read before the assertion below can
    // leave this method, so teardown has the right values to put back.
    hadDataHome_ = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    previousDataHome_ = qgetenv("XDG_DATA_HOME");
    ASSERT_TRUE(dataHome_.isValid());
    // Before anything looks for the settings folder; the process's own folder comes
    // back afterwards.
    qputenv("XDG_DATA_HOME", dataHome_.path().toLocal8Bit());
    Desk().OnMainScreenSize = [] { return QSize(1440, 900); };
    Desk().OnScreenAreas = [] { return QList<QRect>{QRect(0, 0, 1440, 900)}; };
    // These handlers capture the fixture itself, so they must not be called once it has been
    // destroyed.
    Desk().OnMessage = [this](const QString& text, Messages::Kind) { messages_.push_back(text); };
    // The request is recorded before the answer is given, so a cancelled dialog, answered with an
    // empty path, still counts as one request.
    Desk().OnSaveDialog = [this](const QString& name, const QString& filter, const QString& suffix) {
      saveRequests_.push_back({name, filter, suffix});
      return saveAnswer_;
    };
    Desk().OnOpenDialog = [this](const QString& filter) {
      openFilters_.push_back(filter);
      return openAnswer_;
    };
    // The main window is made first; most tests show it before the launch, those that
    // follow the start-up's own order show it after.
    ControlWindow& window = Cw();
    // Both switches are read here, so a derived fixture has to set them in its constructor or
    // before it calls this method; a change in the test body comes too late.
    if (showBeforeLaunch_) window.show();
    if (launch_) CM::LaunchOverlay();
  }

  // The base class is torn down while the variable still names the temporary folder, and only then
  // does the process get its own value back. A variable that was unset is removed again, not left
  // set to an empty string.
  void TearDown() override {
    FreshStateTest::TearDown();
    if (hadDataHome_)
      qputenv("XDG_DATA_HOME", previousDataHome_);
    else
      qunsetenv("XDG_DATA_HOME");
  }

  static ControlWindow& Cw() { return ControlWindow::Instance(); }

  QString DataPath(const QString& name) const { return dataHome_.filePath(name); }
  // An empty name gives the settings folder itself, with a trailing slash.
  QString SettingsPath(const QString& name) const { return dataHome_.filePath(QStringLiteral("Lunavarex/") + name); }

  // A file that cannot be opened reads as empty, just like a file of no bytes, so a test that
  // depends on the difference must check for existence or content as well.
  static QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // A failed assertion leaves this helper only, and the calling test goes on. The result of making
  // the folder is not checked, since the open then fails and reports it. The file is closed on
  // return, so the bytes are there for the next reader.
  static void WriteAll(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }


 public:
  // The user's own state, set the way a user sets it: shape first (its presets touch
  // other boxes), then the other options, the windows and the module's names.
  struct UserState {
    QString shape, aspect, axisH, axisV, border, borderType, brush, progressionH, progressionV, gridWidth,
        gridHeight, lineCountH, lineCountV, orientation, ratio;
    // The number and the two flags have no default, so fill the struct with a braced list; a plain
    // local variable would leave them indeterminate.
    int transparency;
    QString title, footer;
    bool indicator;
    QPoint overlay;
    Color color;
    QString sizeMode, language, crossHair;
    QPoint window, dataWindow;
    bool saveLast;
  };

 protected:
  // Options with a box go through WriteKit, while colour, size mode, language, cross hair and the
  // data window's position are written straight to the modules. The overlay is used without a null
  // check, so it must exist before this is called.
  static void SetUserState(const UserState& s) {
    ControlWindow& cw = Cw();
    WriteKit::SetText(cw.CWShape(), s.shape);
    WriteKit::SetText(cw.CWAspect(), s.aspect);
    WriteKit::SetText(cw.CWAxisH(), s.axisH);
    WriteKit::SetText(cw.CWAxisV(), s.axisV);
    WriteKit::SetText(cw.CWBorder(), s.border);
    WriteKit::SetText(cw.CWBorderType(), s.borderType);
    WriteKit::SetText(cw.CWBrush(), s.brush);
    WriteKit::SetText(cw.CWProgressionH(), s.progressionH);
    WriteKit::SetText(cw.CWProgressionV(), s.progressionV);
    WriteKit::SetText(cw.CWOrientation(), s.orientation);
    WriteKit::SetText(cw.CWGridWidth(), s.gridWidth);
    WriteKit::SetText(cw.CWGridHeight(), s.gridHeight);
    WriteKit::SetText(cw.CWLineCountH(), s.lineCountH);
    WriteKit::SetText(cw.CWLineCountV(), s.lineCountV);
    WriteKit::SetText(cw.CWRatio(), s.ratio);
    WriteKit::SetValue(cw.CWTransparency(), s.transparency);
    WriteKit::SetText(cw.CWGridTitle(), s.title);
    WriteKit::SetText(cw.CWGridFooter(), s.footer);
    WriteKit::SetValue(cw.CWIndicator(), s.indicator);
    CM::Pictures.o->Move(s.overlay.x(), s.overlay.y());
    CM::Figure.GridColor = s.color;
    CM::Figure.CWHeight = s.sizeMode;
    // The window at the size the reader gives that mode.
    const std::map<QString, QSize> sizes = {{QStringLiteral("Basic"), QSize(190, 277)},
                                            {QStringLiteral("Advanced"), QSize(190, 418)},
                                            {QStringLiteral("Expert"), QSize(190, 534)},
                                            {QStringLiteral("Icons"), QSize(28, 702)}};
    // A mode missing from the table leaves the window's size as it was; "Expert", for example,
    // gives 190 by 534.
    if (sizes.count(s.sizeMode)) cw.SetSize(sizes.at(s.sizeMode).width(), sizes.at(s.sizeMode).height());
    LM::Choice.LanguageSetting = s.language;
    CM::Figure.CWCrossHair = s.crossHair;
    cw.move(s.window);
    CM::Places.PositionDWLeft = s.dataWindow.x();
    CM::Places.PositionDWTop = s.dataWindow.y();
    WriteKit::SetValue(cw.CWSaveLast(), s.saveLast);
  }

  // Everything a settings file carries or its handlers derive, one "name=value" line
  // each, so that a difference names itself.
  static std::vector<std::string> Snapshot() {
    ControlWindow& cw = Cw();
    std::vector<std::string> lines;
    auto add = [&lines](const char* name, const QString& value) {
      lines.push_back(std::string(name) + "=" + value.toStdString());
    };
    // Seventeen significant digits tell any two different doubles apart, so 0.1 appears as
    // 0.10000000000000001. Flags come out as 1 or 0.
    auto num = [&add](const char* name, double value) { add(name, QString::number(value, 'g', 17)); };
    add("CWAspect", cw.CWAspect()->currentText());
    add("CWAxisH", cw.CWAxisH()->currentText());
    add("CWAxisV", cw.CWAxisV()->currentText());
    add("CWBorder", cw.CWBorder()->text());
    add("CWBorderType", cw.CWBorderType()->currentText());
    add("CWBrush", cw.CWBrush()->text());
    add("CWProgressionH", cw.CWProgressionH()->currentText());
    add("CWProgressionV", cw.CWProgressionV()->currentText());
    add("CWGridWidth", cw.CWGridWidth()->text());
    add("CWGridHeight", cw.CWGridHeight()->text());
    add("CWLineCountH", cw.CWLineCountH()->text());
    add("CWLineCountV", cw.CWLineCountV()->text());
    add("CWOrientation", cw.CWOrientation()->currentText());
    add("CWRatio", cw.CWRatio()->currentText());
    add("CWShape", cw.CWShape()->currentText());
    num("CWTransparency", cw.CWTransparency()->value());
    add("CWGridTitle", cw.CWGridTitle()->toPlainText());
    add("CWGridFooter", cw.CWGridFooter()->text());
    num("CWIndicator", cw.CWIndicator()->isChecked());
    num("CWSaveLast", cw.CWSaveLast()->isChecked());
    // From here on come the modules' own values beside the box texts above, so a box that changed
    // without its value following, or the reverse, shows up as a difference.
    num("GridWidth", CM::Grid.GridWidth);
    num("GridHeight", CM::Grid.GridHeight);
    num("OverlayWidth", CM::Grid.OverlayWidth);
    num("OverlayHeight", CM::Grid.OverlayHeight);
    num("Border", CM::Grid.Border);
    num("GridXYOrigin", CM::Grid.GridXYOrigin);
    num("Brush", CM::Grid.Brush);
    num("Aspect", CM::Grid.Aspect);
    num("Orientation", CM::Grid.Orientation);
    num("AxisH", CM::Figure.AxisH);
    num("AxisV", CM::Figure.AxisV);
    num("SymmetryH", CM::Figure.SymmetryH);
    num("SymmetryV", CM::Figure.SymmetryV);
    num("ProgressionH", CM::Figure.ProgressionH);
    num("ProgressionV", CM::Figure.ProgressionV);
    num("LineCountH", CM::Figure.LineCountH);
    num("LineCountV", CM::Figure.LineCountV);
    num("Ratio", CM::Figure.Ratio);
    add("BorderType", CM::Figure.BorderType);
    num("GridColor", CM::Figure.GridColor.Hex());
    add("CWCrossHair", CM::Figure.CWCrossHair);
    add("CWHeight", CM::Figure.CWHeight);
    add("LanguageSetting", LM::Choice.LanguageSetting);
    num("SaveLastSettings", CM::Files.SaveLastSettings);
    num("PositionDWLeft", CM::Places.PositionDWLeft);
    num("PositionDWTop", CM::Places.PositionDWTop);
    // Without an overlay these lines are left out, which moves the window lines below up. Compare
    // snapshots taken with the overlay present in both or in neither, because lines are matched by
    // position.
    if (CM::Pictures.o) {
      num("o.Left", CM::Pictures.o->Left());
      num("o.Top", CM::Pictures.o->Top());
      num("o.Width", CM::Pictures.o->Width());
      num("o.Height", CM::Pictures.o->Height());
      num("o.Alpha", CM::Pictures.o->Alpha());
      // A missing picture is written as -1, which keeps the number of lines the same.
      num("p.Width", CM::Pictures.p ? CM::Pictures.p->Width() : -1);
      num("p.Height", CM::Pictures.p ? CM::Pictures.p->Height() : -1);
    }
    num("cw.Left", cw.x());
    num("cw.Top", cw.y());
    num("cw.Width", cw.Width());
    num("cw.Height", cw.Height());
    return lines;
  }

  // Names each line that differs, which a plain comparison of long lists does not.
  static ::testing::AssertionResult SameState(const std::vector<std::string>& actual,
                                              const std::vector<std::string>& expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    ::testing::AssertionResult failure = ::testing::AssertionFailure();
    // Runs to the end of the longer list, so surplus lines are reported against "(none)" and not
    // dropped.
    for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
      const std::string a = i < actual.size() ? actual[i] : "(none)";
      const std::string e = i < expected.size() ? expected[i] : "(none)";
      if (a != e) failure << "\n  now " << a << "\n  was " << e;
    }
    return failure;
  }

  // Opens a file through the open command, as the user would.
  void OpenAsUser(const QString& path) {
    // The answer must be in place before the command runs, as the dialog handler returns it during
    // the call. It stays set for later open dialogs; an empty path stands for cancelling.
    openAnswer_ = path;
    CM::OpenSettingsSub();
  }
  void SaveAsUser(const QString& path) {
    saveAnswer_ = path;
    CM::SaveSettingsSub();
  }

  // The save handler fills this from a braced list, so the field order must match the order it
  // passes: name, filter, suffix.
  struct SaveRequest {
    QString name, filter, suffix;
  };

  // Removed with its contents when the fixture object is destroyed, which is after teardown.
  // GoogleTest makes a new object for each test, so no settings file passes from one test to the
  // next.
  QTemporaryDir dataHome_;
  bool hadDataHome_ = false;
  QByteArray previousDataHome_;
  bool launch_ = true;
  bool showBeforeLaunch_ = true;
  // Collected from setup onwards, so a message shown during the launch counts too. The fixture
  // never empties the list; a test that counts per step clears it itself.
  std::vector<QString> messages_;
  std::vector<SaveRequest> saveRequests_;
  std::vector<QString> openFilters_;
  QString saveAnswer_;
  QString openAnswer_;
};
