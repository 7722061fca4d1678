// Clicks go through the window system, so that they move the focus as a user's do.
#define QTEST_QPA_MOUSE_HANDLING
#include "app/reports/dialogs/ReportParamDialog.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/ReportCommand.h"
#include "testsupport/WindowLayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QKeySequence>
#include <QTest>
#include <QTimer>

#include <variant>

#include <gtest/gtest.h>

namespace nv {
namespace {

// What an item must hold: a number is compared as a number, any other value as text.
struct Expected {
    QString name;
    qint16 parType;
    qint16 dataType;
    qint16 size;
    std::variant<qint64, QString, QDate, std::monostate> value;  // monostate: no value at all
};

struct Golden {
    const char* dialog;
    const char* state;
    std::function<void(QDialog&)> choose;
    QList<Expected> items;
};

const QDate Today(2006, 7, 20);

// A year's collections in load order; the salespeople are not in code order.
QList<ListItem> fakeYear(ListSource source)
{
    switch (source) {
    case ListSource::Salespeople:
        return {{QStringLiteral("01"), QStringLiteral("Ana")}, {QStringLiteral("07"), QStringLiteral("Luis")},
                {QStringLiteral("03"), QStringLiteral("Marta")}};
    case ListSource::Zones: return {{QStringLiteral("Z1"), QStringLiteral("Norte")}, {QStringLiteral("Z2"), QStringLiteral("Sur")}};
    case ListSource::AccountTypes:
        return {{QStringLiteral("CL"), QStringLiteral("Clientes")}, {QStringLiteral("PR"), QStringLiteral("Proveedores")}};
    case ListSource::DocumentTypes:
        return {{QStringLiteral("FA"), QStringLiteral("Factura"), ReceivablesUse | SalesUse},
                {QStringLiteral("NC"), QStringLiteral("Nota de credito"), ReceivablesUse},
                {QStringLiteral("CF"), QStringLiteral("Consumidor final"), ReceivablesUse | SalesUse},
                {QStringLiteral("VC"), QStringLiteral("Venta contado"), SalesUse | StockUse},
                {QStringLiteral("EN"), QStringLiteral("Entrada"), StockUse}};
    case ListSource::Lines:
        return {{QStringLiteral("01"), QStringLiteral("Ferreteria  ")}, {QStringLiteral("03"), QStringLiteral("Pintura")}};
    case ListSource::Groups: return {{QStringLiteral("05"), QStringLiteral("Brochas")}};
    case ListSource::Warehouses:
        return {{QStringLiteral("01"), QStringLiteral("Central")}, {QStringLiteral("02"), QStringLiteral("Sucursal")}};
    case ListSource::None: break;
    }
    return {};
}

DialogContext fakeContext(QDate workingDate, bool defaultButton, std::function<QString()> lookup = {})
{
    if (!lookup)
        lookup = [] { return QStringLiteral("no lookup expected"); };
    return {[workingDate] { return workingDate; }, [defaultButton] { return defaultButton; }, lookup,
            [workingDate] { return workingDate.year(); }, [] { return Today; }, fakeYear};
}

QDialog& showWindow(ReportParamDialog& dialog)
{
    QDialog* window = dialog.load();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    return *window;
}

template <class T>
T& control(QDialog& window, const char* name)
{
    T* found = window.findChild<T*>(QString::fromLatin1(name));
    if (!found)
        throw std::runtime_error(name);
    return *found;
}

void typeInto(QDialog& window, const char* name, const QString& text)
{
    QWidget& widget = control<QWidget>(window, name);
    QLineEdit* edit = qobject_cast<QLineEdit*>(&widget);
    if (!edit)
        edit = qobject_cast<QComboBox*>(&widget)->lineEdit();
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Chooses an entry as the user does, so that the list stands at it.
void choose(QDialog& window, const char* name, int index)
{
    auto& box = control<QComboBox>(window, name);
    box.setCurrentIndex(index);
    box.activated(index);
}

void setDate(QDialog& window, const char* name, QDate date)
{
    control<QDateEdit>(window, name).setDate(date);
}

const QString High2(2, QChar(0x00FE));
const QString High10(10, QChar(0x00FE));
const QString Blank2(2, u' ');
const QString Blank10(10, u' ');
const QString March = QStringLiteral("Periodo: 01/03/2005 Al 31/03/2005");

// The name of the control that has the focus, also when its inner line edit has it.
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

const QList<Golden>& goldens()
{
    static const QList<Golden> table = {
        {"frmdlgMeses", "defaults", {},
         {{"mMes", 1, 3, 0, qint64(3)}, {"Encabezado", 2, 0, 0, QString()}, {"Etiqueta1", 2, 0, 0, qint64(3)}}},
        {"frmdlgMeses", "December with a heading of blanks",
         [](QDialog& w) {
             control<QComboBox>(w, "Combo1").setCurrentIndex(11);
             typeInto(w, "Text1", QStringLiteral("  "));
         },
         {{"mMes", 1, 3, 0, qint64(12)}, {"Encabezado", 2, 0, 0, QStringLiteral("  ")}, {"Etiqueta1", 2, 0, 0, qint64(12)}}},
        {"frmdlgMes", "defaults", {}, {{"mMes", 1, 3, 0, qint64(3)}}},
        {"frmdlgMes", "December stepped up wraps to January",
         [](QDialog& w) {
             auto& picker = control<QSpinBox>(w, "DTPicker1");
             picker.setValue(12);
             picker.setFocus();
             QTest::keyClick(&picker, Qt::Key_Up);
         },
         {{"mMes", 1, 3, 0, qint64(1)}}},
        {"frmdlgRangoCatalogo", "defaults", {},
         {{"mCuentaI", 1, 129, 12, QStringLiteral("1")},
          {"mCuentaF", 1, 129, 12, QStringLiteral("999999999999")},
          {"Encabezado", 2, 0, 0, QString()}}},
        {"frmdlgRangoCatalogo", "long code with a leading blank, emptied box, heading as typed",
         [](QDialog& w) {
             typeInto(w, "Combo3", QStringLiteral(" 12345678901234"));
             typeInto(w, "Combo4", QString());
             typeInto(w, "Text1", QStringLiteral(" Cuentas de activo "));
         },
         {{"mCuentaI", 1, 129, 12, QStringLiteral(" 12345678901")},
          {"mCuentaF", 1, 129, 12, QString()},
          {"Encabezado", 2, 0, 0, QStringLiteral(" Cuentas de activo ")}}},
        {"frmdlgPeriodoCuenta", "defaults", {},
         {{"mMesSaldo", 1, 3, 0, qint64(2)},
          {"mFechaI", 1, 7, 0, QDate(2005, 3, 1)},
          {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mClienteI", 1, 129, 10, QString(10, u' ')},
          {"mClienteF", 1, 129, 10, QString(10, QChar(0x00FE))},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Periodo: 01/03/2005 Al 31/03/2005")},
          {"Encabezado", 2, 0, 0, QStringLiteral("MES: marzo")}}},
        {"frmdlgPeriodoCuenta", "January to the next January, a typed code with blanks",
         [](QDialog& w) {
             control<QDateEdit>(w, "DTPicker1").setDate(QDate(2005, 1, 15));
             control<QDateEdit>(w, "DTPicker2").setDate(QDate(2006, 1, 10));
             typeInto(w, "Combo3", QStringLiteral(" 123 "));
         },
         {{"mMesSaldo", 1, 3, 0, qint64(0)},
          {"mFechaI", 1, 7, 0, QDate(2005, 1, 15)},
          {"mFechaF", 1, 7, 0, QDate(2006, 1, 10)},
          {"mClienteI", 1, 129, 10, QStringLiteral("       123")},
          {"mClienteF", 1, 129, 10, QStringLiteral("       123")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Periodo: 15/01/2005 Al 10/01/2006")},
          {"Encabezado", 2, 0, 0, QStringLiteral("MESES: enero 2005 - enero 2006")}}},
        {"frmdlgPeriodoCuenta", "the prompt entry chosen, and a long code typed over the all-codes entry",
         [](QDialog& w) {
             auto& box = control<QComboBox>(w, "Combo3");
             box.setCurrentIndex(1);
             box.activated(1);
         },
         {{"mMesSaldo", 1, 3, 0, qint64(2)},
          {"mFechaI", 1, 7, 0, QDate(2005, 3, 1)},
          {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mClienteI", 1, 129, 10, QStringLiteral("Digite el ")},
          {"mClienteF", 1, 129, 10, QStringLiteral("Digite el ")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Periodo: 01/03/2005 Al 31/03/2005")},
          {"Encabezado", 2, 0, 0, QStringLiteral("MES: marzo")}}},
        {"frmdlgPeriodoCuenta", "text typed over the all-codes entry stands at no entry",
         [](QDialog& w) { typeInto(w, "Combo3", QStringLiteral("Todas las cuentas...")); },
         {{"mMesSaldo", 1, 3, 0, qint64(2)},
          {"mFechaI", 1, 7, 0, QDate(2005, 3, 1)},
          {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mClienteI", 1, 129, 10, QStringLiteral("Todas las ")},
          {"mClienteF", 1, 129, 10, QStringLiteral("Todas las ")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Periodo: 01/03/2005 Al 31/03/2005")},
          {"Encabezado", 2, 0, 0, QStringLiteral("MES: marzo")}}},
        {"frmdlgMesCuenta", "defaults", {},
         {{"mMes", 1, 3, 0, qint64(3)},
          {"mClienteI", 1, 129, 10, QString(10, u' ')},
          {"mClienteF", 1, 129, 10, QString(10, QChar(0x00FE))},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Saldos Finales a Marzo del 2005")}}},
        {"frmdlgMesCuenta", "December and the prompt entry",
         [](QDialog& w) {
             control<QComboBox>(w, "Combo5").setCurrentIndex(11);
             auto& box = control<QComboBox>(w, "Combo3");
             box.setCurrentIndex(1);
             box.activated(1);
         },
         {{"mMes", 1, 3, 0, qint64(12)},
          {"mClienteI", 1, 129, 10, QStringLiteral("Digite el ")},
          {"mClienteF", 1, 129, 10, QStringLiteral("Digite el ")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Saldos Finales a Diciembre del 2005")}}},
        {"frmdlgEstadoCuentaCxc", "defaults", {},
         {{"mMesSaldo", 1, 3, 0, qint64(2)}, {"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mVendedorI", 1, 129, 2, Blank2}, {"mVendedorF", 1, 129, 2, High2},
          {"mClienteI", 1, 129, 10, Blank10}, {"mClienteF", 1, 129, 10, High10},
          {"mZonaI", 1, 129, 2, Blank2}, {"mZonaF", 1, 129, 2, High2}, {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgEstadoCuentaCxc", "January start, second salesperson, typed account, typed zone",
         [](QDialog& w) {
             setDate(w, "DTPicker1", QDate(2005, 1, 10));
             choose(w, "Combo1", 2);
             typeInto(w, "Combo3", QStringLiteral(" 123 "));
             typeInto(w, "Combo5", QStringLiteral("Z2x"));
         },
         {{"mMesSaldo", 1, 3, 0, qint64(0)}, {"mFechaI", 1, 7, 0, QDate(2005, 1, 10)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mVendedorI", 1, 129, 2, QStringLiteral("07")}, {"mVendedorF", 1, 129, 2, QStringLiteral("07")},
          {"mClienteI", 1, 129, 10, QStringLiteral("       123")}, {"mClienteF", 1, 129, 10, QStringLiteral("       123")},
          {"mZonaI", 1, 129, 2, QStringLiteral("Z2")}, {"mZonaF", 1, 129, 2, QStringLiteral("Z2")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Periodo: 10/01/2005 Al 31/03/2005")}}},
        {"frmdlgEstadoCuentaCxc", "a chosen zone sends its code",
         [](QDialog& w) { choose(w, "Combo5", 1); },
         {{"mMesSaldo", 1, 3, 0, qint64(2)}, {"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mVendedorI", 1, 129, 2, Blank2}, {"mVendedorF", 1, 129, 2, High2},
          {"mClienteI", 1, 129, 10, Blank10}, {"mClienteF", 1, 129, 10, High10},
          {"mZonaI", 1, 129, 2, QStringLiteral("Z1")}, {"mZonaF", 1, 129, 2, QStringLiteral("Z1")},
          {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgVendedorTipoCXC", "defaults", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mVendedorI", 1, 129, 2, Blank2}, {"mVendedorF", 1, 129, 2, High2},
          {"Etiqueta1", 2, 0, 0, QStringLiteral("Vendedor: Todos los vendedores")}, {"Etiqueta2", 2, 0, 0, March},
          {"mCodigoI", 1, 129, 2, Blank2}, {"mCodigoF", 1, 129, 2, High2}}},
        {"frmdlgVendedorTipoCXC", "third salesperson and the second listed type, the period reversed",
         [](QDialog& w) {
             choose(w, "Combo1", 3);
             choose(w, "Combo2", 2);
             setDate(w, "DTPicker1", QDate(2005, 4, 2));
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 4, 2)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mVendedorI", 1, 129, 2, QStringLiteral("03")}, {"mVendedorF", 1, 129, 2, QStringLiteral("03")},
          {"Etiqueta1", 2, 0, 0, QStringLiteral("Vendedor: 03-Marta")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Periodo: 02/04/2005 Al 31/03/2005")},
          {"mCodigoI", 1, 129, 2, QStringLiteral("CF")}, {"mCodigoF", 1, 129, 2, QStringLiteral("CF")}}},
        {"frmdlgTipoVendedorZona", "defaults", {},
         {{"mTipo", 1, 129, 2, QStringLiteral("%")}, {"mVendedor", 1, 129, 2, QStringLiteral("%")},
          {"mZona", 1, 129, 2, QStringLiteral("%")}, {"Etiqueta2", 2, 0, 0, QStringLiteral("Tipo: Todos los tipos")},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Vendedor: Todos los vendedores. Zona: Todos las Zonas")}}},
        {"frmdlgTipoVendedorZona", "a chosen type, a typed salesperson and zone with blanks",
         [](QDialog& w) {
             choose(w, "Combo1", 1);
             typeInto(w, "Combo2", QStringLiteral(" 7 "));
             typeInto(w, "Combo3", QStringLiteral(" S "));
         },
         {{"mTipo", 1, 129, 2, QStringLiteral("CL")}, {"mVendedor", 1, 129, 2, QStringLiteral(" 7")},
          {"mZona", 1, 129, 2, QStringLiteral(" S")}, {"Etiqueta2", 2, 0, 0, QStringLiteral("Tipo: CL-Clientes")},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Vendedor: 7. Zona:  S ")}}},
        {"frmdlgTipoVendedorZona", "an emptied box gives an empty code",
         [](QDialog& w) { typeInto(w, "Combo1", QString()); },
         {{"mTipo", 1, 129, 2, QString()}, {"mVendedor", 1, 129, 2, QStringLiteral("%")},
          {"mZona", 1, 129, 2, QStringLiteral("%")}, {"Etiqueta2", 2, 0, 0, QStringLiteral("Tipo: ")},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Vendedor: Todos los vendedores. Zona: Todos las Zonas")}}},
        {"frmdlgFechaDocumentos", "defaults", {},
         {{"mNumIni", 1, 129, 8, QStringLiteral("       1")}, {"mNumFin", 1, 129, 8, QStringLiteral("99999999")},
          {"mFecIni", 1, 7, 0, QDate(2005, 3, 15)}, {"mFecFin", 1, 7, 0, QDate(2005, 3, 15)},
          {"mTipoI", 1, 3, 0, qint64(1)}, {"mTipoF", 1, 3, 0, qint64(1)}, {"Encabezado", 2, 0, 0, QString()},
          {"Etiqueta1", 2, 0, 0, QStringLiteral("Periodo: 15/03/2005 Al 15/03/2005")}}},
        {"frmdlgFechaDocumentos", "a number with blanks, an emptied number, every type",
         [](QDialog& w) {
             typeInto(w, "Text2", QStringLiteral(" 125 "));
             typeInto(w, "Text3", QString());
             control<QRadioButton>(w, "Option4").click();
             typeInto(w, "Text1", QStringLiteral("Partidas"));
         },
         {{"mNumIni", 1, 129, 8, QStringLiteral("     125")}, {"mNumFin", 1, 129, 8, QString(8, u' ')},
          {"mFecIni", 1, 7, 0, QDate(2005, 3, 15)}, {"mFecFin", 1, 7, 0, QDate(2005, 3, 15)},
          {"mTipoI", 1, 3, 0, qint64(1)}, {"mTipoF", 1, 3, 0, qint64(3)}, {"Encabezado", 2, 0, 0, QStringLiteral("Partidas")},
          {"Etiqueta1", 2, 0, 0, QStringLiteral("Periodo: 15/03/2005 Al 15/03/2005")}}},
        {"frmdlgFechaDocumentos", "expenses only",
         [](QDialog& w) { control<QRadioButton>(w, "Option2").click(); },
         {{"mNumIni", 1, 129, 8, QStringLiteral("       1")}, {"mNumFin", 1, 129, 8, QStringLiteral("99999999")},
          {"mFecIni", 1, 7, 0, QDate(2005, 3, 15)}, {"mFecFin", 1, 7, 0, QDate(2005, 3, 15)},
          {"mTipoI", 1, 3, 0, qint64(2)}, {"mTipoF", 1, 3, 0, qint64(2)}, {"Encabezado", 2, 0, 0, QString()},
          {"Etiqueta1", 2, 0, 0, QStringLiteral("Periodo: 15/03/2005 Al 15/03/2005")}}},
        {"frmdlgPeriodoCatalogo", "defaults", {},
         {{"mFecIni", 1, 7, 0, QDate(2005, 3, 1)}, {"mFecFin", 1, 7, 0, QDate(2005, 3, 31)},
          {"mNumIni", 1, 129, 12, QStringLiteral("1")}, {"mNumFin", 1, 129, 12, QStringLiteral("999999999999")},
          {"Encabezado", 2, 0, 0, QString()}, {"Etiqueta1", 2, 0, 0, QStringLiteral("Periodo: 01/03/2005 - 31/03/2005")}}},
        {"frmdlgPeriodoCatalogo", "bounds as typed, longer than their size",
         [](QDialog& w) {
             typeInto(w, "Combo1", QStringLiteral(" 1101 "));
             typeInto(w, "Combo2", QStringLiteral("12345678901234"));
             typeInto(w, "Text1", QStringLiteral("Auxiliar"));
         },
         {{"mFecIni", 1, 7, 0, QDate(2005, 3, 1)}, {"mFecFin", 1, 7, 0, QDate(2005, 3, 31)},
          {"mNumIni", 1, 129, 12, QStringLiteral(" 1101 ")}, {"mNumFin", 1, 129, 12, QStringLiteral("12345678901234")},
          {"Encabezado", 2, 0, 0, QStringLiteral("Auxiliar")},
          {"Etiqueta1", 2, 0, 0, QStringLiteral("Periodo: 01/03/2005 - 31/03/2005")}}},
        {"frmdlgMesesCatalogo", "defaults", {},
         {{"mMes", 1, 3, 0, qint64(3)}, {"mNumIni", 1, 129, 12, QStringLiteral("1")},
          {"mNumFin", 1, 129, 12, QStringLiteral("999999999999")}, {"Encabezado", 2, 0, 0, QString()},
          {"Etiqueta1", 2, 0, 0, QStringLiteral("Periodo: 1 - 31 de marzo 2005")}}},
        {"frmdlgMesesCatalogo", "December, a typed zero and an emptied bound",
         [](QDialog& w) {
             control<QComboBox>(w, "Combo1").setCurrentIndex(11);
             typeInto(w, "Combo3", QStringLiteral("0"));
             typeInto(w, "Combo4", QString());
         },
         {{"mMes", 1, 3, 0, qint64(12)}, {"mNumIni", 1, 129, 12, QStringLiteral("0")},
          {"mNumFin", 1, 129, 12, QString()}, {"Encabezado", 2, 0, 0, QString()},
          {"Etiqueta1", 2, 0, 0, QStringLiteral("Periodo: 1 - 31 de diciembre 2005")}}},
        {"frmdlgPeriodoVendedorCuenta", "defaults", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mVendedorI", 1, 129, 2, Blank2}, {"mVendedorF", 1, 129, 2, High2},
          {"mClienteI", 1, 129, 10, Blank10}, {"mClienteF", 1, 129, 10, High10}, {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgPeriodoVendedorCuenta", "the salesperson coded 07 and the prompt entry",
         [](QDialog& w) {
             choose(w, "Combo1", 2);
             choose(w, "Combo3", 1);
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mVendedorI", 1, 129, 2, QStringLiteral("07")}, {"mVendedorF", 1, 129, 2, QStringLiteral("07")},
          {"mClienteI", 1, 129, 10, QStringLiteral("Digite la ")}, {"mClienteF", 1, 129, 10, QStringLiteral("Digite la ")},
          {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgAntiguedadcxc", "defaults start at today",
         {},
         {{"mFecha", 1, 7, 0, Today}, {"mVendedorI", 1, 129, 2, Blank2}, {"mVendedorF", 1, 129, 2, High2},
          {"mCuentaI", 1, 129, 10, Blank10}, {"mCuentaF", 1, 129, 10, High10},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Fecha Corte: 20/07/2006")}, {"OrdenAlfabetico", 2, 3, 0, qint64(0)}}},
        {"frmdlgAntiguedadcxc", "third entry, a long account, alphabetical",
         [](QDialog& w) {
             setDate(w, "DTPicker1", QDate(2006, 1, 31));
             choose(w, "Combo1", 3);
             typeInto(w, "Combo3", QStringLiteral(" 12345678901234"));
             control<QCheckBox>(w, "chkOrdenAlfabetico").setChecked(true);
         },
         {{"mFecha", 1, 7, 0, QDate(2006, 1, 31)}, {"mVendedorI", 1, 129, 2, QStringLiteral("03")},
          {"mVendedorF", 1, 129, 2, QStringLiteral("03")}, {"mCuentaI", 1, 129, 10, QStringLiteral("1234567890")},
          {"mCuentaF", 1, 129, 10, QStringLiteral("1234567890")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Fecha Corte: 31/01/2006")}, {"OrdenAlfabetico", 2, 3, 0, qint64(1)}}},
        {"frmdlgFechaCuenta", "defaults start at today", {},
         {{"mFecha", 1, 7, 0, Today}, {"mCuentaI", 1, 129, 10, Blank10}, {"mCuentaF", 1, 129, 10, High10},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Fecha Corte: 20/07/2006")}}},
        {"frmdlgFechaCuenta", "the prompt entry chosen",
         [](QDialog& w) { choose(w, "Combo3", 1); },
         {{"mFecha", 1, 7, 0, Today}, {"mCuentaI", 1, 129, 10, QStringLiteral("Ingrese el")},
          {"mCuentaF", 1, 129, 10, QStringLiteral("Ingrese el")},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Fecha Corte: 20/07/2006")}}},
        {"frmdlgVendedor", "defaults", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mVendedorI", 1, 129, 2, Blank2}, {"mVendedorF", 1, 129, 2, High2},
          {"Etiqueta1", 2, 0, 0, QStringLiteral("Vendedor: Todos los vendedores")}, {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgVendedor", "the first salesperson",
         [](QDialog& w) { choose(w, "Combo1", 1); },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mVendedorI", 1, 129, 2, QStringLiteral("01")}, {"mVendedorF", 1, 129, 2, QStringLiteral("01")},
          {"Etiqueta1", 2, 0, 0, QStringLiteral("Vendedor: 01-Ana")}, {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgRangoFecha", "defaults", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgRangoFecha", "a first date after the last",
         [](QDialog& w) { setDate(w, "DTPicker1", QDate(2005, 4, 9)); },
         {{"mFechaI", 1, 7, 0, QDate(2005, 4, 9)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Periodo: 09/04/2005 Al 31/03/2005")}}},
        {"frmdlgLineaGrupoBodega", "defaults", {},
         {{"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2}, {"mBodegaI", 1, 129, 2, Blank2}, {"mBodegaF", 1, 129, 2, High2},
          {"Consolidado", 1, 3, 0, qint64(0)},
          {"Etiqueta2", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgLineaGrupoBodega", "a line with trailing blanks, a group, a typed one-digit warehouse",
         [](QDialog& w) {
             choose(w, "Combo5", 1);
             choose(w, "Combo7", 1);
             typeInto(w, "Combo2", QStringLiteral("7"));
         },
         {{"mGrupoI", 1, 129, 2, QStringLiteral("05")}, {"mGrupoF", 1, 129, 2, QStringLiteral("05")},
          {"mLineaI", 1, 129, 2, QStringLiteral("01")}, {"mLineaF", 1, 129, 2, QStringLiteral("01")},
          {"mBodegaI", 1, 129, 2, QStringLiteral("7")}, {"mBodegaF", 1, 129, 2, QStringLiteral("7")},
          {"Consolidado", 1, 3, 0, qint64(0)},
          {"Etiqueta2", 3, 0, 0, QStringLiteral("Linea: 01-Ferreteria. Grupo: 05-Brochas")}}},
        {"frmdlgLineaGrupoBodega", "a warehouse chosen, then consolidated",
         [](QDialog& w) {
             choose(w, "Combo2", 2);
             control<QCheckBox>(w, "Check1").click();
         },
         {{"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2}, {"mBodegaI", 1, 129, 2, Blank2}, {"mBodegaF", 1, 129, 2, High2},
          {"Consolidado", 1, 3, 0, qint64(1)},
          {"Etiqueta2", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgFechaLineaGrupoBodega", "defaults end the working month", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2},
          {"mLineaI", 1, 129, 2, Blank2}, {"mLineaF", 1, 129, 2, High2}, {"mBodegaI", 1, 129, 2, Blank2},
          {"mBodegaF", 1, 129, 2, High2}, {"Consolidado", 1, 3, 0, qint64(0)}, {"OrdenNombre", 1, 3, 0, qint64(0)},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("A la fecha: 31/03/2005")},
          {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgFechaLineaGrupoBodega", "line 03, a long typed warehouse, ordered by name",
         [](QDialog& w) {
             choose(w, "Combo5", 2);
             typeInto(w, "Combo2", QStringLiteral("025"));
             control<QCheckBox>(w, "chkOrden").setChecked(true);
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2},
          {"mLineaI", 1, 129, 2, QStringLiteral("03")}, {"mLineaF", 1, 129, 2, QStringLiteral("03")},
          {"mBodegaI", 1, 129, 2, QStringLiteral("02")}, {"mBodegaF", 1, 129, 2, QStringLiteral("02")},
          {"Consolidado", 1, 3, 0, qint64(0)}, {"OrdenNombre", 1, 3, 0, qint64(1)},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("A la fecha: 31/03/2005")},
          {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: 03-Pintura. Grupo: Todos los grupos")}}},
        {"frmdlgBodega", "defaults send the working month", {},
         {{"mBodegaI", 1, 129, 2, Blank2}, {"mBodegaF", 1, 129, 2, High2}, {"mMes", 1, 3, 0, qint64(3)},
          {"ExistenciaCero", 2, 0, 0, qint64(0)}}},
        {"frmdlgBodega", "an emptied warehouse and zero stock listed",
         [](QDialog& w) {
             typeInto(w, "Combo2", QString());
             control<QCheckBox>(w, "chkExistenciaCero").setChecked(true);
         },
         {{"mBodegaI", 1, 129, 2, QString()}, {"mBodegaF", 1, 129, 2, QString()}, {"mMes", 1, 3, 0, qint64(3)},
          {"ExistenciaCero", 2, 0, 0, qint64(1)}}},
        {"frmdlgMesLineaGrupo", "defaults", {},
         {{"mMes", 1, 3, 0, qint64(3)}, {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2},
          {"mLineaI", 1, 129, 2, Blank2}, {"mLineaF", 1, 129, 2, High2}, {"mBodegaI", 1, 129, 2, Blank2},
          {"mBodegaF", 1, 129, 2, High2}, {"Consolidado", 1, 3, 0, qint64(0)}, {"Todos", 1, 3, 0, qint64(0)},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Saldos a: Marzo")}}},
        {"frmdlgMesLineaGrupo", "December, consolidated, only articles with movement",
         [](QDialog& w) {
             control<QComboBox>(w, "Combo1").setCurrentIndex(11);
             control<QCheckBox>(w, "Check1").click();
             control<QCheckBox>(w, "Check2").setChecked(true);
         },
         {{"mMes", 1, 3, 0, qint64(12)}, {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2},
          {"mLineaI", 1, 129, 2, Blank2}, {"mLineaF", 1, 129, 2, High2}, {"mBodegaI", 1, 129, 2, Blank2},
          {"mBodegaF", 1, 129, 2, High2}, {"Consolidado", 1, 3, 0, qint64(1)}, {"Todos", 1, 3, 0, qint64(1)},
          {"Etiqueta2", 2, 0, 0, QStringLiteral("Saldos a: Diciembre")}}},
        {"frmdlgMesBodega", "defaults", {},
         {{"mBodegaI", 1, 129, 2, Blank2}, {"mBodegaF", 1, 129, 2, High2}, {"mMes", 1, 3, 0, qint64(3)}}},
        {"frmdlgMesBodega", "December stepped to January, warehouse 02",
         [](QDialog& w) {
             auto& picker = control<QSpinBox>(w, "DTPicker1");
             picker.setValue(12);
             picker.setFocus();
             QTest::keyClick(&picker, Qt::Key_Up);
             choose(w, "Combo2", 2);
         },
         {{"mBodegaI", 1, 129, 2, QStringLiteral("02")}, {"mBodegaF", 1, 129, 2, QStringLiteral("02")},
          {"mMes", 1, 3, 0, qint64(1)}}},
        {"frmdlgPeriodoLineaGrupoTransaccion", "defaults", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2}, {"mCodigoI", 1, 129, 2, Blank2}, {"mCodigoF", 1, 129, 2, High2},
          {"mBodegaI", 1, 129, 2, Blank2}, {"mBodegaF", 1, 129, 2, High2}, {"Consolidado", 1, 3, 0, qint64(0)},
          {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgPeriodoLineaGrupoTransaccion", "the second stock type, two typed warehouse characters",
         [](QDialog& w) {
             choose(w, "Combo1", 2);
             typeInto(w, "Combo2", QStringLiteral("B9"));
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2}, {"mCodigoI", 1, 129, 2, QStringLiteral("EN")},
          {"mCodigoF", 1, 129, 2, QStringLiteral("EN")}, {"mBodegaI", 1, 129, 2, QStringLiteral("B9")},
          {"mBodegaF", 1, 129, 2, QStringLiteral("B9")}, {"Consolidado", 1, 3, 0, qint64(0)},
          {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgPeriodoCuentaLineaGrupoArticulo", "defaults", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2}, {"mCodigoI", 1, 129, 14, QString(14, u' ')},
          {"mCodigoF", 1, 129, 14, QString(14, QChar(0x00FE))}, {"mCuentaI", 1, 129, 10, Blank10},
          {"mCuentaF", 1, 129, 10, High10}, {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgPeriodoCuentaLineaGrupoArticulo", "a typed article, the article prompt, an emptied account, a line",
         [](QDialog& w) {
             choose(w, "Combo1", 1);
             typeInto(w, "Combo3", QString());
             choose(w, "Combo5", 2);
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, QStringLiteral("03")},
          {"mLineaF", 1, 129, 2, QStringLiteral("03")}, {"mCodigoI", 1, 129, 14, QStringLiteral("Digite el codi")},
          {"mCodigoF", 1, 129, 14, QStringLiteral("Digite el codi")}, {"mCuentaI", 1, 129, 10, Blank10},
          {"mCuentaF", 1, 129, 10, Blank10}, {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: 03-Pintura. Grupo: Todos los grupos")}}},
        {"frmdlgPeriodoCuentaLineaGrupoArticulo", "an article code with blanks",
         [](QDialog& w) { typeInto(w, "Combo1", QStringLiteral(" A7 ")); },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2}, {"mCodigoI", 1, 129, 14, QStringLiteral("            A7")},
          {"mCodigoF", 1, 129, 14, QStringLiteral("            A7")}, {"mCuentaI", 1, 129, 10, Blank10},
          {"mCuentaF", 1, 129, 10, High10}, {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgPeriodoVendedorBodega", "defaults", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mVendedorI", 1, 129, 2, Blank2}, {"mVendedorF", 1, 129, 2, High2}, {"mBodegaI", 1, 129, 2, Blank2},
          {"mBodegaF", 1, 129, 2, High2},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Filtro: Bodega=Todas las bodegas; Vendedor=Todos los vendedores...")},
          {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgPeriodoVendedorBodega", "a salesperson and a typed warehouse",
         [](QDialog& w) {
             choose(w, "Combo1", 2);
             typeInto(w, "Combo4", QStringLiteral(" 2 "));
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)},
          {"mVendedorI", 1, 129, 2, QStringLiteral("07")}, {"mVendedorF", 1, 129, 2, QStringLiteral("07")},
          {"mBodegaI", 1, 129, 2, QStringLiteral(" 2")}, {"mBodegaF", 1, 129, 2, QStringLiteral(" 2")},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Filtro: Bodega= 2 ; Vendedor=07-Luis")}, {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgVentasArticulo", "defaults: general, no summary", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2},
          {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2}, {"mLineaF", 1, 129, 2, High2},
          {"mCodigoI", 1, 129, 14, QString(14, u' ')}, {"mCodigoF", 1, 129, 14, QString(14, QChar(0x00FE))},
          {"Opc", 2, 0, 0, qint64(1)}, {"Resumen", 2, 0, 0, std::monostate()}, {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Reporte General")}}},
        {"frmdlgVentasArticulo", "by salesperson",
         [](QDialog& w) {
             control<QRadioButton>(w, "Option2").click();
             choose(w, "Combo1", 2);
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2},
          {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2}, {"mLineaF", 1, 129, 2, High2},
          {"mCodigoI", 1, 129, 14, QString(14, u' ')}, {"mCodigoF", 1, 129, 14, QString(14, QChar(0x00FE))},
          {"mVendedorI", 1, 129, 2, QStringLiteral("07")}, {"mVendedorF", 1, 129, 2, QStringLiteral("07")},
          {"Opc", 2, 0, 0, qint64(2)}, {"Resumen", 2, 0, 0, std::monostate()}, {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Reporte por vendedor")}}},
        {"frmdlgVentasArticulo", "by customer with a typed zero, summarised",
         [](QDialog& w) {
             control<QRadioButton>(w, "Option3").click();
             typeInto(w, "Combo3", QStringLiteral("0"));
             control<QCheckBox>(w, "Check1").setChecked(true);
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2},
          {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2}, {"mLineaF", 1, 129, 2, High2},
          {"mCodigoI", 1, 129, 14, QString(14, u' ')}, {"mCodigoF", 1, 129, 14, QString(14, QChar(0x00FE))},
          {"mClienteI", 1, 129, 10, QStringLiteral("         0")}, {"mClienteF", 1, 129, 10, QStringLiteral("         0")},
          {"Opc", 2, 0, 0, qint64(3)}, {"Resumen", 2, 0, 0, qint64(1)}, {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Reporte por Cliente")}}},
        {"frmdlgVentasArticulo", "by NRC, typed longer than its size, and the article prompt",
         [](QDialog& w) {
             control<QRadioButton>(w, "Option4").click();
             typeInto(w, "Combo2", QStringLiteral(" 123456789 "));
             choose(w, "Combo9", 1);
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2},
          {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2}, {"mLineaF", 1, 129, 2, High2},
          {"mCodigoI", 1, 129, 14, QStringLiteral("Digite el codi")}, {"mCodigoF", 1, 129, 14, QStringLiteral("Digite el codi")},
          {"mNRCI", 1, 129, 7, QStringLiteral("123456789")}, {"mNRCF", 1, 129, 7, QStringLiteral("123456789")},
          {"Opc", 2, 0, 0, qint64(4)}, {"Resumen", 2, 0, 0, std::monostate()}, {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Reporte por Cliente")}}},
        {"frmdlgVentasArticulo", "a salesperson chosen, then general again: no salesperson range",
         [](QDialog& w) {
             control<QRadioButton>(w, "Option2").click();
             choose(w, "Combo1", 1);
             control<QRadioButton>(w, "Option1").click();
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2},
          {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2}, {"mLineaF", 1, 129, 2, High2},
          {"mCodigoI", 1, 129, 14, QString(14, u' ')}, {"mCodigoF", 1, 129, 14, QString(14, QChar(0x00FE))},
          {"Opc", 2, 0, 0, qint64(1)}, {"Resumen", 2, 0, 0, std::monostate()}, {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Reporte General")}}},
        {"frmdlgPeriodoLineaGrupoArticuloBodegaResumen", "defaults", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2},
          {"mCodigoI", 1, 129, 14, QString(14, u' ')}, {"mCodigoF", 1, 129, 14, QString(14, QChar(0x00FE))}, {"mBodegaI", 1, 129, 2, Blank2}, {"mBodegaF", 1, 129, 2, High2},
          {"Consolidado", 1, 3, 0, qint64(0)}, {"Resumen", 2, 0, 0, std::monostate()}, {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgPeriodoLineaGrupoArticuloBodegaResumen", "an article typed with blanks, consolidated, summarised",
         [](QDialog& w) {
             typeInto(w, "Combo1", QStringLiteral(" A-1 "));
             control<QCheckBox>(w, "Check1").click();
             control<QCheckBox>(w, "Check2").setChecked(true);
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2},
          {"mCodigoI", 1, 129, 14, QStringLiteral("           A-1")}, {"mCodigoF", 1, 129, 14, QStringLiteral("           A-1")},
          {"mBodegaI", 1, 129, 2, Blank2}, {"mBodegaF", 1, 129, 2, High2}, {"Consolidado", 1, 3, 0, qint64(1)}, {"Resumen", 2, 0, 0, qint64(1)}, {"Etiqueta2", 2, 0, 0, March},
          {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgLineaGrupoArticulo", "defaults", {},
         {{"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2}, {"Etiqueta2", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgLineaGrupoArticulo", "line 03 and group 05",
         [](QDialog& w) {
             choose(w, "Combo5", 2);
             choose(w, "Combo7", 1);
         },
         {{"mGrupoI", 1, 129, 2, QStringLiteral("05")}, {"mGrupoF", 1, 129, 2, QStringLiteral("05")},
          {"mLineaI", 1, 129, 2, QStringLiteral("03")}, {"mLineaF", 1, 129, 2, QStringLiteral("03")},
          {"Etiqueta2", 3, 0, 0, QStringLiteral("Linea: 03-Pintura. Grupo: 05-Brochas")}}},
        {"frmdlgPeriodoVendedorCuentaNRC", "defaults", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mVendedorI", 1, 129, 2, Blank2}, {"mVendedorF", 1, 129, 2, High2},
          {"mClienteI", 1, 129, 10, Blank10}, {"mClienteF", 1, 129, 10, High10}, {"mNRCI", 1, 129, 7, QString(7, u' ')},
          {"mNRCF", 1, 129, 7, QString(7, QChar(0x00FE))}, {"mBodegaI", 1, 129, 2, Blank2}, {"mBodegaF", 1, 129, 2, High2},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Filtro: Bodega=Todas las bodegas; Vendedor=Todos los vendedores...")},
          {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgPeriodoVendedorCuentaNRC", "an NRC longer than its size, the NRC prompt kept whole, a warehouse",
         [](QDialog& w) {
             typeInto(w, "Combo2", QStringLiteral(" 12345-67 "));
             choose(w, "Combo4", 1);
         },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mVendedorI", 1, 129, 2, Blank2}, {"mVendedorF", 1, 129, 2, High2},
          {"mClienteI", 1, 129, 10, Blank10}, {"mClienteF", 1, 129, 10, High10}, {"mNRCI", 1, 129, 7, QStringLiteral("12345-67")},
          {"mNRCF", 1, 129, 7, QStringLiteral("12345-67")}, {"mBodegaI", 1, 129, 2, QStringLiteral("01")},
          {"mBodegaF", 1, 129, 2, QStringLiteral("01")},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Filtro: Bodega=01-Central; Vendedor=Todos los vendedores...")},
          {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgPeriodoVendedorCuentaNRC", "the NRC prompt chosen",
         [](QDialog& w) { choose(w, "Combo2", 1); },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mVendedorI", 1, 129, 2, Blank2}, {"mVendedorF", 1, 129, 2, High2},
          {"mClienteI", 1, 129, 10, Blank10}, {"mClienteF", 1, 129, 10, High10},
          {"mNRCI", 1, 129, 7, QStringLiteral("Digite el NRC!")}, {"mNRCF", 1, 129, 7, QStringLiteral("Digite el NRC!")},
          {"mBodegaI", 1, 129, 2, Blank2}, {"mBodegaF", 1, 129, 2, High2},
          {"Etiqueta3", 2, 0, 0, QStringLiteral("Filtro: Bodega=Todas las bodegas; Vendedor=Todos los vendedores...")},
          {"Etiqueta2", 2, 0, 0, March}}},
        {"frmdlgPeriodoLineaGrupoArticulo", "defaults", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2}, {"mCodigoI", 1, 129, 14, QString(14, u' ')}, {"mCodigoF", 1, 129, 14, QString(14, QChar(0x00FE))}, {"Etiqueta2", 2, 0, 0, March}, {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgPeriodoLineaGrupoArticulo", "the article prompt chosen",
         [](QDialog& w) { choose(w, "Combo1", 1); },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2},
          {"mCodigoI", 1, 129, 14, QStringLiteral("Digite el codi")}, {"mCodigoF", 1, 129, 14, QStringLiteral("Digite el codi")},
          {"Etiqueta2", 2, 0, 0, March}, {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgPeriodoLineaGrupoArticuloBodega", "defaults", {},
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2}, {"mCodigoI", 1, 129, 14, QString(14, u' ')}, {"mCodigoF", 1, 129, 14, QString(14, QChar(0x00FE))}, {"mBodegaI", 1, 129, 2, Blank2}, {"mBodegaF", 1, 129, 2, High2}, {"Consolidado", 1, 3, 0, qint64(0)}, {"Etiqueta2", 2, 0, 0, March}, {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
        {"frmdlgPeriodoLineaGrupoArticuloBodega", "a chosen warehouse",
         [](QDialog& w) { choose(w, "Combo2", 2); },
         {{"mFechaI", 1, 7, 0, QDate(2005, 3, 1)}, {"mFechaF", 1, 7, 0, QDate(2005, 3, 31)}, {"mGrupoI", 1, 129, 2, Blank2}, {"mGrupoF", 1, 129, 2, High2}, {"mLineaI", 1, 129, 2, Blank2},
          {"mLineaF", 1, 129, 2, High2}, {"mCodigoI", 1, 129, 14, QString(14, u' ')}, {"mCodigoF", 1, 129, 14, QString(14, QChar(0x00FE))}, {"mBodegaI", 1, 129, 2, QStringLiteral("02")}, {"mBodegaF", 1, 129, 2, QStringLiteral("02")},
          {"Consolidado", 1, 3, 0, qint64(0)}, {"Etiqueta2", 2, 0, 0, March}, {"Etiqueta3", 3, 0, 0, QStringLiteral("Linea: Todas las lineas. Grupo: Todos los grupos")}}},
    };
    return table;
}

TEST(ReportDialogGolden, EachDialogBuildsItsTableInOrder)
{
    for (const Golden& golden : goldens()) {
        SCOPED_TRACE(std::string(golden.dialog) + ": " + golden.state);
        const DialogSpec* spec = findDialogSpec(QString::fromLatin1(golden.dialog));
        ASSERT_NE(spec, nullptr);
        ReportParamDialog dialog(*spec, fakeContext(QDate(2005, 3, 15), false));
        QDialog& window = showWindow(dialog);
        if (golden.choose)
            golden.choose(window);
        control<QPushButton>(window, "Command1").click();
        EXPECT_EQ(dialog.choice(), 1);
        EXPECT_TRUE(window.isVisible());
        const clsParameters& items = dialog.Parameters();
        ASSERT_EQ(items.Count(), golden.items.size());
        for (int i = 0; i < golden.items.size(); ++i) {
            const Expected& want = golden.items[i];
            const ParameterRef item = items.Item(i + 1);
            SCOPED_TRACE(want.name.toStdString());
            EXPECT_EQ(item->ParName(), want.name);
            EXPECT_EQ(item->ParType(), want.parType);
            EXPECT_EQ(item->DataType(), want.dataType);
            EXPECT_EQ(item->Size(), want.size);
            if (std::holds_alternative<std::monostate>(want.value)) {
                EXPECT_TRUE(item->Value().isEmpty());
            } else if (const auto* date = std::get_if<QDate>(&want.value)) {
                EXPECT_TRUE(item->Value().isDate());
                EXPECT_EQ(item->Value().toDate(), *date);
            } else if (const auto* number = std::get_if<qint64>(&want.value)) {
                EXPECT_TRUE(item->Value().isNumeric());
                EXPECT_EQ(item->Value().toInt64(), *number);
            } else {
                EXPECT_TRUE(item->Value().isText());
                EXPECT_EQ(item->Value().textOr(), std::get<QString>(want.value));
            }
        }
    }
}

TEST(ReportDialogGolden, ControlsFollowTheFocusOrderAndShowTheMonthsByName)
{
    const struct {
        const char* dialog;
        QStringList order;
        const char* caption = "Norvanta";
    } cases[] = {
        {"frmdlgMeses", {"Combo1", "Text1", "Command1", "Command3"}},
        {"frmdlgMes", {"DTPicker1", "Command1", "Command3"}},
        {"frmdlgRangoCatalogo", {"Combo3", "Combo4", "Text1", "Command1", "Command2", "Command3"}},
        {"frmdlgPeriodoCuenta", {"DTPicker1", "DTPicker2", "Combo3", "Command1", "Command2", "Command3"}},
        // Each opens on its first box, then Tab runs the dialog's own order.
        {"frmdlgMesCuenta", {"Combo5", "Combo3", "Command1", "Command2", "Command3"}},
        {"frmdlgEstadoCuentaCxc", {"DTPicker1", "DTPicker2", "Combo1", "Combo3", "Combo5", "Command1", "Command2", "Command3"},
         "Estados de cuenta"},
        {"frmdlgVendedorTipoCXC", {"DTPicker1", "Combo2", "Combo1", "Command1", "Command2", "Command3", "DTPicker2"}},
        {"frmdlgTipoVendedorZona", {"Combo1", "Combo2", "Combo3", "Command1", "Command2", "Command3"}, "Cuentas"},
        {"frmdlgFechaDocumentos",
         {"DTPicker1", "DTPicker2", "Text2", "Text3", "Text1", "Command1", "Command2", "Command3", "Option1"}},
        {"frmdlgPeriodoCatalogo", {"DTPicker1", "DTPicker2", "Combo1", "Combo2", "Text1", "Command1", "Command2", "Command3"}},
        {"frmdlgMesesCatalogo", {"Combo1", "Combo3", "Combo4", "Text1", "Command1", "Command2", "Command3"}},
        {"frmdlgPeriodoVendedorCuenta", {"DTPicker1", "Combo1", "Combo3", "Command1", "Command2", "Command3", "DTPicker2"},
         "Reporte"},
        {"frmdlgAntiguedadcxc", {"DTPicker1", "Combo1", "Combo3", "chkOrdenAlfabetico", "Command1", "Command2", "Command3"}},
        {"frmdlgFechaCuenta", {"DTPicker1", "Combo3", "Command1", "Command2", "Command3"}},
        {"frmdlgVendedor", {"DTPicker1", "DTPicker2", "Combo1", "Command1", "Command2", "Command3"}},
        {"frmdlgRangoFecha", {"DTPicker1", "DTPicker2", "Command1", "Command2", "Command3"}},
        {"frmdlgLineaGrupoBodega", {"Combo5", "Combo7", "Combo2", "Check1", "Command1", "Command2", "Command3"}},
        {"frmdlgFechaLineaGrupoBodega",
         {"DTPicker1", "Combo5", "Combo7", "Combo2", "Check1", "chkOrden", "Command1", "Command2", "Command3"}},
        {"frmdlgBodega", {"Combo2", "chkExistenciaCero", "Command1", "Command2", "Command3"}},
        {"frmdlgMesLineaGrupo",
         {"Combo1", "Combo5", "Combo7", "Combo2", "Check1", "Check2", "Command1", "Command2", "Command3"}},
        {"frmdlgMesBodega", {"DTPicker1", "Combo2", "Command1", "Command2", "Command3"}},
        {"frmdlgPeriodoLineaGrupoTransaccion",
         {"DTPicker1", "DTPicker2", "Combo5", "Combo7", "Combo1", "Combo2", "Check1", "Command1", "Command2", "Command3"}},
        {"frmdlgPeriodoCuentaLineaGrupoArticulo",
         {"DTPicker1", "DTPicker2", "Combo3", "Combo5", "Combo7", "Combo1", "Command1", "Command2", "Command3"}},
        {"frmdlgPeriodoVendedorBodega", {"DTPicker1", "DTPicker2", "Combo1", "Combo4", "Command1", "Command2", "Command3"},
         "Reporte"},
        // The code boxes beside the kinds are disabled until their kind is chosen.
        {"frmdlgVentasArticulo",
         {"Option1", "DTPicker1", "DTPicker2", "Combo5", "Combo7", "Combo9", "Check1", "Command1", "Command2", "Command3"},
         "Ventas por Articulo"},
        {"frmdlgPeriodoLineaGrupoArticuloBodegaResumen",
         {"DTPicker1", "DTPicker2", "Combo5", "Combo7", "Combo1", "Combo2", "Check1", "Check2", "Command1", "Command2",
          "Command3"}},
        {"frmdlgLineaGrupoArticulo", {"Combo5", "Combo7", "Command1", "Command2", "Command3"}},
        {"frmdlgPeriodoVendedorCuentaNRC",
         {"DTPicker1", "DTPicker2", "Combo1", "Combo3", "Combo2", "Combo4", "Command1", "Command2", "Command3"}, "Reporte"},
        {"frmdlgPeriodoLineaGrupoArticulo", {"DTPicker1", "DTPicker2", "Combo5", "Combo7", "Combo1", "Command1", "Command2",
                                             "Command3"}},
        {"frmdlgPeriodoLineaGrupoArticuloBodega",
         {"DTPicker1", "DTPicker2", "Combo5", "Combo7", "Combo1", "Combo2", "Check1", "Command1", "Command2", "Command3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        ReportParamDialog dialog(*findDialogSpec(QString::fromLatin1(c.dialog)), fakeContext(QDate(2005, 3, 15), false));
        QDialog& window = showWindow(dialog);
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption));
        QStringList visited{focusName()};
        for (int i = 1; i < c.order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusName();
        }
        EXPECT_EQ(visited, c.order);
        EXPECT_EQ(test::layoutFaults(window, QSize(1366, 768)).join(u'\n').toStdString(), "");
        EXPECT_TRUE(test::saveScreenshot(window, QStringLiteral(NV_SCREENS_DIR), QString::fromLatin1(c.dialog)));
        window.close();
    }
    ReportParamDialog mes(*findDialogSpec(QStringLiteral("frmdlgMes")), fakeContext(QDate(2005, 12, 1), false));
    QDialog& window = showWindow(mes);
    EXPECT_EQ(control<QSpinBox>(window, "DTPicker1").text(), QStringLiteral("Diciembre"));
    EXPECT_EQ(control<QPushButton>(window, "Command1").text(), QStringLiteral("C&ontinuar"));
}

// A small dialog on which the frame's keyboard and lifecycle rules are proven once.
DialogSpec fixtureSpec()
{
    DialogSpec spec;
    spec.name = QStringLiteral("frmdlgFixture");
    spec.controls = {
        {QStringLiteral("Combo3"), ControlKind::EditableList, QStringLiteral("Cuenta:"), QStringLiteral("Opciones"),
         {QStringLiteral("1")}},
        {QStringLiteral("Text1"), ControlKind::TextBox, QStringLiteral("Encabezado:"), {}, {}},
        {QStringLiteral("Month1"), ControlKind::MonthList, QStringLiteral("Mes:"), {}, {QStringLiteral("Enero"),
         QStringLiteral("Febrero"), QStringLiteral("Marzo")}},
    };
    spec.parameters = {{QStringLiteral("Encabezado"), 2, 0, 0, ValueRule::Text, QStringLiteral("Text1")}};
    return spec;
}

class FrameRules : public ::testing::Test {
protected:
    QDialog& open(bool defaultOn)
    {
        dialog = std::make_unique<ReportParamDialog>(fixtureSpec(), fakeContext(QDate(2005, 2, 10), defaultOn));
        return showWindow(*dialog);
    }
    static void press(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }

    std::unique_ptr<ReportParamDialog> dialog;
};

TEST_F(FrameRules, EnterMovesOnFromComboAndTextOnlyWhileNoButtonIsDefault)
{
    QDialog& window = open(false);
    for (const char* name : {"Command1", "Command2", "Command3"}) {
        EXPECT_FALSE(control<QPushButton>(window, name).autoDefault()) << name;
        EXPECT_FALSE(control<QPushButton>(window, name).isDefault()) << name;
    }
    ASSERT_EQ(focusName(), QStringLiteral("Combo3"));
    press(Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("Text1"));
    press(Qt::Key_Enter);
    EXPECT_EQ(focusName(), QStringLiteral("Month1"));
    // "Month1" is the last field: Enter there asks for the preview.
    press(Qt::Key_Return);
    EXPECT_EQ(dialog->choice(), 1);
    EXPECT_TRUE(window.isVisible());
    // On a button Enter presses that button.
    QDialog& again = open(false);
    control<QPushButton>(again, "Command2").setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(dialog->choice(), 2);
    EXPECT_TRUE(again.isVisible());
}

TEST(ReportDialogKeys, WithoutKeyHandlingEnterBeforeTheButtonsPreviewsAndEscCloses)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ReportParamDialog dialog(*findDialogSpec(QStringLiteral("frmdlgMesCuenta")),
                                 fakeContext(QDate(2005, 3, 15), false));
        QDialog& window = showWindow(dialog);
        // "Combo3" comes right before "Vista previa" in the tab order.
        control<QComboBox>(window, "Combo3").setFocus();
        ASSERT_EQ(focusName(), QStringLiteral("Combo3"));
        QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(dialog.choice(), key == Qt::Key_Return ? 1 : 3);
        // "Vista previa" keeps the window for the next run; Esc closes it.
        EXPECT_EQ(window.isVisible(), key == Qt::Key_Return);
    }
}

TEST_F(FrameRules, EveryButtonHasItsAltLetter)
{
    QDialog& window = open(false);
    const struct {
        const char* button;
        QKeySequence keys;
    } cases[] = {{"Command1", QKeySequence(Qt::ALT | Qt::Key_V)},
                 {"Command2", QKeySequence(Qt::ALT | Qt::Key_I)},
                 {"Command3", QKeySequence(Qt::ALT | Qt::Key_C)}};
    for (const auto& c : cases)
        EXPECT_EQ(QKeySequence::mnemonic(control<QPushButton>(window, c.button).text()), c.keys) << c.button;
}

TEST_F(FrameRules, WithTheDefaultButtonEnterInAControlPreviews)
{
    QDialog& window = open(true);
    EXPECT_TRUE(control<QPushButton>(window, "Command1").isDefault());
    ASSERT_EQ(focusName(), QStringLiteral("Combo3"));
    press(Qt::Key_Return);
    EXPECT_EQ(dialog->choice(), 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FrameRules, EscClosesAsCerrarAndTheCloseBoxLeavesNoChoice)
{
    for (const bool defaultOn : {false, true}) {
        SCOPED_TRACE(defaultOn);
        QDialog& first = open(defaultOn);
        typeInto(first, "Text1", QStringLiteral("Primero"));
        control<QPushButton>(first, "Command1").click();
        ASSERT_EQ(dialog->choice(), 1);

        QDialog& second = showWindow(*dialog);
        EXPECT_EQ(dialog->choice(), 0);
        typeInto(second, "Text1", QStringLiteral("Segundo"));
        press(Qt::Key_Escape);
        EXPECT_EQ(dialog->choice(), 3);
        EXPECT_FALSE(second.isVisible());
        // "Cerrar" builds nothing: the last accepted items stay.
        EXPECT_EQ(dialog->Parameters().Item(QStringLiteral("Encabezado"))->Value().textOr(), QStringLiteral("Primero"));

        QDialog& third = showWindow(*dialog);
        third.close();
        EXPECT_EQ(dialog->choice(), 0);
        EXPECT_FALSE(third.isVisible());
    }
}

TEST_F(FrameRules, EveryShowingStartsFromTheDefaultsAndBuildsANewBag)
{
    QDialog& first = open(false);
    typeInto(first, "Text1", QStringLiteral("Primero"));
    control<QComboBox>(first, "Month1").setCurrentIndex(0);
    control<QPushButton>(first, "Command1").click();

    QDialog& second = showWindow(*dialog);
    EXPECT_EQ(control<QLineEdit>(second, "Text1").text(), QString());
    EXPECT_EQ(control<QComboBox>(second, "Month1").currentIndex(), 1);
    EXPECT_EQ(control<QComboBox>(second, "Combo3").currentText(), QStringLiteral("1"));
    control<QPushButton>(second, "Command2").click();
    EXPECT_EQ(dialog->choice(), 2);
    EXPECT_EQ(dialog->Parameters().Count(), 1);
    EXPECT_EQ(dialog->Parameters().Item(1)->Value().textOr(), QString());
}

// The typed "0" opens the account pick list when the box is left, and again at an accept while still pending.
TEST(AccountLookup, ATypedZeroIsReplacedByThePickedAccount)
{
    const struct {
        const char* dialog;
        const char* item;
        const char* how;
        const char* typed;
        QString picked;
        int lookups;
        QString bound;
    } cases[] = {
        {"frmdlgPeriodoCuenta", "mClienteI", "leave", " 0 ", QStringLiteral("123"), 1, QStringLiteral("       123")},
        {"frmdlgPeriodoCuenta", "mClienteI", "leave", " 0 ", QString(), 1, QString(10, u' ')},
        {"frmdlgPeriodoCuenta", "mClienteI", "leave", "00", QStringLiteral("123"), 0, QStringLiteral("        00")},
        {"frmdlgPeriodoCuenta", "mClienteI", "click", "0", QStringLiteral("45"), 1, QStringLiteral("        45")},
        {"frmdlgPeriodoCuenta", "mClienteI", "enter", "0", QStringLiteral("45"), 1, QStringLiteral("        45")},
        {"frmdlgEstadoCuentaCxc", "mClienteI", "leave", "0", QStringLiteral("C7"), 1, QStringLiteral("        C7")},
        {"frmdlgPeriodoVendedorCuenta", "mClienteI", "click", "0", QStringLiteral("9"), 1, QStringLiteral("         9")},
        {"frmdlgAntiguedadcxc", "mCuentaI", "enter", "0", QStringLiteral("45"), 1, QStringLiteral("        45")},
        {"frmdlgFechaCuenta", "mCuentaI", "leave", "0", QString(), 1, QString(10, u' ')},
        {"frmdlgPeriodoVendedorCuentaNRC", "mClienteI", "enter", "0", QStringLiteral("88"), 1, QStringLiteral("        88")},
        {"frmdlgPeriodoCuentaLineaGrupoArticulo", "mCuentaI", "click", "0", QStringLiteral("P1"), 1,
         QStringLiteral("        P1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.how + " " + c.typed);
        int lookups = 0;
        const QString picked = c.picked;
        ReportParamDialog dialog(*findDialogSpec(QString::fromLatin1(c.dialog)),
                                 fakeContext(QDate(2005, 3, 15), std::string(c.how) == "enter", [&lookups, picked] {
                                     ++lookups;
                                     return picked;
                                 }));
        QDialog& window = showWindow(dialog);
        typeInto(window, "Combo3", QString::fromLatin1(c.typed));
        if (std::string(c.how) == "leave") {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            control<QPushButton>(window, "Command2").click();
        } else if (std::string(c.how) == "click") {
            QTest::mouseClick(&control<QPushButton>(window, "Command1"), Qt::LeftButton);
            QCoreApplication::processEvents();
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
        }
        EXPECT_GT(dialog.choice(), 0);
        EXPECT_EQ(lookups, c.lookups);
        const QString low = QString::fromLatin1(c.item);
        const QString high = low.left(low.size() - 1) + u'F';
        EXPECT_EQ(dialog.Parameters().Item(low)->Value().textOr(), c.bound);
        EXPECT_EQ(dialog.Parameters().Item(high)->Value().textOr(), c.bound);
    }
}

// Leaving the box, by key or by click, looks the typed "0" up there and then, before
// anything else happens; the focus goes where it was sent. Esc leaves nothing.
TEST(AccountLookup, LeavingTheBoxLooksTheTypedZeroUpAtOnce)
{
    enum class Leave { Tab, Backtab, Enter, Click, Escape };
    const struct {
        const char* dialog;
        const char* typed;
        Leave how;
        const char* target;  // the control clicked, and where the focus ends
        int lookups;
        qint16 choice;
    } cases[] = {
        {"frmdlgPeriodoVendedorCuentaNRC", "0", Leave::Tab, "Combo2", 1, 0},
        {"frmdlgPeriodoVendedorCuentaNRC", " 0 ", Leave::Backtab, "Combo1", 1, 0},
        {"frmdlgPeriodoVendedorCuentaNRC", "0", Leave::Enter, "Combo2", 1, 0},
        {"frmdlgPeriodoVendedorCuentaNRC", "0", Leave::Click, "DTPicker1", 1, 0},
        {"frmdlgPeriodoVendedorCuentaNRC", "05", Leave::Tab, "Combo2", 0, 0},
        {"frmdlgFechaCuenta", "0", Leave::Tab, "Command1", 1, 0},
        {"frmdlgFechaCuenta", "0", Leave::Click, "DTPicker1", 1, 0},
        {"frmdlgFechaCuenta", "0", Leave::Click, "Command3", 1, 3},
        {"frmdlgFechaCuenta", "0", Leave::Escape, "Combo3", 0, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.target + " " + c.typed);
        int lookups = 0;
        ReportParamDialog dialog(*findDialogSpec(QString::fromLatin1(c.dialog)),
                                 fakeContext(QDate(2005, 3, 15), false, [&lookups] {
                                     ++lookups;
                                     return QStringLiteral("C7");
                                 }));
        QDialog& window = showWindow(dialog);
        typeInto(window, "Combo3", QString::fromLatin1(c.typed));
        switch (c.how) {
        case Leave::Tab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
        case Leave::Backtab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab); break;
        case Leave::Enter: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
        case Leave::Escape: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
        case Leave::Click: QTest::mouseClick(&control<QWidget>(window, c.target), Qt::LeftButton); break;
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(lookups, c.lookups);
        EXPECT_EQ(dialog.choice(), c.choice);
        if (c.choice == 0) {
            EXPECT_EQ(control<QComboBox>(window, "Combo3").currentText(),
                      c.lookups ? QStringLiteral("C7") : QString::fromLatin1(c.typed));
            EXPECT_EQ(focusName(), QString::fromLatin1(c.target));
        }
        window.close();
    }
}

TEST(ReportDialogLists, ListsShowTheirAllEntryThenTheYearsItemsInLoadOrder)
{
    const struct {
        const char* dialog;
        const char* box;
        QStringList entries;
        int designed = 1;  // entries that are not read from the year
    } cases[] = {
        {"frmdlgVendedorTipoCXC", "Combo1", {"Todos los vendedores", "01-Ana", "07-Luis", "03-Marta"}},
        // Only types that are both receivable and sales documents.
        {"frmdlgVendedorTipoCXC", "Combo2", {"Todas las Transacciones", "FA-Factura", "CF-Consumidor final"}},
        {"frmdlgEstadoCuentaCxc", "Combo5", {"Todas las zonas...", "Z1-Norte", "Z2-Sur"}},
        {"frmdlgEstadoCuentaCxc", "Combo3", {"Todas las cuentas...", "Digite la cuenta!"}, 2},
        {"frmdlgTipoVendedorZona", "Combo1", {"Todos los tipos", "CL-Clientes", "PR-Proveedores"}},
        {"frmdlgPeriodoVendedorCuenta", "Combo3", {"Todos las cuentas...", "Digite la cuenta!"}, 2},
        {"frmdlgFechaCuenta", "Combo3", {"Todas las cuentas...", "Ingrese el codigo"}, 2},
        // Only types that move stock.
        {"frmdlgPeriodoLineaGrupoTransaccion", "Combo1", {"Todas las Transacciones", "VC-Venta contado", "EN-Entrada"}},
        {"frmdlgPeriodoCuentaLineaGrupoArticulo", "Combo1", {"Todos los articulos...", "Digite el codigo..."}, 2},
    };
    for (const bool emptyYear : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.dialog) + " " + c.box + (emptyYear ? " empty year" : ""));
            DialogContext context = fakeContext(QDate(2005, 3, 15), false);
            if (emptyYear)
                context.listItems = [](ListSource) { return QList<ListItem>(); };
            ReportParamDialog dialog(*findDialogSpec(QString::fromLatin1(c.dialog)), context);
            QDialog& window = showWindow(dialog);
            auto& box = control<QComboBox>(window, c.box);
            QStringList shown;
            for (int i = 0; i < box.count(); ++i)
                shown << box.itemText(i);
            EXPECT_EQ(shown, emptyYear ? c.entries.mid(0, c.designed) : c.entries);
            EXPECT_EQ(box.currentIndex(), 0);
            // Accepting an empty year's dialog still builds every item.
            control<QPushButton>(window, "Command1").click();
            EXPECT_EQ(dialog.Parameters().Count(), dialog.spec().parameters.size());
        }
    }
}

TEST(ReportDialogKeys, EnterInADatePickerMovesOnOnlyWhereThePickerHandlesIt)
{
    const struct {
        const char* dialog;
        const char* picker;
        bool defaultOn;
        const char* focusAfter;  // empty when the dialog closed
        qint16 choice;
    } cases[] = {
        {"frmdlgEstadoCuentaCxc", "DTPicker1", false, "DTPicker2", 0},
        {"frmdlgFechaDocumentos", "DTPicker2", false, "Text2", 0},
        {"frmdlgPeriodoCatalogo", "DTPicker1", false, "DTPicker2", 0},
        {"frmdlgVendedorTipoCXC", "DTPicker2", false, "DTPicker2", 0},
        {"frmdlgPeriodoVendedorCuenta", "DTPicker1", false, "DTPicker1", 0},
        {"frmdlgFechaCuenta", "DTPicker1", false, "DTPicker1", 0},
        {"frmdlgPeriodoVendedorCuenta", "DTPicker1", true, "", 1},
        {"frmdlgEstadoCuentaCxc", "DTPicker1", true, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.picker + (c.defaultOn ? " default on" : ""));
        ReportParamDialog dialog(*findDialogSpec(QString::fromLatin1(c.dialog)), fakeContext(QDate(2005, 3, 15), c.defaultOn));
        QDialog& window = showWindow(dialog);
        control<QWidget>(window, c.picker).setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(dialog.choice(), c.choice);
        EXPECT_TRUE(window.isVisible());
        if (c.choice == 0) {
            EXPECT_EQ(focusName(), QString::fromLatin1(c.focusAfter));
        }
    }
}

TEST(ReportDialogValues, TheMonthCaptionCountsTheMonthsDaysInTheWorkingYear)
{
    const struct {
        int year;
        int month;
        const char* caption;
    } cases[] = {
        {2024, 2, "Periodo: 1 - 29 de febrero 2024"},
        {2023, 2, "Periodo: 1 - 28 de febrero 2023"},
        {2100, 2, "Periodo: 1 - 28 de febrero 2100"},
        {2023, 12, "Periodo: 1 - 31 de diciembre 2023"},
        {2023, 9, "Periodo: 1 - 30 de septiembre 2023"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        ReportParamDialog dialog(*findDialogSpec(QStringLiteral("frmdlgMesesCatalogo")),
                                 fakeContext(QDate(c.year, c.month, 1), false));
        QDialog& window = showWindow(dialog);
        control<QPushButton>(window, "Command1").click();
        EXPECT_EQ(dialog.Parameters().Item(QStringLiteral("Etiqueta1"))->Value().textOr(), QString::fromLatin1(c.caption));
    }
}

TEST(ReportDialogValues, EnteringANumberBoxSelectsItsWholeText)
{
    ReportParamDialog dialog(*findDialogSpec(QStringLiteral("frmdlgFechaDocumentos")), fakeContext(QDate(2005, 3, 15), false));
    QDialog& window = showWindow(dialog);
    auto& last = control<QLineEdit>(window, "Text3");
    EXPECT_EQ(last.maxLength(), 8);
    QTest::mouseClick(&last, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(last.selectedText(), QStringLiteral("99999999"));
    QTest::keyClicks(&last, QStringLiteral("42"));
    EXPECT_EQ(last.text(), QStringLiteral("42"));
}

TEST(ReportDialogValues, ConsolidatingPutsTheWarehouseListOnItsAllEntryUntilUnchecked)
{
    for (const char* name : {"frmdlgLineaGrupoBodega", "frmdlgFechaLineaGrupoBodega", "frmdlgMesLineaGrupo",
                             "frmdlgPeriodoLineaGrupoTransaccion", "frmdlgPeriodoLineaGrupoArticuloBodegaResumen",
                             "frmdlgPeriodoLineaGrupoArticuloBodega"}) {
        SCOPED_TRACE(name);
        ReportParamDialog dialog(*findDialogSpec(QString::fromLatin1(name)), fakeContext(QDate(2005, 3, 15), false));
        QDialog& window = showWindow(dialog);
        auto& warehouses = control<QComboBox>(window, "Combo2");
        auto& consolidated = control<QCheckBox>(window, "Check1");
        typeInto(window, "Combo2", QStringLiteral("02"));
        consolidated.click();
        EXPECT_EQ(warehouses.currentIndex(), 0);
        EXPECT_EQ(warehouses.currentText(), QStringLiteral("Todas las bodegas"));
        EXPECT_FALSE(warehouses.isEnabled());
        consolidated.click();
        EXPECT_TRUE(warehouses.isEnabled());
        choose(window, "Combo2", 1);
        consolidated.click();
        consolidated.click();
        // Unchecking keeps the list where it stands.
        EXPECT_EQ(warehouses.currentIndex(), 0);
        control<QPushButton>(window, "Command1").click();
        EXPECT_EQ(dialog.Parameters().Item(QStringLiteral("mBodegaI"))->Value().textOr(), Blank2);
        EXPECT_EQ(dialog.Parameters().Item(QStringLiteral("Consolidado"))->Value().toInt64(), 0);
    }
}

TEST(ReportDialogValues, EachReportKindEnablesOnlyTheBoxBesideIt)
{
    const struct {
        const char* option;
        bool salesperson, customer, nrc;
    } cases[] = {
        {"Option2", true, false, false},
        {"Option3", false, true, false},
        {"Option4", false, false, true},
        {"Option1", false, false, false},
    };
    ReportParamDialog dialog(*findDialogSpec(QStringLiteral("frmdlgVentasArticulo")), fakeContext(QDate(2005, 3, 15), false));
    QDialog& window = showWindow(dialog);
    control<QRadioButton>(window, "Option4").click();
    typeInto(window, "Combo2", QStringLiteral("1234"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        control<QRadioButton>(window, c.option).click();
        EXPECT_EQ(control<QWidget>(window, "Combo1").isEnabled(), c.salesperson);
        EXPECT_EQ(control<QWidget>(window, "Combo3").isEnabled(), c.customer);
        EXPECT_EQ(control<QWidget>(window, "Combo2").isEnabled(), c.nrc);
    }
    // A box disabled again keeps what was typed in it.
    EXPECT_EQ(control<QComboBox>(window, "Combo2").currentText(), QStringLiteral("1234"));
    EXPECT_EQ(control<QWidget>(window, "Combo3").accessibleName(), QStringLiteral("Cliente"));
}

TEST(ReportDialogKeys, EnterMovesOnFromCheckBoxesNamedCheckOnly)
{
    ReportParamDialog dialog(*findDialogSpec(QStringLiteral("frmdlgMesLineaGrupo")), fakeContext(QDate(2005, 3, 15), false));
    QDialog& window = showWindow(dialog);
    control<QWidget>(window, "Check1").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("Check2"));
    ReportParamDialog other(*findDialogSpec(QStringLiteral("frmdlgBodega")), fakeContext(QDate(2005, 3, 15), false));
    QDialog& second = showWindow(other);
    EXPECT_FALSE(control<QWidget>(second, "DTPicker1").isVisible());
    // "chkExistenciaCero" is the last field: Enter there asks for the preview.
    control<QWidget>(second, "chkExistenciaCero").setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(other.choice(), 1);
}

// What a data preparation reads of its report's dialog: the stored queries it may run, the options it chooses by.
struct PreparationUse {
    const char* procedure;
    QStringList queries;
    QStringList options;
};

const PreparationUse Preparations[] = {
    {"CatalogoCuentas", {"SQLRepContabCatalogo"}, {}},
    {"BalanceSumasSaldos", {"SQLRepContabBalanceComprobacion"}, {}},
    {"BalanceSaldosCascada", {"SQLRepContabBalanceComprobacionSal"}, {}},
    {"AnexoBalance", {"SQLRepContabAnexoBalance"}, {}},
    {"Antiguedadcxc", {}, {"OrdenAlfabetico"}},
    {"ExistenciasInventario", {}, {"Consolidado"}},
    {"ExistenciasFecha", {}, {"Consolidado", "OrdenNombre"}},
    {"SaldosInventario", {}, {"Consolidado", "Todos"}},
    {"LevantarInventario", {}, {"ExistenciaCero"}},
    {"MovimientosInventario", {}, {"Consolidado"}},
    {"VentasArticulo", {}, {"Opc", "Resumen"}},
};

bool hasItem(const DialogSpec& spec, const QString& name, bool queryOnly)
{
    for (const ParamRow& row : spec.parameters) {
        if (row.name.compare(name, Qt::CaseInsensitive) == 0 && (!queryOnly || row.parType == 1))
            return true;
    }
    return false;
}

TEST(ReportDialogLint, EveryParameterAndOptionAPreparationReadsIsAnItemOfItsDialog)
{
    int checked = 0;
    for (const report::CatalogueEntry& entry : report::reportCatalogue()) {
        const DialogSpec* spec = findDialogSpec(entry.dialog);
        if (entry.kind != report::EntryKind::Writer || !spec)
            continue;
        for (const PreparationUse& use : Preparations) {
            if (entry.procedure != QLatin1String(use.procedure))
                continue;
            SCOPED_TRACE(entry.name.toStdString());
            for (const QString& query : use.queries) {
                QFile file(QStringLiteral(NV_QUERIES_DIR "/") + query + QStringLiteral(".sql"));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << query.toStdString();
                for (const QString& name : report::parameterNames(QString::fromUtf8(file.readAll())))
                    EXPECT_TRUE(hasItem(*spec, name, true)) << query.toStdString() << " :" << name.toStdString();
            }
            for (const QString& option : use.options)
                EXPECT_TRUE(hasItem(*spec, option, false)) << option.toStdString();
            ++checked;
        }
    }
    EXPECT_GE(checked, int(std::size(Preparations)));
}

TEST(ReportDialogRegistry, EveryDialogIsRegisteredAsOneInstance)
{
    report::ReportRegistry registry;
    registerReportDialogs(registry, fakeContext(QDate(2005, 3, 15), false));
    for (const DialogSpec& spec : dialogSpecs())
        EXPECT_TRUE(registry.hasDialog(spec.name)) << spec.name.toStdString();

    // What one run chose is what the next run of the same name reads.
    auto first = registry.dialog(QStringLiteral("frmdlgMes"));
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("frmdlgMes") && w->isVisible())
                w->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        }
    });
    first->showModal([] { ADD_FAILURE() << "Cerrar ran the report"; });
    EXPECT_EQ(first->choice(), 3);
    EXPECT_EQ(registry.dialog(QStringLiteral("frmdlgMes"))->choice(), 3);
}

// Each "Vista previa" and "Imprimir" runs the report with the window still up,
// on what it holds then; only "Cerrar" or Esc ends the showing.
TEST(ReportDialogRuns, TheWindowStaysOpenForTheNextRunUntilClosed)
{
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc ? "Esc" : "Cerrar");
        ReportParamDialog dialog(fixtureSpec(), fakeContext(QDate(2005, 2, 10), false));
        struct Run {
            qint16 choice;
            QString heading;
            bool windowUp;
        };
        std::vector<Run> runs;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr);
            auto& heading = *window->findChild<QLineEdit*>(QStringLiteral("Text1"));
            heading.setText(QStringLiteral("Primero"));
            window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
            heading.setText(QStringLiteral("Segundo"));
            window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
            heading.setFocus();
            if (byEsc)
                QTest::keyClick(&heading, Qt::Key_Escape);
            else
                window->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        });
        dialog.showModal([&] {
            const QWidget* window = QApplication::activeModalWidget();
            runs.push_back({dialog.choice(), dialog.Parameters().Item(QStringLiteral("Encabezado"))->Value().textOr(),
                            window && window->isVisible()});
        });
        ASSERT_EQ(runs.size(), 2u);
        EXPECT_EQ(runs[0].choice, 1);
        EXPECT_EQ(runs[0].heading, QStringLiteral("Primero"));
        EXPECT_EQ(runs[1].choice, 2);
        EXPECT_EQ(runs[1].heading, QStringLiteral("Segundo"));
        EXPECT_TRUE(runs[0].windowUp && runs[1].windowUp);
        EXPECT_EQ(dialog.choice(), 3);
        EXPECT_EQ(dialog.window(), nullptr);
    }
}

}  // namespace
}  // namespace nv
