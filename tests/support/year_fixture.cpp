/*
 * Builds a repeatable year of trade in a company's master and year files by writing rows straight
 * through SQLite, and reports the key ranges and row counts tests need. The build creates the
 * company and year, opens both files for fast writing, then writes the masters before the year,
 * because the documents draw on products and accounts the builder keeps in memory. A trading
 * document has its lines drawn and its money summed in paise, then gets its accounts header, trade
 * header, stock rows and links. An existing year can be found again on disk and made the program's
 * current one. The functions at the end add customers, payment accounts, retail codes and schemes
 * to a company or year that already exists.
 */
#include "support/year_fixture.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include <sqlite3.h>

#include "core/context.h"
#include "platform/db.h"
#include "platform/vb_format.h"
#include "support/company_fixture.h"

namespace testing_support {

namespace db = platform::db;

// Sizes not set here, such as the groups and parties, stay as a new YearSizes has them.
YearSizes YearSizes::small() {
    YearSizes s;
    s.products = 5;
    s.cashBills = 6;
    s.creditInvoices = 2;
    s.salesReturns = 1;
    s.purchases = 3;
    s.receipts = 2;
    s.payments = 1;
    return s;
}

// These sizes make 100,000 trade documents (80,000 + 12,000 + 3,000 + 5,000). With the 7,500
// vouchers that comes to 107,500 accounts postings. At up to nine lines a bill, five on average,
// the year holds close to half a million lines.
YearSizes YearSizes::shop() {
    YearSizes s;
    s.products = 20000;
    s.subGroups = 400;
    s.mainGroups = 40;
    s.customers = 1500;
    s.suppliers = 150;
    s.ledgers = 40;
    s.cashBills = 80000;
    s.creditInvoices = 12000;
    s.salesReturns = 3000;
    s.purchases = 5000;
    s.receipts = 6000;
    s.payments = 1500;
    s.maxLines = 9;
    return s;
}

namespace {

// Repeatable random numbers: the raw mt19937 stream mapped by hand, so that
// every standard library gives the same year from the same seed.
class Dice {
  public:
    explicit Dice(quint32 seed) : engine_(seed) {}
    // Both ends are included, so between(3, 5) maps the raw number modulo 3 onto 3, 4 or 5. A
    // negative lo works too. hi must not be below lo: hi == lo - 1 would divide by zero, which is
    // why lists are checked for entries before a pick.
    int between(int lo, int hi) { return lo + static_cast<int>(engine_() % quint32(hi - lo + 1)); }
    // Dividing by two to the power 32 gives a value from 0 up to but not including 1, so it can be
    // scaled to an index.
    double unit() { return engine_() / 4294967296.0; }
    // Takes one number from the stream whatever the outcome. Callers that write a condition before
    // && take none when the condition is false, so reordering such a test changes the rest of the
    // year.
    bool chance(double p) { return unit() < p; }

  private:
    std::mt19937 engine_;
};

// Amounts are worked out in paise, so that the two sides of a posting agree
// to the paisa, and stored in rupees.
using Paise = qint64;
double rupees(Paise p) {
    return static_cast<double>(p) / 100.0;
}
// Rounds to the nearest paisa, halves away from zero: 12.5 percent of 999 is 124.875 and gives
// 125.
Paise percentOf(Paise amount, double percent) {
    return std::llround(static_cast<double>(amount) * percent / 100.0);
}
// Half a rupee and more goes up, as the bill rounding does for positive nets.
Paise roundedToRupee(Paise p) {
    // Integer division cuts the paise off after the half rupee is added: 1249 becomes 1299 / 100 *
    // 100 = 1200, and 1250 becomes 1300.
    return (p + 50) / 100 * 100;
}

const QString kEngnDat = QStringLiteral("FY042003.MDB");
// The builder posts to these fixed accounts without creating them. writeAccounts adds ids 13 and
// 14 when they are absent, and gives its other accounts ids from 31 up.
constexpr int kCashGroup = 2, kCashAct = 1;
constexpr int kSalesGroup = 6, kSalesAct = 2;
constexpr int kPurchaseGroup = 7, kPurchaseAct = 3;
constexpr int kRoundGroup = 8, kRoundAct = 26;
constexpr int kCustomerGroup = 4, kSupplierGroup = 5;

// One INSERT prepared once and run for every row. Values that never change
// stand in the SQL text; the bound columns take their values in order. The
// rows go straight to SQLite: at half a million lines the driver's own
// binding would be most of the build's time.
class Inserter {
  public:
    // fixed: column and the SQL literal it always takes.
    using Fixed = QList<QPair<QString, QString>>;
    // Puts the bound columns first and the fixed ones after them, so the question marks number off
    // in the order of bound. The prepared statement belongs to the connection cn, which must stay
    // open as long as this object lives. A failure here is kept in error_ and makes each later add
    // return false.
    Inserter(const QString& cn, const QString& table, const QStringList& bound,
             const Fixed& fixed = {}) {
        QStringList columns = bound;
        QStringList values(bound.size(), QStringLiteral("?"));
        for (const auto& [column, literal] : fixed) {
            columns << column;
            values << literal;
        }
        // The literals go into the SQL as they stand, so a text value must bring its own quotes,
        // as in "''" or "'1'". Filling the three places in a single arg call keeps a percent sign
        // inside a literal from being taken for a place marker.
        sql_ =
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
        // Qt hands out the driver's own connection as a QVariant. Its type name is compared before
        // the cast, because another driver would hold a different pointer type there.
        const QVariant handle = db::database(cn).driver()->handle();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0)
            db_ = *static_cast<sqlite3* const*>(handle.data());
        if (!db_) {
            error_ = table + QStringLiteral(": no SQLite connection");
            return;
        }
        const QByteArray text = sql_.toUtf8();
        if (sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &statement_, nullptr) !=
            SQLITE_OK)
            fail();
    }
    // Finalizing a null statement does nothing, so this also holds when the constructor gave up
    // early.
    ~Inserter() { sqlite3_finalize(statement_); }
    // A copy would finalize the same statement a second time.
    Inserter(const Inserter&) = delete;
    Inserter& operator=(const Inserter&) = delete;

    // Runs the statement for one row. The values must match the bound columns in number and order;
    // nothing checks this, and a column left out would keep the value of the row before, since a
    // reset does not clear bindings. After the first failure the calls do nothing and return
    // false, so a caller may ignore the results in a loop and read error() once at the end.
    bool add(std::initializer_list<QVariant> values) {
        if (!error_.isEmpty()) return false;
        int i = 0;
        // SQLite numbers its parameters from 1, hence the increment before use.
        for (const QVariant& v : values) bind(++i, v);
        const int rc = sqlite3_step(statement_);
        // The reset readies the statement for the next row and ends its hold on the database, so
        // that indexes can be made and the transaction committed while the statement still exists.
        // The result code is saved first, because the reset comes before it is judged.
        sqlite3_reset(statement_);
        if (rc == SQLITE_DONE) return true;
        fail();
        return false;
    }

    const QString& error() const { return error_; }

  private:
    void bind(int i, const QVariant& v) {
        // The value's own type picks the storage class. A QVariant without a type becomes NULL,
        // while an empty QString still has a type and goes in as text. Types not listed, unsigned
        // integers and booleans among them, are stored as text too.
        switch (v.typeId()) {
            case QMetaType::UnknownType:
                sqlite3_bind_null(statement_, i);
                break;
            case QMetaType::Int:
            case QMetaType::Short:
            case QMetaType::LongLong:
                sqlite3_bind_int64(statement_, i, v.toLongLong());
                break;
            case QMetaType::Double:
                sqlite3_bind_double(statement_, i, v.toDouble());
                break;
            default: {
                const QByteArray text = v.toString().toUtf8();
                // SQLITE_TRANSIENT makes SQLite copy the bytes at once. They have to be copied,
                // because text is gone when this branch ends and the statement runs later.
                sqlite3_bind_text(statement_, i, text.constData(), int(text.size()),
                                  SQLITE_TRANSIENT);
            }
        }
    }
    void fail() {
        // Keeps the first failure, which is the one that explains the later ones. It needs db_ to
        // be set, so the constructor reports a missing connection without calling it.
        if (error_.isEmpty())
            error_ = sql_ + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db_));
    }

    QString sql_;
    // Borrowed from the Qt driver and not closed here; the statement below is owned and finalized
    // by the destructor.
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    QString error_;
};

// The next key of a table: its maximum plus one, counted on in memory.
qint64 maxKey(const QString& cn, const QString& table, const QString& key) {
    // An empty table gives 0 through coalesce, so its first new key is 1. A query that fails gives
    // 0 as well. The names are pasted into the SQL, as identifiers cannot be bound.
    QSqlQuery q(db::database(cn));
    q.exec(QStringLiteral("SELECT coalesce(max(%1), 0) FROM %2").arg(key, table));
    return q.next() ? q.value(0).toLongLong() : 0;
}

// Kept in memory for the whole build so that document lines need no lookups. Prices are in paise
// and taxRate is a percentage.
struct Product {
    qint32 id;
    qint32 subGroupId;
    qint32 mainGroupId;
    QString code;
    Paise purRate, saleRate, mrp;
    double taxRate;
};

struct Account {
    qint32 id;
    qint32 groupId;
    QString name;
};

// A document of the year: its date and its kind (DocId).
struct Event {
    QDate date;
    int docId;
};

// The bulk connection of a database file: fast writes (the journal in
// memory, no syncing) for the one transaction of the build.
class BulkConnection {
  public:
    // The settings are made here, before YearBuilder begins its transaction, because SQLite does
    // not change the journal mode or the syncing inside one. With the journal in memory and no
    // syncing, a crash during the build can ruin the file, so this suits only files that can be
    // built again.
    explicit BulkConnection(const QString& path) : connection_(path) {
        if (!connection_.isOpen()) return;
        QSqlQuery q(db::database(name()));
        q.exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        // A negative cache size counts in KiB, so this allows 256 MiB of pages in memory.
        q.exec(QStringLiteral("PRAGMA cache_size = -262144"));
    }
    bool isOpen() const { return connection_.isOpen(); }
    QString name() const { return connection_.name(); }
    QString error() const { return connection_.opened().error().description; }

  private:
    db::PrivateConnection connection_;
};

// Writes the masters and then the year, in that order: the second step reads the products and
// accounts the first one collected. Both share a single stream of random numbers, so an extra draw
// anywhere changes everything drawn after it, even under the same seed. sizes and year are held by
// reference and must outlive the builder.
class YearBuilder {
  public:
    // year must point to a BuiltYear whose newId, oldId and dates are already filled in. The
    // builder reads them for the rows and adds key ranges and counts to the same object.
    YearBuilder(const YearSizes& sizes, BuiltYear* year, const QString& mst, const QString& yr)
        : sizes_(sizes), year_(*year), dice_(sizes.seed), mst_(mst), yr_(yr) {}

    bool writeMasters();
    bool writeYear();
    QString error() const { return error_; }

  private:
    // Keeps the first message and returns false, so a caller can report and leave in one return
    // statement.
    bool fail(const QString& what) {
        if (error_.isEmpty()) error_ = what;
        return false;
    }
    bool check(const Inserter& inserter) {
        return inserter.error().isEmpty() || fail(inserter.error());
    }

    void writeGroups();
    void writeProducts();
    void writeAccounts();
    void writeOpeningStock();
    void writeOpeningBalances();
    void writeDocuments();

    const Product& pickProduct();
    // The list must not be empty, since between(0, -1) would divide by zero. build refuses sizes
    // without a customer or a supplier for this reason.
    const Account& pick(const std::vector<Account>& accounts) {
        return accounts[static_cast<size_t>(dice_.between(0, int(accounts.size()) - 1))];
    }
    QString day(const QDate& d) const { return platform::vb::StoredDate(d); }

    // Document writers.
    struct Line {
        // Points into products_, which must not grow once lines exist. It does not, as the
        // documents are written after the last product.
        const Product* product;
        double qty, freeQty;
        Paise rate, disc1Val, taxVal;
        double disc1Rate;
        // What the line costs in paise, tax included. Free units are not charged: qty 2 at 1250
        // less 125 discount plus 297 tax gives 2672, whatever freeQty holds.
        Paise amount() const { return std::llround(qty * rate) - disc1Val + taxVal; }
        Paise taxable() const { return std::llround(qty * rate) - disc1Val; }
    };
    void writeCounterDocument(const Event& e);
    void writePurchase(const Event& e);
    void writeVoucher(const Event& e);
    std::vector<Line> makeLines(int count, bool purchase, bool allowFree, bool allowDisc);
    qint32 writeHeader(const Event& e, int docNo, const Account& party, int grp2, int act2,
                       const QVariantList& money, const QString& terms, const QString& packed,
                       qint32 file1Id, const QString& billNo);
    void writeLines(qint32 spId, const Event& e, int docNo, qint32 partyId,
                    const std::vector<Line>& lines, bool purchase);
    qint32 writeFile1(const Event& e, int docNo, int grp, int act, const char* effect, Paise amt,
                      const QString& chqNo);
    void writeFile2(qint32 file1Id, const Event& e, int grp, int act, const char* effect, Paise amt,
                    const QString& tag);
    void writeAccountsLink(qint32 spId, const Event& e, qint32 file1Id);

    const YearSizes& sizes_;
    BuiltYear& year_;
    Dice dice_;
    QString mst_, yr_;
    QString error_;

    std::vector<Product> products_;
    std::vector<Account> customers_, suppliers_;
    Account bank_, discount_, vatInput_, capital_;
    std::vector<Account> ledgers_;
    Account cash_{kCashAct, kCashGroup, QStringLiteral("CASH")};
    // Summed by writeOpeningStock and then posted to account 14 by writeOpeningBalances, so the
    // stock has to be written first.
    Paise openingStockValue_ = 0;
    // Account id and amount in paise. Customers and the bank are positive, suppliers and capital
    // negative, ledgers either, and the amounts add up to zero in the end.
    std::vector<std::pair<qint32, Paise>> openingBalances_;

    // Statements and keys of the year file.
    std::unique_ptr<Inserter> sp_, spDet_, sf1_, sf2_, file1_, file2_, links_;
    // The last key used in each table. A writer raises it before use, so the rows continue after
    // the ones already in the file.
    qint64 spId_ = 0, spDetId_ = 0, sf1Id_ = 0, sf2Id_ = 0, file1Id_ = 0, file2Id_ = 0, linkId_ = 0;
    // The last document number of each kind. A kind seen for the first time starts at 0 in the
    // map, so its first document gets number 1.
    std::map<int, int> docNos_;
};

// Writes all master rows in one transaction. Groups come before products, which take their group
// ids from the ranges writeGroups leaves in year_. An error returns before the commit.
bool YearBuilder::writeMasters() {
    db::Transaction transaction(mst_);
    if (!transaction.begun())
        return fail(QStringLiteral("masters: ") + transaction.begun().error().description);
    writeGroups();
    writeProducts();
    writeAccounts();
    if (!error_.isEmpty()) return false;
    const db::Result committed = transaction.commit();
    // The right side runs only when the commit failed, and fail then both records the message and
    // supplies the false.
    return committed || fail(committed.error().description);
}

void YearBuilder::writeGroups() {
    static const char* const kMainNames[] = {"GROCERY",   "COSMETICS",  "STATIONERY", "HOUSEHOLD",
                                             "GARMENTS",  "FOOTWEAR",   "TOYS",       "ELECTRICALS",
                                             "MEDICINES", "CONFECTION", "DAIRY",      "BEVERAGES"};
    const qint32 firstMain = static_cast<qint32>(maxKey(mst_, "PrdGrpMn", "PrdGrpMnId")) + 1;
    Inserter mains(mst_, QStringLiteral("PrdGrpMn"),
                   {"PrdGrpMnId", "NewId", "PrdGrpMnName", "PrdGrpMnCode"},
                   {{"PrdGrpMnRmk", "''"}, {"MOut", "0"}, {"LocId", "0"}});
    // Twelve names are used in turn with a number that rises each round: index 0 is GROCERY 1,
    // index 12 is GROCERY 2. The codes start at 02.
    for (int i = 0; i < sizes_.mainGroups; ++i)
        mains.add({firstMain + i, year_.newId,
                   QStringLiteral("%1 %2").arg(QLatin1String(kMainNames[i % 12])).arg(i / 12 + 1),
                   QStringLiteral("%1").arg(i + 2, 2, 10, QLatin1Char('0'))});
    check(mains);
    year_.firstMainGroupId = firstMain;
    // The ids are one unbroken run, so first and last describe it completely and a test can pick
    // from it by arithmetic.
    year_.lastMainGroupId = firstMain + sizes_.mainGroups - 1;

    const qint32 firstSub = static_cast<qint32>(maxKey(mst_, "PrdGrpMst", "PrdGrpId")) + 1;
    Inserter subs(mst_, QStringLiteral("PrdGrpMst"),
                  {"PrdGrpId", "NewId", "PrdGrpMnId", "PrdGrpName", "PrdGrpCode"},
                  {{"PrdGrpRmk", "''"}, {"MOut", "0"}, {"LocId", "0"}});
    for (int i = 0; i < sizes_.subGroups; ++i) {
        // Deals the sub groups out over the main groups in turn. With 40 main groups, index 41
        // falls to main group index 1 as its second sub group, and its code is 03 for the main
        // group followed by 02, so 0302.
        const int main = i % sizes_.mainGroups;
        subs.add({firstSub + i, year_.newId, firstMain + main,
                  QStringLiteral("SUB GROUP %1").arg(i + 1, 4, 10, QLatin1Char('0')),
                  QStringLiteral("%1%2")
                      .arg(main + 2, 2, 10, QLatin1Char('0'))
                      .arg(i / sizes_.mainGroups + 1, 2, 10, QLatin1Char('0'))});
    }
    check(subs);
    year_.firstSubGroupId = firstSub;
    year_.lastSubGroupId = firstSub + sizes_.subGroups - 1;
}

void YearBuilder::writeProducts() {
    static const char* const kItems[] = {
        "SOAP",    "SHAMPOO", "RICE", "SUGAR", "TEA",   "COFFEE", "PEN",   "NOTEBOOK",
        "BISCUIT", "OIL",     "SALT", "FLOUR", "TOWEL", "SHIRT",  "SOCKS", "BULB",
        "TORCH",   "GLUE",    "JAM",  "HONEY", "CREAM", "POWDER", "BRUSH", "PASTE"};
    static const char* const kBrands[] = {"ARUN",   "BHARAT", "CHETAK", "DEEPAK", "EKTA",  "GANGA",
                                          "HIMANI", "INDU",   "JYOTI",  "KAMAL",  "LAXMI", "MOTI"};
    static const double kTaxRates[] = {0.0, 4.0, 5.0, 12.5};
    const qint32 first = static_cast<qint32>(maxKey(mst_, "PrdMst", "PrdId")) + 1;
    // The product row and its prices go to separate tables, so two statements run side by side in
    // the loop below. Both are checked once after it.
    Inserter prd(mst_, QStringLiteral("PrdMst"),
                 {"PrdId", "NewID", "PrdName", "PrdCode", "PrdGrpId"},
                 {{"PrdSpec", "''"},
                  {"Prdtype", "'1'"},
                  {"PrdUnit1Id", "1"},
                  {"PrdMinLevel", "0"},
                  {"PrdMaxLevel", "0"},
                  {"PrdReOrd", "0"},
                  {"UserId", "1"},
                  {"MOut", "0"},
                  {"LocId", "0"}});
    Inserter rate(
        mst_, QStringLiteral("PrtyWRate"),
        {"PrtyWRateId", "NewId", "PrdId", "RateDate", "PurRate", "SalRate", "MRP", "TaxRate"},
        {{"RateType", "'1'"},
         {"ActId", "0"},
         {"DiscRate", "0"},
         {"MarkRate", "0"},
         {"TaxType", "1"},
         {"DefType", "'1'"},
         {"WSQty", "0"},
         {"WSMethod", "'0 '"},
         {"WSRate", "0"},
         {"UserId", "1"},
         {"LocId", "0"}});
    qint64 rateId = maxKey(mst_, "PrtyWRate", "PrtyWRateId");
    products_.reserve(static_cast<size_t>(sizes_.products));
    for (int i = 0; i < sizes_.products; ++i) {
        const int sub = i % sizes_.subGroups;
        Product p;
        p.id = first + i;
        p.subGroupId = year_.firstSubGroupId + sub;
        // Must use the same remainder as writeGroups does for a sub group's parent. Otherwise the
        // main group copied into the stock rows would disagree with the one in PrdGrpMst.
        p.mainGroupId = year_.firstMainGroupId + sub % sizes_.mainGroups;
        p.code = QStringLiteral("P%1").arg(p.id, 6, 10, QLatin1Char('0'));
        // Purchase prices run from 5 to 500 rupees.
        p.purRate = dice_.between(500, 50000);
        // A mark-up of 15 to 40 percent, with fractions of a paisa cut off: 1000 at 125 gives
        // 1250.
        p.saleRate = p.purRate * dice_.between(115, 140) / 100;
        // Ten percent above the sale rate, raised to the next multiple of 50 paise. For a sale
        // rate of 1250 that is 1375, plus 49 makes 1424, and cutting down to a multiple of 50
        // gives 1400. An exact multiple stays as it is.
        p.mrp = (p.saleRate * 110 / 100 + 49) / 50 * 50;
        // The rate follows the sub group, so products of one sub group are taxed alike.
        p.taxRate = kTaxRates[sub % 4];
        // 24 items times 12 brands give 288 different names before the number at the end rises.
        // Index 300 is item 12, brand 0 and number 2, which reads TOWEL ARUN 2.
        const QString name =
            QStringLiteral("%1 %2 %3")
                .arg(QLatin1String(kItems[i % 24]), QLatin1String(kBrands[(i / 24) % 12]))
                .arg(i / 288 + 1);
        prd.add({p.id, year_.newId, name, p.code, p.subGroupId});
        // The first price is dated on the first day of the year, so a document of any date in the
        // year finds one in force.
        rate.add({++rateId, year_.newId, p.id, day(year_.yearStart), rupees(p.purRate),
                  rupees(p.saleRate), rupees(p.mrp), p.taxRate});
        // A fifth of the products change price once during the year.
        if (dice_.chance(0.2))
            rate.add({++rateId, year_.newId, p.id,
                      day(year_.yearStart.addDays(dice_.between(30, 330))),
                      rupees(p.purRate * 105 / 100), rupees(p.saleRate * 105 / 100),
                      rupees(p.mrp * 105 / 100), p.taxRate});
        products_.push_back(p);
    }
    check(prd);
    check(rate);
    year_.firstPrdId = first;
    year_.lastPrdId = first + sizes_.products - 1;
}

void YearBuilder::writeAccounts() {
    Inserter act(mst_, QStringLiteral("ActMst"),
                 {"ActId", "NewId", "ActName", "ActGrpId", "ActUsrCode1", "ActType"},
                 {{"OldId", "0"},
                  {"ActUsrCode2", "0"},
                  {"Mstts", "1"},
                  {"UserId", "1"},
                  {"CNTId", "0"},
                  {"SManId", "0"},
                  {"MOut", "0"},
                  {"LocId", "0"}});
    // The two accounts of the opening balances, as their screen adds them.
    for (const auto& [id, name, code] : {std::tuple{13, "Opening Balance Difference", "OPBDIF"},
                                         std::tuple{14, "Closing Stock Value", "CLSTK"}}) {
        // The accounts may already be in the company's file, so each is looked up first and added
        // only when the count is 0. Their ids are fixed, because writeOpeningBalances posts to 13
        // and 14 by number.
        QSqlQuery q(db::database(mst_));
        q.prepare(QStringLiteral("SELECT count(*) FROM ActMst WHERE ActId = ?"));
        q.addBindValue(id);
        if (q.exec() && q.next() && q.value(0).toInt() == 0)
            act.add({id, year_.newId, QLatin1String(name), 19, QLatin1String(code),
                     QStringLiteral("ASST")});
    }
    // Starts at 31 even when the highest account is lower, which keeps the numbers below for fixed
    // accounts such as cash, sales and rounding. YearFixture::find relies on the same limit to
    // tell where the parties begin.
    qint32 next = std::max<qint32>(31, static_cast<qint32>(maxKey(mst_, "ActMst", "ActId")) + 1);
    year_.firstPartyId = next;
    // Adds the row and returns the account with the id it was given. Ids follow the order of the
    // calls, so on a file with nothing above 30 the shop sizes give customers 31 to 1530,
    // suppliers 1531 to 1680 and the bank 1681.
    auto add = [&](const QString& name, int group, const QString& code) {
        Account a{next++, group, name};
        act.add({a.id, year_.newId, a.name, a.groupId, code, QString()});
        return a;
    };
    for (int i = 0; i < sizes_.customers; ++i)
        customers_.push_back(add(QStringLiteral("CUSTOMER %1").arg(i + 1, 5, 10, QLatin1Char('0')),
                                 kCustomerGroup, QStringLiteral("C%1").arg(i + 1)));
    for (int i = 0; i < sizes_.suppliers; ++i)
        suppliers_.push_back(add(QStringLiteral("SUPPLIER %1").arg(i + 1, 4, 10, QLatin1Char('0')),
                                 kSupplierGroup, QStringLiteral("S%1").arg(i + 1)));
    bank_ = add(QStringLiteral("STATE BANK"), 3, QStringLiteral("BANK"));
    discount_ = add(QStringLiteral("DISCOUNT ALLOWED"), 8, QStringLiteral("DISC"));
    vatInput_ = add(QStringLiteral("VAT INPUT"), 12, QStringLiteral("VATIN"));
    capital_ = add(QStringLiteral("CAPITAL"), 1, QStringLiteral("CAP"));
    static const int kLedgerGroups[] = {8, 9, 11, 13, 20};
    for (int i = 0; i < sizes_.ledgers; ++i)
        ledgers_.push_back(add(QStringLiteral("LEDGER %1").arg(i + 1, 3, 10, QLatin1Char('0')),
                               kLedgerGroups[i % 5], QStringLiteral("L%1").arg(i + 1)));
    // The range runs to the last ledger, so it takes in the bank, discount, tax and capital
    // accounts as well as customers and suppliers.
    year_.lastPartyId = next - 1;
    check(act);
    // The shop takes its card and cheque receipts into its bank from the
    // year's start, as a shop that sells on cards has set: a recalculation
    // then posts the card lines to the bank they stand on.
    Inserter receipts(mst_, QStringLiteral("ActDef2"),
                      {"NewId", "CrdDate", "CrdActId1", "CrdActId2"});
    receipts.add({year_.newId, day(year_.yearStart), bank_.id, bank_.id});
    check(receipts);
}

const Product& YearBuilder::pickProduct() {
    // Sales lean on the popular products: the first hundredth of them take a
    // tenth of the lines.
    const double u = dice_.unit();
    // Squaring a number between 0 and 1 pushes it towards 0. With 20,000 products, 0.5 lands on
    // index 5,000, so half of the lines fall on the first quarter of the products.
    const auto i = static_cast<size_t>(u * u * static_cast<double>(products_.size()));
    // Holds the index inside the list should the arithmetic round up. The list must have a product
    // in it, as size() - 1 wraps round on an empty one.
    return products_[std::min(i, products_.size() - 1)];
}

// The indexes of the tables a year fills, with their planner statistics, are
// set aside while the rows go in and made again after: building an index
// from its rows takes a fraction of the time of keeping it up to date row by
// row. Dropping an index drops its statistics, so those are put back too.
class IndexesSetAside {
  public:
    // Must be made inside the transaction and before any rows go in. It reads the index
    // definitions and statistics first and drops the indexes last, because afterwards neither
    // could be read back.
    explicit IndexesSetAside(const QString& cn) : cn_(cn) {
        QSqlQuery q(db::database(cn_));
        // Indexes that SQLite makes by itself for primary keys and unique columns have no SQL text
        // and cannot be dropped, so they are filtered out and stay in force during the build.
        q.exec(
            QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql "
                           "IS NOT NULL AND tbl_name IN ('SP', 'SPDet', 'SF1', 'SF2', "
                           "'File1', 'File2', 'MdlsDefM', 'OpStk', 'OpBal')"));
        // The names are collected before the first drop, since an index cannot be dropped while a
        // query on the same connection is still reading the schema.
        QStringList names;
        while (q.next()) {
            names << q.value(0).toString();
            indexes_ << q.value(1).toString();
        }
        // sqlite_stat1 exists only after an ANALYZE. A failing query therefore means there are no
        // statistics to save and is not counted as an error.
        if (q.exec(QStringLiteral("SELECT tbl, idx, stat FROM sqlite_stat1")))
            while (q.next()) stats_.push_back({q.value(0), q.value(1), q.value(2)});
        for (const QString& name : names)
            if (!q.exec(QStringLiteral("DROP INDEX %1").arg(name))) error_ = q.lastError().text();
    }

    // Makes the indexes again; false with the error when one cannot be made.
    bool restore() {
        QSqlQuery q(db::database(cn_));
        for (const QString& sql : indexes_)
            if (!q.exec(sql)) error_ = q.lastError().text();
        // Rows of the other tables were saved too, so the table can be emptied and filled again in
        // full without losing their statistics.
        if (!stats_.empty() && q.exec(QStringLiteral("DELETE FROM sqlite_stat1"))) {
            q.prepare(QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (?, ?, ?)"));
            for (const QVariantList& row : stats_) {
                for (int i = 0; i < row.size(); ++i) q.bindValue(i, row[i]);
                if (!q.exec()) error_ = q.lastError().text();
            }
        }
        // Also false when a drop in the constructor failed, as both share error_.
        return error_.isEmpty();
    }

    const QString& error() const { return error_; }

  private:
    QString cn_;
    QStringList indexes_;
    std::vector<QVariantList> stats_;
    QString error_;
};

// Drops the indexes, writes the rows and makes the indexes again within one transaction, so a
// commit brings rows and indexes together. The transaction has to begin before IndexesSetAside is
// made. After an error the function returns without committing.
bool YearBuilder::writeYear() {
    db::Transaction transaction(yr_);
    if (!transaction.begun())
        return fail(QStringLiteral("year: ") + transaction.begun().error().description);
    IndexesSetAside indexes(yr_);
    if (!indexes.error().isEmpty()) fail(indexes.error());
    writeOpeningStock();
    writeOpeningBalances();
    writeDocuments();
    // The indexes are made again only if the rows went in without an error; otherwise nothing will
    // be committed and the work would be wasted.
    if (error_.isEmpty() && !indexes.restore()) fail(indexes.error());
    if (!error_.isEmpty()) return false;
    const db::Result committed = transaction.commit();
    return committed || fail(committed.error().description);
}

// Gives about nine products in ten an opening quantity and adds up their value at the purchase
// rate for the opening balances.
void YearBuilder::writeOpeningStock() {
    Inserter op(yr_, QStringLiteral("OpStk"),
                {"OpStkId", "NewId", "OldId", "SrNo", "PrdId", "Qty", "Rate", "TaxRate", "TaxVal",
                 "PrdExt1", "PrdExt4", "MRPRate", "SalRate", "PackDate", "ExpDate", "PrdGrpMnId",
                 "PrdGrpId"},
                {{"DocId", "85"},
                 {"UnitId", "1"},
                 {"RefId", "1"},
                 {"TaxType", "1"},
                 {"PrdExt2", "''"},
                 {"PrdExt3", "''"},
                 {"PrdExt5", "''"},
                 {"Rmk", "''"},
                 {"WSQty", "0"},
                 {"WSRate", "0"}});
    qint64 id = maxKey(yr_, "OpStk", "OpStkId");
    int serial = 0;
    for (const Product& p : products_) {
        if (!dice_.chance(0.9)) continue;  // a tenth of the products start the year empty
        const int qty = dice_.between(5, 60);
        const Paise value = qty * p.purRate;
        // The value counts without tax. Ten units at 1000 paise add 10,000 here, and at 4 percent
        // the 400 paise of tax appear in TaxVal alone.
        openingStockValue_ += value;
        ++serial;
        // The code is padded with blanks to 20 characters. The serial is padded to at least four
        // digits and simply grows longer past 9999, which the shop sizes reach.
        op.add({++id, year_.newId, year_.oldId, serial, p.id, qty, rupees(p.purRate), p.taxRate,
                rupees(percentOf(value, p.taxRate)), p.code.leftJustified(20, QLatin1Char(' ')),
                QStringLiteral("%1").arg(serial, 4, 10, QLatin1Char('0')), rupees(p.mrp),
                rupees(p.saleRate), QStringLiteral("1901-01-01"), QStringLiteral("1901-01-01"),
                p.mainGroupId, p.subGroupId});
    }
    check(op);
}

// Opens the accounts and closes the gap between the two sides on account 13, so the amounts sum to
// zero. It needs the stock value, so writeOpeningStock has to run before it.
void YearBuilder::writeOpeningBalances() {
    Paise total = 0;
    auto open = [&](const Account& a, Paise amount) {
        openingBalances_.emplace_back(a.id, amount);
        total += amount;
    };
    // Amounts are drawn in whole rupees and multiplied by 100 to get paise, here 100 to 15,000
    // rupees.
    for (const Account& a : customers_)
        if (dice_.chance(0.6)) open(a, dice_.between(100, 15000) * Paise(100));
    for (const Account& a : suppliers_)
        if (dice_.chance(0.7)) open(a, -dice_.between(1000, 90000) * Paise(100));
    open(bank_, dice_.between(50000, 500000) * Paise(100));
    open(capital_, -dice_.between(500000, 2000000) * Paise(100));
    for (const Account& a : ledgers_) open(a, dice_.between(-20000, 20000) * Paise(100));
    open({14, 19, {}}, openingStockValue_);
    // Comes last because it takes up whatever the other balances leave. If they add up to
    // -500,000, account 13 opens with +500,000; if they already balance, it gets no row.
    if (total != 0) open({13, 19, {}}, -total);

    Inserter op(
        yr_, QStringLiteral("OpBal"),
        {"OpBalId", "NewId", "OldId", "DocDate", "ActId", "OpAmt", "ActGrpId"},
        {{"SttsId", "'1'"}, {"DocPref", "''"}, {"DocNo", "0"}, {"OpRmk", "''"}, {"LocId", "1"}});
    qint64 id = maxKey(yr_, "OpBal", "OpBalId");
    // openingBalances_ holds only ids and amounts, so the group each row needs is looked up here.
    // An id found in none of the lists would give 0.
    auto groupOf = [&](qint32 actId) -> int {
        if (actId == 13 || actId == 14) return 19;
        for (const auto* list : {&customers_, &suppliers_, &ledgers_})
            for (const Account& a : *list)
                if (a.id == actId) return a.groupId;
        for (const Account& a : {bank_, discount_, vatInput_, capital_})
            if (a.id == actId) return a.groupId;
        return 0;
    };
    for (const auto& [actId, amount] : openingBalances_)
        op.add({++id, year_.newId, year_.oldId, day(year_.yearStart), actId, rupees(amount),
                groupOf(actId)});
    check(op);
}

// Prepares the statements for seven tables, takes their last keys, draws the dates of the
// documents, sorts them and hands each to the writer for its kind. The statements are members
// because several writers share them.
void YearBuilder::writeDocuments() {
    // The order of this list is the order in which writeHeader passes its 30 values; a column
    // added or moved here must be moved there too.
    sp_ = std::make_unique<Inserter>(
        yr_, QStringLiteral("SP"),
        QStringList{"SPId",    "DocPref", "DocNo",    "NewId",       "OldId",         "DocId",
                    "DocDate", "Grp1Id",  "Act1Id",   "Grp2Id",      "Act2Id",        "DcDate",
                    "PODate",  "BillNo",  "BillDate", "DispDocDate", "TermsDelevary", "DiscRate",
                    "DiscVal", "AmtRct",  "RoundUp",  "IssDate",     "RemvDate",      "File1Id",
                    "LRDate",  "TPTName", "PayCash",  "PayCard",     "PayCredit",     "SPExt1"},
        Inserter::Fixed{{"CNTId", "0"},        {"SManId", "0"},        {"UserId", "1"},
                        {"LocId", "1"},        {"SttsId", "'1'"},      {"DueDays", "''"},
                        {"DcNo", "''"},        {"PONo", "''"},         {"DispThrough", "''"},
                        {"DispDocNo", "''"},   {"Destination", "''"},  {"STaxType", "''"},
                        {"STaxRate", "0"},     {"STaxVal", "0"},       {"SurRate", "0"},
                        {"SurVal", "0"},       {"TOTRate", "0"},       {"TOTVal", "0"},
                        {"AddOthRate", "0"},   {"AddOthVal", "0"},     {"LessOthRate", "0"},
                        {"LessOthVal", "0"},   {"IssTime", "'10:30'"}, {"RemvTime", "''"},
                        {"DocRmk", "''"},      {"VehNo", "''"},        {"LRNo", "''"},
                        {"FreightType", "''"}, {"FreightVal", "0"},    {"UpStk", "'1'"},
                        {"LinkId", "0"},       {"DCGRN", "0"},         {"MOut", "0"},
                        {"PayCheque", "0"},    {"PayGV", "0"},         {"CardName", "''"},
                        {"CardNo", "''"},      {"ReturnAmt", "0"}});
    spDet_ = std::make_unique<Inserter>(
        yr_, QStringLiteral("SPDet"),
        QStringList{"SPDetId", "SPId", "SrNo", "PrdId", "Qty", "Rate", "MRPRate", "RetlCode",
                    "Disc1Rate", "Disc1Val", "ExRate", "Qty3", "TaxType", "STRate", "STVal",
                    "LandRate", "SalesRate"},
        Inserter::Fixed{{"UnitId", "1"},
                        {"Disc2Rate", "0"},
                        {"Disc2Val", "0"},
                        {"ExPUnit", "0"},
                        {"RgEntNo", "''"},
                        {"RgPgNo", "''"},
                        {"PrdExt3", "''"},
                        {"PrdExt4", "''"},
                        {"PrdExt5", "''"},
                        {"Qty1", "0"},
                        {"Qty2", "0"},
                        {"Qty4", "0"},
                        {"DetSManId", "0"},
                        {"DRemark1", "''"}});
    sf1_ = std::make_unique<Inserter>(
        yr_, QStringLiteral("SF1"),
        QStringList{"SF1Id", "DocPrefix", "DocNo", "NewId", "OldId", "DocId", "DocDate", "PartyId"},
        Inserter::Fixed{{"LinkId", "0"}, {"SttsId", "1"}, {"LocId", "1"}});
    sf2_ = std::make_unique<Inserter>(
        yr_, QStringLiteral("SF2"),
        QStringList{"SF2Id", "SF1Id", "SrNo", "PrdId", "Qty", "Rate", "PrdGrpMnId", "PrdGrpId"},
        Inserter::Fixed{{"UnitId", "1"}});
    file1_ = std::make_unique<Inserter>(
        yr_, QStringLiteral("File1"),
        QStringList{"File1Id", "DocId", "DocPref", "DocNo", "NewId", "OldId", "DocDate", "GrpId",
                    "ActId", "ActEffect", "DocAmt", "ChqNo", "ChqDate"},
        Inserter::Fixed{{"SttsId", "'1'"},
                        {"SManId", "0"},
                        {"DocTime", "'00:00'"},
                        {"DocRmk", "''"},
                        {"DrawnBank", "0"},
                        {"LnId", "0"},
                        {"LinkId", "0"},
                        {"LocId", "1"}});
    file2_ = std::make_unique<Inserter>(
        yr_, QStringLiteral("File2"),
        QStringList{"File2Id", "File1Id", "GrpId", "ActId", "ActEffect", "Amt", "ChqNo", "ChqDate"},
        Inserter::Fixed{{"DrawnBank", "0"}, {"DocRmk", "''"}});
    links_ = std::make_unique<Inserter>(
        yr_, QStringLiteral("MdlsDefM"),
        QStringList{"MdlDefMId", "MdlFrDate", "MdlToDate", "MdlFrTrnId", "MdlToTrnId", "EngnId",
                    "EngnFrTrnId", "EngnToTrnId"},
        Inserter::Fixed{{"MdlId", "2"},
                        {"MdlEntType", "'1'"},
                        {"EngnDat", "'" + kEngnDat + "'"},
                        {"EngnEntType", "'1'"}});
    // A statement that could not be prepared, over a wrong column name for instance, is reported
    // here before any document is written.
    for (const Inserter* i : {sp_.get(), spDet_.get(), sf1_.get(), sf2_.get(), file1_.get(),
                              file2_.get(), links_.get()})
        if (!check(*i)) return;

    spId_ = maxKey(yr_, "SP", "SPId");
    spDetId_ = maxKey(yr_, "SPDet", "SPDetId");
    sf1Id_ = maxKey(yr_, "SF1", "SF1Id");
    sf2Id_ = maxKey(yr_, "SF2", "SF2Id");
    file1Id_ = maxKey(yr_, "File1", "File1Id");
    file2Id_ = maxKey(yr_, "File2", "File2Id");
    linkId_ = maxKey(yr_, "MdlsDefM", "MdlDefMId");

    // The documents of the year in date order, as the shop saves them.
    std::vector<Event> events;
    // The distance between the first and the last day. From 1 April to 31 March of an ordinary
    // year it is 364, so the offsets 0 to 364 cover all 365 days, both ends included.
    const int days = static_cast<int>(year_.yearStart.daysTo(year_.yearEnd));
    auto schedule = [&](int count, int docId) {
        for (int i = 0; i < count; ++i)
            events.push_back({year_.yearStart.addDays(dice_.between(0, days)), docId});
    };
    schedule(sizes_.cashBills, 135);
    schedule(sizes_.creditInvoices, 141);
    schedule(sizes_.salesReturns, 142);
    schedule(sizes_.purchases, 134);
    schedule(sizes_.receipts, 67);
    schedule(sizes_.payments, 68);
    // Document numbers and keys are given out in this order, so they rise with the date. The
    // stable sort keeps documents of one day in the order they were scheduled, cash bills first
    // and payments last, and so gives the same order with every standard library.
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.date < b.date; });

    for (const Event& e : events) {
        if (e.docId == 134)
            writePurchase(e);
        else if (e.docId == 67 || e.docId == 68)
            writeVoucher(e);
        else
            writeCounterDocument(e);
        if (!error_.isEmpty()) return;
    }
    // A row that failed shows only in its own Inserter, because the writers do not look at what
    // add returns. Asking all seven here brings such an error to writeYear before it commits.
    for (const Inserter* i : {sp_.get(), spDet_.get(), sf1_.get(), sf2_.get(), file1_.get(),
                              file2_.get(), links_.get()})
        if (!check(*i)) return;
}

// Draws the lines of one document; the same product may come up twice. Purchases run in larger
// quantities at the purchase rate, sales in small ones at the sale rate.
std::vector<YearBuilder::Line> YearBuilder::makeLines(int count, bool purchase, bool allowFree,
                                                      bool allowDisc) {
    std::vector<Line> lines;
    lines.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Line l{};
        l.product = &pickProduct();
        if (purchase) {
            l.qty = dice_.between(6, 48);
            l.rate = l.product->purRate;
        } else {
            const double u = dice_.unit();
            // Seven sale lines in ten are for one unit, two in ten for two, and the rest for three
            // to five.
            l.qty = u < 0.7 ? 1 : u < 0.9 ? 2 : dice_.between(3, 5);
            l.rate = l.product->saleRate;
        }
        l.freeQty = allowFree && dice_.chance(purchase ? 0.05 : 0.03) ? dice_.between(1, 2) : 0;
        // Purchases get 2 percent off on a fifth of their lines, sales 5 percent on a tenth.
        // Returns get neither discount nor free units, and draw no number for them.
        l.disc1Rate = allowDisc && dice_.chance(purchase ? 0.2 : 0.1) ? (purchase ? 2 : 5) : 0;
        // The discount has to be set before the tax, because taxable() subtracts it. For 2 units
        // at 1250 with 5 percent off: 125 discount, 2375 taxable, and 12.5 percent of that rounds
        // to 297 tax.
        l.disc1Val = percentOf(std::llround(l.qty * l.rate), l.disc1Rate);
        l.taxVal = percentOf(l.taxable(), l.product->taxRate);
        lines.push_back(l);
    }
    return lines;
}

// Writes the SP row and returns its key for the lines and links. The accounts header must exist
// already, as its key is stored in the row.
qint32 YearBuilder::writeHeader(const Event& e, int docNo, const Account& party, int grp2, int act2,
                                const QVariantList& money, const QString& terms,
                                const QString& packed, qint32 file1Id, const QString& billNo) {
    // money: DiscRate, DiscVal, AmtRct, RoundUp, PayCash, PayCard, PayCredit.
    const auto spId = static_cast<qint32>(++spId_);
    const QString d = day(e.date);
    // The packed discount field is stored in TPTName and the party's name in SPExt1. Dates the
    // build has no value of its own for take the document's date.
    sp_->add({spId,     QString(), docNo,    year_.newId, year_.oldId, e.docId,   d, party.groupId,
              party.id, grp2,      act2,     d,           d,           billNo,    d, d,
              terms,    money[0],  money[1], money[2],    money[3],    d,         d, file1Id,
              d,        packed,    money[4], money[5],    money[6],    party.name});
    // Counts SP rows, so receipts and payments are not in it. find counts the same table.
    ++year_.documents;
    return spId;
}

// Writes each line twice, as a trade line in SPDet and as a stock line in SF2, under a stock
// header of its own. The link row at the end ties the two documents together.
void YearBuilder::writeLines(qint32 spId, const Event& e, int docNo, qint32 partyId,
                             const std::vector<Line>& lines, bool purchase) {
    const auto sf1Id = static_cast<qint32>(++sf1Id_);
    sf1_->add({sf1Id, QString(), docNo, year_.newId, year_.oldId, e.docId, day(e.date), partyId});
    int srNo = 0;
    for (const Line& l : lines) {
        ++srNo;
        const Product& p = *l.product;
        // The purchase rate after the line discount and without tax: 10.00 rupees at 2 percent off
        // lands at 9.80. Sales store 0.
        const double landRate = purchase ? rupees(l.rate) * (1 - l.disc1Rate / 100.0) : 0.0;
        // Free units stand apart from the charged ones here. SalesRate is NULL on sales and the
        // product's sale rate on purchases.
        spDet_->add({++spDetId_, spId, srNo, p.id, l.qty, rupees(l.rate), rupees(p.mrp), p.code,
                     l.disc1Rate, rupees(l.disc1Val), purchase ? rupees(p.saleRate) : 0.0,
                     l.freeQty, QStringLiteral("1"), p.taxRate, rupees(l.taxVal), landRate,
                     purchase ? QVariant(rupees(p.saleRate)) : QVariant()});
        // Stock moves by charged and free units together: 12 bought and 2 free are 12 and 2 in
        // SPDet but 14 here.
        sf2_->add({++sf2Id_, sf1Id, srNo, p.id, l.qty + l.freeQty, rupees(l.rate), p.mainGroupId,
                   p.subGroupId});
        ++year_.lines;
    }
    // The stock link; the accounts link is written by the caller with its
    // posting.
    links_->add({++linkId_, day(e.date), day(e.date), spId, spId, 2, sf1Id, sf1Id});
}

// Writes the header of a posting, which carries the whole amount on one account. Effect "1" is the
// debit side and "2" the credit side. The writeFile2 rows under the returned key must add up to
// the same amount on the other side.
qint32 YearBuilder::writeFile1(const Event& e, int docNo, int grp, int act, const char* effect,
                               Paise amt, const QString& chqNo) {
    const auto id = static_cast<qint32>(++file1Id_);
    // The document kind is bound as text here, while SP and SF1 get it as a number.
    file1_->add({id, QString::number(e.docId), QString(), docNo, year_.newId, year_.oldId,
                 day(e.date), grp, act, QLatin1String(effect), rupees(amt), chqNo, day(e.date)});
    ++year_.postings;
    return id;
}

// Writes one line against a posting header. The tag goes into ChqNo and tells the kinds of line
// apart: the counter documents use 12 for cash, 13 for card and 14 for credit.
void YearBuilder::writeFile2(qint32 file1Id, const Event& e, int grp, int act, const char* effect,
                             Paise amt, const QString& tag) {
    file2_->add(
        {++file2Id_, file1Id, grp, act, QLatin1String(effect), rupees(amt), tag, day(e.date)});
}

// Ties the trade document to its accounts posting. EngnId 1 marks this link and 2 the one to the
// stock document. Both ranges start and end on the same key, as a link covers a single document.
void YearBuilder::writeAccountsLink(qint32 spId, const Event& e, qint32 file1Id) {
    links_->add({++linkId_, day(e.date), day(e.date), spId, spId, 1, file1Id, file1Id});
}

// A counter cash bill (135), credit invoice (141) or sales return (142):
// the sales account takes the document amount on the header, the payment
// lines the other side.
void YearBuilder::writeCounterDocument(const Event& e) {
    const bool isReturn = e.docId == 142;
    // A credit invoice needs a customer. Six returns in ten come from a customer too, and the
    // others, like the cash bills, stand on the cash account.
    const Account party = e.docId == 141                  ? pick(customers_)
                          : isReturn && dice_.chance(0.6) ? pick(customers_)
                                                          : cash_;
    const bool onParty = party.id != kCashAct;
    const int count = isReturn ? dice_.between(1, 2) : dice_.between(1, sizes_.maxLines);
    const std::vector<Line> lines = makeLines(count, false, !isReturn, !isReturn);

    Paise net = 0;
    for (const Line& l : lines) net += l.amount();
    // Now and then a cash bill carries a bill discount on the discount
    // account.
    const bool discounted = e.docId == 135 && dice_.chance(0.05);
    // The bill discount is 2 percent of the net with tax. It comes off before rounding: 10,030
    // less 201 leaves 9,829, which rounds to 9,800 and makes roundUp -29.
    const Paise disc = discounted ? percentOf(net, 2.0) : 0;
    net -= disc;
    const Paise roundedNet = roundedToRupee(net);
    const Paise roundUp = roundedNet - net;
    const bool byCard = e.docId == 135 && dice_.chance(0.1);

    const int docNo = ++docNos_[e.docId];
    // On a discounted bill the sales account takes the net before discount and rounding, as both
    // get lines of their own: 9,800 + 201 + 29 = 10,030. Without a discount the rounding stays
    // inside the document amount.
    const Paise docAmt = discounted ? roundedNet + disc - roundUp : roundedNet;
    // The discount account in five digits followed by five zeros, so account 1682 gives
    // 0168200000. The field stays ten characters wide with or without a discount.
    const QString packed = discounted
                               ? QStringLiteral("%1").arg(discount_.id, 5, 10, QLatin1Char('0')) +
                                     QStringLiteral("00000")
                               : QStringLiteral("0000000000");
    const qint32 file1Id =
        writeFile1(e, docNo, kSalesGroup, kSalesAct, isReturn ? "1" : "2", docAmt,
                   discounted ? QString::number(discount_.id) : QString());
    // Exactly one of cash, card and credit receives the rounded net and the other two stay 0, so
    // one of the payment lines below is written.
    const Paise cash = byCard || e.docId == 141 || (isReturn && onParty) ? 0 : roundedNet;
    const Paise card = byCard ? roundedNet : 0;
    const Paise credit = e.docId == 141 || (isReturn && onParty) ? roundedNet : 0;
    // Fixed width: 12 blanks, five zeros, 10 blanks and one zero, 28 characters in all.
    const QString terms = QString(12, QLatin1Char(' ')) + QStringLiteral("00000") +
                          QString(10, QLatin1Char(' ')) + QStringLiteral("0");
    const qint32 spId = writeHeader(e, docNo, party, isReturn ? kCashGroup : kSalesGroup,
                                    isReturn ? kCashAct : kSalesAct,
                                    {discounted ? 2.0 : 0.0, rupees(disc), rupees(cash),
                                     rupees(roundUp), rupees(cash), rupees(card), rupees(credit)},
                                    terms, packed, file1Id, QString());
    writeLines(spId, e, docNo, party.id, lines, false);

    // The opposite side to the one the header took: returns credit the payer, sales debit it.
    const char* side = isReturn ? "2" : "1";
    if (cash > 0) writeFile2(file1Id, e, party.groupId, party.id, side, cash, QStringLiteral("12"));
    // A card bill keeps the cash account as its party in the SP header, but the money is posted to
    // the bank.
    if (card > 0) writeFile2(file1Id, e, bank_.groupId, bank_.id, side, card, QStringLiteral("13"));
    if (credit > 0)
        writeFile2(file1Id, e, party.groupId, party.id, side, credit, QStringLiteral("14"));
    if (discounted) {
        writeFile2(file1Id, e, discount_.groupId, discount_.id, "1", disc, QStringLiteral("6"));
        // In the example of 9,800 cash and 201 discount, the missing 29 are debited here and the
        // lines reach the 10,030 of the header. A positive roundUp means too much was collected
        // and is credited instead.
        if (roundUp != 0)
            writeFile2(file1Id, e, kRoundGroup, kRoundAct, roundUp > 0 ? "2" : "1",
                       std::abs(roundUp), QStringLiteral("17"));
    }
    // Comes last because it needs the keys of both the trade document and the posting.
    writeAccountsLink(spId, e, file1Id);
}

// A purchase (134): the supplier is credited with the rounded net; the
// purchase account, the input tax and the rounding are debited.
void YearBuilder::writePurchase(const Event& e) {
    const Account& supplier = pick(suppliers_);
    const std::vector<Line> lines = makeLines(dice_.between(1, sizes_.maxLines), true, true, true);
    Paise net = 0, tax = 0;
    // The tax is summed apart from the net that contains it, since it may go to an account of its
    // own.
    for (const Line& l : lines) {
        net += l.amount();
        tax += l.taxVal;
    }
    const Paise roundedNet = roundedToRupee(net);
    const Paise rounding = roundedNet - net;
    const int docNo = ++docNos_[e.docId];
    const qint32 file1Id =
        writeFile1(e, docNo, supplier.groupId, supplier.id, "2", roundedNet, QString());
    // Nothing is paid on a purchase, so the payment amounts are 0 and the supplier is owed the
    // whole. The bill number is drawn at random and may repeat.
    const qint32 spId = writeHeader(e, docNo, supplier, kPurchaseGroup, kPurchaseAct,
                                    {0.0, 0.0, 0.0, rupees(rounding), 0.0, 0.0, 0.0}, QString(),
                                    QString(), file1Id, QString::number(dice_.between(100, 99999)));
    writeLines(spId, e, docNo, supplier.id, lines, true);
    // With the tax on its own account the rounding leaves the purchase
    // amount too; without it both stay inside.
    const bool taxPosted = tax > 0;
    // With a net of 10,037 that includes 437 tax, the supplier gets 10,000 and the rounding is
    // -37. The purchase account then takes 10,000 - 437 + 37 = 9,600, the goods without tax.
    const Paise purchase = taxPosted ? roundedNet - tax - rounding : roundedNet;
    writeFile2(file1Id, e, kPurchaseGroup, kPurchaseAct, "1", purchase, QString());
    if (taxPosted) {
        writeFile2(file1Id, e, vatInput_.groupId, vatInput_.id, "1", tax, QStringLiteral("7"));
        // The sides are the reverse of a counter bill, because the header is a credit here. In the
        // example 9,600 and 437 are debited and 37 credited, which leaves the 10,000 of the
        // header.
        if (rounding != 0)
            writeFile2(file1Id, e, kRoundGroup, kRoundAct, rounding > 0 ? "1" : "2",
                       std::abs(rounding), QStringLiteral("17"));
    }
    writeAccountsLink(spId, e, file1Id);
}

// A receipt (67) from a customer or a payment (68) to a supplier, in cash.
void YearBuilder::writeVoucher(const Event& e) {
    // Vouchers write an accounts posting alone, with no trade document, stock or link. They
    // therefore raise postings but not documents.
    const bool receipt = e.docId == 67;
    const Account& party = receipt ? pick(customers_) : pick(suppliers_);
    const Paise amount =
        (receipt ? dice_.between(500, 20000) : dice_.between(2000, 60000)) * Paise(100);
    const int docNo = ++docNos_[e.docId];
    // Cash stands on the header and the party on the line, with opposite effects: a receipt debits
    // cash and credits the customer, a payment does the reverse.
    const qint32 file1Id =
        writeFile1(e, docNo, kCashGroup, kCashAct, receipt ? "1" : "2", amount, QString());
    writeFile2(file1Id, e, party.groupId, party.id, receipt ? "2" : "1", amount, QString());
}

// Reads one number from a database file.
QVariant readScalar(const QString& path, const QString& sql, const QVariantList& values = {}) {
    // Opens a connection for this one query. A file that cannot be opened, a failing query and an
    // empty result all give an invalid QVariant, which callers see as 0 through toInt().
    db::PrivateConnection connection(path);
    // Declared after the connection so that it is destroyed before the connection closes.
    QSqlQuery q;
    if (!connection.isOpen() || !db::select(connection.name(), sql, values, &q) || !q.next())
        return {};
    return q.value(0);
}

}  // namespace

// Creates a company with one year and fills it. The outcome is in ok and error; the counts and key
// ranges are complete only when ok is true.
BuiltYear YearFixture::build(const YearSizes& sizes, const QDate& yearStart) {
    BuiltYear year;
    year.yearStart = yearStart;
    // The day before the next year starts: 1 April 2003 gives 31 March 2004.
    year.yearEnd = yearStart.addYears(1).addDays(-1);
    // These sizes are used as divisors or as lists to pick from, so 0 would divide by zero.
    // Ledgers and the numbers of documents may be 0, which just skips their loops.
    if (sizes.products < 1 || sizes.subGroups < 1 || sizes.mainGroups < 1 || sizes.customers < 1 ||
        sizes.suppliers < 1 || sizes.maxLines < 1) {
        year.error =
            QStringLiteral("every size of products, groups, parties and lines must be 1 or more");
        return year;
    }
    CompanyFixture companies;
    year.newId =
        companies.addCompany(QStringLiteral("Year Traders"), QString(50, QLatin1Char('0')));
    // The year is added under the company's new id, so the company has to come first. Both ids
    // name the files opened below.
    year.oldId = companies.addYear(year.newId, year.yearStart, year.yearEnd);

    BulkConnection masters(CompanyFixture::companyFile(QStringLiteral("M"), year.newId));
    BulkConnection yearFile(CompanyFixture::yearFile(year.newId, year.oldId));
    if (!masters.isOpen() || !yearFile.isOpen()) {
        year.error = masters.isOpen() ? yearFile.error() : masters.error();
        return year;
    }
    // Declared after the two connections and so destroyed before them, which finalizes the
    // prepared statements while their connections are still open.
    YearBuilder builder(sizes, &year, masters.name(), yearFile.name());
    // The year is not tried when the masters failed, as it would have no products or accounts to
    // draw on.
    year.ok = builder.writeMasters() && builder.writeYear();
    year.error = builder.error();
    return year;
}

// Finds the newest company by highest id and the newest year in it, and reads from the files what
// build would have reported. Years not made by build are accepted as well, provided they hold
// products and trade documents.
BuiltYear YearFixture::find() {
    BuiltYear year;
    const QString sys = CompanyFixture::systemFile();
    year.newId = static_cast<qint16>(readScalar(sys, "SELECT max(NewId) FROM NewMst").toInt());
    year.oldId = static_cast<qint16>(
        readScalar(sys, "SELECT max(OldId) FROM OldMst WHERE NewId = ?", {year.newId}).toInt());
    // An id of 0 means the query found no row, since readScalar then gives an invalid value.
    if (year.newId == 0 || year.oldId == 0) {
        year.error = QStringLiteral("no company and year in this program folder");
        return year;
    }
    year.yearStart =
        platform::vb::ParseStoredDate(
            readScalar(sys, "SELECT OldFrDt FROM OldMst WHERE OldId = ?", {year.oldId}).toString())
            .date();
    year.yearEnd =
        platform::vb::ParseStoredDate(
            readScalar(sys, "SELECT OldToDt FROM OldMst WHERE OldId = ?", {year.oldId}).toString())
            .date();
    const QString mst = CompanyFixture::companyFile(QStringLiteral("M"), year.newId);
    const QString yr = CompanyFixture::yearFile(year.newId, year.oldId);
    auto number = [](const QString& path, const char* sql) {
        return readScalar(path, QLatin1String(sql)).toInt();
    };
    year.firstPrdId = number(mst, "SELECT min(PrdId) FROM PrdMst");
    year.lastPrdId = number(mst, "SELECT max(PrdId) FROM PrdMst");
    // Group 1 is left out of the range, here and for the main groups below.
    year.firstSubGroupId = number(mst, "SELECT min(PrdGrpId) FROM PrdGrpMst WHERE PrdGrpId > 1");
    year.lastSubGroupId = number(mst, "SELECT max(PrdGrpId) FROM PrdGrpMst");
    year.firstMainGroupId =
        number(mst, "SELECT min(PrdGrpMnId) FROM PrdGrpMn WHERE PrdGrpMnId > 1");
    year.lastMainGroupId = number(mst, "SELECT max(PrdGrpMnId) FROM PrdGrpMn");
    // The same lower limit of 31 that writeAccounts uses for the first party.
    year.firstPartyId = number(mst, "SELECT min(ActId) FROM ActMst WHERE ActId >= 31");
    year.lastPartyId = number(mst, "SELECT max(ActId) FROM ActMst");
    year.documents = number(yr, "SELECT count(*) FROM SP");
    year.lines = number(yr, "SELECT count(*) FROM SPDet");
    year.postings = number(yr, "SELECT count(*) FROM File1");
    // A year without products or trade documents is reported as a failure, so a caller need not
    // test for empty ranges.
    year.ok = year.yearStart.isValid() && year.lastPrdId > 0 && year.documents > 0;
    if (!year.ok) year.error = QStringLiteral("the year found has no products or documents");
    return year;
}

// Points the program's three shared connections at the year's files and sets the working context
// to match. The connections are opened in turn and the first failure stops the rest, but the
// context is set in either case, so callers must look at the result.
bool YearFixture::select(const BuiltYear& year) {
    const bool opened =
        db::open(db::cnSys, CompanyFixture::systemFile()) &&
        db::open(db::cnMst, CompanyFixture::companyFile(QStringLiteral("M"), year.newId)) &&
        db::open(db::cnYear, CompanyFixture::yearFile(year.newId, year.oldId));
    core::WorkingContext& c = core::ctx();
    c.intNewId = year.newId;
    c.intOldId = year.oldId;
    c.dtYrStart = year.yearStart;
    c.dtYrEnd = year.yearEnd;
    // The condition is built from the ids just selected and the status already in the context, so
    // it must be built again whenever the year changes.
    c.strIdCond = core::BuildIdCond(year.newId, year.oldId, c.strSttsId);
    return opened;
}

}  // namespace testing_support

namespace testing_support {

// Spreads the customer numbers 1 to customers over the cash bills and credit invoices in key
// order. Returns the number of bills, 0 when customers is not positive, and -1 when the file
// cannot be read or written.
int GiveBillsCustomers(const BuiltYear& year, int customers) {
    if (customers <= 0) return 0;
    db::PrivateConnection yearFile(CompanyFixture::yearFile(year.newId, year.oldId));
    if (!yearFile.isOpen()) return -1;
    QSqlQuery bills(db::database(yearFile.name()));
    if (!bills.exec(QStringLiteral("SELECT SPId FROM SP WHERE NewId = %1 AND OldId = %2 AND DocId "
                                   "IN (135, 141) ORDER BY SPId")
                        .arg(year.newId)
                        .arg(year.oldId)))
        return -1;
    QList<qint32> ids;
    while (bills.next()) ids << bills.value(0).toInt();
    // Ends the reading query before the updates start on the same connection. The ids were
    // collected first for the same reason.
    bills.finish();
    const db::Result written = db::inTransaction(yearFile.name(), [&]() -> db::Result {
        for (int i = 0; i < ids.size(); ++i) {
            // The remainder goes round the customers: with three of them, the bills get 1, 2, 3, 1
            // and so on.
            const db::Result r =
                db::exec(yearFile.name(), QStringLiteral("UPDATE SP SET CNTId = ? WHERE SPId = ?"),
                         {i % customers + 1, ids[i]});
            if (!r) return r;
        }
        return {};
    });
    return written ? static_cast<int>(ids.size()) : -1;
}

}  // namespace testing_support

// ---- payment accounts ----
namespace testing_support {

// Adds three new accounts to the company and makes them the ones for card, cheque and gift voucher
// payments. Cards and cheques get different banks here, whereas a built year uses one bank for
// both, so a test can tell the two apart.
PaymentAccounts SetPaymentAccounts(qint16 newId, const QDate& from) {
    CompanyFixture company;
    PaymentAccounts accounts;
    accounts.cardBank = company.addAccount(newId, QStringLiteral("Card Bank"), 3);
    accounts.chequeBank = company.addAccount(newId, QStringLiteral("Cheque Bank"), 3);
    accounts.giftVoucher = company.addAccount(newId, QStringLiteral("Gift Vouchers"), 13);
    const QString masters = CompanyFixture::companyFile(QStringLiteral("M"), newId);
    // CrdActId1 takes the card bank and CrdActId2 the cheque bank, in force from the given day.
    CompanyFixture::exec(
        masters,
        QStringLiteral("INSERT INTO ActDef2 (NewId, CrdDate, CrdActId1, "
                       "CrdActId2) VALUES (?, ?, ?, ?)"),
        {newId, from.toString(Qt::ISODate), accounts.cardBank, accounts.chequeBank});
    CompanyFixture::exec(masters,
                         QStringLiteral("INSERT INTO ActDef3 (NewId, TypeId, ActId1, ActId2) "
                                        "VALUES (?, 1, ?, 0)"),
                         {newId, accounts.giftVoucher});
    return accounts;
}

}  // namespace testing_support

namespace testing_support {

// ---- retail codes and schemes ----

namespace {

// Returns -1 when the query fails, which no count can be. A NULL result, such as max() over an
// empty table, comes out as 0.
int countRows(const QString& cn, const QString& sql) {
    QSqlQuery q(db::database(cn));
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

}  // namespace

// Copies the purchase lines of the year into the company's code table, one row per line. Returns
// the number of rows, 0 when purchase codes are there already, and -1 on failure, so a second call
// adds nothing.
int GiveYearRetailCodes(const BuiltYear& year) {
    db::PrivateConnection codes(CompanyFixture::companyFile(QStringLiteral("C"), year.newId));
    db::PrivateConnection masters(CompanyFixture::companyFile(QStringLiteral("M"), year.newId));
    db::PrivateConnection yearFile(CompanyFixture::yearFile(year.newId, year.oldId));
    if (!codes.isOpen() || !masters.isOpen() || !yearFile.isOpen()) return -1;
    // The purchases' codes once; codes another save wrote first (an opening
    // stock's, say) are no reason to leave them out.
    const int held =
        countRows(codes.name(), QStringLiteral("SELECT count(*) FROM CDMst WHERE DocId = 134"));
    if (held != 0) return held < 0 ? -1 : 0;
    // New ids go on from the highest one there, whatever kind of document wrote it. On an empty
    // table this is 0 and the first id is 1.
    const int before = countRows(codes.name(), QStringLiteral("SELECT max(CDId) FROM CDMst"));
    if (before < 0) return -1;

    // Product names are in another file than the purchase lines, so they are read into memory
    // instead of being joined.
    std::map<qint32, QString> names;
    QSqlQuery products(db::database(masters.name()));
    if (!products.exec(QStringLiteral("SELECT PrdId, PrdName FROM PrdMst"))) return -1;
    while (products.next()) names[products.value(0).toInt()] = products.value(1).toString();

    // The order by date matters: it decides which purchase of a product counts as its first,
    // second or third below.
    QSqlQuery lines(db::database(yearFile.name()));
    if (!lines.exec(QStringLiteral(
            "SELECT SP.DocDate, SP.DocPref, SP.DocNo, SPDet.PrdId, SPDet.RetlCode, SPDet.Rate, "
            "SPDet.MRPRate, SPDet.SalesRate, SPDet.TaxType, SPDet.STRate FROM SP INNER JOIN SPDet "
            "ON SP.SPId = SPDet.SPId WHERE SP.DocId = 134 ORDER BY SP.DocDate, SP.SPId, "
            "SPDet.SrNo")))
        return -1;
    Inserter cd(codes.name(), QStringLiteral("CDMst"),
                {"CDId", "NewId", "DocDate", "DocPref", "DocNo", "PrdId", "PrdName", "RetlCode",
                 "PurRate", "MRPRate", "SalRate", "TaxType", "TaxRate"},
                {{"DocId", "134"},
                 {"UnitId", "1"},
                 {"UnitName", "'PCS'"},
                 {"WSQty", "0"},
                 {"WSRate", "0"},
                 {"TaxId", "0"}});
    std::map<qint32, int> bought;
    int written = 0;
    const db::Result stored = db::inTransaction(codes.name(), [&]() -> db::Result {
        while (lines.next()) {
            const qint32 prdId = lines.value(3).toInt();
            // The first two purchases of a product share its plain code, and later ones get their
            // number added: P000007, P000007, P000007/3, P000007/4. That gives tests both a code
            // held by two rows and codes held by one.
            const int n = ++bought[prdId];
            const QString code = n <= 2 ? lines.value(4).toString()
                                        : lines.value(4).toString() + QStringLiteral("/%1").arg(n);
            if (!cd.add({before + ++written, year.newId, lines.value(0), lines.value(1),
                         lines.value(2), prdId, names[prdId], code, lines.value(5), lines.value(6),
                         lines.value(7), lines.value(8), lines.value(9)}))
                return db::DbError{1, cd.error()};
        }
        return {};
    });
    return stored ? written : -1;
}

// Adds three discount schemes that run for the whole year, one each for the first product, the
// first sub group and the first main group. Returns 3, or 0 when the file already holds schemes,
// or -1 on failure. The first ids in year must be filled in, as build and find do.
int GiveYearSchemes(const BuiltYear& year) {
    db::PrivateConnection settings(CompanyFixture::companyFile(QStringLiteral("X"), year.newId));
    if (!settings.isOpen()) return -1;
    const int held = countRows(settings.name(), QStringLiteral("SELECT count(*) FROM SchmMst"));
    if (held != 0) return held < 0 ? -1 : 0;
    const struct {
        const char* level;  // SchmDisc.PrdType: 3 product, 2 sub group, 1 main group
        qint32 typeId;
        double discRate;
    } schemes[] = {{"3", year.firstPrdId, 10},
                   {"2", year.firstSubGroupId, 5},
                   {"1", year.firstMainGroupId, 2.5}};
    int written = 0;
    const db::Result stored = db::inTransaction(settings.name(), [&]() -> db::Result {
        for (const auto& s : schemes) {
            // Raised before use so that it serves as the id as well. Counting from 1 cannot clash
            // with other schemes, because the function has left by now if the table held any.
            ++written;
            if (db::Result r = db::exec(
                    settings.name(),
                    QStringLiteral("INSERT INTO SchmMst (SchmId, NewId, OldId, SchmName, SchmType, "
                                   "SchmSubType, SchmFrDt, SchmToDt, SchmStts) VALUES (?, ?, ?, "
                                   "?, '1', '1', ?, ?, '1')"),
                    {written, year.newId, year.oldId, QStringLiteral("SCHEME %1").arg(written),
                     platform::vb::StoredDate(year.yearStart),
                     platform::vb::StoredDate(year.yearEnd)});
                !r)
                return r;
            // Each scheme has a single discount row under the same number. Its PrdType says which
            // table TypeId refers to.
            if (db::Result r = db::exec(
                    settings.name(),
                    QStringLiteral("INSERT INTO SchmDisc (SchmDiscId, SchmId, PrdType, TypeId, "
                                   "DiscRate, DiscVal, PurQty) VALUES (?, ?, ?, ?, ?, 0, 0)"),
                    {written, written, QLatin1String(s.level), s.typeId, s.discRate});
                !r)
                return r;
        }
        return {};
    });
    return stored ? written : -1;
}

}  // namespace testing_support
