/*
 * Lays out a window with a period, three output options and two buttons, shared by two subclasses
 * that differ only in name, caption and size. The base constructor does all the work and connects
 * just the close button.
 */
#include "accounts/ledgers/BookStubScreen.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/clock.h"
#include "platform/ui/named.h"
#include "platform/ui/twips.h"

namespace accounts::ledgers {

using platform::Named;

BookStubScreen::BookStubScreen(const QString& name, const QString& caption, int widthTwips,
                               int heightTwips, QWidget* parent)
    : QWidget(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    // Closing deletes the window and its child controls, so it has to be created with new, and the
    // public control pointers end with it.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetNoConstraint);  // the size given holds
    auto* period = new QGroupBox(this);
    auto* dates = new QHBoxLayout(period);
    // Both dates start as today, a period of one day.
    DTPicker1 = Named(new QDateEdit(core::Today(), period), "DTPicker1");
    DTPicker2 = Named(new QDateEdit(core::Today(), period), "DTPicker2");
    dates->addWidget(new QLabel(QStringLiteral("&From Date"), period));
    dates->addWidget(DTPicker1);
    dates->addWidget(new QLabel(QStringLiteral("&To Date"), period));
    dates->addWidget(DTPicker2);
    layout->addWidget(period);

    auto* output = new QGroupBox(QStringLiteral("Out Put"), this);
    auto* options = new QHBoxLayout(output);
    Option1 = Named(new QRadioButton(QStringLiteral("&Screen"), output), "Option1");
    Option2 = Named(new QRadioButton(QStringLiteral("&Printer"), output), "Option2");
    Option3 = Named(new QRadioButton(QStringLiteral("&File"), output), "Option3");
    // The options share the group box as parent, which makes them exclude one another; none is
    // checked at the start.
    for (QRadioButton* option : {Option1, Option2, Option3}) options->addWidget(option);
    layout->addWidget(output);

    auto* buttons = new QHBoxLayout;
    cmdOk = Named(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
    cmdClose = Named(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    platform::SetTwipsGeometry(this, 1000, 1000, widthTwips, heightTwips);
}

// A twip is 1/1440 inch, so 5940 by 3555 is about 4.13 by 2.47 inches.
frmCashBook::frmCashBook(QWidget* parent)
    : BookStubScreen(QStringLiteral("frmCashBook"), QStringLiteral("Cash Book"), 5940, 3555,
                     parent) {}

// Here 30 twips wider and 45 higher than the cash book.
frmBankBook::frmBankBook(QWidget* parent)
    : BookStubScreen(QStringLiteral("frmBankBook"), QStringLiteral("Bank Book"), 5970, 3600,
                     parent) {}

}  // namespace accounts::ledgers
