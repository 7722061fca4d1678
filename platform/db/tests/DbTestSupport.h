#pragma once

#include "testsupport/ErrorOf.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace nv::db::test {

// A folder of scratch files and shortcuts to open them.
class DbTest : public ::testing::Test {
protected:
    static inline const QString Key = QStringLiteral("clave-de-prueba-123");

    QString path(const QString& name) const { return m_dir.filePath(name); }
    // A new encrypted file (plain when key is empty) with a short lock wait.
    std::shared_ptr<Connection> create(const QString& name, const QString& key = Key);
    std::shared_ptr<Connection> reopen(const QString& name, const QString& key = Key, LockWait wait = {10, 5});

    // A static recordset of the query.
    static Recordset query(Connection& connection, const QString& sql);
    // The single value of a one-row, one-column query.
    static Value scalar(Connection& connection, const QString& sql);
    static void exec(Connection& connection, const QString& sql) { connection.executeScript(sql); }
    template <class F>
    static NvError errorOf(F&& call)
    {
        return nv::test::errorOf(std::forward<F>(call));
    }

    // In memory when the machine offers it: the tests are about behaviour, and
    // every commit's fsync on a disk would make them slow.
    QTemporaryDir m_dir{scratchTemplate()};

private:
    static QString scratchTemplate();
};

}  // namespace nv::db::test
