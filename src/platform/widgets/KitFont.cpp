#include "platform/widgets/KitFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

void RegisterFallbacks() {
  static const bool done = [] {
    const QStringList narrowSans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans Condensed")};
    for (const char* family : {"Tahoma", "Arial"}) {
      const QString name = QString::fromLatin1(family);
      if (!QFontDatabase::hasFamily(name)) QFont::insertSubstitutions(name, narrowSans);
    }
    return true;
  }();
  (void)done;
}

}  // namespace

QFont KitFont(const QString& family, int pixels, bool bold, bool underline) {
  RegisterFallbacks();
  QFont font = family == QLatin1String("System") ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                                                  : QFont(family);
  if (pixels > 0) font.setPixelSize(pixels);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}
