#include "platform/files/PresenceLock.h"
#include "platform/db/tests/DbTestSupport.h"

#include <QFile>

using nv::files::PresenceLock;

namespace nv::db::test {
namespace {

class PresenceLockTest : public DbTest {};

TEST_F(PresenceLockTest, SharedLocksCoexistAndKeepAnExclusiveOneOut)
{
    const QString file = path(QStringLiteral("empresa.nv1"));
    EXPECT_FALSE(PresenceLock::isShared(file));
    EXPECT_FALSE(QFile::exists(PresenceLock::sidecarPath(file)));

    PresenceLock first;
    PresenceLock second;
    PresenceLock upgrade;
    ASSERT_TRUE(first.tryLock(file, PresenceLock::Mode::Shared));
    ASSERT_TRUE(second.tryLock(file, PresenceLock::Mode::Shared));
    EXPECT_TRUE(PresenceLock::isShared(file));
    EXPECT_FALSE(upgrade.tryLock(file, PresenceLock::Mode::Exclusive));
    EXPECT_FALSE(upgrade.isLocked());

    first.unlock();
    EXPECT_TRUE(upgrade.tryLock(file, PresenceLock::Mode::Shared));
    EXPECT_FALSE(second.tryLock(file, PresenceLock::Mode::Exclusive)) << "another shared lock is still held";
    EXPECT_TRUE(second.isLocked());
    upgrade.unlock();
    EXPECT_TRUE(second.tryLock(file, PresenceLock::Mode::Exclusive));  // converts its own lock
    EXPECT_FALSE(first.tryLock(file, PresenceLock::Mode::Shared));
    PresenceLock moved(std::move(second));
    EXPECT_TRUE(PresenceLock::isShared(file));
    moved.unlock();
    EXPECT_FALSE(PresenceLock::isShared(file));
}

TEST_F(PresenceLockTest, OnlyAnExclusiveHolderRemovesTheSidecarAndTheNextTakerMakesItAgain)
{
    const QString file = path(QStringLiteral("intercambio.nve"));
    const QString sidecar = PresenceLock::sidecarPath(file);
    PresenceLock reader;
    PresenceLock other;
    ASSERT_TRUE(reader.tryLock(file, PresenceLock::Mode::Shared));
    ASSERT_TRUE(other.tryLock(file, PresenceLock::Mode::Shared));
    reader.unlockAndRemove();
    EXPECT_TRUE(QFile::exists(sidecar)) << "a shared holder leaves it to the others";
    other.unlock();

    PresenceLock writer;
    PresenceLock waiting;
    ASSERT_TRUE(writer.tryLock(file, PresenceLock::Mode::Exclusive));
    EXPECT_FALSE(waiting.tryLock(file, PresenceLock::Mode::Exclusive));
    writer.unlockAndRemove();
    EXPECT_FALSE(writer.isLocked());
    EXPECT_FALSE(QFile::exists(sidecar));
    EXPECT_FALSE(PresenceLock::isShared(file));

    // The next takers meet on the one sidecar made again.
    ASSERT_TRUE(waiting.tryLock(file, PresenceLock::Mode::Exclusive));
    EXPECT_TRUE(QFile::exists(sidecar));
    EXPECT_FALSE(other.tryLock(file, PresenceLock::Mode::Shared));
    waiting.unlockAndRemove();
    EXPECT_FALSE(QFile::exists(sidecar));
}

TEST_F(PresenceLockTest, AnOpenConnectionHoldsItsFileShared)
{
    create(QStringLiteral("empresa.nv1"));
    const QString file = path(QStringLiteral("empresa.nv1"));
    {
        auto db = reopen(QStringLiteral("empresa.nv1"));
        EXPECT_TRUE(PresenceLock::isShared(file));
        PresenceLock repair;
        EXPECT_FALSE(repair.tryLock(file, PresenceLock::Mode::Exclusive));
        db->close();
        EXPECT_FALSE(PresenceLock::isShared(file));
        EXPECT_TRUE(repair.tryLock(file, PresenceLock::Mode::Exclusive));
        const NvError error = errorOf([&] { reopen(QStringLiteral("empresa.nv1")); });
        EXPECT_TRUE(isLockConflict(error)) << error.what();
    }
    OpenOptions noLock;
    noLock.key = Key;
    noLock.presenceLock = false;
    PresenceLock repair;
    ASSERT_TRUE(repair.tryLock(file, PresenceLock::Mode::Exclusive));
    EXPECT_NO_THROW(Connection::open(file, noLock));  // the holder of the exclusive lock works on the file
}

TEST_F(PresenceLockTest, AConnectionTellsWhetherAnotherHasItsFileOpen)
{
    create(QStringLiteral("empresa.nv1"));
    const QString file = path(QStringLiteral("empresa.nv1"));
    auto here = reopen(QStringLiteral("empresa.nv1"));
    EXPECT_FALSE(here->openElsewhere());
    {
        auto other = reopen(QStringLiteral("empresa.nv1"));
        EXPECT_TRUE(here->openElsewhere());
        EXPECT_TRUE(other->openElsewhere());
    }
    EXPECT_FALSE(here->openElsewhere());
    // Looking gave the shared lock back: the file is still held.
    PresenceLock repair;
    EXPECT_FALSE(repair.tryLock(file, PresenceLock::Mode::Exclusive));
    auto later = reopen(QStringLiteral("empresa.nv1"));
    EXPECT_TRUE(here->openElsewhere());
}

}  // namespace
}  // namespace nv::db::test
