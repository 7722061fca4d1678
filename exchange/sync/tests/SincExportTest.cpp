#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/tests/KillAt.h"
#include "exchange/sync/ExchangeComponents.h"
#include "exchange/sync/ExchangeFile.h"
#include "exchange/sync/clsSincExport.h"
#include "exchange/sync/tests/ExchangeFixture.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/db/Connection.h"
#include "platform/files/PresenceLock.h"
#include "testsupport/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace nv::test {
namespace {

class SincExportTest : public ExchangeTest {
protected:
    SincExportTest()
    {
        m_sale = branchDocument(u"01"_qs, u"1"_qs, 5, u"C1"_qs, {u"A1:2"_qs});
        m_entry = branchDocument(u"07"_qs, u"2"_qs, 6, {}, {u"SER:1:S9"_qs});
        branchDocument(u"01"_qs, u"3"_qs, 2 + 28, u"C1"_qs, {u"A1:1"_qs});  // 30 March
        branchDocument(u"01"_qs, u"4"_qs, 1, u"C1"_qs, {u"A1:1"_qs});
        m_branch.yearConnection().executeScript(
            u"INSERT INTO Partidas (Control, Fecha) VALUES ('                 901', '"_qs + march(5).toString(Qt::ISODate) +
            u"');INSERT INTO Detalles (Control, CodigoCuenta) VALUES ('                 901', '1101        ');"
            "INSERT INTO Catalogo (CodigoCuenta, NombreCuenta) VALUES ('1101        ', 'Caja');"_qs);
    }
    // Rows of a table of the exchange file.
    qint64 fileRows(const QString& path, const QString& table) const
    {
        const auto file = inspect(path);
        const qint64 rows = scalar(*file, u"SELECT count(*) FROM "_qs + table).toInt64();
        file->close();
        return rows;
    }
    QByteArray bytesOf(const QString& path) const
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    QStringList workFiles() const
    {
        return QDir(exchange::folderOf(m_branch.path())).entryList({u"*.nvwork*"_qs}, QDir::Files);
    }

    QString m_sale;
    QString m_entry;
};

TEST_F(SincExportTest, CopiesThePeriodOfEachKindWithItsKeysRewritten)
{
    const struct {
        qint32 kind;
        qint64 documents;
        qint64 entries;
        const char16_t* message;
    } cases[] = {
        {exchange::InclRecAll, 2, 1, u"Partidas Transferidas 1\r\nTransacciones transferidas 2"},
        {exchange::InclRecTrans, 2, 0, u"Partidas Transferidas 0\r\nTransacciones transferidas 2"},
        {exchange::InclRecPart, 0, 1, u"Partidas Transferidas 1\r\nTransacciones transferidas 0"},
    };
    const QStringList before = column(m_branch.year().FileName(), u"SELECT CONTROL || Fecha FROM Transaccion ORDER BY 1"_qs);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString path = exchangePath(march(5), march(6));
        QFile::remove(path);
        exportBranch(march(5), march(6), c.kind);
        ASSERT_TRUE(QFileInfo::exists(path));
        EXPECT_EQ(m_prompter->asked().last().text, QString::fromUtf16(c.message) +
                                                        u"\r\nArchivo creado en la carpeta "_qs +
                                                        exchange::folderOf(m_branch.path()));
        EXPECT_FALSE(QFileInfo::exists(files::PresenceLock::sidecarPath(path))) << "no sidecar stays beside the file";
        EXPECT_EQ(fileRows(path, u"Transaccion"_qs), c.documents);
        EXPECT_EQ(fileRows(path, u"Partidas"_qs), c.entries);
        EXPECT_EQ(fileRows(path, u"Detalles"_qs), c.entries);
        EXPECT_EQ(fileRows(path, u"Catalogo"_qs), c.entries);
        EXPECT_EQ(fileRows(path, u"Cuentas"_qs), c.documents ? 1 : 0);
        EXPECT_EQ(fileRows(path, u"Articulos"_qs), c.documents);  // A1 and SER, not RNG
        EXPECT_EQ(fileRows(path, u"Series"_qs), c.documents ? 1 : 0);
        const QStringList keys = column(path, u"SELECT Control FROM Transaccion UNION ALL SELECT Control FROM "
                                               "DetArticulos UNION ALL SELECT Control FROM Partidas ORDER BY 1"_qs);
        for (const QString& key : keys)
            EXPECT_TRUE(key == exchange::documentKey(u"02"_qs, m_sale) || key == exchange::documentKey(u"02"_qs, m_entry) ||
                        key == exchange::journalKey(u"901"_qs))
                << key.toStdString();
        EXPECT_TRUE(column(path, u"SELECT Valor FROM nv_exchange WHERE Clave = 'Digest'"_qs).value(0).size() == 64);
    }
    EXPECT_EQ(column(m_branch.year().FileName(), u"SELECT CONTROL || Fecha FROM Transaccion ORDER BY 1"_qs), before);
    EXPECT_TRUE(workFiles().isEmpty());
}

TEST_F(SincExportTest, AnExistingFileIsReplacedOnlyOnYes)
{
    const QString path = exportBranch(march(5), march(5));
    const QByteArray first = bytesOf(path);
    clsSincExport exporter;
    exporter.setEmpresa(m_branch.companyPtr());
    exporter.setInitDate(march(5));
    exporter.setEnddate(march(6));
    QFile::rename(path, exchangePath(march(5), march(6)));
    const qsizetype asked = m_prompter->asked().size();
    m_prompter->thenAnswer(Prompter::Answer::No);
    exporter.SincExportData();
    ASSERT_EQ(m_prompter->asked().size(), asked + 1);
    EXPECT_EQ(m_prompter->asked().last().text,
              u"El archivo de transferencia ya fue creado anteriormente\r\ndesea eliminarlo"_qs);
    EXPECT_EQ(m_prompter->asked().last().buttons, Prompter::Buttons::NoYes) << "Enter keeps the file made before";
    EXPECT_EQ(bytesOf(exchangePath(march(5), march(6))), first);

    m_prompter->thenAnswer(Prompter::Answer::Yes).thenAnswer(Prompter::Answer::Ok);
    exporter.SincExportData();
    EXPECT_EQ(fileRows(exchangePath(march(5), march(6)), u"Transaccion"_qs), 2);
}

TEST_F(SincExportTest, RefusalsWriteNothing)
{
    const struct {
        QDate first;
        QDate last;
        const char16_t* branch;
        const char16_t* message;
    } cases[] = {
        {march(6), march(5), u"02", u"La fecha inicial no puede ser mayor que la fecha final"},
        {march(5), march(5).addYears(1), u"02", u"El período debe estar dentro de un mismo año"},
        {march(5), march(6), u"0/2", u"ID de sucursal no valido"},
        {march(5), march(6), u"02 X", u"ID de sucursal no valido"},
        // "B" + 18 characters + "C" + the key's digits: over 20, never cut.
        {march(5), march(6), u"ABCDEFGHIJKLMNOPQR", u"La llave de control BABCDEFGHIJKLMNOPQRC"},
    };
    for (const auto& c : cases) {
        const QString branch = QString::fromUtf16(c.branch);
        m_branch.company().GlobalPropertySet(u"System"_qs, u"ID"_qs, branch);
        clsSincExport exporter;
        exporter.setEmpresa(m_branch.companyPtr());
        exporter.setInitDate(c.first);
        exporter.setEnddate(c.last);
        m_prompter->thenAnswer(Prompter::Answer::Ok);
        exporter.SincExportData();
        EXPECT_TRUE(m_prompter->asked().last().text.startsWith(QString::fromUtf16(c.message)))
            << m_prompter->asked().last().text.toStdString();
        EXPECT_FALSE(QDir(exchange::folderOf(m_branch.path())).exists() &&
                     !QDir(exchange::folderOf(m_branch.path())).entryList(QDir::Files).isEmpty());
    }
    EXPECT_EQ(m_prompter->pending(), 0);
}

TEST_F(SincExportTest, ABlankBranchCodeIsLoggedAndExportsNothing)
{
    m_branch.company().GlobalPropertySet(u"System"_qs, u"ID"_qs, u"  "_qs);
    const qsizetype reported = m_reporter->reports().size();
    clsSincExport exporter;
    exporter.setEmpresa(m_branch.companyPtr());
    exporter.setInitDate(march(5));
    exporter.setEnddate(march(5));
    exporter.SincExportData();
    EXPECT_TRUE(m_prompter->asked().isEmpty());
    ASSERT_EQ(m_reporter->reports().size(), reported + 1);
    EXPECT_FALSE(QDir(exchange::folderOf(m_branch.path())).exists());
}

TEST_F(SincExportTest, TheDailyCloseExportsItsDayThroughTheComponent)
{
    registerExchangeComponents();
    const std::unique_ptr<QObject> component = componentRegistry().create(u"tqsinc16.CLSSINCEXPORT"_qs);
    ASSERT_TRUE(component);
    QMetaObject::invokeMethod(component.get(), "setEmpresaObject", Q_ARG(void*, &m_branch.company()));
    QMetaObject::invokeMethod(component.get(), "setAnnoObject", Q_ARG(void*, &m_branch.year()));
    component->setProperty("InclRecords", 0);
    component->setProperty("InitDate", march(5));
    component->setProperty("Enddate", march(5));
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    qint16 result = -1;
    QMetaObject::invokeMethod(component.get(), "SincExportData", Q_RETURN_ARG(qint16, result));
    EXPECT_EQ(result, 0);
    const QString expected = u"Sucursal-SUC#02-0503%1-AL-0503%1.nve"_qs.arg(march(5).year());
    EXPECT_TRUE(QFileInfo::exists(exchange::folderOf(m_branch.path()) + u'/' + expected));
    EXPECT_EQ(fileRows(exchange::folderOf(m_branch.path()) + u'/' + expected, u"Partidas"_qs), 1);
}

TEST_F(SincExportTest, ACopyGoesToAnExistingHiddenFolderOnly)
{
    QTemporaryDir hidden(temporaryTemplate());
    for (const QString& folder : {hidden.path() + u'/', hidden.path() + u"/falta/"_qs}) {
        clsSincExport exporter;
        exporter.setEmpresa(m_branch.companyPtr());
        exporter.setInitDate(march(5));
        exporter.setEnddate(march(5));
        exporter.setPathHide(folder);
        m_prompter->thenAnswer(Prompter::Answer::Ok);
        QFile::remove(exchangePath(march(5), march(5)));
        exporter.SincExportData();
    }
    EXPECT_TRUE(QFileInfo::exists(hidden.filePath(QFileInfo(exchangePath(march(5), march(5))).fileName())));
    EXPECT_FALSE(QFileInfo::exists(hidden.filePath(u"falta"_qs)));
}

TEST_F(SincExportTest, AnExportKilledHalfWayLeavesTheOldFile)
{
    const QString path = exportBranch(march(5), march(6));
    const QByteArray old = bytesOf(path);
    for (const char16_t* step : {u"exchange.created", u"exchange.copied", u"exchange.committed"}) {
        SCOPED_TRACE(QString::fromUtf16(step).toStdString());
        m_prompter->thenAnswer(Prompter::Answer::Yes);
        clsSincExport exporter;
        exporter.setEmpresa(m_branch.companyPtr());
        exporter.setInitDate(march(5));
        exporter.setEnddate(march(6));
        EXPECT_TRUE(killedAt(QString::fromUtf16(step), 1, [&] { exporter.SincExportData(); }));
        EXPECT_EQ(bytesOf(path), old);
        m_prompter = std::make_shared<ScriptedPrompter>();
        setPrompter(m_prompter);
    }
    // The next export clears what the killed ones left and replaces the file.
    branchDocument(u"01"_qs, u"5"_qs, 6, u"C1"_qs, {u"A1:1"_qs});
    m_prompter->thenAnswer(Prompter::Answer::Yes);
    exportBranch(march(5), march(6));
    EXPECT_EQ(fileRows(path, u"Transaccion"_qs), 3);
    EXPECT_TRUE(workFiles().isEmpty());
}

// A disk without room for the exchange file, from its first page, from
// halfway through the copy or from its last pages, written as the copy
// commits: the export says that the disk is full and which
// file it could not write, the file of an earlier export stays as it was, no
// half-made file is left for a later run to take, and the year is untouched.
TEST_F(SincExportTest, AnExportThatFindsNoRoomSaysSoAndLeavesTheEarlierFile)
{
    const QString path = exportBranch(march(5), march(6));
    const QByteArray earlier = bytesOf(path);
    const QString year = m_branch.year().FileName();
    const QByteArray yearBytes = bytesOf(year);
    const QDir folder(exchange::folderOf(m_branch.path()));
    const QStringList files = folder.entryList(QDir::Files);
    const QString full =
        QStringLiteral("El disco está lleno: no se pudo escribir el archivo ") + QFileInfo(path).absoluteFilePath();
    for (const rlim_t room : {rlim_t(0), rlim_t(earlier.size() / 2), rlim_t(earlier.size() - 2 * 4096)}) {
        SCOPED_TRACE(room);
        m_prompter->thenAnswer(Prompter::Answer::Yes);
        clsSincExport exporter;
        exporter.setEmpresa(m_branch.companyPtr());
        exporter.setInitDate(march(5));
        exporter.setEnddate(march(6));
        const qsizetype reported = m_reporter->reports().size();
        {
            const FileSizeLimit noRoom(room);
            exporter.SincExportData();
        }
        ASSERT_EQ(m_reporter->reports().size(), reported + 1);
        const QString told = NvError::shownText(m_reporter->reports().last().description);
        EXPECT_TRUE(told.startsWith(full)) << told.toStdString();
        EXPECT_EQ(bytesOf(path), earlier);
        EXPECT_EQ(folder.entryList(QDir::Files), files);
        EXPECT_EQ(bytesOf(year), yearBytes);
    }
}

}  // namespace
}  // namespace nv::test
