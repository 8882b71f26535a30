#pragma once

// Makes the application's style the one Qt chose (the platform's, or -style), but for
// the overflow button's icon that every menu bar makes when it is created and shows
// only when its menus do not fit the bar's width: that icon is read when first drawn.
// Qt reads its own icon pictures without naming their format, and the first such
// read loads every image-format plugin and its libraries; a start-up that draws none
// of them should load none. Radio buttons keep half the style's gap between their
// indicator and their caption. Call once, before the first menu bar is made.
void InstallKitStyle();
