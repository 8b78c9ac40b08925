/*
 * Lays out, reads and fills the company's text boxes from one table, so that boxes, labels and
 * column names stay matched. buildCompanyBoxes creates the boxes and stores each pointer in its
 * member; the other methods follow those pointers and need it to have run first. Texts travel as
 * pairs of column and text, read out in table order and looked up by column name when filled in.
 */
#include "login/company_boxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace login {
namespace {

// The longest text each box may hold: the width of its NewMst column.
struct Field {
    // Names the CompanyBoxes member that holds the box, so one loop can set or read the boxes of
    // whichever object it runs on.
    QLineEdit* CompanyBoxes::*box;
    const char* name;
    const char* column;
    const char* caption;
    int width;
};

// The order gives both the place in the grid and the order of companyTexts(). A blank caption
// marks the second line of an address.
const Field kFields[] = {
    {&CompanyBoxes::TxtName, "TxtName", "NewName", "Name", 50},
    {&CompanyBoxes::txtSName, "txtSName", "NewSName", "Short Name", 50},
    {&CompanyBoxes::txtaddr, "txtaddr", "NewAdd1", "Address", 100},
    {&CompanyBoxes::txtAddr2, "txtAddr2", "NewAdd2", "", 100},
    {&CompanyBoxes::TxtCity, "TxtCity", "NewCity", "City", 50},
    {&CompanyBoxes::TxtPin, "TxtPin", "NewZip", "Pin Code", 20},
    {&CompanyBoxes::TxtState, "TxtState", "NewState", "State", 50},
    {&CompanyBoxes::TxtPhone, "TxtPhone", "NewPhone", "Phone", 50},
    {&CompanyBoxes::TxtFax, "TxtFax", "NewFax", "Fax", 50},
    {&CompanyBoxes::TxtEmail, "TxtEmail", "NewEmail", "Email", 100},
    {&CompanyBoxes::txturl, "txturl", "NewURL", "URL", 100},
    {&CompanyBoxes::txtregadd, "txtregadd", "NewROAdd1", "Registered Office Address", 100},
    {&CompanyBoxes::txtRegAdd2, "txtRegAdd2", "NewROAdd2", "", 100},
    {&CompanyBoxes::txtregcity, "txtregcity", "NewROCity", "City", 50},
    {&CompanyBoxes::txtregpin, "txtregpin", "NewROZip", "Pin Code", 20},
    {&CompanyBoxes::TxtEccNo, "TxtEccNo", "EccNo", "ECC No.", 50},
    {&CompanyBoxes::txtexrgno, "txtexrgno", "ExRegNo", "Excise Reg No", 50},
    {&CompanyBoxes::txtexrange, "txtexrange", "ExRange", "Excise Range", 50},
    {&CompanyBoxes::TxtExDiv, "TxtExDiv", "ExDiv", "Excise Division", 50},
    {&CompanyBoxes::txtexcomm, "txtexcomm", "ExComm", "Excise Commisionarate", 50},
    {&CompanyBoxes::TxtCSTNo, "TxtCSTNo", "CSTNo", "CST No.", 50},
    {&CompanyBoxes::txtmstno, "txtmstno", "SSTNo", "LST No.", 50},
};
// Counts entries from the top of kFields, so a field added to that first group has to raise it.
constexpr int kLeftColumnFields = 11;  // the company's own address and contacts

}  // namespace

void CompanyBoxes::buildCompanyBoxes(QWidget* screen, QGridLayout* grid) {
    int i = 0;
    for (const Field& field : kFields) {
        auto* box = new QLineEdit(screen);
        box->setObjectName(QLatin1String(field.name));
        box->setMaxLength(field.width);
        this->*field.box = box;
        // A label and its box take grid columns 0 and 1, or 2 and 3. TxtEccNo is entry 15 counted
        // from 0, so it lands in row 15 - 11 = 4, columns 2 and 3.
        const int column = i < kLeftColumnFields ? 0 : 2;
        const int row = i < kLeftColumnFields ? i : i - kLeftColumnFields;
        auto* label = new QLabel(QLatin1String(field.caption), screen);
        label->setBuddy(box);
        grid->addWidget(label, row, column);
        grid->addWidget(box, row, column + 1);
        ++i;
    }
}

QHBoxLayout* CompanyBoxes::buildSaveAndClose(QWidget* screen) {
    CmdSave = new QPushButton(QStringLiteral("&Save"), screen);
    CmdSave->setObjectName(QStringLiteral("CmdSave"));
    // Set once by hand, because textChanged reports only later changes; those include a name
    // filled in by showCompanyTexts.
    CmdSave->setEnabled(!TxtName->text().isEmpty());
    CmdClose = new QPushButton(QStringLiteral("C&lose"), screen);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    QObject::connect(TxtName, &QLineEdit::textChanged, CmdSave,
                     [save = CmdSave](const QString& text) { save->setEnabled(!text.isEmpty()); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), screen);
    // Esc acts only while the focus is on this screen or one of its children, so other windows
    // keep their own Esc.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, CmdClose, &QPushButton::click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdSave);
    buttons->addWidget(CmdClose);
    return buttons;
}

CompanyTexts CompanyBoxes::companyTexts() const {
    CompanyTexts texts;
    for (const Field& field : kFields)
        texts.append({QLatin1String(field.column), (this->*field.box)->text()});
    return texts;
}

void CompanyBoxes::showCompanyTexts(const CompanyTexts& texts) {
    for (const Field& field : kFields) {
        QString text;
        // The search runs to the end, so the last text wins if a column is given twice.
        for (const auto& [column, value] : texts)
            if (column == QLatin1String(field.column)) text = value;
        (this->*field.box)->setText(text);
    }
}

}  // namespace login
