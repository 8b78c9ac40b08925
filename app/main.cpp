// The program's entry: one application object, then the start-up procedure.
#include <QApplication>

#include "login/SubMainOrvane24.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane24"));
    QApplication::setOrganizationName(QStringLiteral("Orvane24"));
    if (!login::Main()) return 1;
    return QApplication::exec();
}
