#include "accounting/periods/tests/PeriodsFixture.h"

#include "datalayer/cash/clsFlujos.h"
#include "datalayer/documents/clsDetDocumentos.h"

#include <QFile>
#include <QProcess>

namespace nv::test {

QString dump(db::Connection& connection, const QString& sql)
{
    db::Recordset rows;
    rows.openStatic(db::Command(connection, sql));
    QStringList out;
    for (; !rows.eof(); rows.moveNext()) {
        QStringList fields;
        for (int i = 0; i < rows.fieldCount(); ++i) {
            const Value v = rows.field(i);
            fields << (v.isNull() ? u"-"_qs
                       : v.type() == Value::Type::Double ? QString::number(v.toDouble(), 'g', 17)
                                                         : v.toString());
        }
        out << fields.join(u',');
    }
    return out.join(u" | "_qs);
}

bool runChild(const QString& program, const QStringList& arguments, bool killAtReady,
              const QProcessEnvironment& environment)
{
    QProcess child;
    QProcessEnvironment withKey = environment;
    withKey.insert(u"NV_CHILD_KEY"_qs, TestInstallation::DatabasePassword);
    child.setProcessEnvironment(withKey);
    child.start(program, arguments);
    EXPECT_TRUE(child.waitForStarted());
    if (killAtReady) {
        // The child says when it stands at the point; the bound only ends a broken run.
        while (!child.canReadLine() && child.state() == QProcess::Running)
            child.waitForReadyRead(60000);
        EXPECT_EQ(child.readLine().trimmed(), "ready");
        child.kill();
    }
    EXPECT_TRUE(child.waitForFinished(120000));
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

PostedYearTest::PostedYearTest()
{
    exec(u"UPDATE ControlBodegas SET Existencia = 0; UPDATE Articulos SET CostoPromedio = 0;"
         "UPDATE Series SET Existe = 0"_qs);
}

TransaccionPtr PostedYearTest::dated(const QString& codigo, const QString& numero, const QDate& fecha,
                                     const QStringList& lines, const QString& formaPago)
{
    auto doc = document(codigo, numero, lines, formaPago);
    doc->setFecha(fecha);
    return doc;
}

void PostedYearTest::pay(const TransaccionPtr& payer, const QString& flujo,
                         const QList<std::pair<TransaccionPtr, int>>& paid)
{
    payer->setCodigoFlujo(m_documents.Flujos().Item(flujo));
    for (const auto& [doc, amount] : paid) {
        auto application = std::make_shared<clsDetDocumento>();
        application->setNumero(m_documents.GetHeader(doc->CONTROL()));
        application->setValor(Currency::fromInt(amount));
        payer->TransaccionDocumentos()->add(application);
    }
}

void PostedYearTest::postYear()
{
    const QDate d(2024, 1, 2);
    m_documents.add(dated(u"07"_qs, u"       1"_qs, d, {u"A1:10:5:0"_qs, u"SER:1:90:0:S1"_qs, u"SRV:1:3:0"_qs}, u"01"_qs));
    const auto purchase = dated(u"03"_qs, u"       1"_qs, d.addDays(1), {u"A1:10:6:0"_qs, u"A1:3:6.1:0"_qs});
    m_documents.add(purchase);
    const auto sale = dated(u"01"_qs, u"       1"_qs, d.addDays(3), {u"A1:3:0:20"_qs, u"SRV:1:0:50"_qs, u"SER:1:0:300:S1"_qs});
    m_documents.add(sale);
    m_documents.add(dated(u"02"_qs, u"       1"_qs, d.addDays(4), {u"A1:1:5.7:20"_qs}));
    const auto receipt = dated(u"05"_qs, u"       1"_qs, d.addDays(6), {}, u"01"_qs);
    pay(receipt, u"IN"_qs, {{sale, 40}});
    m_documents.add(receipt);
    const auto payment = dated(u"06"_qs, u"       1"_qs, d.addDays(7), {}, u"01"_qs);
    pay(payment, u"EX"_qs, {{purchase, 50}});
    m_documents.add(payment);
    m_documents.add(dated(u"88"_qs, u"       1"_qs, d.addDays(8), {u"A1:5:0:0"_qs}, {}));
    m_documents.add(dated(u"03"_qs, u"       2"_qs, d.addDays(9), {u"A1:7:7.3333:0"_qs}));
    m_documents.add(dated(u"04"_qs, u"       1"_qs, d.addDays(10), {}));
    m_documents.add(dated(u"09"_qs, u"       1"_qs, d.addDays(11), {}));
    m_documents.add(dated(u"10"_qs, u"       1"_qs, d.addDays(12), {}));
    const auto second = dated(u"05"_qs, u"       2"_qs, d.addDays(13), {}, u"01"_qs);
    pay(second, u"IN"_qs, {{sale, 30}});
    m_documents.add(second);
    m_documents.add(dated(u"01"_qs, u"       2"_qs, d.addDays(14), {u"A1:2:0:25"_qs}, u"01"_qs));
}

QString PostedYearTest::kept() const
{
    db::Connection& c = *m_year.connection;
    return dump(c, u"SELECT Cuenta, SaldoCliente, SaldoProveedor FROM Cuentas ORDER BY Cuenta"_qs) + u" # "_qs
           + dump(c, u"SELECT CodigoArticulo, Bodega, Existencia FROM ControlBodegas ORDER BY 1, 2"_qs) + u" # "_qs
           + dump(c, u"SELECT CodigoArticulo, CostoPromedio, FechaUltCompra, ValorUltCompra, FechaUltVenta,"
                     " ValorUltVenta FROM Articulos WHERE Tipo < 3 ORDER BY 1"_qs)
           + u" # "_qs + dump(c, u"SELECT Serie, Existe, Bodega FROM Series ORDER BY 1"_qs) + u" # "_qs
           + dump(c, u"SELECT CONTROL, Saldo FROM Transaccion ORDER BY 1"_qs);
}

QByteArray PostedYearTest::fileBytes() const
{
    QFile file(m_year.connection->path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::function<ProcResult()> PostedYearTest::done(std::function<void()> run)
{
    return [run = std::move(run)] {
        run();
        return ProcResult{};
    };
}

std::optional<NvError> PostedYearTest::failureOf(const std::function<ProcResult()>& process)
{
    try {
        const ProcResult result = process();
        return result.failed() ? result.error : std::nullopt;
    } catch (const NvError& error) {
        return error;
    }
}

clsPROCHistory PostedYearTest::period(const QDate& from, const QDate& to) const
{
    clsPROCHistory history;
    history.CONNECTION = year();
    history.FECHAINICIAL = from;
    history.FECHAFINAL = to;
    return history;
}

}  // namespace nv::test
