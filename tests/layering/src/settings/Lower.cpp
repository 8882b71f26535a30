// Planted for the layering test: a function below the overlay.
int Lower(int n) { return n - 1; }
