#pragma once

#include <memory>

class MyOverlay;

// How one overlay's redraws are made while handler chains run, each of which redraws
// the grid (a settings file written into the controls, a step of the colour ring):
// drawn, held back, or sketched. The overlay keeps one and asks it at every redraw;
// the scopes below are what set it.
//
// A redraw leaves the next one memory (the drawers' end points and last labels, the
// coordinate lists), so a sketch, which makes every redraw and leaves out only what
// leaves the next nothing (the recording, the notes, and the other windows' paint
// before it), keeps that chain whole; a hold makes one redraw of many and is for chains
// after which no redraw can tell the difference.
class RedrawHolds {
 public:
  // The last redraw made was a sketch's: the pictures show an older drawing.
  bool PicturesBehind() const;

  // Sketches the redraws of a chain that the overlay itself ends with a redraw of its
  // own (the size fields written back, whose handlers redraw), while it stands; as a
  // RedrawSketch does.
  class Sketch {
   public:
    explicit Sketch(RedrawHolds& holds) : holds_(holds) { ++holds_.sketches_; }
    ~Sketch() { --holds_.sketches_; }
    Sketch(const Sketch&) = delete;
    Sketch& operator=(const Sketch&) = delete;

   private:
    RedrawHolds& holds_;
  };

 private:
  friend class MyOverlay;
  friend class RedrawHold;
  friend class RedrawSketch;
  enum class Redraw { Drawn, Held, Sketched };
  // What a redraw asked for now is to be; a held one is noted for the hold's end.
  Redraw Ask();
  int holds_ = 0;
  bool asked_ = false;
  int sketches_ = 0;
  bool sketched_ = false;
};

// Holds the overlay's redraws back while it stands: a redraw asked for meanwhile only
// notes that it was asked, and when the last hold ends the grid is drawn once, from the
// state the askers left.
//
// What a redraw leaves for the next one is then what this one redraw leaves, where the
// chain left what its last redraw left: hold only where no redraw after the hold can
// tell them apart.
class RedrawHold {
 public:
  explicit RedrawHold(const std::shared_ptr<MyOverlay>& overlay);
  ~RedrawHold();
  RedrawHold(const RedrawHold&) = delete;
  RedrawHold& operator=(const RedrawHold&) = delete;

 private:
  std::weak_ptr<MyOverlay> overlay_;
};

// Sketches the overlay's redraws while it stands: each redraw asked for is made on
// surfaces that measure but record nothing, without the notes and without first letting
// the other windows paint (none of which leaves the next redraw anything), so its
// drawers place every line and label and leave the next redraw what they would have
// left, while the pictures keep what they showed. For a chain after which a redraw that
// draws is made anyway (until then the pictures are behind).
class RedrawSketch {
 public:
  explicit RedrawSketch(const std::shared_ptr<MyOverlay>& overlay);
  ~RedrawSketch();
  RedrawSketch(const RedrawSketch&) = delete;
  RedrawSketch& operator=(const RedrawSketch&) = delete;

 private:
  std::weak_ptr<MyOverlay> overlay_;
};
