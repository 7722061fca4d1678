/*
 * Builds a small FoxPro data folder on disk for the import tests. writeLegacyTree composes the
 * rows as plain texts and passes them to writeLegacyTable, which turns each text into fixed-width
 * bytes through field() and writes the .DBF, plus an .FPT when a column is a memo. Many codes
 * repeat across tables, so articles, customers, documents, cheques and accounts refer to one
 * another. The content depends only on the year and the sizes, so expected results can be worked
 * out by hand.
 */
#include "exchange/import/legacy/tests/LegacyTree.h"

#include "platform/dbf/tests/FoxProSample.h"

#include <QDir>
#include <QFile>

namespace nv::dataimport::legacy::test {

namespace {

// WriteOnly truncates a file that is already there. A failed open or a short write ends the
// process through qFatal, so no test goes on with half a table.
void save(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Gives a cell of exactly column.length bytes, except for a filled memo: its text goes to `memos`,
// shared by the whole table, and the cell is a short marker with its index there. The third filled
// memo gives "#2".
QByteArray field(const LegacyColumn& column, const QString& value, QList<QByteArray>& memos)
{
    const QByteArray bytes = value.toLatin1();
    switch (column.type) {
    // Numbers sit at the right: "12.3456" in 12 places gets five blanks before it. The `true` cuts
    // an overlong value after column.length characters, so it loses its last digits, not its
    // first.
    case 'N':
        return bytes.rightJustified(column.length, ' ', true);
    case 'M':
        // A blank memo adds no text, and its blanks cannot be taken for a marker, which begins
        // with '#'.
        if (value.isEmpty())
            return QByteArray(column.length, ' ');
        memos << bytes;
        return QByteArray("#") + QByteArray::number(memos.size() - 1);  // replaced by its block below
    default:
        return bytes.leftJustified(column.length, ' ', true);
    }
}

QString yy(int year)
{
    return QStringLiteral("%1").arg(year % 100, 2, 10, QLatin1Char('0'));
}

// Pads with zeros but does not cut: 7 in width 3 is "007", 1234 stays "1234".
QString number(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

}  // namespace

// Works in two passes, because a record holds the block number of its memo and fptMemo gives those
// numbers only when it has all the texts. The first pass makes the cells and collects the memos;
// the second swaps markers for blocks and joins the cells.
void writeLegacyTable(const QString& folder, const QString& name, const std::vector<LegacyColumn>& columns,
                      const QList<QStringList>& rows)
{
    QDir().mkpath(folder);
    std::vector<dbf::test::DbfColumn> dbfColumns;
    bool hasMemo = false;
    for (const LegacyColumn& column : columns) {
        dbfColumns.push_back({column.name, column.type, column.length, column.decimals});
        hasMemo = hasMemo || column.type == 'M';
    }
    QList<QByteArray> memos;
    QList<QList<QByteArray>> fields;
    for (const QStringList& row : rows) {
        QList<QByteArray> values;
        // row.value gives an empty text past the end of a short row, so missing last cells become
        // blanks.
        for (size_t i = 0; i < columns.size(); ++i)
            values << field(columns[i], row.value(qsizetype(i)), memos);
        fields << values;
    }
    QList<quint32> blocks;
    // A marker's index is used on `blocks` as well, so fptMemo has to fill it with one block per
    // text, in the order of `memos`. The file is written even when every memo is blank, since
    // hasMemo looks at the columns only.
    if (hasMemo)
        save(QDir(folder).filePath(name + QStringLiteral(".FPT")), dbf::test::fptMemo(memos, blocks));
    QList<QByteArray> records;
    for (QList<QByteArray>& values : fields) {
        QByteArray record;
        for (size_t i = 0; i < columns.size(); ++i) {
            QByteArray& value = values[qsizetype(i)];
            // The type is tested too, since a C text may itself begin with '#'. The marker was not
            // padded, so the full width is restored here; otherwise the columns after it would
            // shift.
            if (columns[i].type == 'M' && value.startsWith('#'))
                value = QByteArray::number(blocks[value.mid(1).toInt()]).rightJustified(columns[i].length);
            record += value;
        }
        records << record;
    }
    save(QDir(folder).filePath(name + QStringLiteral(".DBF")),
         dbf::test::dbfTable(hasMemo ? 0xF5 : 0x03, 0x02, dbfColumns, records));
}

// Some rows count on the sizes: the journal names account 1102 and the first cheque names
// documents 1 and 2, so those exist only with two or more of each. `year` needs four digits to
// fill a yyyyMMdd date. The NIT of customer C001 has 17 characters: the default nitWidth of 14
// stores "0614-010101-10", and 17 keeps it whole.
void writeLegacyTree(const QString& root, int year, const LegacySizes& sizes)
{
    const QString inv = QDir(root).filePath(QStringLiteral("DATAINV"));
    const QString iva = QDir(root).filePath(QStringLiteral("DATAIVA"));
    const QString cont = QDir(root).filePath(QStringLiteral("DATACONT"));
    const QString date = QString::number(year) + QStringLiteral("0115");

    writeLegacyTable(root, QStringLiteral("PBEMPRES"), {{"NUMEMPRE", 'C', 2}, {"NOMEMPRE", 'C', 30}},
                     {{u"07"_qs, u"Distribuidora Siete"_qs}, {u"01"_qs, u"Comercial Uno"_qs}});

    const std::vector<LegacyColumn> codeName{{"CODIGO", 'C', 2}, {"DESCRIP", 'C', 25}};
    writeLegacyTable(inv, QStringLiteral("BANCOS01"), {{"CODBCO", 'C', 2}, {"NOMBCO", 'C', 30}, {"CTABCO", 'C', 15}},
                     {{u"01"_qs, u"Banco Agricola"_qs, u"110201"_qs}});
    const std::vector<LegacyColumn> flows{{"CODIGO", 'C', 2}, {"DESCRIP", 'C', 30}, {"TIPMOV", 'N', 1}, {"ENLACE", 'N', 1}};
    writeLegacyTable(inv, QStringLiteral("FLUJOS01"), flows, {{u"01"_qs, u"Cobros"_qs, u"1"_qs, u"0"_qs}});
    writeLegacyTable(inv, QStringLiteral("VENDED01"), {{"CODVEN", 'C', 2}, {"NOMVEN", 'C', 30}},
                     {{u"01"_qs, u"Ana Lopez"_qs}});
    writeLegacyTable(inv, QStringLiteral("TIPMOV01"),
                     {{"CODIGO", 'C', 2}, {"DESCRIP", 'C', 30}, {"TIPMOV", 'N', 1}, {"APPVTA", 'L', 1},
                      {"APPCXC", 'L', 1}, {"APPCXP", 'L', 1}, {"APPINV", 'L', 1}, {"APPIVA", 'L', 1},
                      {"APPCON", 'L', 1}, {"LIBRO", 'N', 1}, {"READONLY", 'L', 1}},
                     {{u"FC"_qs, u"Factura"_qs, u"2"_qs, u"T"_qs, u"T"_qs, u"F"_qs, u"T"_qs, u"T"_qs, u"F"_qs,
                       u"1"_qs, u"F"_qs},
                      {u"CO"_qs, u"Compra"_qs, u"1"_qs, u"F"_qs, u"F"_qs, u"T"_qs, u"T"_qs, u"T"_qs, u"F"_qs,
                       u"2"_qs, u"F"_qs}});
    writeLegacyTable(inv, QStringLiteral("LINEAS01"), codeName, {{u"10"_qs, u"Ferreteria"_qs}});
    writeLegacyTable(inv, QStringLiteral("GRUPOS01"), codeName, {{u"20"_qs, u"Herramientas"_qs}});
    writeLegacyTable(inv, QStringLiteral("MARCAS01"), codeName, {{u"30"_qs, u"Truper"_qs}});
    writeLegacyTable(inv, QStringLiteral("ZONAS01"), codeName, {{u"01"_qs, u"Centro"_qs}});
    writeLegacyTable(inv, QStringLiteral("TIPOC01"), codeName, {{u"01"_qs, u"Clientes"_qs}});

    // Article 1 has a blank line and no brand or group: they become "00".
    QList<QStringList> articles;
    // The texts follow the column order of MAEINV01 below, where the brand comes before the group.
    // Codes begin with a blank (" 001"), and EXEGRA goes 0, 1, 0 from article to article.
    for (int i = 1; i <= sizes.articles; ++i)
        articles << QStringList{QLatin1Char(' ') + number(i, 3), QStringLiteral("Articulo %1").arg(i), u"M1"_qs,
                                u"12.3456"_qs, u"15.50"_qs, u"15.00"_qs, u""_qs, u""_qs, u""_qs, u"1.00"_qs,
                                u"10.00"_qs, date, u"12.00"_qs, date, u"15.50"_qs, i % 2 ? u"0"_qs : u"1"_qs,
                                i == 1 ? u""_qs : u"10"_qs, u"1"_qs, u"2.50"_qs, i == 1 ? u""_qs : u"30"_qs,
                                i == 1 ? u""_qs : u"20"_qs, u"Estante A"_qs, u"P01"_qs};
    writeLegacyTable(inv, QStringLiteral("MAEINV01"),
                     {{"CODART", 'C', 10}, {"NOMART", 'C', 40}, {"MODART", 'C', 15}, {"COSART", 'N', 12, 4},
                      {"PRECIO1", 'N', 12, 2}, {"PRECIO2", 'N', 12, 2}, {"PRECIO3", 'N', 12, 2},
                      {"PRECIO4", 'N', 12, 2}, {"PRECIO5", 'N', 12, 2}, {"EXIMIN", 'N', 10, 2},
                      {"EXIMAX", 'N', 10, 2}, {"FULTCOM", 'D', 8}, {"VULTCOM", 'N', 12, 2}, {"FULTVTA", 'D', 8},
                      {"VULTVTA", 'N', 12, 2}, {"EXEGRA", 'N', 1}, {"CODLIN", 'C', 2}, {"FORCOM", 'N', 1},
                      {"COMISION", 'N', 6, 2}, {"CODMAR", 'C', 2}, {"CODGRU", 'C', 2}, {"UBICACION", 'C', 20},
                      {"CODPRO", 'C', 10}},
                     articles);

    // Customer 2 names salesperson 05, unknown: it gets a placeholder.
    writeLegacyTable(iva, QStringLiteral("CONTRI01"),
                     {{"NUMREG", 'C', 8}, {"NOMCLI", 'C', 40}, {"NOMCOM", 'C', 40}, {"NUMNIT", 'C', sizes.nitWidth},
                      {"TIGIRO", 'C', 25}, {"DIRCLI", 'C', 40}, {"MUNICI", 'C', 20}, {"DEPART", 'C', 20},
                      {"TELEF1", 'C', 12}, {"TELEF2", 'C', 12}, {"EXEGRA", 'N', 1}, {"LIMCLI", 'N', 12, 2},
                      {"LIMPRO", 'N', 12, 2}, {"SALCLI", 'N', 12, 2}, {"SALPRO", 'N', 12, 2}, {"CONTAC", 'C', 25},
                      {"DESCTO", 'N', 6, 2}, {"LSTPRE", 'N', 1}, {"CODVEN", 'C', 2}, {"TIPCTA", 'C', 2},
                      {"CODZON", 'C', 2}},
                     {{u"C001"_qs, u"Ferreteria El Martillo"_qs, u"El Martillo"_qs, u"0614-010101-101-1"_qs,
                       u"Ferreteria"_qs, u"Calle 1"_qs, u"San Salvador"_qs, u"San Salvador"_qs, u"2222-0000"_qs,
                       u""_qs, u"0"_qs, u"1000.00"_qs, u"0.00"_qs, u"250.75"_qs, u"0.00"_qs, u"Luis"_qs, u"5.00"_qs,
                       u"1"_qs, u"01"_qs, u"01"_qs, u"01"_qs},
                      {u"C002"_qs, u"Comercial Dos"_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs,
                       u""_qs, u"1"_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u"05"_qs, u""_qs,
                       u""_qs}});

    QList<QStringList> documents;
    QList<QStringList> movements;
    // Each document has 100.00 plus 13.00, the 113.00 of a cheque. Two movements of 50.00 add up
    // to the 100.00; another movementsPerDocument changes the sum of the lines but not the
    // document.
    for (int d = 1; d <= sizes.documents; ++d) {
        const QString doc = number(d, sizes.documentDigits);
        // The second document has no payment term.
        documents << QStringList{u"FC"_qs, doc, date, u"C001"_qs, d == 2 ? u""_qs : u"01"_qs, u"01"_qs, u"100.00"_qs,
                                 u"0.00"_qs, u"0.00"_qs, u"13.00"_qs, QStringLiteral("Venta de mercaderia %1").arg(d)};
        // Articles are taken in turn: with 3 of them, four movements name 001, 002, 003 and 001
        // again. The modulus needs sizes.articles above zero whenever this loop runs.
        for (int m = 0; m < sizes.movementsPerDocument; ++m)
            movements << QStringList{QLatin1Char(' ') + number(m % sizes.articles + 1, 3), u"12.3456"_qs, u"FC"_qs,
                                     u"C001"_qs, doc, u"50.00"_qs, u"0.00"_qs};
    }
    // A movement of an unknown type is left out.
    movements << QStringList{u" 001"_qs, u"1.00"_qs, u"XX"_qs, u"C001"_qs, u"00000099"_qs, u"1.00"_qs, u"0.00"_qs};
    // The cast is needed because braces reject an int variable for the quint8 length. Only this
    // NUMDOC follows documentDigits; the one in INVENT01 keeps 8 places, whatever the size.
    writeLegacyTable(inv, QStringLiteral("TRANSA01"),
                     {{"TIPDOC", 'C', 2}, {"NUMDOC", 'C', quint8(sizes.documentDigits)}, {"FECDOC", 'D', 8},
                      {"NUMREG", 'C', 8}, {"FORPAG", 'C', 2}, {"CODVEN", 'C', 2}, {"BRUFAC", 'N', 12, 2}, {"EXEFAC", 'N', 12, 2},
                      {"DESFAC", 'N', 12, 2}, {"IVAFAC", 'N', 12, 2}, {"CONCEP", 'M', 10}},
                     documents);
    writeLegacyTable(inv, QStringLiteral("INVENT01"),
                     {{"CODART", 'C', 10}, {"COSART", 'N', 12, 4}, {"TIPDOC", 'C', 2}, {"NUMREG", 'C', 8},
                      {"NUMDOC", 'C', 8}, {"VALART", 'N', 12, 2}, {"DESART", 'N', 10, 2}},
                     movements);

    QList<QStringList> cheques;
    QList<QStringList> credits;
    // With three cheques, the first gets two credits, the second one and the third none. REFCHQ
    // ties a credit to its cheque and starts at 15, while the cheque numbers start at 1.
    for (int c = 1; c <= sizes.cheques; ++c) {
        const QString ref = QString::number(14 + c);
        cheques << QStringList{number(c, 8), date, u"01"_qs, u"01"_qs, u"113.00"_qs, u"Pago de facturas"_qs,
                               u"Ferreteria El Martillo"_qs, u"1"_qs, ref};
        // The cheque is already in the list; only its credits are skipped. Testing c > 1 lets a
        // lone cheque keep its two.
        if (c == sizes.cheques && c > 1)
            continue;
        const int applied = c == 1 ? 2 : 1;
        // A credit names its document by type, customer and number run together: "FCC00100000001"
        // is FC, C001 and 00000001. The two credits of 56.50 make up the first cheque's 113.00.
        for (int a = 0; a < applied; ++a)
            credits << QStringList{ref, QStringLiteral("FCC001%1").arg(number(a + 1, 8)), date, u"56.50"_qs,
                                   u"113.00"_qs, QStringLiteral("0%1").arg(a + 1)};
    }
    writeLegacyTable(inv, QStringLiteral("CHEQUE01"),
                     {{"NUMDOC", 'C', 8}, {"FECDOC", 'D', 8}, {"CODFLU", 'C', 2}, {"CODBCO", 'C', 2},
                      {"VALDOC", 'N', 12, 2}, {"CONCEP", 'C', 40}, {"NOMCHE", 'C', 40}, {"TIPDOC", 'N', 2},
                      {"REFCHQ", 'N', 8}},
                     cheques);
    writeLegacyTable(inv, QStringLiteral("CREDIT01"),
                     {{"REFCHQ", 'N', 8}, {"NUMDOC", 'C', 18}, {"FECDOC", 'D', 8}, {"VALDOC", 'N', 12, 2},
                      {"SALANT", 'N', 12, 2}, {"CODVEN", 'C', 2}},
                     credits);

    // Accounting: account 1101 has a blank type, derived from its code.
    writeLegacyTable(cont, QStringLiteral("TIPCTA01"), {{"TIPCTA", 'C', 2}, {"DESTIP", 'C', 30}, {"NATCTA", 'N', 1}},
                     {{u"02"_qs, u"Pasivo"_qs, u"2"_qs}});
    QList<QStringList> chart;
    for (int a = 0; a < sizes.accounts; ++a)
        chart << QStringList{QString::number(1101 + a), QStringLiteral("Cuenta %1").arg(a + 1),
                             a == 0 ? u""_qs : u"02"_qs, u"1"_qs};
    writeLegacyTable(cont, QStringLiteral("CATA01") + yy(year),
                     {{"NUMCTA", 'C', 12}, {"DESCTA", 'C', 40}, {"TIPCTA", 'C', 2}, {"POSTIT", 'N', 1}}, chart);
    // The same table name as in DATAINV, kept apart by the folder and holding another bank, 02
    // instead of 01.
    writeLegacyTable(cont, QStringLiteral("BANCOS01"), {{"CODBCO", 'C', 2}, {"NOMBCO", 'C', 30}, {"CTABCO", 'C', 15}},
                     {{u"02"_qs, u"Banco de America"_qs, u"110202"_qs}});
    writeLegacyTable(cont, QStringLiteral("TIPFLU01"), flows, {{u"02"_qs, u"Pagos"_qs, u"2"_qs, u"0"_qs}});
    // January 2026 gives the file CM010126 with lines dated 20260110. More than 12 months would
    // give dates that do not exist; 0 writes no journal.
    for (int month = 1; month <= sizes.months; ++month) {
        const QString day = QString::number(year) + number(month, 2) + QStringLiteral("10");
        // Entry D 0000123: two lines whose cheque differs (one header still).
        writeLegacyTable(cont, QStringLiteral("CM01%1%2").arg(number(month, 2), yy(year)),
                         {{"NUMDOC", 'C', 7}, {"TIPDOC", 'C', 1}, {"TIPMOV", 'N', 1}, {"VALMOV", 'N', 12, 2},
                          {"FECMOV", 'D', 8}, {"CTACHE", 'C', 12}, {"NUMCHE", 'C', 10}, {"CONGRA", 'M', 10},
                          {"NUMCTA", 'C', 12}, {"CONCEP", 'C', 40}},
                         {{u"0000123"_qs, u"D"_qs, u"1"_qs, u"100.00"_qs, day, u"1101"_qs, u"555"_qs,
                           u"Partida de diario"_qs, u"1101"_qs, u"Cargo"_qs},
                          {u"0000123"_qs, u"D"_qs, u"2"_qs, u"100.00"_qs, day, u"1101"_qs, u"556"_qs, u""_qs,
                           u"1102"_qs, u""_qs}});
    }
}

// Paths are relative to the tree's root and have no extension. Keep the list in step with what
// writeLegacyTree puts in DATAINV and DATAIVA; the company list and DATACONT stay out.
QStringList inventoryFiles()
{
    return {u"DATAINV/BANCOS01"_qs, u"DATAINV/FLUJOS01"_qs, u"DATAINV/VENDED01"_qs, u"DATAINV/TIPMOV01"_qs,
            u"DATAINV/LINEAS01"_qs, u"DATAINV/GRUPOS01"_qs, u"DATAINV/MARCAS01"_qs, u"DATAINV/ZONAS01"_qs,
            u"DATAINV/TIPOC01"_qs, u"DATAINV/MAEINV01"_qs, u"DATAIVA/CONTRI01"_qs, u"DATAINV/TRANSA01"_qs,
            u"DATAINV/CHEQUE01"_qs, u"DATAINV/INVENT01"_qs, u"DATAINV/CREDIT01"_qs};
}

}  // namespace nv::dataimport::legacy::test
