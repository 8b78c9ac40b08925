/*
 * Shows a fixed text with one button that closes the window, whether it stands alone or sits in an
 * MDI frame.
 */
#include "login/frmAbout.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/twips.h"

namespace login {

frmAbout::frmAbout(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About"));
    // The label and the button get this window as parent, so Qt deletes them with it and the plain
    // pointers need no clean-up.
    lblAbout = new QLabel(this);
    lblAbout->setObjectName(QStringLiteral("lblAbout"));
    lblAbout->setWordWrap(true);
    lblAbout->setAlignment(Qt::AlignCenter);
    lblAbout->setText(
        QStringLiteral("Brevant Retail 2.4\n\nRetail management for shops: counter billing, "
                       "purchase, stock and accounts.\n\nVornix"));
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives spare height to the label, while the button stays centred at its own
    // height.
    layout->addWidget(lblAbout, 1);
    layout->addWidget(Command1, 0, Qt::AlignCenter);
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Shown as a child window, it is its frame that closes.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
            frame->close();
        else
            close();
    });
    platform::SetTwipsGeometry(this, 1200, 1000, 9060, 7095);
}

}  // namespace login
