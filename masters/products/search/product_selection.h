#pragma once
// What the product selection dialogs read: the captions and names of the
// five parts lists, the extra fields, the accounts that can be a product's
// source, and the products found by parts, by extra-field values or by
// source. Every typed text reaches the queries as a bound value.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>

#include "masters/products/search/product_search.h"
#include "platform/db.h"

namespace products::search {

// The company's captions of the five parts lists; "Part1" to "Part5" when
// it has none.
std::array<QString, 5> SelectionPartCaptions(qint16 newId);

// The names of parts list n (1 to 5) of the company, by name.
QStringList SelectionPartNames(int n, qint16 newId);

// The id of the entry of list n with the name (trimmed, any case); 0 when
// none.
qint32 FindSelectionPart(int n, qint16 newId, const QString& typed);

struct SelectionField {
    qint32 id = 0;
    QString name;
    QString rule;  // entry rule, trimmed and upper-cased
};
QList<SelectionField> SelectionFields(qint16 newId);

// Accounts of the asset, liability, employee, party and cash groups: the
// only ones that can be a source.
QStringList SourceAccountNames(qint16 newId);

// An account of the company by name or code (trimmed, any case); 0 when
// none.
qint32 FindAccountByName(const QString& typed, qint16 newId);
qint32 FindAccountByCode(const QString& typed, qint16 newId);
// Whether the account belongs to a group that can be a source.
bool IsSourceAccount(qint32 actId);
// The account's name and code (ActUsrCode1).
QPair<QString, QString> AccountNameAndCode(qint32 actId);

// The company's products whose part n is any of the given ids (0: none
// chosen); with none chosen, every product. By name.
platform::db::Result ProductsByParts(qint16 newId, const std::array<qint32, 5>& partIds,
                                     QList<SearchHit>* hits);
// The products with any of the (field id, value) pairs, once per matching
// value row; with no pair, once per value row of every product. By name.
platform::db::Result ProductsByFields(qint16 newId, const QList<QPair<qint32, QString>>& values,
                                      QList<SearchHit>* hits);
// The products whose source is the account. By name.
platform::db::Result ProductsBySource(qint16 newId, qint32 actId, QList<SearchHit>* hits);

// The keys a name or code box takes for a search pattern: never an
// apostrophe, a "*" only as the first character, never "*" and "?"
// together, nothing after a "*" that is not first. emptyBoxTyped: the box
// was empty when a key last arrived. True: the key is dropped.
bool RefusesPatternKey(const QString& text, QChar typed, bool* emptyBoxTyped);

}  // namespace products::search
