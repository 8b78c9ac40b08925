/*
 * Builds the frames, options, quantity filter and button row that report windows share. The
 * helpers create the widgets, give them object names and hand back pointers; connecting signals
 * and choosing the starting option is left to the caller. AddDestinationFrame is put together from
 * OptionFrame and AddOption, and the row from AddButtonRow appears only where the caller adds its
 * layout.
 */
#include "reports/stock/ui/option_frames.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/ui/named.h"

namespace reports::stock {

QGroupBox* OptionFrame(QWidget* parent, const QString& caption, const char* name) {
    auto* frame = platform::Named(new QGroupBox(caption, parent), name);
    // A layout constructed with the frame as parent installs itself there, so the pointer need not
    // be kept. AddOption and AddQuantityFilter reach it through frame->layout() and need it to
    // exist.
    new QVBoxLayout(frame);
    return frame;
}

QRadioButton* AddOption(QGroupBox* frame, const QString& caption, const QString& name) {
    // Radio buttons with the same parent exclude one another in Qt, so the frame is also what
    // groups the options.
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(name);
    frame->layout()->addWidget(option);
    return option;
}

// Both out pointers are written without a check and must be valid. The validator does not prevent
// an empty box, so code reading the quantity has to allow for one.
void AddQuantityFilter(QGroupBox* frame, QWidget* owner, QComboBox** comparison,
                       QLineEdit** quantity) {
    *comparison = platform::Named(new QComboBox(owner), "CboComp");
    *quantity = platform::Named(new QLineEdit(owner), "TxtQty");
    (*quantity)->setValidator(new QIntValidator(0, 999999999, *quantity));
    (*quantity)->installEventFilter(owner);
    (*comparison)->addItem(QStringLiteral("Equal To"), 0);
    (*comparison)->addItem(QStringLiteral("Less Than"), 1);
    (*comparison)->addItem(QStringLiteral("Greater Than"), 2);
    (*comparison)->setCurrentIndex(0);
    auto* row = new QHBoxLayout;
    row->addWidget(*comparison);
    row->addWidget(*quantity);
    // The cast relies on the QVBoxLayout that OptionFrame installs. Adding the row also makes the
    // frame the parent of both widgets.
    static_cast<QVBoxLayout*>(frame->layout())->addLayout(row);
}

DestinationFrame AddDestinationFrame(QWidget* owner, const char* name,
                                     const QString& printerCaption) {
    DestinationFrame d;
    d.frame = OptionFrame(owner, QStringLiteral("Destination"), name);
    d.screen = AddOption(d.frame, QStringLiteral("Screen"), QStringLiteral("optScreen"));
    d.printer = AddOption(d.frame, printerCaption, QStringLiteral("optPrinter"));
    d.file = AddOption(d.frame, QStringLiteral("File"), QStringLiteral("optFile"));
    return d;
}

ButtonRow AddButtonRow(QWidget* owner, const char* barName, bool cancel) {
    ButtonRow row;
    row.layout = new QHBoxLayout;
    row.bar = platform::Named(new QProgressBar(owner), barName);
    row.ok = platform::Named(new QPushButton(QStringLiteral("&Ok"), owner), "cmdOk");
    row.close =
        cancel ? platform::Named(new QPushButton(QStringLiteral("&Cancel"), owner), "cmdCancel")
               : platform::Named(new QPushButton(QStringLiteral("C&lose"), owner), "cmdClose");
    // A button holds one shortcut, so Escape replaces the Alt+C that the caption had set.
    if (cancel) row.close->setShortcut(Qt::Key_Escape);
    row.layout->addWidget(row.bar, 1);
    row.layout->addWidget(row.ok);
    row.layout->addWidget(row.close);
    return row;
}

}  // namespace reports::stock
