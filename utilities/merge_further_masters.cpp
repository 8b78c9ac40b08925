/*
 * Merges a set of master tables from a source company file into the destination, driven by one
 * description per table. Each public merge function fills in a FurtherMaster, and RunFurtherMaster
 * turns it into SQL and callbacks for RunSimpleStep, whose qint64 result it passes back.
 * References to other tables are carried over by name, because ids differ between the two files. A
 * referenced table therefore has to be merged before the tables that point to it: countries,
 * states, cities, locations, then godowns and stores. ListSourceCompanies stands apart and reads
 * the companies found in a source folder.
 */
#include "utilities/merge_further_masters.h"

#include <QSqlQuery>
#include <QStringList>
#include <memory>
#include <vector>

#include "utilities/merge_run.h"
#include "utilities/merge_simple_step.h"

namespace utilities {

namespace db = platform::db;

namespace {

// A column of an added row: copied as text or as it stands, or a reference
// translated by the name of the row it names.
struct Column {
    // The column in the merged table, which may differ from refId: LocMst holds LocCityId, while
    // CityMst calls the same id CityId.
    const char* name;
    enum Kind { Text, Value, Translated } kind = Text;
    const char* refTable = nullptr;
    const char* refId = nullptr;
    const char* refName = nullptr;
    bool refByCompany = false;  // the destination's look-up names the company
};

// The strings are held as bare pointers, so they must outlive the merge; string literals do. The
// name column is not inserted on its own account and has to be listed again in columns.
struct FurtherMaster {
    const char* table;
    const char* idColumn;
    const char* nameColumn;
    const char* companyColumn;  // nullptr: matched over the whole file
    const char* logText;
    std::vector<Column> columns;  // besides the id and the company
};

// The names of one reference on both sides.
struct Translation {
    // The source side is asked for the name of an id, the destination side for the id of a name.
    NameIndex source, destination;
};

// Both callbacks capture s and m by reference, and callers pass m as a temporary, so the callbacks
// may run only until this function returns.
qint64 RunFurtherMaster(MergeSession& s, const FurtherMaster& m) {
    const QString company = m.companyColumn ? QLatin1String(m.companyColumn) : QString();
    QStringList columns{QLatin1String(m.idColumn)};
    if (!company.isEmpty()) columns << company;
    for (const Column& c : m.columns) columns << QLatin1String(c.name);
    // One entry per column, so that a column and its translation share an index; entries of
    // columns that are not Translated stay unloaded. The shared pointer lets prepare fill the same
    // vector that values reads later.
    auto translations = std::make_shared<std::vector<Translation>>(m.columns.size());

    SimpleStep step;
    step.tag = QStringLiteral("(Merging %1) ").arg(QLatin1String(m.table));
    step.logText = QLatin1String(m.logText);
    step.table = QLatin1String(m.table);
    step.idColumn = QLatin1String(m.idColumn);
    step.nameColumn = QLatin1String(m.nameColumn);
    step.companyColumn = company;
    step.sourceSql = QStringLiteral("Select * from ") + step.table;
    // The placeholder and sourceByCompany depend on the same condition and must stay in step, or
    // the query and its bound values would disagree.
    if (!company.isEmpty()) step.sourceSql += QStringLiteral(" where %1 = ?").arg(company);
    step.sourceByCompany = !company.isEmpty();
    step.optionalTable = true;
    // For ImpState this gives "Insert into StateMst (StateId, StateCode, StateName, CountryId)
    // values (?, ?, ?, ?)".
    step.insertSql =
        QStringLiteral("Insert into %1 (%2) values (%3)")
            .arg(step.table, columns.join(QStringLiteral(", ")),
                 QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    // Has to run before values, which relies on the loaded names.
    step.prepare = [&s, &m, translations]() -> db::Result {
        for (size_t i = 0; i < m.columns.size(); ++i) {
            const Column& c = m.columns[i];
            if (c.kind != Column::Translated) continue;
            Translation& t = (*translations)[i];
            const QString table = QLatin1String(c.refTable), id = QLatin1String(c.refId),
                          name = QLatin1String(c.refName);
            // The destination is loaded only if the source load succeeded, and r keeps the first
            // failure. Only the destination is narrowed to the company, since a name may occur
            // there under several companies, while the source is searched by id.
            db::Result r;
            (r = t.source.load(s.srcMst(), table, id, name)) &&
                (r = t.destination.load(s.dstMst(), table, id, name,
                                        c.refByCompany ? QStringLiteral("NewId") : QString(),
                                        s.newId));
            if (!r) return r;
        }
        return {};
    };
    // The order must match the column list of insertSql: id, company if there is one, then the
    // columns as described. The company is the destination's s.newId, not the one in the source
    // row.
    step.values = [&s, &m, translations, company](qint64 id, const SourceRows& row) {
        QVariantList values{id};
        if (!company.isEmpty()) values << s.newId;
        for (size_t i = 0; i < m.columns.size(); ++i) {
            const Column& c = m.columns[i];
            const QString name = QLatin1String(c.name);
            if (c.kind == Column::Text)
                values << row.text(name);
            else if (c.kind == Column::Value)
                values << row.value(name);
            else
                values << (*translations)[i].destination.find(
                    (*translations)[i].source.name(row.id(name)));
        }
        return values;
    };
    return RunSimpleStep(s, step);
}

// Location names are looked up within the destination company only, so a row cannot be tied to
// another company's location of the same name.
Column ByLocation(const char* name) {
    return {name, Column::Translated, "LocMst", "LocId", "LocName", true};
}
Column ByCountry(const char* name) {
    return {name, Column::Translated, "CountryMst", "CountryId", "CountryName"};
}
Column ByState(const char* name) {
    return {name, Column::Translated, "StateMst", "StateId", "StateName"};
}
Column ByCity(const char* name) {
    return {name, Column::Translated, "CityMst", "CityId", "CityName"};
}

}  // namespace

qint64 ImpGodown(MergeSession& s) {
    return RunFurtherMaster(s, {"GdnMst",
                                "GdnId",
                                "GdnName",
                                "NewId",
                                "Godowns Merged : ",
                                {{"GdnCode"}, {"GdnName"}, {"GdnRmk"}, ByLocation("LocId")}});
}

qint64 ImpStore(MergeSession& s) {
    return RunFurtherMaster(s, {"StoreMst",
                                "StoreId",
                                "StoreName",
                                "NewId",
                                "Stores Merged : ",
                                {{"StoreCode"}, {"StoreName"}, {"StoreRmk"}, ByLocation("LocId")}});
}

// The company column is SpFldNewId here, and that name goes into both the where clause and the
// insert.
qint64 ImpSpField(MergeSession& s) {
    return RunFurtherMaster(
        s, {"SpFldMst",
            "SpFldId",
            "SpFldName",
            "SpFldNewId",
            "Sp Fields Merged : ",
            {{"SPFldDocType"}, {"SPFldDocId", Column::Value}, {"SPFldName"}, {"SPFldValId"}}});
}

// With no company column, every source row is read and no company is written.
qint64 ImpState(MergeSession& s) {
    return RunFurtherMaster(s, {"StateMst",
                                "StateId",
                                "StateName",
                                nullptr,
                                "States Merged : ",
                                {{"StateCode"}, {"StateName"}, ByCountry("CountryId")}});
}

qint64 ImpCity(MergeSession& s) {
    return RunFurtherMaster(s, {"CityMst",
                                "CityId",
                                "CityName",
                                nullptr,
                                "Cities Merged : ",
                                {{"CityCode"}, {"CityName"}, ByState("StateId")}});
}

qint64 ImpConsignorCategory(MergeSession& s) {
    return RunFurtherMaster(s, {"CngeeCat",
                                "CatId",
                                "Category",
                                nullptr,
                                "Consignor Catgories Merged : ",
                                {{"Category"}}});
}

qint64 ImpRemovalNature(MergeSession& s) {
    return RunFurtherMaster(s, {"NatRmvMst",
                                "NatRmvId",
                                "NatOfRmv",
                                nullptr,
                                "No. of Nature of Removal Merged : ",
                                {{"NatOfRmv"}}});
}

qint64 ImpPackingMethod(MergeSession& s) {
    return RunFurtherMaster(
        s, {"PackMst", "TypeId", "PackType", nullptr, "Packing Methods Merged : ", {{"PackType"}}});
}

qint64 ImpCountry(MergeSession& s) {
    return RunFurtherMaster(s, {"CountryMst",
                                "CountryId",
                                "CountryName",
                                nullptr,
                                "Countries Merged : ",
                                {{"CountryCode"}, {"CountryName"}}});
}

// Uses all three shared look-ups, so cities, states and countries should be in the destination
// first.
qint64 ImpLocation(MergeSession& s) {
    std::vector<Column> columns;
    for (const char* text :
         {"LocCode", "LocName", "LocRmk", "LocAdd1", "LocAdd2", "LocAdd3", "LocPin", "LocPhone1",
          "LocPhone2", "LocFax", "LocEmail", "LocHead1", "LocHead2"})
        columns.push_back({text});
    columns.push_back(ByCity("LocCityId"));
    columns.push_back(ByState("LocStateId"));
    columns.push_back(ByCountry("LocCountryId"));
    return RunFurtherMaster(
        s, {"LocMst", "LocId", "LocName", "NewId", "Locations Merged : ", columns});
}

// Leaves out openNewId. An empty list can mean no system file, a failed open, a failed query or
// simply no other company; the caller cannot tell these apart.
QList<std::pair<qint16, QString>> ListSourceCompanies(const QString& folder, qint16 openNewId) {
    QList<std::pair<qint16, QString>> companies;
    const QString system = SourceSystemFile(folder);
    if (system.isEmpty()) return companies;
    db::PrivateConnection sys(system, db::OpenMode::ReadOnly);
    // Declared after sys so that it is destroyed first; Qt expects queries to be gone before their
    // connection is removed.
    QSqlQuery rows;
    if (!sys.isOpen() ||
        !db::select(sys.name(),
                    QStringLiteral("Select NewId, NewName from NewMst where NewId <> ?"),
                    {openNewId}, &rows))
        return companies;
    while (rows.next())
        companies.append({static_cast<qint16>(rows.value(0).toInt()), rows.value(1).toString()});
    return companies;
}

}  // namespace utilities
