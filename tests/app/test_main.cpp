#include <stdlib.h>

#include <QApplication>

#include <gtest/gtest.h>

// Window tests need one application object for the whole test program, and always run on the
// offscreen platform, display or not.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
