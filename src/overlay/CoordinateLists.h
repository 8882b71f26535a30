#pragma once

#include <QString>
#include <functional>

#include "overlay/figures/FigurePass.h"

// Where the grid lines lie, as two lists of entries: Y down the grid's height, X
// across its width, in the unit of the display choice. Every render of the overlay
// empties them and the figure drawers append to them; the coordinates window shows
// them once the render ends (a render may append thousands of entries, and a field
// re-laid out at each would cost more than the drawing).
//
// The lists belong to the coordinates window that shows them: the window binds its
// display when it is made, which starts the lists and the choice empty as a new
// window starts, and lets it go when it goes. With no window bound the lists are
// not shown and no user size is known.
class CoordinateLists {
 public:
  // The window's side: whether it shows, the project size the user typed, and how it
  // takes the lists into its fields.
  struct Display {
    std::function<bool()> Shown;
    std::function<QString()> UserWidth;
    std::function<QString()> UserHeight;
    std::function<void()> Show;
  };

  // The lists the overlay's drawers fill and the coordinates window shows.
  static CoordinateLists& Instance();

  // Entries of the horizontal lines (Y) and of the vertical lines (X).
  QString ListY;
  QString ListX;
  // Word of the chosen display mode, compared with WordPixels, WordPercent and
  // WordUser of the vocabulary in force; empty lists nothing.
  QString DisplayChoice;

  // Empties both lists and the display choice.
  void Empty();
  // Binds the display of the window `owner`, with empty lists and no display choice.
  void Bind(const void* owner, Display display);
  // Lets the display go, when `owner` is the one bound.
  void Release(const void* owner);
  bool Bound() const { return owner_ != nullptr; }

  bool Shown() const;
  QString UserWidth() const;
  QString UserHeight() const;
  // The render has ended: the bound window takes the lists.
  void ShowLists();
  // Lists what list lists times times over, as calling it that many times would, at the
  // cost of one: for listing that is the same each time, each entry put first or last.
  void Repeat(int times, const std::function<void()>& list);

 private:
  const void* owner_ = nullptr;
  Display display_;
};

// The coordinate lists of the grid lines: each entry is the line's place counted from
// the grid's first row or column, in the unit the coordinates window shows.
void ListYCoordinatesHor(FigurePass& pass, int y);
void ListXCoordinatesVer(FigurePass& pass, int x);
