#pragma once

// Where a user finds the program's controls, as `program_kit layout` tells them (see
// bench/kit/ProgramKit.cpp), for the drivers that work the program from outside.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace kit {

struct Point {
  int x = 0, y = 0;
};

struct Layout {
  struct Control {
    int page = -1;  // the tab page it lies on; -1 for none
    Point at;       // from the main window's top left
  };
  struct Entry {
    std::string name;
    Point at;  // from its menu's top left
  };
  std::map<std::string, Control> controls;
  std::map<int, Point> tabs;                          // from the main window's top left
  std::vector<std::string> titles;                    // the menu bar's menus, in their order
  std::map<std::string, int> heights;                 // each menu's height
  std::map<std::string, std::vector<Entry>> menus;    // each menu's and submenu's entries, in order
  std::map<std::string, std::string> parents;         // the menu each entry stands in
  std::map<std::string, Point> data;                  // the coordinates window's controls, from its top left

  // The menus from the menu bar's down to the one holding the entry: the menu bar's
  // menu first, then each submenu entry to open, then the entry.
  std::vector<std::string> PathTo(const std::string& entry) const {
    std::vector<std::string> path{entry};
    for (auto up = parents.find(entry); up != parents.end(); up = parents.find(up->second))
      path.insert(path.begin(), up->second);
    return path;
  }
  Point EntryAt(const std::string& menu, const std::string& entry) const {
    for (const Entry& e : menus.at(menu))
      if (e.name == entry) return e.at;
    std::fprintf(stderr, "no entry %s in %s\n", entry.c_str(), menu.c_str());
    std::exit(1);
  }
};

// Runs the kit on the display the program will run on and reads what it prints.
inline Layout ReadLayout(const std::string& kitPath, const std::string& workFolder) {
  const std::string out = workFolder + "/layout.txt";
  const std::string command = "'" + kitPath + "' layout > '" + out + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "program_kit layout failed\n");
    std::exit(1);
  }
  Layout layout;
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind, name, entry;
    fields >> kind;
    Point at;
    if (kind == "control") {
      int page = -1;
      fields >> name >> page >> at.x >> at.y;
      layout.controls[name] = {page, at};
    } else if (kind == "tab") {
      int page = 0;
      fields >> page >> at.x >> at.y;
      layout.tabs[page] = at;
    } else if (kind == "title") {
      fields >> name;
      layout.titles.push_back(name);
    } else if (kind == "menu") {
      int height = 0;
      fields >> name >> height;
      layout.heights[name] = height;
    } else if (kind == "item") {
      fields >> name >> entry >> at.x >> at.y;
      layout.menus[name].push_back({entry, at});
      layout.parents[entry] = name;
    } else if (kind == "data") {
      fields >> name >> at.x >> at.y;
      layout.data[name] = at;
    }
  }
  if (!layout.controls.count("CWGridWidth") || layout.titles.empty()) {
    std::fprintf(stderr, "program_kit layout told no controls\n");
    std::exit(1);
  }
  return layout;
}

}  // namespace kit
