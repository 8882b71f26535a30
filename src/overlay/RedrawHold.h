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
