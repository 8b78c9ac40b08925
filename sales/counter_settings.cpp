/*
 * Turns three option strings into one CounterSettings, reading single characters by position.
 * ReadCounterSettings fetches the strings and SettingsFromStrings does the decoding without any
 * database access, so it can be called with strings made by hand. The document kind changes just
 * the two print modes.
 */
#include "sales/counter_settings.h"

#include "core/company_options.h"
#include "settings/form_def.h"

namespace sales {

namespace {

constexpr int kCreditInvoice = 141;

QString charAt(const QString& s, int position) {
    return core::OptionChar(s, position);
}

int numberAt(const QString& s, int position) {
    return core::OptionNumberAt(s, position);
}

void readExt1(const QString& ext1, CounterSettings& s) {
    s.blnNoPrdDrop = charAt(ext1, 18) == QLatin1String("1");
    s.intPackEntry = numberAt(ext1, 26);
    // Whatever is not "0" counts as 1, a missing character included.
    s.intSManTop = charAt(ext1, 28) == QLatin1String("0") ? 0 : 1;
    s.strSManReq =
        charAt(ext1, 29) == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0");
}

void readNewRes1(const QString& r, int docId, CounterSettings& s) {
    s.strCodeStyle = charAt(r, 6);
    s.intNegStk = numberAt(r, 8);
    s.intRateMethod = numberAt(r, 18);
    // The same position as intRateMethod, kept as a character because a letter or a blank is lost
    // in the number.
    s.strRateMethod = charAt(r, 18);
    s.intUpGenRate = numberAt(r, 23);
    s.intTaxSys = numberAt(r, 25);
    s.intCrLimit = numberAt(r, 28);
    s.intPrnMode = docId == kCreditInvoice ? 0 : numberAt(r, 35);
    s.intRatePass = numberAt(r, 36);
    s.intSepFrmt = numberAt(r, 47);
    s.intNoCopies = numberAt(r, 48);
}

void readNewRes2(const QString& r, int docId, CounterSettings& s) {
    s.intSalVoucher = numberAt(r, 24);
    s.intUpRtlRate = numberAt(r, 25);
    // The counterpart of intPrnMode: a credit invoice fills this one and leaves the other 0, the
    // other kinds do the reverse.
    if (docId == kCreditInvoice) s.intPrnModeCr = numberAt(r, 26);
    s.intNoEdit = numberAt(r, 27);
    s.intNoDelete = numberAt(r, 28);
    s.intHideLots = numberAt(r, 29);
    s.strScanAddQty = charAt(r, 35);
    s.strCurMove = charAt(r, 36);
    s.intDateProtect = numberAt(r, 37);
}

}  // namespace

CounterSettings SettingsFromStrings(const QString& ext1, const QString& newRes1,
                                    const QString& newRes2, int docId) {
    CounterSettings s;
    readExt1(ext1, s);
    readNewRes1(newRes1, docId, s);
    readNewRes2(newRes2, docId, s);
    return s;
}

CounterSettings ReadCounterSettings(int docId) {
    const settings::FormDefRow row = settings::FormDefOfForm(QStringLiteral("FrmSalCounterTP"));
    // Without a form row the empty Ext1 still passes through readExt1, giving intSManTop 1 and
    // strSManReq "0".
    return SettingsFromStrings(row.found ? row.Ext1 : QString(), core::CompanyNewRes1(),
                               core::CompanyNewRes2(), docId);
}

}  // namespace sales
