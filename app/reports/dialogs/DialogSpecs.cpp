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
