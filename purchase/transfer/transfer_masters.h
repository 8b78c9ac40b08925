#pragma once
// The masters an import of an exchange file creates: the party's account
// group, the party (account and contact), the lines' units, and the
// products with their main groups, groups and name parts. Each is matched by
// name first (any case) and created only when this location lacks it. All
// the rows of one import are written in one transaction of the masters
// connection and one of the contacts connection: committed together when
// the import completes, rolled back when any step fails.

#include <QList>
#include <QString>
#include <memory>

#include "platform/db.h"
#include "purchase/transfer/transfer_file.h"

namespace purchase {

class TransferMasters {
  public:
    TransferMasters(qint16 newId, qint16 oldId);
    ~TransferMasters();
    TransferMasters(const TransferMasters&) = delete;
    TransferMasters& operator=(const TransferMasters&) = delete;

    // The party's group of that name, created when missing (nothing for an
    // empty name: 0).
    qint32 PartyGroup(const QString& name);
    // The party's account of that name, created with its contact when
    // missing and the name is not empty.
    qint32 Party(const QString& name, qint32 groupId);
    // The unit of that name, created when missing.
    qint32 Unit(const QString& name);
    // The product named on the row, created when missing with the row's
    // groups and name parts and the unit given.
    qint32 Product(const TransferRow& row, qint32 unitId);

    // The routines that create, as the failure names them.
    qint32 AddTfrPartyGrp(const QString& name);
    qint32 AddParty(const QString& name, qint32 groupId);
    qint32 AddTfrUnit(const QString& name);
    qint32 AddTfrPrd(const TransferRow& row, qint32 unitId);

    // Whether every step so far succeeded; the first failure and the tag of
    // the routine it happened in.
    bool ok() const { return failure_.ok(); }
    const platform::db::Result& failure() const { return failure_; }
    const QString& failedTag() const { return failedTag_; }

    // The parties and products created, for the lists to offer them.
    struct Created {
        qint32 id;
        QString name;
    };
    const QList<Created>& partiesAdded() const { return parties_; }
    const QList<Created>& productsAdded() const { return products_; }

    // Commits both transactions, the masters first; after a failure rolls
    // both back.
    platform::db::Result Finish();

  private:
    qint32 AddTfrMnGrp(const QString& name);
    qint32 AddTfrGrp(const QString& name, qint32 mainGroupId);
    qint32 AddTfrPrdName(int n, const QString& name);
    qint32 InsTfrPrd(const TransferRow& row, qint32 groupId, qint32 unitId);
    qint32 findOrAddPart(int n, const QString& name);

    qint64 find(const QString& cn, const QString& sql, const QVariantList& values,
                const QString& tag);
    qint64 next(const QString& cn, const QString& maxSql, const QString& tag);
    void insert(const QString& cn, const QString& table, const QList<QPair<QString, QVariant>>& row,
                const QString& tag);
    void fail(const QString& tag, const platform::db::Result& result);

    qint16 newId_ = 0;
    qint16 oldId_ = 0;
    std::unique_ptr<platform::db::Transaction> masters_;
    std::unique_ptr<platform::db::Transaction> contacts_;
    platform::db::Result failure_;
    QString failedTag_;
    QList<Created> parties_;
    QList<Created> products_;
};

}  // namespace purchase
