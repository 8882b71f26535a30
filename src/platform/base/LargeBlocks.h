#pragma once

#include <QTimer>

// Memory of large blocks goes back to the system when they are freed, however large
// a block was freed before.
//
// glibc gives a block of 128 KB or more a mapping of its own, returned when the block
// is freed; but each time it frees such a block it raises that threshold to the block's
// size (up to 32 MB) and lets its heap keep twice as much freed memory at its top. The
// overlay's pictures at a screen's size are tens of MB (the picture copied, saved or
// printed, the screen grabbed): after one of them every smaller picture and list came
// from the heap, and the heap kept what they had freed wherever something lasting was
// placed after them. A user's run at 3840 x 2160 left the heap holding some 70 MB that
// nothing used, more with every action. Fixed thresholds keep glibc from moving them:
// the pictures of a screen's size get mappings of their own; what a redraw takes and
// lets go again and again stays in the heap.
//
// Called once, first thing in main(). A no-op where the C library is not glibc.
void GiveLargeBlocksBack();

// Large blocks held in the heap while a window is resized step after step: an edge
// dragged, a nudge held, a field's wheel turned. For windows whose backing store takes
// its memory from the heap: elsewhere it would keep the program's other blocks for
// nothing, tens of MB more at a drag's peak.
//
// Where the pixels travel over the connection (an X server without shared memory, as a
// display a network away is), Qt's X11 backing store lets its image go at every resize
// and takes one of the new size: 33 MB a step at 3840 x 2160. Given a mapping of its own
// each time, as above, every one of its pages is fresh, and the kernel hands them out
// zeroed one fault at a time while the step's first paint touches them: two thirds of
// the step's processor time, most of it waiting on the kernel. Held, blocks of any size
// come from the heap and what they free stays there, so each step's store takes back
// the memory the last one let go, already touched.
//
// Hold() holds, or holds on, until a second after the last call; then (or at Release)
// the thresholds above are set again and the heap gives back what lies free in it, so
// that nothing is kept once the window keeps its size. The thresholds are the
// process's: should one window's hold end while another's goes on, that window's next
// step takes fresh memory and holds again. A no-op where the C library is not glibc.
class LargeBlocksHold {
 public:
  LargeBlocksHold();
  ~LargeBlocksHold();
  LargeBlocksHold(const LargeBlocksHold&) = delete;
  LargeBlocksHold& operator=(const LargeBlocksHold&) = delete;

  void Hold();     // before a resize
  void Release();  // at once; nothing where nothing is held
  bool Held() const { return held_; }

 private:
  QTimer release_;
  bool held_ = false;
};
