#pragma once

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
