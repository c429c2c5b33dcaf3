// The Qt application that the window tests need, made once per test program.
#pragma once

#include <QApplication>

#include <cstdlib>

inline void EnsureQtApplication() {
  // The window tests always run without a screen, whoever starts them.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}
