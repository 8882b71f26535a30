// A second file with data of the same name as the first's: an object of its own.
namespace {

int theState = 0;

}  // namespace

int Twin() { return ++theState; }
