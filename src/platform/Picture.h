#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RenderGate;

// The largest side a picture may have; larger requests make no picture at all.
inline constexpr int kMaxPictureSide = 16384;

// What painting, clearing or composing a rect of a large picture costs, in pixels of
// a plain fill: each of its rows is a trip to memory of its own, worth about a cache
// line of pixels, however narrow.
inline long long PaintCost(const QRect& r) { return static_cast<long long>(r.height()) * (r.width() + 16); }

// A 32-bit picture. Pictures are held through shared pointers and never copied, so
// nested redraws and the overlay window always draw on and show the same pixels.
//
// A picture remembers what was painted on it (its damage), so that a redraw clears
// only what the last one drew and the overlay composes only what changed: drawing
// goes through Surface, which reports every pixel run it paints. Whoever changes the
// pixels by other means takes the non-const Image(), which counts as a change of
// every pixel.
class Picture {
 public:
  // Makes a picture of w by h pixels, filled with opaque black; nullptr when a side
  // is 0 or less or past kMaxPictureSide, or the memory cannot be had. A picture made
  // with the gate of the window that shows it may hold that fill back (see SetGate).
  static std::shared_ptr<Picture> Create(int width, int height, std::weak_ptr<RenderGate> gate = {});
  // Wraps an existing image (converted to the 32-bit format when needed); nullptr for a null image.
  static std::shared_ptr<Picture> FromImage(const QImage& image);

  int Width() const { return image_.width(); }
  int Height() const { return image_.height(); }

  // The device text is measured and laid out for (its resolution); taking it
  // paints nothing. nullptr for an empty picture.
  QPaintDevice* FontDevice() { return image_.isNull() ? nullptr : &image_; }

  // Direct access for the platform layer (compose, capture, image writers).
  QImage& Image();
  const QImage& Image() const;

  // The gate of the window that shows this picture and renders into it: a render it
  // holds pending is done before anyone else reaches the pixels, through Image() or
  // a drawing surface. Held weakly; none by default.
  //
  // Only a picture with a gate holds work back (fills not yet painted, a redraw held
  // against the one before): a const read settles the gate, whose window brings its
  // pictures up to date through Settle. A picture without one paints every call at
  // once, and one that loses its gate is brought up to date then.
  void SetGate(std::weak_ptr<RenderGate> gate);
  void PassGate();
  // Brings the pixels up to date with what was drawn: the comparison of a redraw
  // ended (see FillAll) and every fill held back painted.
  void Settle();

  // What changed since the last TakeChanges: every pixel, or the union of rects.
  struct Changes {
    bool All = true;
    std::vector<QRect> Rects;
  };
  Changes TakeChanges();

  // When every pixel has one colour but those drawn on since (within Drawn): that
  // colour and those rects; nothing when the picture does not know (so too while a
  // redraw is held against the one before).
  struct Layout {
    std::uint32_t Background = 0;
    std::vector<QRect> Drawn;
  };
  std::optional<Layout> UniformLayout() const;

  // Pictures made so far in this process, for tests and benchmarks that count them.
  static long long MadeCount();

  explicit Picture(QImage image);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  // For the drawing surface, which tells the picture of every drawing call. A plain
  // fill of a rect in one colour goes through Fill, and the picture paints it itself:
  // it may find it painted already, and it may paint it later, together with the
  // fills that follow, a band of rows at a time. Anything else takes the pixels
  // through Canvas, which brings them up to date (and counts no change), only within
  // `area` when it is given and the call paints nowhere else, and says through
  // Painted what it paints (clipped there; empty rects are ignored).
  QImage& Canvas();
  QImage& Canvas(const QRect& area);
  void Fill(const QRect& rect, std::uint32_t argb);
  void Painted(QRect rect);
  void PaintedAll();
  // Fills every pixel with argb.
  void FillAll(std::uint32_t argb);
  // Whether every pixel within rect is known to have the colour argb, so that
  // painting there in that colour would change nothing: the overlay's picture is
  // filled with the grid colour and its figures drawn on it in that colour (the mask
  // shows them), with a few bars in other colours at its edges.
  bool IsAll(const QRect& rect, std::uint32_t argb) const;
  // Tells the picture that a call other than Fill is about to paint within rect in
  // argb, or in colours it does not know (nullopt).
  void Paints(const QRect& rect, std::optional<std::uint32_t> argb);
  // Whether filling rect with argb would change nothing: the same fill was one of the
  // last two painted, with nothing else painted since. Far steps of a progression
  // land on lines already drawn. RememberFill notes a fill just announced.
  bool RepeatsRecentFill(const QRect& rect, std::uint32_t argb) const;
  void RememberFill(const QRect& rect, std::uint32_t argb);

  // A drawing call other than a plain fill, as the surface describes it: its kind and
  // every value its pixels depend on (Key), and how to paint it again within a rect
  // of the picture (Repaint), which paints through Canvas and Painted as the call did.
  struct Call {
    std::string Key;
    std::function<void(const QRect& clip)> Repaint;
  };
  // Starts a call: false when it repeats the call the redraw before made at this
  // point, and so changes no pixel; otherwise what it paints (Painted) until EndCall
  // is kept with it, so that the next redraw can tell it again.
  bool BeginCall(std::shared_ptr<const Call> call);
  void EndCall();

 private:
  // One drawing call since the picture was last one colour: a plain fill that can be
  // painted again from these values, or any other drawing within Rect.
  struct Op {
    QRect Rect;
    std::uint32_t Argb = 0;
    bool Plain = false;
    long long Cost = 0;  // the PaintCost of the runs the call announced within Rect
    // The call that painted within Rect, when it told itself (see BeginCall); one call
    // may paint several rects.
    std::shared_ptr<const Call> Of;
  };

  void PaintHeldBack();
  // Ends a comparison under way (see replaying_).
  void EndReplay();
  bool Gated() const { return !gate_.expired(); }
  // After a call that may have held work back: a picture without a gate paints it.
  void SettleUnlessGated() {
    if (!Gated()) Settle();
  }
  void Diverge();
  // Paints the calls of `agreed` again where `cleared` was set back to the background,
  // in their order.
  void RepaintAgreed(const std::vector<Op>& agreed, const std::vector<QRect>& cleared);
  void Record(const Op& op);
  void Changed(const QRect& rect);

  // What a picture keeps, in the order below: its gate and its pixels; the fills it
  // holds back, and the tiles that have some of them painted already; what it knows of
  // its pixels (one colour but where calls drew, and which calls); the comparison of a
  // redraw with the one before; what changed since TakeChanges; the two fills painted
  // last.
  std::weak_ptr<RenderGate> gate_;
  QImage image_;  // always QImage::Format_RGB32
  // Fills not painted yet: first every pixel in the colour pending_ (when set), then
  // the rects of heldBack_ in their order. A new picture, a clear of every pixel and
  // the drawing that follows thus cost one pass over the picture's memory, however
  // many tall, narrow rects they paint.
  struct RectFill {
    QRect Rect;
    std::uint32_t Argb = 0;
  };
  std::optional<std::uint32_t> pending_;
  std::vector<RectFill> heldBack_;
  // The fills painted tile by tile for the areas brought up to date alone since all
  // were last painted (see Canvas(area)): past a bound everything is painted instead,
  // so that many small areas cost no more than that.
  long long tileWork_ = 0;
  static constexpr long long kMaxTileWork = 1 << 15;
  // Areas brought up to date alone, in tiles of kTileRows x kTileColumns pixels: tile t
  // has the fills heldBack_[0, readyTiles_[t]) painted, row by row of tiles. Empty
  // while no tile has any; while it is not, pending_ is unset.
  static constexpr int kTileRows = 16;
  static constexpr int kTileColumns = 64;
  std::vector<std::uint32_t> readyTiles_;
  int tileColumns_ = 0;
  std::uint32_t readyMost_ = 0;  // the largest count in readyTiles_
  // The counts of one row of tiles, tileColumns_ of them.
  const std::uint32_t* TilesOfRow(int row) const {
    return readyTiles_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(tileColumns_);
  }
  std::uint32_t* TilesOfRow(int row) {
    return readyTiles_.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(tileColumns_);
  }
  // Cuts the fills held back out of the tiles that have them painted already.
  void CutOutReadyTiles();
  // Calls columns(from, to) for the runs of rect's columns whose tiles in that row of
  // tiles lack heldBack_[k].
  template <typename Columns>
  void ColumnsLacking(int row, const QRect& rect, std::uint32_t k, Columns columns) const;
  // Everything held back goes: every pixel is to be argb.
  void HoldWhole(std::uint32_t argb);
  // Every pixel outside the rects of ops_ has the colour uniform_ (when set).
  std::optional<std::uint32_t> uniform_;
  std::vector<Op> ops_;
  // Where, since the last FillAll, anything was painted in a colour other than
  // uniform_: a few rects, or anywhere once there were too many.
  std::vector<QRect> others_;
  bool othersEverywhere_ = false;
  void PaintsOther(const QRect& rect);
  // A fill in the colour uniform_ already has does not clear at once: the drawing that
  // follows is held against the drawing before it, call by call, and as long as they
  // agree nothing is painted. Where they part, what the earlier drawing left beyond
  // the agreed calls is cleared and the agreed calls painted again there. A redraw
  // that draws what the last one drew thus costs no pixel at all.
  bool replaying_ = false;
  std::shared_ptr<const Call> current_;  // the call under way
  bool repainting_ = false;              // a call of the redraw before is painted again
  std::vector<Op> before_;
  std::size_t agreed_ = 0;
  Changes changed_;
  // The PaintCost of the runs announced in each of the changed rects that other calls
  // may join.
  std::vector<long long> changedCost_;
  std::array<RectFill, 2> recentFills_{};
  int recentCount_ = 0;
};

using PicturePtr = std::shared_ptr<Picture>;

// A 32-bit image of that size whose memory comes from, and goes back to, the small
// pool that pictures share; its pixels are not set. A null image when the memory
// cannot be had.
QImage PooledImage(int width, int height, QImage::Format format);
