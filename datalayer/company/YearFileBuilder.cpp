/*
 * Creates year files and fills them in separate steps: createFile makes the tables and indexes,
 * and the other methods add queries, months and master rows to tables that must already exist. The
 * filling steps shown here commit their own transactions, so a failure in a later step leaves the
 * earlier ones in the file. rebuildFrom chains creation, queries and a full copy of rows.
 * journalIndexes is also read by the schema check, which compares a year's indexes with these
 * texts.
 */
#include "datalayer/company/YearFileBuilder.h"

#include "platform/db/Maintenance.h"

#include "datalayer/company/DataFiles.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/StoredQueries.h"
#include "runtime/Value.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Maintenance.h"
#include "platform/db/Recordset.h"
#include "platform/db/Types.h"

#include <QFileInfo>
#include <QList>

namespace nv {

namespace {

// The masters a new year takes from the latest year, in this order.
const QStringList MasterTables = {
    QStringLiteral("Articulos"), QStringLiteral("Bodegas"),     QStringLiteral("Catalogo"),
    QStringLiteral("ControlBodegas"), QStringLiteral("Cuentas"), QStringLiteral("Efectivos"),
    QStringLiteral("Flujo"),     QStringLiteral("Lineas"),      QStringLiteral("Marcas"),
    QStringLiteral("Sucursales"), QStringLiteral("Grupos"),     QStringLiteral("Tipos"),
    QStringLiteral("Zonas"),     QStringLiteral("TipoCuenta"),  QStringLiteral("Vendedor"),
    QStringLiteral("TipoPartida"), QStringLiteral("FormasPago"), QStringLiteral("TipoTransaccion"),
};

// The position gives the month number less one: index 0 is month 1, index 11 is month 12.
// addMonths depends on this order and on the length of the list.
const QStringList MonthNames = {
    QStringLiteral("Enero"),  QStringLiteral("Febrero"), QStringLiteral("Marzo"),     QStringLiteral("Abril"),
    QStringLiteral("Mayo"),   QStringLiteral("Junio"),   QStringLiteral("Julio"),     QStringLiteral("Agosto"),
    QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre"),
};

QString columnList(const QStringList& columns)
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(db::quoteIdentifier(column));
    return quoted.join(u',');
}

// Inserts rows into the columns named by a comma list.
void insertRows(db::Connection& connection, const char16_t* table, const char16_t* columns,
                const QList<QList<Value>>& rows)
{
    // The list is split at commas without trimming, so it must be written without blanks.
    // "Mes,nombre" gives two columns and the parameters :p0 and :p1.
    const QStringList names = QString::fromUtf16(columns).split(u',');
    QStringList parameters;
    for (int i = 0; i < names.size(); ++i)
        parameters.append(QStringLiteral(":p%1").arg(i));
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(db::quoteIdentifier(QString::fromUtf16(table)), columnList(names),
                                 parameters.join(u','));
    // Values are bound by position, so each row needs its values in the order of the column list
    // and as many of them.
    for (const QList<Value>& row : rows) {
        db::Command insert(connection, sql);
        for (int i = 0; i < row.size(); ++i)
            insert.bind(QStringLiteral("p%1").arg(i), row[i]);
        insert.execute();
    }
}

QString text(const char16_t* value)
{
    return QString::fromUtf16(value);
}

}  // namespace

YearFileBuilder::YearFileBuilder(const SchemaFile& schema, QString resourceDir, QString password)
    : m_schema(schema), m_resourceDir(std::move(resourceDir)), m_password(std::move(password))
{
}

std::shared_ptr<db::Connection> YearFileBuilder::createFile(const QString& path, const QString& refusalSource) const
{
    auto year = datafiles::createDataFile(path, m_password);
    // Set before the transaction starts, so that the wait already applies when its statements need
    // locks.
    year->setLockWait(db::LockWait::yearFile());
    db::Transaction transaction(*year);
    m_schema.buildTables(SchemaFile::Kind::Year, *year, refusalSource);
    // The indexes are on Partidas, so the tables have to be built first; being in the same
    // transaction, both are committed together.
    addJournalIndexes(*year);
    transaction.commit();
    return year;
}

// The statement text is part of the contract with existing files: programSchema hands it to the
// schema check together with the earlier texts. When a statement changes, its former text belongs
// in the earlier list. The first index shows the pattern: its earlier form lacks the trailing
// Partida column.
QList<YearFileBuilder::JournalIndex> YearFileBuilder::journalIndexes()
{
    // Val and Nz are not built into SQLite, so a connection that writes Partidas must have them
    // registered, and as deterministic functions, or the index expression cannot be used.
    const QString value = QString::fromUtf16(EntryNumberValueSql);
    return {{QStringLiteral("Partidas.NumeroPorTipo"),
             QStringLiteral("CREATE INDEX \"Partidas.NumeroPorTipo\" ON Partidas (Tipo, %1, Partida)").arg(value),
             {QStringLiteral("CREATE INDEX \"Partidas.NumeroPorTipo\" ON Partidas (Tipo, %1)").arg(value)}},
            {QStringLiteral("Partidas.ControlBinario"),
             QStringLiteral("CREATE INDEX \"Partidas.ControlBinario\" ON Partidas (CONTROL COLLATE BINARY, Fecha)"),
             {QStringLiteral("CREATE INDEX \"Partidas.ControlBinario\" ON Partidas (CONTROL COLLATE BINARY)")}}};
}

void YearFileBuilder::addJournalIndexes(db::Connection& year)
{
    for (const JournalIndex& index : journalIndexes())
        year.executeScript(index.statement);
}

void YearFileBuilder::copyQueries(db::Connection& year) const
{
    // The standard file is opened without a test for its presence, while the custom one is
    // optional. Each copy commits by itself, and the custom copy must come second for its queries
    // to win.
    StoredQueries::copyInto(StoredQueries::standardFile(m_resourceDir), year);
    const QString custom = StoredQueries::customFile(m_resourceDir);
    if (QFileInfo(custom).isFile())
        StoredQueries::copyInto(custom, year);
}

std::shared_ptr<db::Connection> YearFileBuilder::rebuildFrom(const QString& path, const QString& sourcePath) const
{
    // The empty refusal source makes createFile leave out tables the schema file does not describe
    // instead of raising an error.
    auto rebuilt = createFile(path, {});
    copyQueries(*rebuilt);
    // The one password opens the source and has already been given to the new file, so both years
    // must share it.
    db::copyTables(*rebuilt, sourcePath, m_password);
    return rebuilt;
}

void YearFileBuilder::addMonths(db::Connection& year)
{
    db::Transaction transaction(year);
    for (int month = 1; month <= MonthNames.size(); ++month) {
        // An existing row is kept whatever its name, so the method can be run again. With months 1
        // to 11 present, only 12 is inserted.
        db::Command exists(year, QStringLiteral("SELECT 1 FROM Meses WHERE Mes = :mes"));
        exists.bind(QStringLiteral("mes"), db::FieldType::Integer, month);
        db::Recordset found;
        found.openStatic(exists);
        if (found.eof())
            insertRows(year, u"Meses", u"Mes,nombre", {{month, MonthNames[month - 1]}});
    }
    transaction.commit();
}

// Unlike addMonths, this inserts without looking for existing rows, so it is meant for master
// tables that do not hold these codes yet.
void YearFileBuilder::writeDefaultMasters(db::Connection& year)
{
    const Value none = text(u"Ninguna");
    // Codes are written as text, since a number would lose the leading zero of "00" or "01".
    const Value zero = text(u"00");
    const Value blank2 = text(u"  ");
    db::Transaction transaction(year);
    insertRows(year, u"Bodegas", u"bodega,nombre,ubicacion", {{text(u"01"), text(u"Principal"), QString()}});
    insertRows(year, u"Lineas", u"linea,nombre", {{zero, none}});
    insertRows(year, u"Marcas", u"Marca,nombre", {{zero, none}});
    insertRows(year, u"Grupos", u"Grupo,nombre", {{zero, none}});
    insertRows(year, u"Zonas", u"Zona,nombre", {{zero, none}});
    insertRows(year, u"TipoCuenta", u"TipoCuenta,Nombre", {{zero, none}});
    insertRows(year, u"Vendedor", u"Vendedor,nombre", {{text(u"01"), text(u"Oficina")}});
    insertRows(year, u"Flujo", u"Flujo,Nombre,TipoMovimiento", {{zero, text(u"Saldo Inicial"), 1}});
    insertRows(year, u"TipoPartida", u"Tipo,Descripcion",
               {{text(u"1"), text(u"Ingreso")}, {text(u"2"), text(u"Egreso")}, {text(u"3"), text(u"Diario")}});
    // The days of the longer terms count a month as 30 days: 6 months give 180, 18 months give 540
    // and 36 months give 1080.
    insertRows(year, u"FormasPago", u"Formapago,Nombre,Dias",
               {{text(u"01"), text(u"Contado"), 0},   {text(u"02"), text(u"7 dias"), 7},
                {text(u"03"), text(u"15 dias"), 15},  {text(u"04"), text(u"30 dias"), 30},
                {text(u"05"), text(u"45 dias"), 45},  {text(u"06"), text(u"60 dias"), 60},
                {text(u"07"), text(u"90 dias"), 90},  {text(u"08"), text(u"6 meses"), 180},
                {text(u"09"), text(u"8 meses"), 240}, {text(u"10"), text(u"12 meses"), 360},
                {text(u"11"), text(u"18 meses"), 540}, {text(u"12"), text(u"24 meses"), 720},
                {text(u"13"), text(u"36 meses"), 1080}});
    insertRows(year, u"TipoTransaccion",
               u"Codigo,Nombre,ReadOnly,Gui,defCuentaEfectivo,defFlujoEfectivo,Contab1,Contab2,correlativo,"
               u"appcxc,appcxp",
               {{zero, text(u"Caja y bancos"), true, 2, blank2, blank2, blank2, blank2, text(u"0"), true, true}});
    transaction.commit();
}

void YearFileBuilder::carryMasters(db::Connection& year, const QString& sourcePath) const
{
    db::OpenOptions options;
    options.key = m_password;
    options.lockWait = db::LockWait::yearFile();
    // Filled in the order of MasterTables, because the copy below pairs the two lists by index.
    QList<QStringList> columns;
    {
        // The column names come from the source year, so a column that exists only in the new year
        // gets its default. The block drops this reference to the source before the file is
        // attached.
        const auto source = db::Connection::shared(sourcePath, options);
        const db::Catalogue catalogue(*source);
        for (const QString& table : MasterTables)
            columns.append(catalogue.fieldNames(table));
    }

    const QString alias = QStringLiteral("carry");
    // Done before the transaction starts, as SQLite restricts attaching and detaching inside one.
    year.attach(sourcePath, alias, m_password);
    try {
        // Declared inside the try block so that it is destroyed before the handler runs; SQLite
        // refuses to detach a database while a transaction is open.
        db::Transaction transaction(year);
        for (int i = 0; i < MasterTables.size(); ++i) {
            // For Lineas this reads, leaving quoting aside, INSERT INTO main.Lineas (...) SELECT
            // ... FROM carry.Lineas. Naming the columns on both sides makes the copy independent
            // of their order in the two files.
            year.executeScript(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %3 FROM %4.%1")
                                   .arg(db::quoteIdentifier(MasterTables[i]), columnList(columns[i]),
                                        columnList(columns[i]), alias));
        }
        transaction.commit();
    } catch (...) {
        // Frees the alias before the error travels on, so that the connection can attach another
        // source under the same name.
        year.detach(alias);
        throw;
    }
    year.detach(alias);
}

}  // namespace nv
