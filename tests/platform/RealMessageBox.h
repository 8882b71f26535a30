#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "Patience.h"
#include "TestDesktop.h"
#include "platform/desktop/Messages.h"

// What the real message box showed while it waited for the user.
struct ShownBox {
  bool shown = false;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  Qt::TextFormat boxFormat = Qt::AutoText;
  Qt::TextFormat labelFormat = Qt::AutoText;
  QString labelText;
  Qt::TextInteractionFlags labelFlags;
};

// Runs `action` with the real message box in place and answers the first box that
// opens, after noting what it shows. A box that does not come within the test's patience
// is given up on; anything modal still open then is closed, so nothing hangs.
inline ShownBox AnswerTheRealBox(const std::function<void()>& action) {
  ShownBox seen;
  Desk().OnMessage = nullptr;
  QElapsedTimer waited;
  waited.start();
  QTimer look;
  look.setInterval(0);
  QObject::connect(&look, &QTimer::timeout, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (!box || !box->isVisible()) continue;
      seen.shown = true;
      seen.title = box->windowTitle();
      seen.icon = box->icon();
      seen.boxFormat = box->textFormat();
      if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        seen.labelFormat = label->textFormat();
        seen.labelText = label->text();
        seen.labelFlags = label->textInteractionFlags();
      }
      box->done(QMessageBox::Ok);
      return;
    }
    if (waited.elapsed() > kPatienceMs)
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  look.start();
  action();
  Desk().OnMessage = [](const QString&, Messages::Kind) {};
  return seen;
}
