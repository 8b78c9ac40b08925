#pragma once
// Bringing a shop's existing lists into the company masters from the
// database "Import.mdb" that the shop prepares: products with their parts,
// unit, main group and sub group, or customers and suppliers with their
// address details. Only what is missing is added; a product or account whose
// name is already in the masters is left alone. Each import is one
// transaction of the masters connection: a failure anywhere rolls the whole
// import back.

#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"

namespace products {

inline const QString kImportFileName = QStringLiteral("Import.mdb");

// The import database of a folder; empty when the folder has none.
QString ImportFileIn(const QString& folder);

enum class PartyKind { Customers = 1, Suppliers = 2 };

// Reads every row of the source's Products table (sourceCn: a connection
// to the import database) into the masters of the company.
platform::db::Result ImportProducts(const QString& sourceCn, qint16 newId, qint16 locId,
                                    const core::RowProgress& progress = {});

// Reads every row of the source's Customers (group 4) or Suppliers (group 5)
// table into the company's accounts.
platform::db::Result ImportParties(const QString& sourceCn, PartyKind kind, qint16 newId,
                                   qint16 oldId, qint16 locId,
                                   const core::RowProgress& progress = {});

}  // namespace products
