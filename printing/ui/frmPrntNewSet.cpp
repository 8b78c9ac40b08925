/*
 * A dialog that asks for the print mode, the format, the number of copies and the copy type, and
 * writes the answers into the struct that frmParent points to. AskPrintOptions() sets the
 * parameters and calls ShowModal(), which loads the dialog once and then runs it or hands it to an
 * installed responder. Loading fills one box with window formats and one with text formats and
 * presets the mode; the mode decides which box is visible. Print writes its answers after all
 * checks have passed, and Close writes a mode of 0.
 */
#include "printing/ui/frmPrntNewSet.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/msgbox.h"
#include "platform/ui/enter_tab.h"
#include "platform/ui/twips.h"
#include "printing/print_options.h"

namespace printing::ui {

namespace db = platform::db;

namespace {

const QString kTitle = QStringLiteral("Information Message");

// Returns the control with its own type, so creating, naming and assigning it fit in one
// expression.
template <typename Control>
Control* named(const QString& name, Control* control) {
    control->setObjectName(name);
    return control;
}

void Say(const QString& text) {
    platform::MsgBox(text, platform::vbInformation, kTitle);
}

// A failed step is told with its stage word; the dialog goes on.
void SayFailure(const QString& stage, const db::DbError& error) {
    // The stage word brings its own trailing blank: "Loading ", number 13 and "Type mismatch" read
    // "Loading 13 Type mismatch".
    platform::ErrorBox(stage + QString::number(error.number) + QLatin1Char(' ') + error.description,
                       platform::vbInformation, kTitle);
}

// The entry of a box carrying a catalogue id.
void SelectEntry(QComboBox* box, qint16 id) {
    // An id that is not in the box leaves the current selection as it is.
    const int index = box->findData(id);
    if (index >= 0) box->setCurrentIndex(index);
}

}  // namespace

// Nothing is loaded here, because the document kind, mode and copies are set on the finished
// object; Form_Load() reads them later.
frmPrntNewSet::frmPrntNewSet(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrntNewSet"));
    setWindowTitle(QStringLiteral(" Printing Options"));
    buildControls();
    connect(cmdPrint, &QPushButton::clicked, this, &frmPrntNewSet::cmdPrint_Click);
    connect(cmdclose, &QPushButton::clicked, this, &frmPrntNewSet::cmdclose_Click);
    connect(optWindow, &QRadioButton::clicked, this, &frmPrntNewSet::optWindow_Click);
    connect(optText, &QRadioButton::clicked, this, &frmPrntNewSet::optText_Click);
    connect(cboPrnt, qOverload<int>(&QComboBox::activated), this, &frmPrntNewSet::cboPrnt_Click);
    cboText->installEventFilter(this);
    platform::InstallEnterAsTab(this);
}

void frmPrntNewSet::buildControls() {
    platform::SetTwipsGeometry(this, 1800, 1800, 5235, 3840);
    fraMode = named(QStringLiteral("fraMode"), new QGroupBox(this));
    auto* modeLabel = new QLabel(QStringLiteral("Mode of Printing :"), fraMode);
    optWindow =
        named(QStringLiteral("optWindow"), new QRadioButton(QStringLiteral("Window"), fraMode));
    optText = named(QStringLiteral("optText"), new QRadioButton(QStringLiteral("Text"), fraMode));
    auto* modes = new QHBoxLayout(fraMode);
    modes->addWidget(modeLabel);
    modes->addWidget(optWindow);
    modes->addWidget(optText);

    lblPrnt =
        named(QStringLiteral("lblPrnt"), new QLabel(QStringLiteral("Graphics Print Format"), this));
    cboPrnt = named(QStringLiteral("cboPrnt"), new QComboBox(this));
    Label5 = named(QStringLiteral("Label5"), new QLabel(QStringLiteral("File:"), this));
    Label4 = named(QStringLiteral("Label4"), new QLabel(this));
    lblText =
        named(QStringLiteral("lblText"), new QLabel(QStringLiteral("Text Print Format"), this));
    cboText = named(QStringLiteral("cboText"), new QComboBox(this));
    auto* copiesLabel = new QLabel(QStringLiteral("No of Copies"), this);
    txtNoCopy = named(QStringLiteral("txtNoCopy"), new QLineEdit(QStringLiteral("1"), this));

    // Radio buttons exclude one another within the same parent. With a group box of their own,
    // picking a copy type does not clear the mode.
    fraCopyType =
        named(QStringLiteral("fraCopyType"), new QGroupBox(QStringLiteral("Copy Type"), this));
    optOriginal = named(QStringLiteral("optOriginal"),
                        new QRadioButton(QStringLiteral("&Original"), fraCopyType));
    optDuplicate = named(QStringLiteral("optDuplicate"),
                         new QRadioButton(QStringLiteral("&Duplicate"), fraCopyType));
    optTriplicate = named(QStringLiteral("optTriplicate"),
                          new QRadioButton(QStringLiteral("&Triplicate"), fraCopyType));
    auto* copyTypes = new QHBoxLayout(fraCopyType);
    for (QRadioButton* each : {optOriginal, optDuplicate, optTriplicate})
        copyTypes->addWidget(each);

    cmdPrint = named(QStringLiteral("cmdPrint"), new QPushButton(QStringLiteral("&Print"), this));
    cmdclose = named(QStringLiteral("cmdclose"), new QPushButton(QStringLiteral("&Close"), this));
    // Push buttons in a dialog react to Enter by default. That is switched off because Enter moves
    // to the next field here.
    cmdPrint->setAutoDefault(false);
    cmdclose->setAutoDefault(false);

    auto* grid = new QGridLayout;
    grid->addWidget(lblPrnt, 0, 0);
    grid->addWidget(cboPrnt, 0, 1);
    grid->addWidget(Label5, 1, 0);
    grid->addWidget(Label4, 1, 1);
    grid->addWidget(lblText, 2, 0);
    grid->addWidget(cboText, 2, 1);
    grid->addWidget(copiesLabel, 3, 0);
    grid->addWidget(txtNoCopy, 3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdclose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fraMode);
    layout->addLayout(grid);
    layout->addWidget(fraCopyType);
    layout->addLayout(buttons);
}

// Meant to run once per dialog: populate() adds entries without clearing the boxes, so a second
// run would list them twice. The boxes are filled before presetMode(), which selects among their
// entries.
void frmPrntNewSet::Form_Load() {
    loaded_ = true;
    populate();
    presetMode();
    // A preset of 0 or less becomes one copy.
    txtNoCopy->setText(intParNoPrn > 0 ? QString::number(intParNoPrn) : QStringLiteral("1"));
}

namespace {

// One responder serves all dialogs of the program. As a local static it is created at first use,
// whatever the order in which files are initialised.
frmPrntNewSet::Responder& responder() {
    static frmPrntNewSet::Responder answer;
    return answer;
}

}  // namespace

// Without a responder exec() does the loading itself. With one, no event loop runs, so the loading
// happens here, and the result is what accept() or reject() set during the call, or 0 if neither
// was called.
int frmPrntNewSet::ShowModal() {
    if (!responder()) return exec();
    if (!loaded_) Form_Load();
    responder()(*this);
    return result();
}

// Passing an empty function brings the real dialog back.
void frmPrntNewSet::setResponder(Responder answer) {
    responder() = std::move(answer);
}

// The dialog writes through a pointer to the local answer, which is declared first and so outlives
// it. The parameters must be set before ShowModal(), because loading reads them.
PrintOptionsCaller AskPrintOptions(QWidget* parent, qint16 docId, qint16 mode, qint16 copies,
                                   PrintOptionsCaller start) {
    PrintOptionsCaller answer = std::move(start);
    frmPrntNewSet dialog(parent);
    dialog.frmParent = &answer;
    dialog.intParDocId = docId;
    dialog.intParMod = mode;
    dialog.intParNoPrn = copies;
    dialog.ShowModal();
    return answer;
}

// Loads before the base class shows the window, so it opens already filled.
int frmPrntNewSet::exec() {
    if (!loaded_) Form_Load();
    return QDialog::exec();
}

void frmPrntNewSet::populate() {
    QList<FormatEntry> entries;
    if (db::Result r = ReadFormatEntries(intParDocId, &entries); !r) {
        SayFailure(QStringLiteral("Populating "), r.error());
        return;
    }
    // Each entry goes into exactly one box, by its window flag, and carries its catalogue id.
    for (const FormatEntry& entry : entries)
        (entry.window ? cboPrnt : cboText)->addItem(entry.userName, entry.id);
    // Takes back the automatic selection of a first entry, so that cmdPrint_Click() can tell when
    // no format was chosen.
    cboPrnt->setCurrentIndex(-1);
    cboText->setCurrentIndex(-1);
}

// Presets the company's mode and format. A failed lookup is told, and the mode is still set.
void frmPrntNewSet::presetMode() {
    const bool window = intParMod != 0;
    qint16 chosen = 0;
    // The lookup counts window as 1 and text as 2, while the answer in intPubPrnMod uses 2 for
    // window and 1 for text; the two must not be mixed up.
    if (db::Result r = CompanyFormatEntry(intParDocId, window ? 1 : 2, &chosen); !r)
        SayFailure(QStringLiteral("Loading "), r.error());
    if (window) {
        SelectEntry(cboPrnt, chosen);
        // Selecting in code does not emit activated, so the file name is fetched by a direct call.
        // If the id was not in the box, that call returns at once.
        if (chosen > 0) cboPrnt_Click();
    } else {
        SelectEntry(cboText, chosen);
    }
    (window ? optWindow : optText)->setChecked(true);
    // setChecked() does not emit clicked, so the fitting controls are shown here.
    showWindowControls(window);
}

// Hides and shows without touching the selections, so switching the mode back and forth keeps both
// chosen formats.
void frmPrntNewSet::showWindowControls(bool window) {
    for (QWidget* each : {static_cast<QWidget*>(cboPrnt), static_cast<QWidget*>(lblPrnt),
                          static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label4)})
        each->setVisible(window);
    cboText->setVisible(!window);
    lblText->setVisible(!window);
}

// The name put into Label4 is more than display: cmdPrint_Click() hands this text to the caller as
// the window format.
void frmPrntNewSet::cboPrnt_Click() {
    if (cboPrnt->currentIndex() < 0) return;
    QString name;
    bool found = false;
    if (db::Result r =
            FormatEntryName(static_cast<qint16>(cboPrnt->currentData().toInt()), &name, &found);
        !r) {
        SayFailure(QStringLiteral("Displaying "), r.error());
        return;
    }
    if (found) Label4->setText(name);
}

// Reads the button's state instead of assuming it, as the method can also be called without a
// click.
void frmPrntNewSet::optText_Click() {
    const bool text = optText->isChecked();
    if (text) optWindow->setChecked(false);
    showWindowControls(!text);
}

void frmPrntNewSet::optWindow_Click() {
    const bool window = optWindow->isChecked();
    if (window) optText->setChecked(false);
    showWindowControls(window);
}

// Checks the mode, then the format of that mode, then the copies. The first gap is told and gets
// the focus, and nothing has been written to the caller by then.
void frmPrntNewSet::cmdPrint_Click() {
    if (!optWindow->isChecked() && !optText->isChecked()) {
        Say(QStringLiteral("Please Select Mode of Printing"));
        optWindow->setFocus();
        return;
    }
    const bool window = optWindow->isChecked();
    if (window && cboPrnt->currentIndex() < 0) {
        Say(QStringLiteral("Please Window Printing Format"));
        cboPrnt->setFocus();
        return;
    }
    if (!window && cboText->currentIndex() < 0) {
        Say(QStringLiteral("Please Text Printing Format"));
        cboText->setFocus();
        return;
    }
    const int copies = CopiesTyped(txtNoCopy->text());
    if (copies <= 0) {
        Say(QStringLiteral("Please Enter No. of Copies to Print"));
        txtNoCopy->setFocus();
        return;
    }
    // Without a caller to answer, the dialog just closes as accepted.
    if (!frmParent) {
        accept();
        return;
    }
    // A window format is answered with the file name already shown in Label4. For a text format no
    // control holds the number, so it is looked up now from the chosen entry's id.
    if (window) {
        frmParent->intPubPrnMod = 2;
        frmParent->strPubFrmtId = Label4->text();
    } else {
        QString number;
        bool found = false;
        if (db::Result r = FormatEntryName(static_cast<qint16>(cboText->currentData().toInt()),
                                           &number, &found);
            !r)
            SayFailure(QStringLiteral("Printing "), r.error());
        frmParent->intPubPrnMod = 1;
        frmParent->strPubFrmtId = number;
    }
    // No copy type is preset. If none is picked, the caller's value stays: a start value of 2 is
    // still 2 afterwards.
    if (optOriginal->isChecked()) frmParent->intPubCopyType = 1;
    if (optDuplicate->isChecked()) frmParent->intPubCopyType = 2;
    if (optTriplicate->isChecked()) frmParent->intPubCopyType = 3;
    frmParent->intPubNoCopies = static_cast<qint16>(copies);
    accept();
}

// Overwrites mode, format and copies but leaves the copy type alone. Escape goes straight to
// reject() without passing here, so the caller's start values then stand as the answer.
void frmPrntNewSet::cmdclose_Click() {
    if (frmParent) {
        frmParent->intPubPrnMod = 0;
        frmParent->strPubFrmtId = QStringLiteral("0");
        frmParent->intPubNoCopies = 0;
    }
    reject();
}

bool frmPrntNewSet::eventFilter(QObject* watched, QEvent* event) {
    // Entering the text-format box opens its list, as the cashier expects.
    if (watched == cboText && event->type() == QEvent::FocusIn && cboText->isVisible())
        cboText->showPopup();
    // The event is passed on, so the box still receives its focus as usual.
    return QDialog::eventFilter(watched, event);
}

}  // namespace printing::ui
