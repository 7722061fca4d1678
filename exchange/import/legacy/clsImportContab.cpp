/*
 * Copies one company's accounting year from the legacy files into the target within a single
 * transaction, committed as the very last step. The master tables are staged and copied first,
 * then the journal of each month that has a file. Tidying and the zero balances follow, because
 * they work on the accounts and entries stored by then. Each insert leaves out keys that are
 * already there, so the import can be run again.
 */
#include "exchange/import/legacy/clsImportContab.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "exchange/import/legacy/LegacyTables.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <vector>

namespace nv::dataimport::legacy {

namespace {

const QString Folder = QStringLiteral("Datacont");

// Describes one required file and the staged table the copies read it through. With company 01 and
// year 2003, a yearly base such as Cata gives Cata0103, and Bancos gives Bancos01.
struct Master {
    const char16_t* link;
    const char16_t* base;
    bool yearly;  // the file name carries the year's last two digits
    const char16_t* columns;  // those the copies read
};

const Master Masters[] = {
    {u"lnkTipoContab", u"TipCta", false, u"TipCta Destip Natcta"},
    {u"lnkCatalogo", u"Cata", true, u"Numcta DesCta TipCta Postit"},
    {u"lnkBancos", u"Bancos", false, BanksColumns},
    {u"lnkFlujos", u"TipFlu", false, FlowsColumns},
};

// The views and linesInsert() read these fields by name. A field they come to use has to be listed
// here too, so that a file without it is refused by name.
const QStringList JournalColumns{u"numdoc"_qs, u"tipdoc"_qs, u"tipmov"_qs, u"Valmov"_qs, u"Fecmov"_qs,
                                 u"CtaChe"_qs, u"NumChe"_qs, u"ConGra"_qs, u"Numcta"_qs, u"Concep"_qs};


// A blank legacy type stays two blanks, so the tidying can derive it from the
// account code; a Null one from elsewhere becomes "00".
const char16_t* const Copies[] = {
    uR"(INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza)
        SELECT rtrim(TipCta), rtrim(Destip), CAST(Natcta AS INTEGER) FROM temp.lnkTipoContab l
        WHERE NOT EXISTS (SELECT 1 FROM Tipos t WHERE t.TipoCuenta = rtrim(l.TipCta)))",
    uR"(INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento)
        SELECT DISTINCT Numcta, rtrim(DesCta), CASE WHEN coalesce(rtrim(TipCta), '') = '' THEN '  '
                                                    ELSE rtrim(TipCta) END, CAST(Postit AS INTEGER)
        FROM temp.lnkCatalogo l
        WHERE l.Numcta IS NOT NULL AND NOT EXISTS (SELECT 1 FROM Catalogo t WHERE t.CodigoCuenta = l.Numcta))",
    BanksCopy,
    FlowsCopy,
};

// An entry of the month is identified by its number and type; its header
// takes the date, cheque and note of its first line.
const QString HeaderView = QStringLiteral("SQLContabHeader");
// Charges have tipmov 1 and credits tipmov 2; another value adds to neither sum. Lines of 100 and
// 50 with tipmov 1 and one of 150 with tipmov 2 give Cargos 150 and Abonos 150.
const QString HeaderSelect = QStringLiteral(
    "SELECT numdoc AS Partida, tipdoc AS tipo,"
    " sum(CASE WHEN CAST(tipmov AS INTEGER) = 1 THEN nv_cur(Valmov) ELSE 0 END) AS Cargos,"
    " sum(CASE WHEN CAST(tipmov AS INTEGER) = 2 THEN nv_cur(Valmov) ELSE 0 END) AS Abonos,"
    " min(rowid) AS firstLine"
    " FROM temp.lnkPartidas GROUP BY numdoc, tipdoc");
const QString DetailView = QStringLiteral("SQLContabDetail");
// Reads the header view, which must exist whenever this one is queried. The join on one rowid
// gives a single row for each entry.
const QString DetailSelect = QStringLiteral(
    "SELECT h.Partida, h.tipo, l.Fecmov AS Fecha, l.CtaChe AS CuentaCheque, l.NumChe AS Cheque, l.ConGra"
    " FROM temp.SQLContabHeader h JOIN temp.lnkPartidas l ON l.rowid = h.firstLine");

// The keys of a legacy entry in month :MesActual.
QString controlOf(const QString& number, const QString& type)
{
    // Type "D ", number "00012345" and month 3 give "D_00012345_3". Without coalesce a single Null
    // piece would make the whole key Null, and without the month equal entries of two months would
    // share a key.
    return QStringLiteral("coalesce(rtrim(%2), '') || '_' || coalesce(trim(%1), '') || '_' || :MesActual")
        .arg(number, type);
}

QString entryNumberOf(const QString& number)
{
    // Takes characters 4 to 8 of the number and a two-digit month: "00012345" in month 3 gives
    // "12345-03". For month 12 the last two characters of "012" are "12".
    return QStringLiteral("rtrim(substr(rtrim(%1), 4, 5)) || '-' || substr('0' || :MesActual, -2)").arg(number);
}

// Lines go first, and only for entries not yet in the journal: a second run
// adds neither.
QString linesInsert()
{
    // The WHERE looks for the entry's header in Partidas. Were the headers inserted first, every
    // line of the month would seem to be in the journal already and be left out.
    const QString control = controlOf(QStringLiteral("l.numdoc"), QStringLiteral("l.tipdoc"));
    return QStringLiteral(
               "INSERT INTO Detalles (CodigoCuenta, Control, Partida, Tipo, Cargos, Abonos, Concepto)"
               " SELECT l.Numcta, %1, %2, rtrim(l.tipdoc),"
               " CASE WHEN CAST(l.tipmov AS INTEGER) = 1 THEN nv_cur(l.Valmov) ELSE 0 END,"
               " CASE WHEN CAST(l.tipmov AS INTEGER) = 2 THEN nv_cur(l.Valmov) ELSE 0 END, rtrim(l.Concep)"
               " FROM temp.lnkPartidas l WHERE NOT EXISTS (SELECT 1 FROM Partidas p WHERE p.CONTROL = %1)")
        .arg(control, entryNumberOf(QStringLiteral("l.numdoc")));
}

QString headersInsert()
{
    // Partida and tipo are the view's names for numdoc and tipdoc, so this yields the same text as
    // in linesInsert(). The two must stay alike, as Control ties the lines to their header.
    const QString control = controlOf(QStringLiteral("h.Partida"), QStringLiteral("h.tipo"));
    return QStringLiteral(
               "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cheque, CuentaCheque, Cargos, Abonos, Congra)"
               " SELECT %1, %2, rtrim(h.tipo), d.Fecha, rtrim(d.Cheque), rtrim(d.CuentaCheque), h.Cargos, h.Abonos,"
               " rtrim(d.ConGra)"
               " FROM temp.SQLContabHeader h JOIN temp.SQLContabDetail d ON d.Partida = h.Partida AND d.tipo = h.tipo"
               " WHERE NOT EXISTS (SELECT 1 FROM Partidas p WHERE p.CONTROL = %1)")
        .arg(control, entryNumberOf(QStringLiteral("h.Partida")));
}

// Blank legacy texts arrive empty; both they and Null become one blank.
const char16_t* const Tidying[] = {
    u"UPDATE Catalogo SET TipoCuenta = '00' WHERE TipoCuenta IS NULL",
    u"UPDATE Catalogo SET TipoCuenta = '0' || substr(CodigoCuenta, 1, 1) WHERE TipoCuenta = '  '",
    uR"(INSERT INTO Tipos (TipoCuenta, Descripcion) SELECT DISTINCT c.TipoCuenta, 'Nuevo Registro' FROM Catalogo c
        WHERE NOT EXISTS (SELECT 1 FROM Tipos t WHERE t.TipoCuenta = c.TipoCuenta))",
    u"UPDATE Partidas SET Cheque = ' ' WHERE coalesce(Cheque, '') = ''",
    u"UPDATE Partidas SET CuentaCheque = ' ' WHERE coalesce(CuentaCheque, '') = ''",
    u"UPDATE Partidas SET Congra = ' ' WHERE coalesce(Congra, '') = ''",
    u"UPDATE Partidas SET Style = ' ' WHERE coalesce(Style, '') = ''",
    u"UPDATE Detalles SET Concepto = ' ' WHERE coalesce(Concepto, '') = ''",
};

// Adds a row of zeros only where an account has none for the month; balances already stored keep
// their amounts.
const QString BalancesInsert = QStringLiteral(
    "INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual)"
    " SELECT :MesActual, c.CodigoCuenta, 0, 0, 0, 0 FROM Catalogo c"
    " WHERE NOT EXISTS (SELECT 1 FROM Saldos s WHERE s.CodigoCuenta = c.CodigoCuenta AND s.Mes = :MesActual)");

// Account codes of the staged table as the ledger stores them; a code too
// long for the chart raises.
void normaliseAccounts(db::Connection& target, const QString& link, const QString& column)
{
    const QString table = QStringLiteral("temp.") + sqlIdentifier(link);
    db::Recordset rows;
    rows.openStatic(db::Command(target, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %1 IS NOT NULL")
                                            .arg(sqlIdentifier(column), table)));
    db::Command update(target,
                       QStringLiteral("UPDATE %1 SET %2 = :code WHERE rowid = :row").arg(table, sqlIdentifier(column)));
    for (; !rows.eof(); rows.moveNext()) {
        const QString code = rows.field(1).textOr();
        const QString stored = accountCode(code);
        // Codes already in the ledger's form are not written again. The rest are updated by rowid
        // through one command that is bound anew for each row.
        if (stored != code)
            update.bind(QStringLiteral(":code"), Value(stored)).bind(QStringLiteral(":row"), rows.field(0)).execute();
    }
}

void runForMonth(db::Connection& target, const QString& sql, int month)
{
    db::Command(target, sql).bind(QStringLiteral(":MesActual"), Value(month)).execute();
}

}  // namespace

const QString clsImportContab::ComponentName = QStringLiteral("PLOVJET4.clsImportContab");

void clsImportContab::Import(qint16)
{
    if (!prepared())
        return;
    const QString company = Empresa();
    const QString year = QString::number(Anno()).right(2);
    const QString accounting = folder(Folder);
    const auto fileOf = [&](const Master& master) {
        return QString::fromUtf16(master.base) + company + (master.yearly ? year : QString());
    };
    // All master files are checked before the target is opened, so a missing one stops the import
    // before any work is done. The monthly files are optional.
    for (const Master& master : Masters)
        requireLegacyFile(accounting, fileOf(master));

    const std::shared_ptr<db::Connection> target = openTarget();
    db::Transaction transaction(*target);
    {
        // The block ends the life of the staged tables, which are dropped before the tidying and
        // the commit.
        StagedFiles staged;
        for (const Master& master : Masters)
            staged.stage(*target, accounting, fileOf(master), QString::fromUtf16(master.link),
                         columnList(master.columns));
        // Has to come before the copies: the catalogue copy compares Numcta with the stored
        // CodigoCuenta and inserts it as it stands.
        normaliseAccounts(*target, QStringLiteral("lnkCatalogo"), QStringLiteral("Numcta"));
        for (const char16_t* const sql : Copies)
            staged.copy(*target, sql);
        for (int month = 1; month <= 12; ++month)
            importMonth(*target, accounting, month);
    }
    // The order of the statements counts. Null types become '00', blank ones are derived from the
    // account code (1101 gives '01'), and only then are types missing from Tipos added, the
    // derived ones among them.
    for (const char16_t* const sql : Tidying)
        run(*target, sql);
    for (int month = 1; month <= 12; ++month)
        runForMonth(*target, BalancesInsert, month);
    transaction.commit();
}

void clsImportContab::importMonth(db::Connection& target, const QString& folder, int month) const
{
    // Company 01, month 11 and year 2003 give cm011103; the month is padded to two digits.
    const QString file = QStringLiteral("cm%1%2%3")
                             .arg(Empresa())
                             .arg(month, 2, 10, QLatin1Char('0'))
                             .arg(QString::number(Anno()).right(2));
    const auto link = linkDbfTable(target, folder, file, QStringLiteral("lnkPartidas"), JournalColumns);
    if (!link)
        return;
    normaliseAccounts(target, QStringLiteral("lnkPartidas"), QStringLiteral("Numcta"));
    // Locals are destroyed in reverse order: first the detail view, then the header view it reads,
    // and last the staged table under both. The next month can then use the same names.
    const TempView header(target, HeaderView, HeaderSelect);
    const TempView detail(target, DetailView, DetailSelect);
    runForMonth(target, linesInsert(), month);
    runForMonth(target, headersInsert(), month);
}

}  // namespace nv::dataimport::legacy
