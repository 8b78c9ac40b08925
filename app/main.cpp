// The program's entry: one application object, the boxes shown as dialogs,
// every screen registered, then the start-up procedure.
#include <QApplication>

#include "app/wiring.h"
#include "login/SubMainOrvane24.h"
#include "platform/failure_log.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/message_dialogs.h"
#include "platform/ui/print_dialog.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane24"));
    QApplication::setOrganizationName(QStringLiteral("Orvane24"));
    platform::InstallMessageDialogs();
    platform::InstallFontDialog();
    platform::InstallFileDialog();
    platform::InstallPrintDialog();
    app::WireProgram();
    const int status = login::Main() ? QApplication::exec() : 1;
    // Lines the failure log kept while the disk was full go out at the end
    // at the latest.
    platform::failure_log::writeKept();
    return status;
}
