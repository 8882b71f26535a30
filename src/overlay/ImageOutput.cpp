#include "overlay/MyOverlay.h"

// Saving, copying and printing the screen area under the overlay: not built yet.
void MyOverlay::ImageSave() {}
void MyOverlay::ImagePrint() {}
void MyOverlay::ImageCopy() {}
void MyOverlay::ImageScrape() {}
