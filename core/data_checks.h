#pragma once
// Checks of the year database that remove what a lost document left behind:
// accounts postings (File1, File2) and stock movements (SF1, SF2) of trade
// documents whose document (SP) is gone, and repeated link rows (MdlsDefM)
// with the posting or movement they name. They run without asking, on the
// working company and year (ctx().intNewId, intOldId).
//
// Each check runs in one transaction of the connection: a failing statement
// undoes the whole check, shows the check's tagged box ("Information
// message") and the check removes nothing. A posting or movement is removed
// only when it has link rows and none of them names a document that exists,
// so a failed look-up never passes for a missing document; the "All" checks
// also remove postings and movements that have no link row at all.
//
// Each returns the number of rows it removed, lines, headers and link rows
// together (0 after a failure).

#include <QString>

#include "core/row_progress.h"
#include "platform/db.h"

namespace core {

// The posting kinds (File1.DocId) and movement kinds (SF1.DocId) checked:
// the sales, purchase and return documents that post or move stock.
inline constexpr const char* kCheckedPostingKinds =
    "'2','5','7','14','87','93','108','110','112','114','116','118','120','122','124','135',"
    "'141','142','146','148','162','163','165','186','210','224','228','1','6','8','13','86',"
    "'92','107','109','111','113','115','117','119','121','123','134','150','151','170','225',"
    "'229','11','80','90','96','12','81','91','97'";
inline constexpr const char* kCheckedMovementKinds =
    "7,10,11,224,228,257,5,9,8,12,225,229,220,3,78,88,94,125,126,127,132,166,167,168,169,172,"
    "177,199,4,79,89,95,128,129,130,131,133,149,152,156,157,158,159,171,173,178";

// Postings whose link rows (EngnId 1) all name a document that is gone: their
// File2 and File1 rows and their link rows.
int ChkAccEntries(const RowProgress& progress, const QString& cn,
                  platform::db::Result* ok = nullptr);
// As ChkAccEntries, and also postings of the kinds without any link row.
int ChkAccEntriesAll(const RowProgress& progress, const QString& cn,
                     platform::db::Result* ok = nullptr);
// Movements whose link rows (EngnId 2) all name a document that is gone:
// their SF2 and SF1 rows and their link rows.
int ChkStkEntries(const RowProgress& progress, const QString& cn,
                  platform::db::Result* ok = nullptr);
// As ChkStkEntries, and also movements of the kinds without any link row.
int ChkStkEntriesAll(const RowProgress& progress, const QString& cn,
                     platform::db::Result* ok = nullptr);

// Link rows that repeat the source, document and kind (MdlId, MdlFrTrnId,
// EngnId) of an earlier one: of each set the row with the lowest key stays,
// the others go, and with each the posting (EngnId 1) or movement (EngnId 2)
// it names, unless a link row that stays still names it. Rows of other
// sources (a commission entry whose id equals a document's) are never taken
// for repeats.
int ChkDupEntries(const RowProgress& progress, const QString& cn,
                  platform::db::Result* ok = nullptr);

}  // namespace core
