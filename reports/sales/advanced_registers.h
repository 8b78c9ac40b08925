#pragma once
// The advanced registers without widgets: the products chosen with
// "&Advance ..." (strPrdIdList), their run in the work table PrdAdv that the
// templates join, the main groups and groups of the product group report,
// and each register's selection formula, title, template and data files.
// The five dialogs differ only by these tables.
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <optional>

#include "core/report_runs.h"
#include "core/row_progress.h"
#include "platform/db.h"
#include "platform/reports/report_run.h"
#include "reports/sales/report_lookups.h"

namespace reports::sales {

enum class AdvancedRegister {
    PrdGrpCustPrd,  // RptPrdGrpCustPrd
    PartyWise,      // RptPrtyWseAdv
    ProductWise,    // RptPrdWseAdv
    DateWise,       // RptDatewiseAdv
    Summary,        // RptSummaryAdv
};

inline constexpr core::WorkTable kPrdAdvTable{"PrdAdv", "Id"};

// strPrdIdList after a use of "&Advance ...": the ids chosen appended after
// a comma; an empty choice (cancelled, nothing ticked) keeps the list.
QString AppendPrdIds(const QString& strPrdIdList, const QString& chosen);

// The ids of the list, each once, in the order first chosen.
QList<qint32> DistinctPrdIds(const QString& strPrdIdList);

// Writes the run of the listed products in place of the old run (none for
// 0), in one transaction of the work connection: one row per product with
// its code and "name  (PrdSpec)" from the masters (empty texts for an
// unknown id). Gives the new run id, or 0 when it failed (the reason in
// *result) and the old run is as it was.
qint32 FillPrdAdv(const QString& strPrdIdList, qint32 oldRunId,
                  platform::db::Result* result = nullptr);

// A database of another connection attached to the work connection under
// an alias while the object lives, so that a run's rows are written in one
// statement.
class AttachedOnWork {
  public:
    AttachedOnWork(const QString& alias, const char* connection);
    ~AttachedOnWork();
    AttachedOnWork(const AttachedOnWork&) = delete;
    AttachedOnWork& operator=(const AttachedOnWork&) = delete;
    const platform::db::Result& attached() const { return attached_; }

  private:
    QString alias_;
    platform::db::Result attached_;
};

// The company's masters attached to the work connection while it lives.
class MastersOnWork : public AttachedOnWork {
  public:
    MastersOnWork();
};
// The rows of a run id already taken, in the caller's transaction, while
// the masters are attached; one step of the progress per product.
platform::db::Result WritePrdAdvRows(qint32 runId, const QString& strPrdIdList,
                                     const core::RowProgress& progress = {});

// The main groups of the company by name after an empty item (id 0); the
// groups of one main group (every group of the company for 0 or less)
// after an empty item.
platform::db::Result ReadMainGroups(EntryList* out);
platform::db::Result ReadGroupsOf(qint32 mainGroupId, EntryList* out);

struct AdvancedChoice {
    QDate from, to;
    qint16 docId = 0;
    qint32 advRunId = 0;              // the PrdAdv run; 0 when no products
    QString prdIds;                   // strPrdIdList (the summary lists it)
    std::optional<qint32> party;      // "Selected": the party found (0 none)
    qint32 mainGroup = 0, group = 0;  // 0: none chosen
};

QString AdvancedFormula(AdvancedRegister reg, const AdvancedChoice& choice);
// The title's text before the dates; empty when the kind has none.
QString AdvancedTitlePrefix(AdvancedRegister reg, qint16 docId);
// The template file name; empty when the kind has none (the summary only).
QString AdvancedTemplate(AdvancedRegister reg, qint16 docId);
QMap<int, QString> AdvancedDataFiles(AdvancedRegister reg);
// The whole run: template, formula, the company and title formulas, data
// files.
platform::reports::ReportRun AdvancedRun(AdvancedRegister reg, const AdvancedChoice& choice);

}  // namespace reports::sales
