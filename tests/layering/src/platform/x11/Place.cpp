// Planted for the layering test: a function of platform/floating/ declared and called.
int Floating();
int Placed() { return Floating(); }
