#include "app/catalogs/tests/CatalogsFixture.h"

#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTransacciones.h"

namespace nv::test {

CatalogsTest::CatalogsTest()
{
    sql(u"INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('02', 'Luis');"
        "INSERT INTO Zonas (Zona, Nombre) VALUES ('01', 'Centro');"
        "INSERT INTO Lineas (Linea, Nombre) VALUES ('01', 'Ferreteria');"
        "DELETE FROM Grupos;"
        "INSERT INTO Bodegas (Bodega, Nombre) VALUES ('02', 'Norte');"
        "INSERT INTO Cuentas (Cuenta, Nombre, NRC, SaldoCliente, SaldoProveedor, ListaPrecios, Vendedor,"
        " TipoCuenta, Zona) VALUES ('       100', 'Alfa', '123', 1005000, 0, 1, '01', '00', '01'),"
        "                          ('       200', 'Beta', '456', 500000, 200000, 1, '02', '00', '01');"_qs);
    sql(u"INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('01', 'Activo', 1);"
        "INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento)"
        " VALUES ('1101        ', 'Caja', '01', 2);"_qs);
    // The year's masters were read when it opened.
    clsTransacciones::of(m_company.year()).Refresh();
    MainSystem& state = basMainSystem();
    state.gEmpresa = m_company.companyPtr();
    state.gAnno = m_company.year().shared_from_this();
    state.gClipboard = std::make_shared<AppClipboard>();
}

CatalogsTest::~CatalogsTest()
{
    MainSystem& state = basMainSystem();
    state.gEmpresa.reset();
    state.gAnno.reset();
    state.gClipboard.reset();
}

void CatalogsTest::sql(const QString& script) const
{
    m_company.yearConnection().executeScript(script);
}

qint64 CatalogsTest::number(const QString& sqlOneValue) const
{
    return scalar(m_company.yearConnection(), sqlOneValue).toInt64();
}

QString CatalogsTest::text(const QString& sqlOneValue) const
{
    return scalar(m_company.yearConnection(), sqlOneValue).textOr();
}

void CatalogsTest::onModal(const std::function<void(QWidget& dialog)>& act)
{
    QTimer::singleShot(0, [act] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            act(*dialog);
    });
}

QStringList CatalogsTest::messages() const
{
    QStringList shown;
    for (const ScriptedPrompter::Question& question : m_prompter->asked())
        shown << question.text;
    return shown;
}

}  // namespace nv::test
