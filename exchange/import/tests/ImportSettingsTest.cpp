/*
 * Drives the import wizard from its settings file to rows in the target database, with scripted
 * answers in place of a person. SetUp writes Importar.ini and a resource database into the
 * fixture's folder; the tests then read the settings directly or run ImportarDatos on them. The
 * person's choice arrives as a parameter bag, whose target index leads either to a table described
 * by a resource database or to a plug-in made by name through the component registry. The
 * plug-in's calls land in a static list that outlives each test, so SetUp has to empty it.
 */
#include "exchange/import/ImportPlugin.h"
#include "exchange/import/ImportSettings.h"
#include "exchange/import/clsTavexImport.h"
#include "exchange/import/tests/ImportFixture.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QFile>

namespace nv::dataimport::test {
namespace {

// The star of DataSource3 closes the list of sources, which therefore has two entries; the targets
// simply end after their last key. A source has six values, a target four, and blank ones keep
// their commas: the blank fifth value of DataSource1 reads as ISAM false.
const char* const Settings = R"([DataSources]
DataSource1=Tablas FoxPro,*.dbf,DBF,CP=850;,,0
DataSource2=Base SQLite,*.db;*.sqlite,SQLITE,,True,1
DataSource3=*

[Target Tables]
Table1=Clientes,clientes.res,0,
Table2=Sistema anterior,PruebaImport.clsPrueba,1,Empresas|pbempres.dbf
)";

// Records what the wizard hands a plug-in.
class RecordingPlugin : public ImportPlugin {
public:
    // Static because the registry's factory makes the plug-in and the test never holds the
    // instance that ran.
    static QStringList& calls()
    {
        static QStringList list;
        return list;
    }
    void Import(qint16 mode) override
    {
        // One line a call, source|target|year|mode, so that a test compares all four values and
        // the number of calls at once.
        calls() << QStringLiteral("%1|%2|%3|%4").arg(DataSource(), DataTarget()).arg(Anno()).arg(mode);
    }
};

class WizardTest : public ImportFixture {
protected:
    void SetUp() override
    {
        ImportFixture::SetUp();
        write(QStringLiteral("Importar.ini"), QByteArray(Settings));
        // The empty first query is there to be skipped; the second leaves a trace in Visitas that
        // shows the follow-ups ran.
        writeResources(u"clientes.res"_qs, {QString(), u"UPDATE Clientes SET Visitas = 1"_qs});
        if (!componentRegistry().contains(u"PruebaImport.clsPrueba"_qs))
            componentRegistry().add(u"PruebaImport.clsPrueba"_qs, [] { return std::make_unique<RecordingPlugin>(); });
        // The registration stays for the whole process, and so do the calls recorded by an earlier
        // test.
        RecordingPlugin::calls().clear();
        wizard = std::make_unique<clsTavexImport>(dialogs, opener());
        wizard->ResourcePath = folder.path();
        wizard->DataTarget = targetPath;
        wizard->Anno = QStringLiteral("2026");
    }

    // The wizard's answer as the dialog returns it, with the indexes as text. The target index
    // counts from 0, so "1" is the plug-in; the source index counts from 1, as sourceForPath does,
    // so "1" is the FoxPro entry.
    clsParameters bag(const QString& file, const QString& source, const QString& target) const
    {
        clsParameters parameters;
        for (const auto& [name, value] : {std::pair{u"FileName"_qs, file}, std::pair{u"SourceTypeIndex"_qs, source},
                                          std::pair{u"TargetTypeIndex"_qs, target}})
            parameters.add(parameters.CreateParameter(name, 0, Value(value), 0, QString(), 0));
        return parameters;
    }

    // Made anew for each test, and destroyed before the dialogs and the folder, which belong to
    // the base fixture.
    std::unique_ptr<clsTavexImport> wizard;
};

// Covers the values of good entries, the choice of a source by file extension, and the refusal of
// malformed lines.
TEST_F(WizardTest, TheSettingsListTheirEntriesUpToTheEnd)
{
    const QString ini = folder.filePath(u"Importar.ini"_qs);
    const clsDataSources sources = readDataSources(ini);
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0].Name, u"Tablas FoxPro"_qs);
    EXPECT_EQ(sources[0].Driver, u"DBF"_qs);
    EXPECT_FALSE(sources[0].ISAM);
    EXPECT_EQ(sources[1].Extension, u"*.db;*.sqlite"_qs);
    EXPECT_TRUE(sources[1].ISAM);
    EXPECT_EQ(sources[1].TypeDataSource, 1);
    const clsTargetTables targets = readTargetTables(ini);
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1].FileType, 1);
    EXPECT_EQ(targets[1].Tag, u"Empresas|pbempres.dbf"_qs);
    // The answer is a position counted from 1, which leaves 0 for a path that fits no source. The
    // extension is compared without regard to case and against each pattern of the list:
    // ORIGEN.SQLITE fits the second pattern of the second source.
    EXPECT_EQ(sourceForPath(sources, u"/datos/ORIGEN.SQLITE"_qs), 2);
    EXPECT_EQ(sourceForPath(sources, u"/datos/clientes.dbf"_qs), 1);
    EXPECT_EQ(sourceForPath(sources, u"/datos/clientes.txt"_qs), 0);

    // The first line has four values instead of six; the second has a word in the ISAM place that
    // is neither blank nor a truth value.
    for (const char* bad : {"[DataSources]\nDataSource1=Solo cuatro,*.dbf,DBF,CP=850\n",
                            "[DataSources]\nDataSource1=Mal,*.dbf,DBF,,quizas,0\n"}) {
        const QString path = write(u"malo.ini"_qs, QByteArray(bad));
        EXPECT_THROW(readDataSources(path), NvError) << bad;
    }
    // Here the number of values is right, but the file type is a word instead of a number.
    EXPECT_THROW(readTargetTables(write(u"malo.ini"_qs, "[Target Tables]\nTable1=X,y.res,uno,\n")), NvError);
}

// The bytes this process has read from files so far.
qint64 bytesRead()
{
    // Linux counts in rchar the bytes handed over by read calls, even those served from the page
    // cache, so repeated passes over a cached file still show.
    QFile io(u"/proc/self/io"_qs);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    // Told apart from a real count, which is never negative; the caller fails on it instead of
    // comparing two meaningless figures.
    return -1;
}

// A long list is read in one pass of the file, not one pass a key.
TEST_F(WizardTest, ALongListOfTargetsReadsTheFileOnce)
{
    constexpr int Targets = 2000;
    QByteArray ini = "[DataSources]\nDataSource1=Tablas FoxPro,*.dbf,DBF,CP=850;,,0\n\n[Target Tables]\n";
    for (int i = 1; i <= Targets; ++i)
        ini += "Table" + QByteArray::number(i) + "=Destino " + QByteArray::number(i) + ",destino.res,0,\n";
    const QString path = write(u"largo.ini"_qs, ini);
    const qint64 before = bytesRead();
    ASSERT_GE(before, 0) << "the system tells no bytes read";
    const clsTargetTables targets = readTargetTables(path);
    const qint64 read = bytesRead() - before;
    ASSERT_EQ(targets.size(), size_t(Targets));
    EXPECT_EQ(targets.back().Name, u"Destino 2000"_qs);
    // One pass a key would read about 2000 times the file's size. Three sizes leave room for the
    // reads of the counter itself and for buffering.
    EXPECT_LT(read, 3 * ini.size()) << "read " << read << " bytes of a file of " << ini.size();
}

// Two ways to end without importing: a settings file that is not there, which asks nothing, and a
// wizard closed by the person, which asks once. Neither adds a row or announces an end.
TEST_F(WizardTest, WithoutItsSettingsFileTheWizardShowsNothing)
{
    wizard->INITavex = QStringLiteral("Otro.ini");
    wizard->ImportarDatos();
    EXPECT_EQ(dialogs.asked, 0);
    // An empty name falls back to Importar.ini, the file SetUp wrote.
    wizard->INITavex.clear();
    int ended = 0;
    QObject::connect(wizard.get(), &clsTavexImport::ImportEnded, [&ended] { ++ended; });
    wizard->ImportarDatos();  // "Importar.ini"; closed by the person
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_EQ(ended, 0) << "nothing ran";
    EXPECT_EQ(dialogs.wizardTargets, (QStringList{u"Clientes"_qs, u"Sistema anterior"_qs}));
    EXPECT_TRUE(clientes().isEmpty());
}

// The resource database gives the receiving table, its offered fields, the
// follow-ups without the empty one; the wizard imports the chosen file.
TEST_F(WizardTest, AGenericTargetImportsTheChosenFileThroughItsResourceDatabase)
{
    const QString file = write(u"clientes.dbf"_qs, customersDbf());
    dialogs.wizardAnswer = bag(file, u"1"_qs, u"0"_qs);
    // Saldo is offered but left unpaired, so the amounts in the file must not reach the table.
    dialogs.fieldsAnswer = clsLibFields{{u"CODIGO"_qs, u"Codigo"_qs, false}, {u"NOMBRE"_qs, u"Nombre"_qs, false}};
    int ended = 0;
    QObject::connect(wizard.get(), &clsTavexImport::ImportEnded, [&ended] { ++ended; });
    wizard->ImportarDatos();
    EXPECT_EQ(ended, 1) << "the run says when it has ended";
    // Three of the six columns of Clientes are offered, those the resource database names; only
    // Codigo is required.
    EXPECT_EQ(dialogs.destinationOffered.size(), 3u);
    EXPECT_EQ(dialogs.destinationOffered.CountRequire(), 1);
    // Saldo shows 0 as it was not paired, Alta and Activo stay null, and the final 1 is Visitas as
    // set by the follow-up query.
    EXPECT_EQ(clientes(), (QStringList{u"C001|Ana Peña|0|<null>|<null>|1"_qs, u"C002|Luis|0|<null>|<null>|1"_qs}));
}

// A plug-in receives the folder of the chosen file, not the file itself, so a file of one byte is
// enough here.
TEST_F(WizardTest, APluginTargetGetsTheFolderTheTargetAndTheYear)
{
    const QString file = write(u"PBEMPRES.DBF"_qs, QByteArray("x"));
    dialogs.wizardAnswer = bag(file, u"0"_qs, u"1"_qs);
    wizard->ImportarDatos();
    EXPECT_EQ(RecordingPlugin::calls(), QStringList{folder.path() + u"|"_qs + targetPath + u"|2026|0"_qs});

    // A year out of range is refused before the plug-in runs: the list still holds only the first
    // call.
    wizard->Anno = QStringLiteral("99999");
    EXPECT_THROW(wizard->ImportarDatos(), NvError);
    EXPECT_EQ(RecordingPlugin::calls().size(), 1);
}

}  // namespace
}  // namespace nv::dataimport::test
