/*
 * Keeps one replaceable function that asks for a file, so that callers need not know whether a
 * dialog or something else answers.
 */
#include "purchase/transfer/transfer_file_dialog.h"

#include <QApplication>
#include <QFileDialog>

namespace purchase {

namespace {

// Built at first use, so a chooser may be installed at any time; a later one replaces it.
TransferFileChooser& installed() {
    static TransferFileChooser chooser;
    return chooser;
}

}  // namespace

void SetTransferFileChooser(TransferFileChooser chooser) {
    installed() = std::move(chooser);
}

QString ChooseTransferFile(const QString& filter) {
    return installed() ? installed()(filter) : QString();
}

void InstallTransferFileDialog() {
    SetTransferFileChooser([](const QString& filter) {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), QString(), QString(),
                                            filter);
    });
}

}  // namespace purchase
