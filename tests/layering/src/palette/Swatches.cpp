// Planted for the layering test: a function of windows/, beside, declared and called.
int DataRows();
int Swatches() { return DataRows() + 1; }
