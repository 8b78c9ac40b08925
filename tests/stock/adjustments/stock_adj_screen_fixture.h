#pragma once
// An excess or shortage screen opened offscreen on the fixture's company,
// with the edit/delete password answered, the print dialog replaced by a
// stand-in that records what it was handed, and helpers that type into the
// grid as the staff do.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/last_document.h"
#include "core/ui/screen_registry.h"
#include "grid_typing.h"
#include "login/edit_delete_password.h"
#include "login/frmEdtDelPass.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/grid_cell_editor.h"
#include "stock/adjustments/FrmExcsStk.h"
#include "stock/adjustments/FrmShortStk.h"
#include "stock_adj_fixture.h"

namespace stkadj_testing {

struct PrintSeen {
    qint16 docId = 0;
    qint32 document = 0;  // what the opener left for the print dialog
};

inline QList<PrintSeen>& printsSeen() {
    static QList<PrintSeen> seen;
    return seen;
}

class StandInRptStock : public QDialog {
  public:
    int exec() override {
        const qint16 docId = core::ctx().intDocId;
        printsSeen().append(
            {docId, core::LastDocument(docId == 82 ? QStringLiteral("FrmShortStk")
                                                   : QStringLiteral("FrmExcsStk"))});
        return QDialog::Accepted;
    }
};

class StkAdjScreenTest : public StkAdjTest {
  protected:
    std::unique_ptr<StkAdjScreen> screen;

    void SetUp() override {
        StkAdjTest::SetUp();
        bool found = false;
        ASSERT_TRUE(login::SetEditDeletePassword(f.newId, QStringLiteral("secret"), &found));
        login::frmEdtDelPass::setResponder([](login::frmEdtDelPass& prompt) {
            prompt.txtPassword->setText(QStringLiteral("secret"));
            prompt.cmdOK->click();
        });
        printsSeen().clear();
        core::RegisterScreen(QStringLiteral("RptStock"),
                             [](const core::ScreenRequest&) { return new StandInRptStock; });
        core::ClearLastDocuments();
    }
    void TearDown() override {
        screen.reset();
        login::frmEdtDelPass::setResponder({});
        core::ctx().lngShowTrnId = 0;
    }

    void open(const StkAdjKind& kind) {
        if (kind.docId == 83)
            screen = std::make_unique<FrmExcsStk>();
        else
            screen = std::make_unique<FrmShortStk>();
        screen->show();
        QApplication::setActiveWindow(screen.get());
    }

    // A new document of the prefix (the number proposed), answered Yes.
    void startNew(const StkAdjKind& kind, const QString& prefix = QStringLiteral("A")) {
        open(kind);
        testing_support::BoxRecorder boxes;
        boxes.answer(platform::vbYes);
        screen->TxtDocPrefix->setText(prefix);
        screen->CmdNew->click();
        ASSERT_TRUE(screen->NewEntry());
    }

    // Types into the cell: the first key on the grid opens the editor, the
    // rest go to the editor, Enter commits.
    void typeInto(int row, int col, const QString& text) {
        stock_grid_testing::TypeIntoGrid(screen->Fg, row, col, text);
    }

    // A saved document of the kind with its lines (product, quantity).
    qint32 saved(const StkAdjKind& kind, const QString& prefix, qint64 number,
                 std::initializer_list<std::tuple<qint32, double, double>> lines,
                 const QDate& date = QDate(2024, 6, 1)) {
        const StkAdjSaveOutcome out = save(kind, linesOf(lines), prefix, number, date);
        EXPECT_TRUE(out.saved);
        return out.sf1Id;
    }

    // Shows the document of the prefix and number through the number box.
    void show(const QString& prefix, qint64 number) {
        screen->TxtDocPrefix->setText(prefix);
        screen->TxtDocNo->setText(QString::number(number));
        screen->TxtDocNo_Validate();
    }
};

}  // namespace stkadj_testing
