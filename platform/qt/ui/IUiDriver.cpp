/*
 * Keeps the installed driver in one function-local static pointer, initially null.
 */
#include "IUiDriver.h"

namespace {
IUiDriver*& Current() {
  static IUiDriver* driver = nullptr;
  return driver;
}
}  // namespace

IUiDriver* GetUiDriver() { return Current(); }
void SetUiDriver(IUiDriver* driver) { Current() = driver; }
