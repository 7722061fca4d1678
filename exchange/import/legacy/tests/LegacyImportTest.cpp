/*
 * Runs both legacy importers against a generated tree of legacy files and a test company's year,
 * then checks the year through row counts and selected values. A test writes the tree, takes a
 * snapshot with counts(), imports, and compares through added() or a second snapshot. The
 * importers work on the fixture's own connection, which lets the tests see temp tables left
 * behind. Error cases check two things together: the message names the file at fault, and the year
 * holds as many rows as before.
 */
#include "exchange/import/legacy/LegacyComponents.h"
#include "exchange/import/legacy/LegacyTables.h"
#include "exchange/import/legacy/clsImportContab.h"
#include "exchange/import/legacy/clsImportInvent.h"
#include "exchange/import/legacy/tests/LegacyTree.h"
#include "exchange/import/tests/ImportFixture.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/db/Connection.h"
#include "runtime/NvError.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ErrorOf.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <map>

namespace nv::dataimport::legacy::test {
namespace {

using dataimport::test::ScriptedImportDialogs;

// The tables the snapshots cover. A change in a table that is not listed here goes unnoticed by
// counts() and added(), so a table an importer starts to write belongs in this list.
const QStringList Tables{u"Efectivos"_qs, u"Flujo"_qs, u"Vendedor"_qs, u"TipoTransaccion"_qs, u"Lineas"_qs,
                         u"Grupos"_qs, u"Marcas"_qs, u"Zonas"_qs, u"TipoCuenta"_qs, u"Articulos"_qs,
                         u"Cuentas"_qs, u"Transaccion"_qs, u"DetArticulos"_qs, u"DetDocumentos"_qs,
                         u"ControlBodegas"_qs, u"FormasPago"_qs, u"Tipos"_qs, u"Catalogo"_qs, u"Partidas"_qs,
                         u"Detalles"_qs, u"Saldos"_qs};

// Gives a test its own installation, company year, empty legacy folder and scripted dialogs. The
// tree is not written here, because tests vary its sizes or damage it.
class LegacyImportTest : public ::testing::Test {
protected:
    // Must stay ahead of company, which is built from it and destroyed before it.
    nv::test::TestInstallation installation;
    nv::test::TestCompany company{installation};
    // The folder and the files in it are deleted with the fixture.
    QTemporaryDir legacy{nv::test::temporaryTemplate()};
    ScriptedImportDialogs dialogs;
    // Goes both to writeLegacyTree and to setAnno, so the files written and the year asked for
    // agree.
    int year = QDate::currentDate().year();

    db::Connection& target() const { return company.yearConnection(); }

    // Hands the importer the connection the fixture already holds, whatever path it asks for.
    // SQLite keeps temp tables per connection, so with a separate one tempObjects() would see
    // nothing the import left.
    TargetOpener opener() const
    {
        db::Connection& connection = target();
        return [&connection](const QString&) { return connection.shared_from_this(); };
    }

    // Uses a fresh plugin for a run, so no setting carries over from an earlier import in the same
    // test. An empty empresa makes the importer ask through dialogs.
    template <class Plugin>
    void import(const QString& empresa = u"01"_qs)
    {
        Plugin plugin(dialogs, opener());
        plugin.setDataSource(legacy.path());
        plugin.setDataTarget(target().path());
        plugin.setAnno(qint16(year));
        plugin.setEmpresa(empresa);
        plugin.Import(0);
    }

    std::map<QString, qint64> counts() const
    {
        std::map<QString, qint64> rows;
        for (const QString& table : Tables)
            rows[table] = nv::test::rowCount(target(), table);
        return rows;
    }

    // What the import added to each table it touched.
    std::map<QString, qint64> added(const std::map<QString, qint64>& before) const
    {
        // Unchanged tables are left out, so comparing the result with an expected map also proves
        // that no other listed table changed. The snapshot must come from counts(): at() throws
        // for a table it does not hold.
        std::map<QString, qint64> delta;
        for (const auto& [table, rows] : counts())
            if (rows != before.at(table))
                delta[table] = rows - before.at(table);
        return delta;
    }

    QStringList column(const QString& sql) const
    {
        QStringList values;
        for (const QString& value : nv::test::column(target().path(), sql))
            values << value;
        return values;
    }

    QString text(const QString& sql) const { return nv::test::scalar(target(), sql).textOr(); }

    // Counts what is left in the connection's temp schema, where the legacy files are staged. Zero
    // after a run means the staging was cleared away, after a failure as well.
    int tempObjects() const
    {
        return int(nv::test::scalar(target(), u"SELECT count(*) FROM sqlite_temp_master"_qs).toInt64());
    }
};

// Checks the first run by counts and then by values, and ends with a second run that must fail and
// change nothing.
TEST_F(LegacyImportTest, InventoryImportCopiesMastersDocumentsAndPlaceholdersOnce)
{
    writeLegacyTree(legacy.path(), year);
    // The import adds a stock row per article and warehouse, so the expected count depends on how
    // many warehouses the year has: two would make 3 * 2 = 6 rows.
    const qint64 warehouses = nv::test::rowCount(target(), u"Bodegas"_qs);
    const auto before = counts();
    import<clsImportInvent>();

    const qint64 articles = 3;
    // The four Transaccion rows are two FC documents and two cheque headers. Grupos gains its row
    // although no group is copied, because an article uses the code.
    std::map<QString, qint64> expected{
        {u"Articulos"_qs, articles}, {u"Cuentas"_qs, 2}, {u"Transaccion"_qs, 4}, {u"DetArticulos"_qs, 4},
        {u"DetDocumentos"_qs, 2},    {u"Lineas"_qs, 1},  {u"Grupos"_qs, 1},      {u"Marcas"_qs, 1},
        {u"Zonas"_qs, 1},            {u"TipoCuenta"_qs, 1}};
    // Without warehouses no stock row is added, and added() leaves the table out, so the expected
    // map must leave it out too.
    if (warehouses)
        expected[u"ControlBodegas"_qs] = articles * warehouses;
    auto delta = added(before);
    for (const QString& masterOfYear : {u"Efectivos"_qs, u"Flujo"_qs, u"Vendedor"_qs, u"TipoTransaccion"_qs,
                                        u"FormasPago"_qs})
        delta.erase(masterOfYear);  // the fresh year may hold some of these codes already
    EXPECT_EQ(delta, expected);

    // The article code is padded to 14 characters. Its line, group and brand each read '00', the
    // code a blank one gets, which joins to 000000.
    EXPECT_EQ(text(u"SELECT Linea || Grupo || Marca FROM Articulos WHERE CodigoArticulo = '           001'"_qs),
              u"000000"_qs);
    // The year holds "00" already; group names are not copied, the codes articles use get placeholders.
    EXPECT_EQ(column(u"SELECT Linea FROM Lineas WHERE Linea IN ('00', '10') ORDER BY 1"_qs),
              (QStringList{u"00"_qs, u"10"_qs}));
    EXPECT_EQ(text(u"SELECT Nombre FROM Grupos WHERE Grupo = '20'"_qs), u"Nuevo Registro"_qs);
    // Null prices other than Precio1 stay Null, which coalesce shows as a dash; without it the
    // whole joined text would be Null. Prices are stored as real numbers and read 15.5, while the
    // stock limit goes through nv_cur and reads as a whole number.
    EXPECT_EQ(column(u"SELECT Exento || '|' || Precio1 || '|' || coalesce(Precio3, '-') || '|' || ExistenciaMaxima FROM Articulos"
                     " WHERE CodigoArticulo LIKE '%00_' ORDER BY CodigoArticulo"_qs),
              (QStringList{u"1|15.5|-|100000"_qs, u"0|15.5|-|100000"_qs, u"1|15.5|-|100000"_qs}));
    // A new article's kind, so the article list shows them.
    EXPECT_EQ(column(u"SELECT DISTINCT Tipo FROM Articulos WHERE CodigoArticulo LIKE '%00_'"_qs), QStringList{u"1"_qs});
    EXPECT_EQ(column(u"SELECT DISTINCT CodigoArticulo FROM DetArticulos ORDER BY 1"_qs),
              (QStringList{u"           001"_qs, u"           002"_qs}));
    // The control joins type FC, account C001 and the eight-digit number.
    EXPECT_EQ(column(u"SELECT CONTROL || '|' || Concepto || '|' || ValorImpuesto FROM Transaccion"
                     " WHERE Codigo = 'FC' ORDER BY 1"_qs),
              (QStringList{u"FCC00100000001|Venta de mercaderia 1|130000"_qs,
                           u"FCC00100000002|Venta de mercaderia 2|130000"_qs}));
    // One header per cheque; the first cheque's lines carry its control.
    EXPECT_EQ(column(u"SELECT CONTROL || '|' || coalesce(Vendedor, '-') FROM Transaccion WHERE Codigo = '00'"
                     " ORDER BY 1"_qs),
              (QStringList{u"0100000000 15|01"_qs, u"0100000000 16|-"_qs}));
    // Both payment lines share this control, and it equals that of the first cheque's header,
    // blank included.
    EXPECT_EQ(column(u"SELECT DISTINCT CONTROL FROM DetDocumentos"_qs), QStringList{u"0100000000 15"_qs});
    // Reads as Exento 1, Vendedor 05, Zona 00 and TipoCuenta 00: the salesperson code is kept, and
    // the other two are what a blank code becomes.
    EXPECT_EQ(text(u"SELECT Exento || Vendedor || Zona || TipoCuenta FROM Cuentas WHERE Cuenta = 'C002'"_qs),
              u"1050000"_qs);
    // The code comes from an account and had no salesperson row, so the import added a placeholder
    // for it.
    EXPECT_EQ(text(u"SELECT Nombre FROM Vendedor WHERE Vendedor = '05'"_qs), u"Nuevo Registro"_qs);
    // A document without a payment term adds no term of a blank code: "Contado" stays the first.
    EXPECT_EQ(column(u"SELECT Nombre FROM FormasPago WHERE coalesce(trim(FormaPago), '') = ''"_qs), QStringList());
    EXPECT_EQ(text(u"SELECT Nombre FROM FormasPago ORDER BY FormaPago LIMIT 1"_qs), u"Contado"_qs);
    EXPECT_EQ(tempObjects(), 0);

    // Documents are all copied: a second run meets them and changes nothing.
    const auto once = counts();
    // Masters already present are skipped, so the run gets as far as the documents before it is
    // refused.
    const NvError again = nv::test::errorOf([&] { import<clsImportInvent>(); });
    EXPECT_EQ(again.number(), dberr::IntegrityViolation);
    // Named as a value too long is: the file, the record, its fields and the rule.
    const QString shown = NvError::shownText(again.description());
    // Compared without regard to case, since the importer builds the file name as Transa01 and the
    // files are in capitals.
    for (const QString& part : {u"el archivo"_qs, u"TRANSA01.DBF"_qs, u"registro 1,"_qs, u"de Transaccion ya está en el año"_qs,
                                u"no se importó nada"_qs})
        EXPECT_TRUE(shown.contains(part, Qt::CaseInsensitive)) << shown.toStdString();
    EXPECT_EQ(counts(), once);
    EXPECT_EQ(tempObjects(), 0);
}

// Two rounds: files damaged as a whole, then values too long for their field. The counts must
// match the first snapshot after each failure.
TEST_F(LegacyImportTest, ABadLegacyFileLeavesTheYearAsItWasAndIsNamed)
{
    struct Case {
        const char* what;
        const char16_t* file;
        // Gets the full path of the file in a freshly written tree.
        std::function<void(const QString&)> damage;
        const char16_t* named;
    };
    // Cuts 40 bytes off the end and leaves the header alone, so the header promises more record
    // data than the file holds. A failed ASSERT leaves just this lambda, not the test.
    const auto truncate = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() - 40);
    };
    // Bytes 8 to 11 of a DBF header hold the header length and the record length, two bytes each.
    // Filled with FF, both read 65535.
    const auto garble = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(8);
        file.write(QByteArray(4, '\xFF'));
    };
    const Case cases[] = {
        {"missing", u"DATAINV/CREDIT01.DBF", [](const QString& path) { QFile::remove(path); }, u"CREDIT01"},
        {"truncated", u"DATAINV/CREDIT01.DBF", truncate, u"CREDIT01"},
        {"malformed header", u"DATAINV/CREDIT01.DBF", garble, u"CREDIT01"},
        {"column missing", u"DATAINV/TRANSA01.DBF",
         [](const QString& path) {
             // Writes a well-formed table in place of the full one, with two of the columns the
             // import reads, so the failure comes from the missing columns and not from a broken
             // file.
             writeLegacyTable(QFileInfo(path).path(), u"TRANSA01"_qs, {{"TIPDOC", 'C', 2}, {"NUMDOC", 'C', 8}},
                              {{u"FC"_qs, u"00000001"_qs}});
         },
         u"TRANSA01"},
    };
    // One snapshot serves both loops, because a failed import may not change a count.
    const auto before = counts();
    for (const Case& c : cases) {
        // Rewritten for each case, so the damage done by the one before does not carry over.
        writeLegacyTree(legacy.path(), year);
        c.damage(QDir(legacy.path()).filePath(QString::fromUtf16(c.file)));
        const NvError error = nv::test::errorOf([&] { import<clsImportInvent>(); });
        EXPECT_TRUE(error.description().contains(QString::fromUtf16(c.named), Qt::CaseInsensitive))
            << c.what << ": " << error.description().toStdString();
        EXPECT_EQ(counts(), before) << c.what;
        EXPECT_EQ(tempObjects(), 0) << c.what;
    }
    // Masters and articles are written by the time a document number too long is met: all are undone.
    // A value too long names the file, the record and the field it came from: a
    // document number of 9 digits, a NIT of 17 characters.
    const struct {
        const char* what;
        // The initialisers below change one size each and leave the others at their defaults, so a
        // single field is too long per case.
        LegacySizes sizes;
        QStringList named;
    } tooLong[] = {
        {"document number", {.documentDigits = 9},
         {u"TRANSA01.DBF"_qs, u"registro 1,"_qs, u"campo NUMDOC"_qs, u"de 9 caracteres"_qs,
          u"el campo Numero de Transaccion admite 8"_qs}},
        {"NIT", {.nitWidth = 17},
         {u"CONTRI01.DBF"_qs, u"registro 1,"_qs, u"campo NUMNIT"_qs, u"\"0614-010101-101-1\" de 17 caracteres"_qs,
          u"el campo Nit de Cuentas admite 14"_qs}},
    };
    for (const auto& c : tooLong) {
        writeLegacyTree(legacy.path(), year, c.sizes);
        const NvError error = nv::test::errorOf([&] { import<clsImportInvent>(); });
        EXPECT_EQ(error.number(), dberr::DataOverflow) << c.what;
        const QString shown = NvError::shownText(error.description());
        EXPECT_TRUE(shown.startsWith(u"El valor excede el tamaño del campo: el archivo"_qs)) << shown.toStdString();
        for (const QString& part : c.named)
            EXPECT_TRUE(shown.contains(part, Qt::CaseInsensitive)) << c.what << ": " << shown.toStdString();
        EXPECT_EQ(counts(), before) << c.what;
        EXPECT_EQ(tempObjects(), 0) << c.what;
    }
}

// The accounting import, unlike the inventory one, accepts a second run: it raises no error and
// adds no rows.
TEST_F(LegacyImportTest, AccountingImportBringsPresentMonthsAndIsNotRepeated)
{
    writeLegacyTree(legacy.path(), year);
    const auto before = counts();
    import<clsImportContab>();

    const qint64 accounts = nv::test::rowCount(target(), u"Catalogo"_qs);
    auto delta = added(before);
    // Saldos is taken out here because its total is checked below.
    for (const QString& masterOfYear : {u"Efectivos"_qs, u"Flujo"_qs, u"Tipos"_qs, u"Saldos"_qs})
        delta.erase(masterOfYear);
    // Two months are present with one entry each, and an entry has two lines, hence 2 and 4.
    EXPECT_EQ(delta, (std::map<QString, qint64>{{u"Catalogo"_qs, 3}, {u"Partidas"_qs, 2}, {u"Detalles"_qs, 4}}));
    // Counted against the whole chart, not just the accounts added: three accounts would have 36
    // balance rows.
    EXPECT_EQ(nv::test::rowCount(target(), u"Saldos"_qs), 12 * accounts);

    // The control joins type D, number 0000123 and the month, which keeps the same number in two
    // months apart. Partida takes the last four digits and a two-digit month: 0123-01. Cargos and
    // Abonos are the entry's totals and agree.
    EXPECT_EQ(column(u"SELECT CONTROL || '|' || Partida || '|' || Cheque || '|' || Cargos || '|' || Abonos || '|' ||"
                     " Congra FROM Partidas ORDER BY 1"_qs),
              (QStringList{u"D_0000123_1|0123-01|555|1000000|1000000|Partida de diario"_qs,
                           u"D_0000123_2|0123-02|555|1000000|1000000|Partida de diario"_qs}));
    // Account codes are padded on the right to 12 characters, unlike article codes. quote() makes
    // the single blank stored for an empty concept visible.
    EXPECT_EQ(column(u"SELECT CodigoCuenta || '|' || Cargos || '|' || Abonos || '|' || quote(Concepto) FROM Detalles"
                     " WHERE Control = 'D_0000123_2' ORDER BY 1"_qs),
              (QStringList{u"1101        |1000000|0|'Cargo'"_qs, u"1102        |0|1000000|' '"_qs}));
    EXPECT_EQ(text(u"SELECT TipoCuenta FROM Catalogo WHERE CodigoCuenta = '1101        '"_qs), u"01"_qs);
    // The account's type had no row of its own, so a placeholder was added for it.
    EXPECT_EQ(text(u"SELECT Descripcion FROM Tipos WHERE TipoCuenta = '01'"_qs), u"Nuevo Registro"_qs);
    EXPECT_EQ(tempObjects(), 0);

    const auto once = counts();
    import<clsImportContab>();
    EXPECT_EQ(counts(), once);
}

// The journal's texts come over as what they hold: a blank cheque, cheque
// account or concept is one blank, as the import stores an empty text, and
// texts filling the legacy columns (or the entry's concept) keep every
// character.
TEST_F(LegacyImportTest, JournalTextsComeOverEmptyOrAtTheirFullWidth)
{
    // With a single month in the tree, the table written below supplies the whole journal.
    LegacySizes sizes;
    sizes.months = 1;
    writeLegacyTree(legacy.path(), year, sizes);
    const QString day = QString::number(year) + u"0110"_qs;
    // CONGRA is a memo column, so its text is not bound by the width of 10 declared below.
    const QString congra = QString(255, u'c');
    // The file name ends in the year's last two digits, padded with a zero: 2007 would give 07.
    // The texts of the first row fill CTACHE, NUMCHE and CONCEP to their full widths of 12, 10 and
    // 40.
    writeLegacyTable(QDir(legacy.path()).filePath(u"DATACONT"_qs), u"CM0101%1"_qs.arg(year % 100, 2, 10, QChar(u'0')),
                     {{"NUMDOC", 'C', 7}, {"TIPDOC", 'C', 1}, {"TIPMOV", 'N', 1}, {"VALMOV", 'N', 12, 2},
                      {"FECMOV", 'D', 8}, {"CTACHE", 'C', 12}, {"NUMCHE", 'C', 10}, {"CONGRA", 'M', 10},
                      {"NUMCTA", 'C', 12}, {"CONCEP", 'C', 40}},
                     {{u"0000123"_qs, u"D"_qs, u"1"_qs, u"100.00"_qs, day, u"123456789012"_qs, u"1234567890"_qs,
                       congra, u"1101"_qs, QString(40, u'x')},
                      {u"0000123"_qs, u"D"_qs, u"2"_qs, u"100.00"_qs, day, u""_qs, u""_qs, u""_qs, u"1102"_qs, u""_qs},
                      {u"0000124"_qs, u"D"_qs, u"1"_qs, u"5.00"_qs, day, u""_qs, u""_qs, u""_qs, u"1101"_qs, u""_qs},
                      {u"0000124"_qs, u"D"_qs, u"2"_qs, u"5.00"_qs, day, u""_qs, u""_qs, u""_qs, u"1102"_qs, u""_qs}});
    import<clsImportContab>();
    // The second movement of entry 0000123 has no cheque texts, yet the header keeps those of the
    // first. In entry 0000124 both are blank, and the length of 1 shows that a single blank is
    // stored.
    EXPECT_EQ(column(u"SELECT CONTROL || '|' || quote(Cheque) || '|' || quote(CuentaCheque) || '|' || "
                     "length(Congra) FROM Partidas ORDER BY 1"_qs),
              (QStringList{u"D_0000123_1|'1234567890'|'123456789012'|255"_qs, u"D_0000124_1|' '|' '|1"_qs}));
    EXPECT_EQ(text(u"SELECT Congra FROM Partidas WHERE CONTROL = 'D_0000123_1'"_qs), congra);
    // Ordering by rowid within a control keeps the lines in the order they were inserted, so the
    // full-width concept comes first.
    EXPECT_EQ(column(u"SELECT quote(Concepto) FROM Detalles ORDER BY Control, rowid"_qs),
              (QStringList{u"'%1'"_qs.arg(QString(40, u'x')), u"' '"_qs, u"' '"_qs, u"' '"_qs}));
}

// Covers the ways a company can be chosen: cancelled, answered with something not offered, given
// directly, answered properly, offered from a bad list, and no list at all.
TEST_F(LegacyImportTest, TheCompanyIsAskedWhenNoneIsGiven)
{
    writeLegacyTree(legacy.path(), year);
    const auto before = counts();

    dialogs.companyAnswer.clear();  // cancelled
    import<clsImportContab>(QString());
    // The choices are built from the company list as number, hyphen and name.
    EXPECT_EQ(dialogs.companiesOffered, (QStringList{u"01-Comercial Uno"_qs, u"07-Distribuidora Siete"_qs}));
    EXPECT_EQ(counts(), before);

    dialogs.companyAnswer = u"../"_qs;  // only a listed number names files
    import<clsImportInvent>(QString());
    EXPECT_EQ(counts(), before);
    // The same text as a dialog answer just ends the import, but set directly by the caller it is
    // an error.
    EXPECT_EQ(nv::test::errorOf([&] { import<clsImportInvent>(u"../"_qs); }).number(), rt::InvalidArgument);

    dialogs.companyAnswer = u"01"_qs;
    import<clsImportInvent>(QString());
    // The three articles show that a company chosen in the dialog leads to the same import as one
    // set beforehand.
    EXPECT_EQ(nv::test::rowCount(target(), u"Articulos"_qs), before.at(u"Articulos"_qs) + 3);

    // A number that could name other files is refused with the list's name.
    writeLegacyTable(legacy.path(), u"PBEMPRES"_qs, {{"NUMEMPRE", 'C', 2}, {"NOMEMPRE", 'C', 30}},
                     {{u"01"_qs, u"Comercial Uno"_qs}, {u".."_qs, u"Otra"_qs}});
    // One unusable number is enough to refuse the list, even though its first row is valid and is
    // the scripted answer.
    EXPECT_TRUE(nv::test::errorOf([&] { import<clsImportContab>(QString()); })
                    .description()
                    .contains(u"PBEMPRES.DBF"_qs));

    // Without a company list nothing is asked.
    QFile::remove(QDir(legacy.path()).filePath(u"PBEMPRES.DBF"_qs));
    // Kept because earlier imports in this test have already raised the counter; the run below
    // must return without an error and without raising it.
    const int asked = dialogs.asked;
    import<clsImportContab>(QString());
    EXPECT_EQ(dialogs.asked, asked);
}

// The first name has its prefix in lower case, so this also shows that the registry finds
// components without regard to case.
TEST_F(LegacyImportTest, TheProgramCreatesBothImportersByName)
{
    registerLegacyImportComponents(dialogs, opener());
    for (const QString& name : {u"plovjet4.clsImportInvent"_qs, u"PLOVJET4.clsImportContab"_qs})
        EXPECT_NE(qobject_cast<ImportPlugin*>(componentRegistry().create(name).get()), nullptr) << name.toStdString();
}

}  // namespace
}  // namespace nv::dataimport::legacy::test
