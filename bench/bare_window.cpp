// A bare Qt 6 window showing one label: what starting any window costs on
// this machine, the yardstick of bench/memory_and_start.sh.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Bare window"));
  label.setAlignment(Qt::AlignCenter);
  label.setWindowTitle(QStringLiteral("bare window"));
  label.resize(587, 380);
  label.show();
  return QApplication::exec();
}
