/*
 * Checks that a component installed for transactions is told once when a document collection
 * connects and once when it goes away. The fixture builds a complete year file, adds RecordingHook
 * to the component registry and empties its log; the test then reads what the hook wrote there.
 */
#include "datalayer/documents/clsTransacciones.h"
#include "platform/components/ComponentRegistry.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/YearFixture.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/YearFileBuilder.h"

namespace nv::test {

// What an installed transactions-server component hears.
class RecordingHook : public QObject {
    Q_OBJECT
public:
    // Shared by all instances, as the component is created by the registry and may be gone when
    // the log is read.
    static QStringList& calls()
    {
        static QStringList log;
        return log;
    }
    Q_INVOKABLE void Register(QObject* collection, void* year, void* company, qint32 thread)
    {
        // The three flags tell null from set, so the expected text does not depend on addresses or
        // thread numbers.
        calls() << QStringLiteral("Register %1 %2 %3 %4")
                       .arg(collection->metaObject()->className())
                       .arg(year != nullptr)
                       .arg(company != nullptr)
                       .arg(thread != 0);
    }
    Q_INVOKABLE void Unregister() { calls() << QStringLiteral("Unregister"); }
};

namespace {

class TransactionsHookTest : public YearTest {
protected:
    TransactionsHookTest()
    {
        const SchemaFile schema(m_installation.paths().resourceDir());
        m_year.connection = YearFileBuilder(schema, m_installation.paths().resourceDir(), u"clave"_qs)
                                .createFile(m_dir.filePath(u"Completo_2024"_qs), {});
        // Adding is skipped if the name is already registered, so the fixture can be constructed
        // more than once in a program.
        if (!componentRegistry().contains(u"tqmdl10.mdl_transacciones"_qs))
            componentRegistry().add(u"tqmdl10.mdl_transacciones"_qs, [] { return std::make_unique<RecordingHook>(); });
        // Entries of an earlier test would otherwise be counted too.
        RecordingHook::calls().clear();
    }

    TestInstallation m_installation;
};

TEST_F(TransactionsHookTest, AnInstalledComponentHearsOfTheCollectionOnce)
{
    {
        clsTransacciones documents;
        ASSERT_TRUE(documents.connect(m_year));
        ASSERT_TRUE(documents.connect(m_year));
        EXPECT_EQ(RecordingHook::calls(), QStringList{u"Register nv::clsTransacciones 1 0 1"_qs});
    }
    // Read after the block has destroyed the collection; two entries in total mean that the second
    // connect added none.
    EXPECT_EQ(RecordingHook::calls().last(), u"Unregister");
    EXPECT_EQ(RecordingHook::calls().size(), 2);
}

}  // namespace
}  // namespace nv::test

#include "TransactionsHookTest.moc"
