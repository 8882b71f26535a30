// Planted for the layering test: a function of a folder above the overlay.
int ChosenPreset(int step) { return step + 1; }
