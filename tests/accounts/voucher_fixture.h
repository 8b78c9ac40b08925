#pragma once
// A company and year with the accounts a receipt uses: the cash account, two
// banks, two customers, a sales ledger and a person standing under a
// customer; readers of the posting rows and bill-wise records a voucher
// left, and a sales bill a receipt can be tied to.

#include <gtest/gtest.h>

#include <QDate>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "accounts/voucher_document.h"
#include "accounts/voucher_profile.h"
#include "accounts/voucher_save.h"
#include "core/clock.h"
#include "core/connections.h"
#include "core/context.h"
#include "masters/accounts/FrmBilAdjDoc.h"
#include "platform/db.h"
#include "platform/statement_cache.h"
#include "support/company_fixture.h"
#include "support/db_assert.h"
#include "support/program_folder.h"

namespace voucher_testing {

namespace db = platform::db;
using accounts::VoucherDocument;
using accounts::VoucherLine;
using testing_support::CompanyFixture;
using testing_support::ProgramFolder;
using testing_support::Succeeded;

inline constexpr qint32 kCash = 1;
inline constexpr qint32 kSales = 2;
inline constexpr qint32 kPersGroup = 40;

class VoucherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeCompany();
        ASSERT_TRUE(CompanyFixture::openWorkingYear(newId, oldId));
        core::ctx().dtYrStart = QDate(2024, 4, 1);
        core::ctx().dtYrEnd = QDate(2025, 3, 31);
        core::ctx().intLocId = 1;
        core::SetTodayForTests(QDate(2024, 7, 15));
        account_masters::FrmBilAdjDoc::setResponder([this](account_masters::FrmBilAdjDoc& d) {
            ++dialogs;
            d.CmdSaveClose->click();
        });
    }
    // The company, its year and its accounts, written before the year opens.
    void writeCompany() {
        const CompanyFixture::Batch batch;
        newId = companies.addCompany("Alpha Traders");
        oldId = companies.addYear(newId, QDate(2024, 4, 1), QDate(2025, 3, 31));
        bank = account("State Bank", 3, "SBI");
        otherBank = account("City Bank", 3, "CITY");
        customerA = account("Kiran Stores", 4, "KIR");
        customerB = account("Mehta Agencies", 4, "MEH");
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Insert into ActGrpMst (ActGrpId, ActGrpName, ActGrpCode, ActGrpType, "
                             "NewId, OldId) values (?, 'Persons', 'PRS', 'PERS', 1, 1)",
                             {kPersGroup});
        person = account("Ravi Kumar", kPersGroup, "RAVI");
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update ActMst set ActUsrCode1 = 'CASH', NewId = ? where ActId = 1",
                             {newId});
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update ActMst set NewId = ? where ActId <= 30", {newId});
    }
    void TearDown() override {
        account_masters::FrmBilAdjDoc::setResponder({});
        account_masters::FrmBilAdjDoc::Unload();
        core::SetTodayForTests(QDate());
        core::lists().closeAll();
        db::dropAllCachedStatements();
    }

    qint32 account(const QString& name, qint32 group, const QString& code) {
        const qint32 id = companies.addAccount(newId, name, group);
        CompanyFixture::exec(CompanyFixture::companyFile("M", newId),
                             "Update ActMst set ActUsrCode1 = ? where ActId = ?", {code, id});
        return id;
    }

    // A receipt of the lines into the own account.
    static VoucherDocument receipt(qint32 own, qint32 ownGroup,
                                   const QList<std::pair<qint32, double>>& lines,
                                   const QString& prefix = "R", qint64 no = 0) {
        VoucherDocument d;
        d.prefix = prefix;
        d.docNo = no;
        d.date = QDate(2024, 7, 10);
        d.actId = own;
        d.grpId = ownGroup;
        d.chqDate = QDate(2024, 7, 10);
        for (const auto& [actId, amt] : lines) {
            VoucherLine l;
            l.actId = actId;
            l.amt = amt;
            d.lines << l;
        }
        return d;
    }
    static accounts::VoucherSaveOutcome save(const VoucherDocument& d, bool newDoc = true) {
        accounts::VoucherSaveRequest r;
        r.profile = &accounts::ReceiptProfile();
        r.doc = d;
        r.newDoc = newDoc;
        return accounts::SaveVoucher(r);
    }

    // An open sales bill of a customer (an AgA1 item on the debit side).
    void openBill(qint32 actId, qint32 no, double amt) {
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnYear,
            "Insert into AgA1 (AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, DocDate, "
            "DueDate, File1Id, GrpId, ActId, ActEffect, DocAmt, DocRmk, AgA1Ext) values "
            "((select coalesce(max(AgA1Id), 0) + 1 from AgA1), ?, ?, 1, 7, 'S', ?, "
            "'2024-06-01', '2024-07-01', 0, 4, ?, '1', ?, '', '')",
            {newId, oldId, no, actId, amt})));
    }
    // A later bill (AgA2 key 90) that settled amt of a voucher's own item.
    void settledByLaterBill(qint64 item, qint32 actId, double amt) {
        ASSERT_TRUE(Succeeded(db::exec(
            db::cnYear,
            "Insert into AgA2 (AgA2Id, AgA1Id, NewId, OldId, LocId, DocId, DocPref, DocNo, "
            "DocDate, DueDate, File1Id, GrpId, ActId, ActEffect, DocAmt, AdjAmt, AgA2Ext) values "
            "(90, ?, ?, ?, 1, 7, 'S', 9, '2024-07-12', '2024-07-12', 0, 4, ?, '1', ?, ?, '')",
            {item, newId, oldId, actId, amt, amt})));
    }
    // A sales bill and the link row that ties the receipt to it, as the
    // bill's save writes them.
    qint32 tieToBill(qint32 file1Id, double amtRct) {
        const qint32 spId = 500;
        EXPECT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into SP (SPId, DocPref, DocNo, DocId, NewId, OldId, "
                                       "AmtRct) values (?, 'A', 12, 7, ?, ?, ?)",
                                       {spId, newId, oldId, amtRct})));
        EXPECT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, "
                                       "EngnId, EngnFrTrnId) values (77, 2, ?, 1, ?)",
                                       {spId, file1Id})));
        return spId;
    }

    // A commission entry (CommEntId 9) of the date and amount, and the link
    // row that ties the payment to it, as the commission entry writes them.
    void tieToCommission(qint32 file1Id, const QString& commDate, double commission) {
        EXPECT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into CommEnt (CommEntId, NewId, OldId, SpId, "
                                       "CommDate, Commission) values (9, ?, ?, 0, ?, ?)",
                                       {newId, oldId, commDate, commission})));
        EXPECT_TRUE(Succeeded(db::exec(db::cnYear,
                                       "Insert into MdlsDefM (MdlDefMId, MdlId, MdlFrTrnId, "
                                       "EngnId, EngnFrTrnId) values (78, 17, 9, 1, ?)",
                                       {file1Id})));
    }

    static QVariant scalar(const QString& sql, const QVariantList& values = {}) {
        QSqlQuery q;
        EXPECT_TRUE(Succeeded(db::select(db::cnYear, sql, values, &q)));
        return q.next() ? q.value(0) : QVariant();
    }
    static int count(const QString& table, const QString& where = "1 = 1",
                     const QVariantList& values = {}) {
        return scalar("Select count(*) from " + table + " where " + where, values).toInt();
    }
    // No posting row is left without its header or line, and every voucher's
    // debits equal its credits.
    static void expectPostingsWhole() {
        const QList<QPair<const char*, const char*>> broken = {
            {"lines without a header",
             "Select count(*) from File2 where File1Id not in (Select File1Id from File1)"},
            {"persons without a line",
             "Select count(*) from File3 where File2Id not in (Select File2Id from File2)"},
            {"unbalanced postings",
             "Select count(*) from File1 f where abs(f.DocAmt - (Select coalesce(sum(Amt), 0) "
             "from File2 l where l.File1Id = f.File1Id and l.ActEffect <> f.ActEffect)) > 0.001"},
        };
        for (const auto& [what, sql] : broken) EXPECT_EQ(scalar(QLatin1String(sql)), 0) << what;
    }
    // Every row of the posting and bill-wise tables, to compare before and after.
    static QStringList snapshot() {
        QStringList rows;
        for (const char* table : {"File1", "File2", "File3", "AgA1", "AgA2", "MdlsDefM", "SP"}) {
            QSqlQuery q;
            EXPECT_TRUE(
                Succeeded(db::select(db::cnYear, QString("Select * from %1").arg(table), {}, &q)));
            while (q.next()) {
                QStringList cells;
                for (int c = 0; c < q.record().count(); ++c) cells << q.value(c).toString();
                rows << QString(table) + ":" + cells.join('|');
            }
        }
        return rows;
    }

    ProgramFolder folder;
    CompanyFixture companies;
    qint16 newId = 0;
    qint16 oldId = 0;
    qint32 bank = 0, otherBank = 0, customerA = 0, customerB = 0, person = 0;
    int dialogs = 0;
};

}  // namespace voucher_testing
