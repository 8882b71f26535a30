// GIF and PICT through ImageMagick, built as a module of its own that the program
// loads the first time it writes (or a test reads) one of those formats: ImageMagick
// and the libraries it brings cost every start of the program when linked in, and
// most runs never write a GIF or a PICT.
//
// Plain C entry points over packed 8-bit RGB rows, so that nothing of Qt or of the
// C++ library crosses the module's edge.
#include <Magick++.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>

namespace {
void InitMagick() {
  static std::once_flag once;
  std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}
}  // namespace

extern "C" {

// Encodes width x height packed RGB pixels in `format` ("GIF" or "PICT"); on success
// *out holds *outLength bytes from malloc (free them with lx_magick_free).
__attribute__((visibility("default"))) int lx_magick_encode(const unsigned char* rgb, int width, int height,
                                                            const char* format, unsigned char** out,
                                                            std::size_t* outLength) {
  if (!rgb || width <= 0 || height <= 0 || !format || !out || !outLength) return 0;
  InitMagick();
  try {
    Magick::Image picture(static_cast<std::size_t>(width), static_cast<std::size_t>(height), "RGB",
                          Magick::CharPixel, rgb);
    picture.magick(format);
    Magick::Blob blob;
    picture.write(&blob);
    auto* bytes = static_cast<unsigned char*>(std::malloc(blob.length()));
    if (!bytes) return 0;
    std::memcpy(bytes, blob.data(), blob.length());
    *out = bytes;
    *outLength = blob.length();
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}

// Decodes `length` bytes of a `format` file into packed RGB rows from malloc.
__attribute__((visibility("default"))) int lx_magick_decode(const unsigned char* bytes, std::size_t length,
                                                            const char* format, unsigned char** rgb, int* width,
                                                            int* height) {
  if (!bytes || length == 0 || !format || !rgb || !width || !height) return 0;
  InitMagick();
  try {
    Magick::Blob blob(bytes, length);
    Magick::Image picture;
    picture.magick(format);
    picture.read(blob);
    const std::size_t w = picture.columns(), h = picture.rows();
    if (w == 0 || h == 0 || w > 1u << 20 || h > 1u << 20) return 0;
    auto* pixels = static_cast<unsigned char*>(std::malloc(w * h * 3));
    if (!pixels) return 0;
    picture.write(0, 0, w, h, "RGB", Magick::CharPixel, pixels);
    *rgb = pixels;
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return 1;
  } catch (const std::exception&) {
    return 0;
  }
}

__attribute__((visibility("default"))) void lx_magick_free(void* data) { std::free(data); }

}  // extern "C"
