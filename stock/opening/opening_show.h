#pragma once
// Show of the opening stock window: the stored lines of the company and year
// (document type 85, RefId 1), of all products or of one main or sub group,
// read with their product code, name and unit in one joined query ordered by
// the code; the lists the window fills (units, groups, products, the search
// lists) and the search of a line by product or code.

#include <QList>
#include <QSet>
#include <QString>
#include <functional>

#include "core/row_progress.h"
#include "platform/db.h"
#include "stock/opening/opening_document.h"
#include "stock/opening/opening_settings.h"

namespace stock::opening {

// A list entry: its text and item data.
struct NamedId {
    QString text;
    qint32 id = 0;
    bool operator==(const NamedId&) const = default;
};

// CmbUnit: every unit by short name. cboMnGrp: the company's main groups.
// cboSubGrp: the sub groups of a main group. cmbPrd: the company's products.
QList<NamedId> ListUnits();
QList<NamedId> ListMainGroups(qint16 newId);
QList<NamedId> ListSubGroups(qint32 mainGroupId);
QList<NamedId> ListProducts(qint16 newId);

// The group Show keeps to: a sub group when chosen, else a main group when
// chosen, else every product.
struct GroupFilter {
    qint32 mainGroupId = 0;
    qint32 subGroupId = 0;
};

// The stored lines, each with its OpStkId as key, one step of the progress
// per line read; each line is also passed to `eachLine` as it is read, while
// its texts are at hand (Show adds up its totals and search lists so). A
// failed read gives no lines and the failure in *result.
using EachLine = std::function<void(const OpStkLine&)>;
QList<OpStkLine> ReadOpStkLines(const OpStkSettings& settings, const GroupFilter& filter,
                                platform::db::Result* result = nullptr,
                                const core::RowProgress& progress = {},
                                const EachLine& eachLine = {});

// The search lists: each product of the grid once (by product id), and each
// non-empty code once (item data the line's product id).
QList<NamedId> SearchProducts(const OpStkDocument& doc);
QList<NamedId> SearchCodes(const OpStkDocument& doc);

// Both search lists made line by line, in line order.
class SearchLists {
  public:
    void Add(const OpStkLine& line);
    QList<NamedId> products, codes;

  private:
    QSet<qint32> seenProducts_;
    QSet<QString> seenCodes_;
};

// The next line after `current` (up to the entry row) that matches, else the
// first from line 1 up to `current`; 0 when none does.
int FindLine(const OpStkDocument& doc, int current,
             const std::function<bool(const OpStkLine&)>& match);

}  // namespace stock::opening
