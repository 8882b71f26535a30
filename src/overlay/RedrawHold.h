#pragma once

// Holds the overlay's redraws back while it stands: a redraw asked for meanwhile only
// notes that it was asked, and when the last hold ends the grid is drawn once, from the
// state the askers left. For a chain of handlers each of which redraws the grid and
// none of which reads what a redraw made (a settings file written into the controls),
// so that only the redraw the chain ends with is made.
//
// What a redraw leaves for the next one (the drawers' end points and last labels, the
// coordinate lists) is then what this one redraw leaves, where the chain left what its
// last redraw left: hold only where no redraw after the hold can tell them apart.
class RedrawHold {
 public:
  RedrawHold();
  ~RedrawHold();
  RedrawHold(const RedrawHold&) = delete;
  RedrawHold& operator=(const RedrawHold&) = delete;
};

// Sketches the overlay's redraws while it stands: each redraw asked for is made, its
// drawers placing every line and label and leaving the next redraw what they leave it,
// but the picture and the mask record none of it and keep what they showed. For a chain
// whose redraws hand one another what a hold would lose, and after which a redraw that
// draws is made anyway: until it is, the pictures show what they showed before the
// chain. When the sketch ends the pictures' surfaces draw again.
class RedrawSketch {
 public:
  RedrawSketch();
  ~RedrawSketch();
  RedrawSketch(const RedrawSketch&) = delete;
  RedrawSketch& operator=(const RedrawSketch&) = delete;
};
