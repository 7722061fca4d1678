#include "app/reports/dialogs/DialogSpec.h"

namespace nv {

namespace {

const QStringList MonthEntries = {
    QStringLiteral("Enero"),   QStringLiteral("Febrero"), QStringLiteral("Marzo"),      QStringLiteral("Abril"),
    QStringLiteral("Mayo"),    QStringLiteral("Junio"),   QStringLiteral("Julio"),      QStringLiteral("Agosto"),
    QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};

QList<DialogSpec> buildSpecs()
{
    QList<DialogSpec> specs;

    DialogSpec meses;
    meses.name = QStringLiteral("frmdlgMeses");
    meses.resizable = true;
    meses.buttons = ButtonSet::ContinueClose;
    meses.controls = {
        {QStringLiteral("Combo1"), ControlKind::MonthList, {}, QStringLiteral("Mes"), MonthEntries},
        {QStringLiteral("Text1"), ControlKind::TextBox, QStringLiteral("Encabezado:"), {}, {}},
    };
    // The statements read these three by position.
    meses.parameters = {
        {QStringLiteral("mMes"), 1, 3, 0, ValueRule::MonthNumber, QStringLiteral("Combo1")},
        {QStringLiteral("Encabezado"), 2, 0, 0, ValueRule::Text, QStringLiteral("Text1")},
        {QStringLiteral("Etiqueta1"), 2, 0, 0, ValueRule::MonthNumber, QStringLiteral("Combo1")},
    };
    specs << meses;

    DialogSpec mes;
    mes.name = QStringLiteral("frmdlgMes");
    mes.resizable = true;
    mes.buttons = ButtonSet::ContinueClose;
    mes.controls = {
        {QStringLiteral("DTPicker1"), ControlKind::MonthPicker, QStringLiteral("Mes Seleccionado"), {}, MonthEntries},
    };
    mes.parameters = {
        {QStringLiteral("mMes"), 1, 3, 0, ValueRule::MonthNumber, QStringLiteral("DTPicker1")},
    };
    specs << mes;

    DialogSpec catalogo;
    catalogo.name = QStringLiteral("frmdlgRangoCatalogo");
    catalogo.controls = {
        {QStringLiteral("Combo3"), ControlKind::EditableList, QStringLiteral("Cuenta Inicial:"),
         QStringLiteral("Rango Cuentas"), {QStringLiteral("1")}},
        {QStringLiteral("Combo4"), ControlKind::EditableList, QStringLiteral("Cuenta Final:"),
         QStringLiteral("Rango Cuentas"), {QStringLiteral("999999999999")}},
        {QStringLiteral("Text1"), ControlKind::TextBox, QStringLiteral("Encabezado:"), {}, {}},
    };
    catalogo.parameters = {
        {QStringLiteral("mCuentaI"), 1, 129, 12, ValueRule::TextCut, QStringLiteral("Combo3")},
        {QStringLiteral("mCuentaF"), 1, 129, 12, ValueRule::TextCut, QStringLiteral("Combo4")},
        {QStringLiteral("Encabezado"), 2, 0, 0, ValueRule::Text, QStringLiteral("Text1")},
    };
    specs << catalogo;

    DialogSpec periodoCuenta;
    periodoCuenta.name = QStringLiteral("frmdlgPeriodoCuenta");
    const QString first = QStringLiteral("DTPicker1");
    const QString last = QStringLiteral("DTPicker2");
    const QString account = QStringLiteral("Combo3");
    // The period's caption labels its first date, so that the picker reads on its own.
    ControlSpec firstDate{first, ControlKind::DatePicker, QStringLiteral("Periodo"), {}, {}};
    firstDate.enterMovesOn = true;
    ControlSpec lastDate{last, ControlKind::DatePicker, QStringLiteral("AL"), {}, {}};
    lastDate.enterMovesOn = true;
    lastDate.monthEnd = true;
    ControlSpec accountBox{account, ControlKind::EditableList, QStringLiteral("Cuenta:"), {},
                           {QStringLiteral("Todas las cuentas..."), QStringLiteral("Digite el codigo")}};
    accountBox.accountLookup = true;
    periodoCuenta.controls = {firstDate, lastDate, accountBox};
    periodoCuenta.parameters = {
        {QStringLiteral("mMesSaldo"), 1, 3, 0, ValueRule::MonthBefore, first},
        {QStringLiteral("mFechaI"), 1, 7, 0, ValueRule::Date, first},
        {QStringLiteral("mFechaF"), 1, 7, 0, ValueRule::Date, last},
        {QStringLiteral("mClienteI"), 1, 129, 10, ValueRule::CodeLow, account},
        {QStringLiteral("mClienteF"), 1, 129, 10, ValueRule::CodeHigh, account},
        {QStringLiteral("Etiqueta2"), 2, 0, 0, ValueRule::PeriodCaption, first, last},
        {QStringLiteral("Encabezado"), 2, 0, 0, ValueRule::PeriodHeading, first, last},
    };
    specs << periodoCuenta;

    DialogSpec mesCuenta;
    mesCuenta.name = QStringLiteral("frmdlgMesCuenta");
    mesCuenta.enterMovesOn = false;
    mesCuenta.controls = {
        {QStringLiteral("Combo5"), ControlKind::MonthList, QStringLiteral("Período:"), QStringLiteral("Opciones"),
         MonthEntries},
        {QStringLiteral("Combo3"), ControlKind::EditableList, QStringLiteral("Cliente:"), QStringLiteral("Opciones"),
         {QStringLiteral("Todos los clientes..."), QStringLiteral("Digite el codigo")}},
    };
    mesCuenta.focusOrder = {QStringLiteral("Combo3"), QStringLiteral("Command1"), QStringLiteral("Command2"),
                            QStringLiteral("Command3"), QStringLiteral("Combo5")};
    mesCuenta.parameters = {
        {QStringLiteral("mMes"), 1, 3, 0, ValueRule::MonthNumber, QStringLiteral("Combo5")},
        {QStringLiteral("mClienteI"), 1, 129, 10, ValueRule::CodeLow, QStringLiteral("Combo3")},
        {QStringLiteral("mClienteF"), 1, 129, 10, ValueRule::CodeHigh, QStringLiteral("Combo3")},
        {QStringLiteral("Etiqueta2"), 2, 0, 0, ValueRule::BalanceCaption, QStringLiteral("Combo5")},
    };
    specs << mesCuenta;

    return specs;
}

}  // namespace

const QList<DialogSpec>& dialogSpecs()
{
    static const QList<DialogSpec> specs = buildSpecs();
    return specs;
}

const DialogSpec* findDialogSpec(const QString& name)
{
    for (const DialogSpec& spec : dialogSpecs()) {
        if (spec.name == name)
            return &spec;
    }
    return nullptr;
}

}  // namespace nv
