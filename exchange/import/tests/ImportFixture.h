#pragma once

#include "exchange/import/clsQuimbel.h"
#include "platform/dbf/tests/FoxProSample.h"
#include "testsupport/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace nv::db {
class Connection;
}

namespace nv::dataimport::test {

// Answers the import's questions from a script the test writes.
class ScriptedImportDialogs : public ImportDialogs {
public:
    std::optional<clsParameters> wizardAnswer;
    QStringList wizardTargets;  // names shown, for the test to read
    QString tableAnswer;
    QStringList tablesOffered;
    std::optional<clsLibFields> fieldsAnswer;
    clsLibFields destinationOffered;
    QStringList originOffered;
    int asked = 0;

    std::optional<clsParameters> showWizard(const clsTargetTables& targets, const clsDataSources& sources,
                                            const QString& startPath) override;
    QString selectTable(const QStringList& tables) override;
    std::optional<clsLibFields> selectFields(const clsLibFields& destination, const QStringList& origin) override;
};

// A folder with a target database holding "Clientes" (Codigo Text(6)
// required, Nombre Text(20), Saldo Currency, Alta Date, Activo Boolean,
// Visitas Integer), and sources written into it.
class ImportFixture : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString targetPath;
    ScriptedImportDialogs dialogs;

    void SetUp() override;
    TargetOpener opener() const;
    std::shared_ptr<db::Connection> target() const;
    QString write(const QString& name, const QByteArray& bytes) const;
    // "Codigo|Nombre|Saldo|Alta|Activo|Visitas" of every row of Clientes, in code order.
    QStringList clientes() const;
    // Tables of the target's TEMP schema.
    int tempTables() const;
    // A DBF table of customers: CODIGO C(8), NOMBRE C(30), SALDO N(10,2), ALTA D, ACTIVO L, VISITAS N(4).
    QByteArray customersDbf() const;
    // A generic target's resource database receiving into "Clientes" the
    // fields Codigo (required), Nombre and Saldo, with these follow-ups.
    void writeResources(const QString& name, const QStringList& queries) const;
    // A plain SQLite file with table "clientes" of the same rows.
    QString customersSqlite(const QString& name) const;
};

}  // namespace nv::dataimport::test
