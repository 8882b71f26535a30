// Data the writable-globals check must judge: what it must catch, and the constants it
// must let pass, whatever their names.
#include <string>

namespace {

int kCount = 0;  // writable, for all its constant's name
int* const kCounter = new int(0);  // const itself, but it points to state
const std::string kGreeting = std::string("hello, ") + "world";  // a constant built at start-up
const char* const kNames[] = {"one", "two"};  // constant all the way down
int theState = 0;  // listed, for this file only

}  // namespace

int Planted() {
  static const std::string greeting = kGreeting + "!";  // a constant, built on first use
  return ++kCount + ++*kCounter + ++theState + static_cast<int>(greeting.size() + kNames[1][0]);
}
