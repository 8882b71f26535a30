#pragma once

#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable for the life of the object (unsets it when `value` is
// null), and gives back what the process had.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), before_(qgetenv(name)) {
    if (value)
      qputenv(name, value);
    else
      qunsetenv(name);
  }
  ~ScopedEnvironment() {
    if (had_)
      qputenv(name_, before_);
    else
      qunsetenv(name_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  bool had_;
  QByteArray before_;
};
