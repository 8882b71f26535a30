// Planted for the layering test: a function of windows/, beside palette/.
int DataRows() { return 3; }
