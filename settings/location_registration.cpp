/*
 * Gives the own location its number on the server and brings the local databases in line with it.
 * RegisterLocation reads the own row and opens the server, then either updates the row found there
 * or inserts one and stores the new LocId locally. Only then does it set the id in the context,
 * copy the company's other locations into the local LocMst and stamp the id into the data rows. A
 * failure before the id is settled ends the run; a failed server update or a later failure is
 * shown and the run goes on.
 */
#include "settings/location_registration.h"

#include <QSqlQuery>
#include <QStringList>

#include "core/context.h"
#include "core/query_helpers.h"
#include "platform/msgbox.h"
#include "platform/settings.h"
#include "settings/location_master.h"

namespace settings {

namespace db = platform::db;
using core::NumVal;

namespace {

// The server connection of one registration, closed when it ends.
class ServerConnection {
  public:
    // Opens the connection under the name cnWorld, by which the helpers below reach it, so they
    // work only while this object lives. A failed opening is kept in opened_ and has to be tested
    // before the first query.
    ServerConnection()
        : opened_(
              db::openServer(QLatin1String(cnWorld), platform::settings::registrationServer())) {}
    // Closes the connection on every way out of RegisterLocation, early returns included.
    ~ServerConnection() { db::close(QLatin1String(cnWorld)); }
    // A copy would close the shared named connection while the first object still needs it.
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;
    const db::Result& opened() const { return opened_; }

  private:
    db::Result opened_;
};

// The heading is the same for each step, local ones included, so only the description, number and
// source tell the user what failed.
void reportStep(const db::DbError& error) {
    platform::ErrorBox(
        QStringLiteral("(Updateing info on world) ") + error.description + QLatin1Char(' ') +
            QString::number(error.number) + QLatin1Char(' ') + error.source,
        platform::vbInformation + platform::vbOKOnly, QStringLiteral("Information message"));
}

void tell(const QString& message) {
    platform::MsgBox(message, platform::vbInformation + platform::vbOKOnly,
                     QStringLiteral("Information message"));
}

// A query without a row gives 0, which lets callers test for a key with "> 0". When the select
// fails, value keeps what it had.
db::Result scalar(const QString& cn, const QString& sql, const QVariantList& values,
                  qint64* value) {
    QSqlQuery query;
    if (const db::Result read = db::select(cn, sql, values, &query); !read) return read;
    *value = query.next() ? static_cast<qint64>(NumVal(query.value(0))) : 0;
    return {};
}

// A count of 3 gives "?, ?, ?". The count must be at least 1, as the first mark is always written.
QString placeholders(int count) {
    return QStringLiteral("?") + QStringLiteral(", ?").repeated(count - 1);
}

// "LocCode = ?, ..., LocRmk = ?": the columns an update brings over.
QString updatedColumns() {
    // Skipping three columns leaves out LocPk, LocId and NewId, so an update never changes a row's
    // identity. The join writes " = ?" after all but the last column, hence the one added at the
    // end.
    return LocationColumns().mid(3).join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?");
}

// Has to skip as many entries as updatedColumns, or each value would be bound to the wrong column.
QVariantList updatedValues(const LocationRow& row) {
    return LocationValues(row).mid(3);
}

// An own row without a number cannot be on the server, so no query is sent. A number the server
// does not hold for this company also gives false, and the location is then registered anew.
db::Result isOnServer(const LocationRow& own, bool* registered) {
    *registered = false;
    if (own.locId <= 0) return {};
    qint64 found = 0;
    const db::Result read =
        scalar(QLatin1String(cnWorld),
               QStringLiteral("Select LocId from LocMst where LocId = ? and NewId = ?"),
               {own.locId, own.newId}, &found);
    *registered = found > 0;
    return read;
}

// Inserts the own row on the server with the next LocPk and the company's
// next LocId, taken in the same transaction.
db::Result insertOnServer(const LocationRow& own, qint16* locId) {
    const QString server = QLatin1String(cnWorld);
    return db::inTransaction(server, [&]() -> db::Result {
        qint64 serverPk = 0, nextLocId = 0;
        // LocPk counts over all companies and LocId within one. If the highest LocPk is 41 and the
        // company's highest LocId is 2, the new row gets 42 and 3; coalesce makes the first number
        // 1 when there are no rows.
        if (const db::Result read =
                scalar(server, QStringLiteral("Select coalesce(Max(LocPk), 0) + 1 from LocMst"), {},
                       &serverPk);
            !read)
            return read;
        if (const db::Result read = scalar(
                server,
                QStringLiteral("Select coalesce(Max(LocId), 0) + 1 from LocMst where NewId = ?"),
                {own.newId}, &nextLocId);
            !read)
            return read;
        // The numbers go into a copy, so the caller's row stays as it was. locId is filled before
        // the insert has run, so it counts only when the result is a success.
        LocationRow sent = own;
        sent.locPk = static_cast<qint16>(serverPk);
        sent.locId = static_cast<qint16>(nextLocId);
        *locId = sent.locId;
        return db::exec(server,
                        QStringLiteral("Insert into LocMst (%1) values (%2)")
                            .arg(LocationColumns().join(QStringLiteral(", ")),
                                 placeholders(static_cast<int>(LocationColumns().size()))),
                        LocationValues(sent));
    });
}

// The two key values come last because their placeholders stand in the where clause, after those
// of the columns.
db::Result updateOnServer(const LocationRow& own) {
    return db::exec(
        QLatin1String(cnWorld),
        QStringLiteral("Update LocMst set %1 where LocId = ? and NewId = ?").arg(updatedColumns()),
        updatedValues(own) + QVariantList{own.locId, own.newId});
}

// Called only after the server has accepted the row, so a number it did not take is never kept
// locally.
db::Result storeOwnLocId(qint16 locId) {
    return db::inTransaction(db::cnMst, [&] {
        return db::exec(db::cnMst, QStringLiteral("Update LocMst set LocId = ? where LocPk = 1"),
                        {locId});
    });
}

// Collects the rows in memory, so the server has been read to the end before the local transaction
// begins.
db::Result readOtherLocations(qint16 newId, qint16 ownLocId, QList<LocationRow>* rows) {
    rows->clear();
    QSqlQuery query;
    if (const db::Result read = db::select(
            QLatin1String(cnWorld),
            QStringLiteral("Select %1 from LocMst where LocPk <> 1 and LocId <> ? and NewId = ? "
                           "order by LocPk")
                .arg(LocationColumns().join(QStringLiteral(", "))),
            {ownLocId, newId}, &query);
        !read)
        return read;
    while (query.next()) {
        QVariantList values;
        for (int i = 0; i < LocationColumns().size(); ++i) values << query.value(i);
        rows->append(LocationFromValues(values));
    }
    return {};
}

// Brings each location into the local LocMst: a copy with its LocId is
// updated, any other is added with the next local LocPk. The own row is
// never touched.
db::Result storeOtherLocations(qint16 newId, const QList<LocationRow>& rows) {
    return db::inTransaction(db::cnMst, [&]() -> db::Result {
        // Each row is taken by value because an insert replaces its LocPk and NewId.
        for (LocationRow row : rows) {
            qint64 present = 0;
            // Leaving out LocPk 1 means that an own row with the same LocId is not taken for a
            // copy.
            if (const db::Result read = scalar(
                    db::cnMst,
                    QStringLiteral("Select LocId from LocMst where LocId = ? and LocPk <> 1"),
                    {row.locId}, &present);
                !read)
                return read;
            db::Result written;
            if (present > 0) {
                written =
                    db::exec(db::cnMst,
                             QStringLiteral("Update LocMst set %1 where LocId = ? and LocPk <> 1")
                                 .arg(updatedColumns()),
                             updatedValues(row) + QVariantList{row.locId});
            } else {
                // The maximum is read again for each insert, since the previous one raised it:
                // with a highest local LocPk of 4, two new locations get 5 and 6. The server's
                // LocPk is not used, as it may already be taken here.
                qint64 localPk = 0;
                if (const db::Result read = scalar(
                        db::cnMst, QStringLiteral("Select coalesce(Max(LocPk), 0) + 1 from LocMst"),
                        {}, &localPk);
                    !read)
                    return read;
                row.locPk = static_cast<qint16>(localPk);
                row.newId = newId;
                written =
                    db::exec(db::cnMst,
                             QStringLiteral("Insert into LocMst (%1) values (%2)")
                                 .arg(LocationColumns().join(QStringLiteral(", ")),
                                      placeholders(static_cast<int>(LocationColumns().size()))),
                             LocationValues(row));
            }
            // The first failure leaves the loop and ends the transaction with an error, so the
            // copies are brought over together or not at all.
            if (!written) return written;
        }
        return {};
    });
}

}  // namespace

// The early returns for a failed step leave outcome.end at its initial value; it is set only for a
// missing own row, an update or a finished registration.
RegistrationOutcome RegisterLocation(qint16 newId) {
    RegistrationOutcome outcome;
    LocationRow own;
    bool exists = false;
    if (const db::Result read = ReadOwnLocation(&own, &exists, newId); !read) {
        reportStep(read.error());
        return outcome;
    }
    if (!exists) {
        tell(QStringLiteral("Please provide location information then proceed."));
        outcome.end = RegistrationEnd::NoLocation;
        return outcome;
    }
    // Set before the server is tried, so the caller gets the known id even when the connection
    // fails. A negative id is reported as 0.
    outcome.locId = own.locId > 0 ? own.locId : 0;
    // Without the server nothing can be numbered or sent: one message, and
    // the own row keeps what it had.
    ServerConnection server;
    if (!server.opened()) {
        reportStep(server.opened().error());
        return outcome;
    }
    bool registered = false;
    if (const db::Result checked = isOnServer(own, &registered); !checked) {
        reportStep(checked.error());
        return outcome;
    }
    if (registered) {
        // A failed update does not stop the run: the server has already confirmed the id, which is
        // all the local steps below need.
        if (const db::Result updated = updateOnServer(own); !updated)
            reportStep(updated.error());
        else
            tell(QStringLiteral("Information updation completed."));
        outcome.end = RegistrationEnd::Updated;
    } else {
        qint16 locId = 0;
        if (const db::Result inserted = insertOnServer(own, &locId); !inserted) {
            reportStep(inserted.error());
            return outcome;
        }
        if (const db::Result stored = storeOwnLocId(locId); !stored) {
            reportStep(stored.error());
            return outcome;
        }
        // The row read at the start still has its old LocId, and the context, the search for other
        // locations and the stamping all take the id from own.
        own.locId = locId;
        outcome.locId = locId;
        outcome.end = RegistrationEnd::Registered;
        tell(QStringLiteral("Location registration completed."));
    }
    core::ctx().intLocId = own.locId;

    QList<LocationRow> others;
    // Storing depends on a complete read, so a failed one leaves the local copies as they were.
    if (const db::Result read = readOtherLocations(newId, own.locId, &others); !read)
        reportStep(read.error());
    else if (const db::Result stored = storeOtherLocations(newId, others); !stored)
        reportStep(stored.error());
    // Runs even when the other locations could not be copied, as it needs only the own id. Without
    // a second argument, master rows that already have a location keep it.
    for (const db::DbError& failure : StampLocId(own.locId)) reportStep(failure);
    return outcome;
}

}  // namespace settings
