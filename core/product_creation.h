#pragma once
// Products and units created on the spot from a name typed into an entry
// screen, without opening the product or unit masters. Every routine writes
// in one transaction of the connection it is given (the masters connection,
// apart from a document's own transaction on the year connection), returns
// the new id only when the row was stored and 0 otherwise (after its box),
// and announces the new row (core/notifier.h) so that the shared lists find
// it at once. A name or code holding a control character is refused as the
// masters refuse it (core/name_checks.h), and nothing is written.

#include <QString>
#include <functional>

namespace core {

// Asks the user for the group of a product created by name and returns the
// PrdGrpId chosen (0 when none). The product-group dialog installs itself
// here; without one the company's first group by name is taken, the entry
// that dialog selects when it opens.
using ProductGroupPicker = std::function<qint32(qint16 newId, const QString& cn)>;
void SetProductGroupPicker(ProductGroupPicker picker);  // empty: the default

// A product from a free name: the name is cut into parts of 40 characters,
// each found or added in PrdMst1..PrdMst5, the group is asked for, and the
// PrdMst row is added. The year id is not used.
qint32 AddNewPrd(const QString& name, qint16 newId, qint16 oldId, const QString& cn);

// The same without a dialog: one name part, the company's first group.
qint32 AddPrdQuick(const QString& name, qint16 newId, qint16 oldId, const QString& cn);

// The product of that name (any case, blanks around ignored) when it exists;
// otherwise asks whether to add it and adds it with the code given (the
// screen's form in core/ui/product_combos.h also puts the name into the
// screen's combo box). 0 when the user declines. *added (may be null) tells
// whether the product was added now.
qint32 AskAddPrd(const QString& cn, qint16 newId, const QString& prdCode, const QString& name,
                 bool* added = nullptr);

// Offers a product just added in every open screen's product combo box
// (those subscribed through core/ui/product_combos.h), with the id as item
// data.
void AddPrdToCbo(qint32 prdId, const QString& name);

// A unit of measure by name; the unit already stored under that name (any
// case, blanks around ignored) is returned instead of a second one. Company
// and year ids are not used.
qint16 AddUnit(const QString& cn, const QString& name, qint16 newId, qint16 oldId);

}  // namespace core
