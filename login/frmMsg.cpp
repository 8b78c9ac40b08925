/*
 * Builds a small window with one line of wait text, sized to that text; the Qt::Dialog flag keeps
 * it a separate window even when it is given a parent.
 */
#include "login/frmMsg.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/twips.h"

namespace login {

frmMsg::frmMsg(QWidget* parent) : QWidget(parent, Qt::Dialog) {
    setObjectName(QStringLiteral("frmMsg"));
    setWindowTitle(QStringLiteral("Please wait..."));
    Label1 = new QLabel(QStringLiteral("Please wait, now taking back up of data..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    adjustSize();
    move(platform::TwipsToPixels(3225), platform::TwipsToPixels(3465));
}

}  // namespace login
