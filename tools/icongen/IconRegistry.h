#pragma once

#include <QPainter>
#include <QString>
#include <vector>

// Every picture the generator can draw registers itself here from its own file:
//
//   static void DrawMyIcon(QPainter& painter, int width, int height) { ... }
//   REGISTER_ICON("lxicon20something", 20, 20, DrawMyIcon);
//
// REGISTER_ICON pictures go to resources/icons/<name>.png on a transparent canvas;
// REGISTER_PICTURE pictures (banner, masks, logos) go to resources/<name>.png on an
// opaque white canvas. The painter comes with antialiasing switched on.
namespace IconGen {

using DrawFunction = void (*)(QPainter& painter, int width, int height);

enum class Kind { Icon, Picture };

struct Entry {
  QString name;
  int width = 0;
  int height = 0;
  DrawFunction draw = nullptr;
  Kind kind = Kind::Icon;
};

// All registered entries, in registration order (which differs between builds).
std::vector<Entry>& Registry();

struct Registrar {
  Registrar(const char* name, int width, int height, DrawFunction draw, Kind kind);
};

}  // namespace IconGen

#define LX_ICONGEN_JOIN2(a, b) a##b
#define LX_ICONGEN_JOIN(a, b) LX_ICONGEN_JOIN2(a, b)
#define REGISTER_ICON(name, width, height, draw)                                  \
  static const ::IconGen::Registrar LX_ICONGEN_JOIN(iconGenRegistrar, __LINE__)( \
      name, width, height, draw, ::IconGen::Kind::Icon)
#define REGISTER_PICTURE(name, width, height, draw)                               \
  static const ::IconGen::Registrar LX_ICONGEN_JOIN(iconGenRegistrar, __LINE__)( \
      name, width, height, draw, ::IconGen::Kind::Picture)
