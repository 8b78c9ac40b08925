/*
 * Turns one choice of the tax register into a filled ReportRun without starting it; company texts
 * and database paths are read from the working context at the moment of the call.
 */
#include "reports/vat/register/register_run.h"

#include "core/context.h"
#include "platform/files.h"
#include "reports/common/report_dialog_rules.h"

namespace reports::vat::reg {

namespace {

QStringList NamedFormulas(const RegisterChoice& choice) {
    using reports::common::FormulaText;
    const core::WorkingContext& c = core::ctx();
    QStringList formulas{FormulaText(QStringLiteral("CompName"), c.strCompName),
                         FormulaText(QStringLiteral("CompAdd1"), c.strCompAdd1),
                         FormulaText(QStringLiteral("CompAdd2"), c.strCompAdd2),
                         FormulaText(QStringLiteral("CompCity"), c.strCompCity)};
    // Appended last, so the four company texts keep their places when the choice has no heading.
    if (const std::optional<QString> heading = Heading(choice)) formulas.append(*heading);
    return formulas;
}

}  // namespace

platform::reports::ReportRun RegisterRun(const RegisterChoice& choice, bool withProducts,
                                         int taxPick, const RegisterOutput& output) {
    const core::WorkingContext& c = core::ctx();
    const QString name = TemplateName(choice.kind, withProducts, choice.reverse, taxPick);
    platform::reports::ReportRun run;
    run.templatePath = platform::files::inProgramFolder(name);
    run.selectionFormula = SelectionFormula(choice);
    run.formulas = NamedFormulas(choice);
    // Takes the bare template name, not the full path, because the table positions are chosen by
    // comparing that name. The paths fill RegisterFiles by position, so their order must follow
    // its fields.
    run.dataFiles = DataFilesOf(name, {c.strMstDb, c.strYrDb, c.strWorkDb, c.strCntDb});
    run.destination = output.destination;
    run.printFileName = output.fileName;
    run.printerName = output.printerName;
    run.windowTitle = QStringLiteral("Sales Tax Registor");
    return run;
}

QString RegisterFilePath(const QString& typedName) {
    return platform::files::inProgramFolder(typedName + QStringLiteral(".Txt"));
}

}  // namespace reports::vat::reg
