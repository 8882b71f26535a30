#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include "platform/drawing/Picture.h"

// Icons and pictures of the resources folder, by name (without ending). Each is loaded
// on first use and kept for the rest of the run; an unknown name gives a null pixmap.
namespace IconStore {
const QPixmap& Icon(const QString& name);
// The same picture as a 32-bit picture for drawing surfaces and overlays; nullptr when unknown.
// One picture object per name for the whole run. The alpha channel is dropped, not
// composited: pictures meant for overlays are drawn opaque and carry their shape in a
// separate mask picture (LXBanner and LXBannerMask).
PicturePtr PictureNamed(const QString& name);
// The picture's size, read from its file's header without decoding it (or from the
// picture when it has been read); an invalid size when unknown.
QSize PictureSize(const QString& name);
// The names whose pixels have been read so far, each once, in the order they were
// first read; for tests.
QStringList NamesRead();
}  // namespace IconStore
