// A Qt Widgets program that starts, creates one hidden widget and ends: what any Qt program pays
// before it does its own work.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget widget;
  return 0;
}
