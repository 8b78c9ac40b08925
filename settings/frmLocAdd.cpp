/*
 * Edits the program's own location row and starts its registration. The constructor builds the
 * controls, wires them, then fills the city, state and country lists and lays the stored row over
 * them. Each of those three lists carries the id behind its text in its tag, and the save takes
 * ids from the tags, not from the text. Saving therefore confirms the lists first, then gathers
 * the fields, checks them and writes the row. The location number in ownLocId_ is set by loading
 * and by registering, and is handed to the check at each save.
 */
#include "settings/frmLocAdd.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/context.h"
#include "core/ui/form_helpers.h"
#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/tags.h"
#include "platform/ui/twips.h"
#include "settings/location_registration.h"
#include "settings/screen_support.h"

namespace settings {

using platform::MsgBox;

namespace {

const QString kValidationTitle = QStringLiteral("Validation Message");

// An empty or non-numeric tag converts to 0, which stands for "nothing chosen" throughout this
// screen; a cleared list thus needs no special case.
qint64 tagId(const QComboBox* combo) {
    return platform::Tag(combo).toLongLong();
}

}  // namespace

// The controls must exist before anything is attached to them, so buildControls comes first.
// Form_Load comes last and fills controls that are already wired.
frmLocAdd::frmLocAdd(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmLocAdd"));
    setWindowTitle(QStringLiteral("Location"));
    buildControls();
    platform::InstallEnterAsTab(this);
    // The casts give the braced list a single element type; line edits and combo boxes mixed
    // together would not deduce one.
    for (QWidget* control : {static_cast<QWidget*>(txtCode), static_cast<QWidget*>(TxtName),
                             static_cast<QWidget*>(CboCity), static_cast<QWidget*>(CboState),
                             static_cast<QWidget*>(CboCountry)})
        DropApostrophes(control);
    ValidateOnLeave(CboCity, [this] { return CboCity_Validate(); });
    ValidateOnLeave(CboState, [this] { return CboState_Validate(); });
    ValidateOnLeave(CboCountry, [this] { return CboCountry_Validate(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { CloseScreen(this); });
    connect(cmdReg, &QPushButton::clicked, this, [this] { cmdReg_Click(); });
    // Measures are in twips, 15 to a pixel at 96 dpi: 8400 is 560 pixels and 6780 is 452.
    platform::SetTwipsGeometry(this, 1500, 1000, 8400, 6780);
    Form_Load();
}

void frmLocAdd::buildControls() {
    auto* grid = new QGridLayout;
    // Both lambdas below share this counter by reference, so the order of the calls is the order
    // of the rows on the screen. The label takes the row first and the edit beside it moves the
    // counter on.
    int row = 0;
    const auto box = [&](QLineEdit** edit, const char* name, const char* caption, int length) {
        *edit = Named(new QLineEdit(this), name);
        if (length > 0) (*edit)->setMaxLength(length);
        grid->addWidget(new QLabel(QLatin1String(caption), this), row, 0);
        grid->addWidget(*edit, row++, 1);
    };
    const auto list = [&](QComboBox** combo, const char* name, const char* caption) {
        *combo = Named(new QComboBox(this), name);
        (*combo)->setEditable(true);
        (*combo)->setInsertPolicy(QComboBox::NoInsert);
        platform::DropDownOnFocus(*combo);
        grid->addWidget(new QLabel(QLatin1String(caption), this), row, 0);
        grid->addWidget(*combo, row++, 1);
    };
    box(&txtCode, "txtCode", "Location Code", 20);
    box(&TxtName, "TxtName", "Location Name", 50);
    box(&TxtAddress1, "TxtAddress1", "Address - 1", 100);
    box(&TxtAddress2, "TxtAddress2", "Address - 2", 100);
    box(&TxtAddress3, "TxtAddress3", "Address - 3", 100);
    list(&CboCity, "CboCity", "City");
    list(&CboState, "CboState", "State");
    list(&CboCountry, "CboCountry", "Country");
    box(&TxtPincode, "TxtPincode", "Pin/ Zip", 10);
    box(&TxtPhone1, "TxtPhone1", "Phone 1", 50);
    box(&TxtPhone2, "TxtPhone2", "Phone 2", 50);
    box(&TxtFax, "TxtFax", "Fax", 20);
    box(&TxtEmail, "TxtEmail", "E-Mail", 35);
    box(&TxtHead1, "TxtHead1", "Location Head -1", 50);
    box(&TxtHead2, "TxtHead2", "Location Head -2", 50);
    // The column holds 50 characters: a longer remark is not typed at all
    // rather than cut at the save.
    box(&TxtRemarks, "TxtRemarks", "Remarks", kLocRemarksLength);
    lblInfo = Named(new QLabel(this), "lblInfo");
    cmdReg = Named(new QPushButton(QStringLiteral("&Register location"), this), "cmdReg");
    cmdSave = Named(new QPushButton(QStringLiteral("&Save"), this), "cmdSave");
    cmdClose = Named(new QPushButton(QStringLiteral("C&lose"), this), "cmdClose");
    // Enter after the remarks saves; the registration reaches the central
    // server and is started only by its own key or a click.
    platform::PassOverByEnter(cmdReg);
    auto* buttons = new QHBoxLayout;
    // The stretch of 1 gives the spare width to the label and keeps the buttons at the right edge.
    buttons->addWidget(lblInfo, 1);
    for (QPushButton* button : {cmdReg, cmdSave, cmdClose}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
}

// The lists are filled before the row is read because fillList blanks the edit text: run
// afterwards, it would wipe the names readOwnRow has just shown while their tags kept the ids.
void frmLocAdd::Form_Load() {
    fillList(CboCity, LookupList::City);
    fillList(CboState, LookupList::State);
    fillList(CboCountry, LookupList::Country);
    readOwnRow();
}

// A failed read is reported but does not stop the screen from opening.
void frmLocAdd::fillList(QComboBox* combo, LookupList list) {
    QList<LookupItem> items;
    if (const auto read = ReadLookupList(list, &items); !read) ReportReadFailure(read);
    combo->clear();
    for (const LookupItem& item : items) core::AddCboItem(combo, item.name, item.id);
    // A combo box selects its first item when it is filled from empty, so the selection is taken
    // away again; otherwise a location without a city would show the first one.
    combo->setCurrentIndex(-1);
    combo->clearEditText();
}

// Sets tag and text together so that they agree. An id of 0 or less shows as blank, and the text
// is set without selecting an item.
void frmLocAdd::showList(QComboBox* combo, LookupList list, qint64 id) {
    platform::SetTag(combo, QString::number(id));
    combo->setEditText(id > 0 ? LookupName(list, id) : QString());
}

void frmLocAdd::readOwnRow() {
    LocationRow own;
    bool exists = false;
    if (const auto read = ReadOwnLocation(&own, &exists); !read) ReportReadFailure(read);
    // 0 means not registered, whether there is no row or the row has no positive number yet. An
    // unregistered row still fills the fields below.
    ownLocId_ = exists && own.locId > 0 ? own.locId : 0;
    if (exists) {
        txtCode->setText(own.code);
        TxtName->setText(own.name);
        TxtAddress1->setText(own.add1);
        TxtAddress2->setText(own.add2);
        TxtAddress3->setText(own.add3);
        showList(CboCity, LookupList::City, own.cityId);
        showList(CboState, LookupList::State, own.stateId);
        showList(CboCountry, LookupList::Country, own.countryId);
        TxtPincode->setText(own.pin);
        TxtPhone1->setText(own.phone1);
        TxtPhone2->setText(own.phone2);
        TxtFax->setText(own.fax);
        TxtEmail->setText(own.email);
        TxtHead1->setText(own.head1);
        TxtHead2->setText(own.head2);
        TxtRemarks->setText(own.remarks);
    }
    lblInfo->setText(ownLocId_ > 0 ? QStringLiteral("Registered No. ") + QString::number(ownLocId_)
                                   : QStringLiteral("Not registered."));
}

// Turns the typed name into the id kept in the tag. Blank text is valid and clears the tag. An
// unknown name returns false and leaves the previous id in place, so the tag and the text disagree
// until the name is corrected; listsConfirmed relies on that difference to catch it.
bool frmLocAdd::validateList(QComboBox* combo, LookupList list, const QString& notFound) {
    const QString text = combo->currentText();
    if (text.trimmed().isEmpty()) {
        platform::SetTag(combo, QString());
        return true;
    }
    const qint64 id = LookupIdByName(list, text);
    if (id == 0) {
        MsgBox(notFound, platform::vbInformation + platform::vbOKOnly, kValidationTitle);
        return false;
    }
    platform::SetTag(combo, QString::number(id));
    return true;
}

bool frmLocAdd::CboCity_Validate() {
    return validateList(CboCity, LookupList::City,
                        QStringLiteral("City Name not found in the master."));
}

bool frmLocAdd::CboState_Validate() {
    return validateList(CboState, LookupList::State,
                        QStringLiteral("State Name not found in the master."));
}

bool frmLocAdd::CboCountry_Validate() {
    return validateList(CboCountry, LookupList::Country,
                        QStringLiteral("Country Name not found in the master."));
}

// Takes the list ids straight from the tags, so it must run after listsConfirmed has returned
// true. The ids are narrowed to the widths of the row: 32 bits for city and state, 16 for country.
LocationRow frmLocAdd::typedRow() const {
    LocationRow row;
    row.code = txtCode->text();
    row.name = TxtName->text();
    row.add1 = TxtAddress1->text();
    row.add2 = TxtAddress2->text();
    row.add3 = TxtAddress3->text();
    row.cityId = static_cast<qint32>(tagId(CboCity));
    row.stateId = static_cast<qint32>(tagId(CboState));
    row.countryId = static_cast<qint16>(tagId(CboCountry));
    row.pin = TxtPincode->text();
    row.phone1 = TxtPhone1->text();
    row.phone2 = TxtPhone2->text();
    row.fax = TxtFax->text();
    row.email = TxtEmail->text();
    row.head1 = TxtHead1->text();
    row.head2 = TxtHead2->text();
    row.remarks = TxtRemarks->text();
    return row;
}

// A list whose text was changed without leaving it is checked before its
// id is taken.
bool frmLocAdd::listsConfirmed() {
    const struct {
        QComboBox* combo;
        LookupList list;
        bool (frmLocAdd::*validate)();
    } lists[] = {{CboCity, LookupList::City, &frmLocAdd::CboCity_Validate},
                 {CboState, LookupList::State, &frmLocAdd::CboState_Validate},
                 {CboCountry, LookupList::Country, &frmLocAdd::CboCountry_Validate}};
    for (const auto& l : lists) {
        const qint64 id = tagId(l.combo);
        const QString held = id > 0 ? LookupName(l.list, id) : QString();
        // Compares the name of the tagged id with the text, ignoring case and outer spaces. With
        // tag 7 naming "Pune", "pune " passes without a new lookup, "Delhi" is validated, and an
        // emptied field is validated too, which clears the tag. Tag 0 with blank text is equal and
        // passes.
        if (held.trimmed().compare(l.combo->currentText().trimmed(), Qt::CaseInsensitive) == 0)
            continue;
        // Stops at the first bad list, so one message appears and the focus goes to the field it
        // is about.
        if (!(this->*l.validate)()) {
            l.combo->setFocus();
            return false;
        }
    }
    return true;
}

void frmLocAdd::cmdSave_Click() {
    if (!listsConfirmed()) return;
    const LocationRow row = typedRow();
    // Read once, so that the check and the write work on the same id.
    const qint16 newId = core::ctx().intNewId;
    switch (CheckLocation(newId, row, ownLocId_)) {
        case LocationCheck::NameEmpty:
            MsgBox(QStringLiteral("Enter name of the Location"),
                   platform::vbInformation + platform::vbOKOnly, kValidationTitle);
            TxtName->setFocus();
            return;
        case LocationCheck::CodeTaken:
            MsgBox(QStringLiteral("Location Code already exist."),
                   platform::vbInformation + platform::vbOKOnly, kValidationTitle);
            txtCode->setFocus();
            return;
        case LocationCheck::NameTaken:
            MsgBox(QStringLiteral("Location Name already exist."),
                   platform::vbInformation + platform::vbOKOnly, kValidationTitle);
            TxtName->setFocus();
            return;
        case LocationCheck::Valid:
            break;
    }
    // On failure the screen stays open with everything typed still in it, and the save can be
    // tried again.
    if (const auto saved = WriteOwnLocation(newId, row); !saved) {
        ReportSaveFailure(saved);
        return;
    }
    MsgBox(QStringLiteral("Location Saved."), platform::vbInformation + platform::vbOKOnly,
           QStringLiteral("Message"));
    // A disabled button takes no further clicks, so the row is not written a second time while the
    // screen closes.
    cmdSave->setEnabled(false);
    CloseScreen(this);
}

void frmLocAdd::cmdReg_Click() {
    // Only the id is passed, so text typed here but not yet saved is not handed to the
    // registration.
    const RegistrationOutcome outcome = RegisterLocation(core::ctx().intNewId);
    // Only these two results bring a number to keep; after any other, ownLocId_ stays as it was
    // for the next save check.
    if (outcome.end == RegistrationEnd::Registered || outcome.end == RegistrationEnd::Updated)
        ownLocId_ = outcome.locId;
}

}  // namespace settings
