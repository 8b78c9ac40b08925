/*
 * Holds one program-wide chooser function that setFileChooser replaces and ChooseFile calls.
 * InstallFileDialog sets it to the Qt dialogs; before a chooser is set, ChooseFile returns an
 * empty string, the same answer as a cancelled dialog.
 */
#include "platform/ui/file_dialog.h"

#include <QApplication>
#include <QFileDialog>

namespace platform {
namespace {

FileChooser g_fileChooser;

QString showFileDialog(const FileDialogRequest& request) {
    // Null when no window of the program is active; the dialog then opens without a parent.
    QWidget* over = QApplication::activeWindow();
    if (request.kind == FileDialogRequest::Open)
        return QFileDialog::getOpenFileName(over, request.title, QString(), request.filter);
    // The dialog takes only a file in an existing folder.
    const QFileDialog::Options options =
        request.confirmOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(over, request.title, QString(), request.filter, nullptr,
                                        options);
}

}  // namespace

void setFileChooser(FileChooser chooser) {
    g_fileChooser = std::move(chooser);
}

QString ChooseFile(const FileDialogRequest& request) {
    return g_fileChooser ? g_fileChooser(request) : QString();
}

void InstallFileDialog() {
    setFileChooser(showFileDialog);
}

}  // namespace platform
