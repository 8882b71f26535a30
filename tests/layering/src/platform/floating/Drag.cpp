// Planted for the layering test: a function a floor above platform/x11/.
int Floating() { return 5; }
