#include "platform/desktop/ScreenCapture.h"

#include "platform/desktop/Desktop.h"

namespace {

// Coordinates past this are no place on any screen; refusing them keeps the
// rectangle arithmetic clear of overflow.
constexpr int kMaxCoordinate = 1 << 30;

}  // namespace

PicturePtr ScreenshotRect(int left, int top, int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide) return nullptr;
  if (left < -kMaxCoordinate || left > kMaxCoordinate || top < -kMaxCoordinate || top > kMaxCoordinate)
    return nullptr;
  return TheDesktop().Screens().Grab(left, top, width, height);
}
