#pragma once

// An X server of the test's own, which no other test's window manager or compositing
// manager reaches.

#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include "e2e/E2ESupport.h"

namespace e2e {

// An Xvfb of the size given ("1024x768"), on a display number it picks and tells, with
// the further arguments given ("-extension", "MIT-SHM" for one without shared memory); it
// ends with the object, or earlier by End(). It may take up to `patienceMs` to name its
// display, and again to end.
class OwnDisplay {
 public:
  explicit OwnDisplay(const QString& size, int patienceMs = kPatienceMs, const QStringList& also = {})
      : patienceMs_(patienceMs) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty()) return;
    EndsWithTheTest(server_);
    server_.start(xvfb, QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                    QStringLiteral("0"), size + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                                    QStringLiteral("tcp")} +
                            also);
    QByteArray number;
    if (WaitUntil([&] { return (number += server_.readAllStandardOutput()).contains('\n'); }, patienceMs_))
      name_ = ":" + number.trimmed();
  }
  ~OwnDisplay() { End(); }
  OwnDisplay(const OwnDisplay&) = delete;
  OwnDisplay& operator=(const OwnDisplay&) = delete;

  static bool Available() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }
  // The display's name as DISPLAY takes it; empty when the server never named one.
  const QByteArray& Name() const { return name_; }
  // Stops the server; true once it has ended.
  bool End() {
    if (server_.state() == QProcess::NotRunning) return true;
    server_.kill();
    return server_.waitForFinished(patienceMs_);
  }

 private:
  int patienceMs_;
  QProcess server_;
  QByteArray name_;
};

}  // namespace e2e
