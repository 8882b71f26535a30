#include "platform/widgets/KitFont.h"

#include <QFontDatabase>
#include <array>

namespace {

// Faces with Arial's advance widths, in the order they are taken: Liberation Sans
// (fonts-liberation2, which scripts/setup installs) and Arimo (fonts-croscore) are
// made to Arial's metrics, Nimbus Sans (fonts-urw-base35) to Helvetica's, which Arial
// shares. Averaged over the letters and spaces of running text, Tahoma's advance is
// 0.472 em and Arial's 0.476 em, so the same faces stand in for Tahoma: a narrow face
// (Liberation Sans Narrow, 0.82 of Arial) would set its texts a fifth narrower than
// they were laid out. DejaVu Sans Condensed (fonts-dejavu-extra) is 3% wider than
// Arial; DejaVu Sans, the platform's own pick when none of these is there, 15% wider.
constexpr std::array<const char*, 4> kArialWidths = {"Liberation Sans", "Arimo", "Nimbus Sans",
                                                     "DejaVu Sans Condensed"};

struct StandIns {
  const char* Asked;
  std::array<const char*, 4> Faces;
};

constexpr StandIns kStandIns[] = {
    {"Tahoma", kArialWidths},
    {"Arial", kArialWidths},
};

}  // namespace

QString KitFamily(const QString& family, const QStringList& installed) {
  if (installed.contains(family, Qt::CaseInsensitive)) return family;
  for (const StandIns& row : kStandIns) {
    if (family.compare(QLatin1String(row.Asked), Qt::CaseInsensitive) != 0) continue;
    for (const char* face : row.Faces)
      if (installed.contains(QLatin1String(face), Qt::CaseInsensitive)) return QString::fromLatin1(face);
  }
  return family;
}

QFont KitFont(const QString& family, int pixels, bool bold, bool underline) {
  QFont font;
  if (family == QLatin1String("System")) {
    font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  } else {
    // The font still names the family asked for; the face that sets it comes second,
    // and the platform reaches for one of its own only when neither is installed.
    const QString face = KitFamily(family, QFontDatabase::families());
    font.setFamilies(face == family ? QStringList{family} : QStringList{family, face});
  }
  if (pixels > 0) font.setPixelSize(pixels);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}
