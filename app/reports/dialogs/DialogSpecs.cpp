#include "app/reports/dialogs/DialogSpec.h"

namespace nv {

namespace {

const QStringList MonthEntries = {
    QStringLiteral("Enero"),   QStringLiteral("Febrero"), QStringLiteral("Marzo"),      QStringLiteral("Abril"),
    QStringLiteral("Mayo"),    QStringLiteral("Junio"),   QStringLiteral("Julio"),      QStringLiteral("Agosto"),
    QStringLiteral("Septiembre"), QStringLiteral("Octubre"), QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

ControlSpec picker(const char* name, const char* label, const char* frame, DateDefault date, bool enterMovesOn)
{
    ControlSpec c{s(name), ControlKind::DatePicker, s(label), s(frame), {}};
    c.date = date;
    c.enterMovesOn = enterMovesOn;
    return c;
}

// The "Periodo" frame: "Fecha:" the first day of the working month, "Al" its last day.
QList<ControlSpec> periodFrame(bool enterMovesOn)
{
    return {picker("DTPicker1", "Fecha:", "Periodo", DateDefault::MonthStart, enterMovesOn),
            picker("DTPicker2", "Al", "Periodo", DateDefault::MonthEnd, enterMovesOn)};
}

// A list with its all-codes entry, then the items of a year's collection.
ControlSpec codeList(const char* name, const char* label, const char* frame, const char* all, ListSource source,
                     ControlKind kind = ControlKind::CodeList)
{
    ControlSpec c{s(name), kind, s(label), s(frame), {s(all)}};
    c.source = source;
    return c;
}

// The typed account box: the all-accounts entry and a prompt; a typed "0" opens the pick list.
ControlSpec accountBox(const char* name, const char* label, const char* frame, const char* all, const char* prompt)
{
    ControlSpec c{s(name), ControlKind::EditableList, s(label), s(frame), {s(all), s(prompt)}};
    c.accountLookup = true;
    return c;
}

ControlSpec editable(const char* name, const char* label, const char* frame, const char* entry)
{
    return {s(name), ControlKind::EditableList, s(label), s(frame), {s(entry)}};
}

ControlSpec heading(const char* label)
{
    return {s("Text1"), ControlKind::TextBox, s(label), {}, {}};
}

ParamRow dateItem(const char* name, const char* control)
{
    return {s(name), 1, 7, 0, ValueRule::Date, s(control)};
}

QList<ParamRow> periodItems()
{
    return {dateItem("mFechaI", "DTPicker1"), dateItem("mFechaF", "DTPicker2")};
}

ParamRow textItem(const char* name, qint16 parType, qint16 dataType, qint16 size, ValueRule rule, const char* control)
{
    return {s(name), parType, dataType, size, rule, s(control)};
}

// The pair of bounds of a code filter.
QList<ParamRow> bounds(const char* low, const char* high, qint16 size, ValueRule lowRule, ValueRule highRule,
                       const char* control)
{
    return {textItem(low, 1, 129, size, lowRule, control), textItem(high, 1, 129, size, highRule, control)};
}

QList<ParamRow> listBounds(const char* low, const char* high, const char* control)
{
    return bounds(low, high, 2, ValueRule::ListLow, ValueRule::ListHigh, control);
}

QList<ParamRow> accountBounds(const char* low, const char* high, const char* control)
{
    return bounds(low, high, 10, ValueRule::CodeLow, ValueRule::CodeHigh, control);
}

ParamRow caption(const char* name, QList<TextPiece> pieces)
{
    ParamRow row{s(name), 2, 0, 0, ValueRule::Caption, {}};
    row.pieces = std::move(pieces);
    return row;
}

ParamRow periodCaption(const char* name)
{
    return {s(name), 2, 0, 0, ValueRule::PeriodCaption, s("DTPicker1"), s("DTPicker2")};
}

QStringList names(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* name : list)
        result << s(name);
    return result;
}

void addAccountsAndTaxDialogs(QList<DialogSpec>& specs)
{
    DialogSpec estado;
    estado.name = s("frmdlgEstadoCuentaCxc");
    estado.caption = s("Estados de cuenta");
    estado.resizable = true;
    estado.controls = periodFrame(true);
    estado.controls << QList<ControlSpec>{
        codeList("Combo1", "Vendedor:", "Opciones", "Todos los vendedores...", ListSource::Salespeople),
        accountBox("Combo3", "Cliente:", "Opciones", "Todas las cuentas...", "Digite la cuenta!"),
        codeList("Combo5", "Zona:", "Opciones", "Todas las zonas...", ListSource::Zones, ControlKind::EditableList),
    };
    estado.parameters = {{s("mMesSaldo"), 1, 3, 0, ValueRule::MonthBefore, s("DTPicker1")},
                         dateItem("mFechaI", "DTPicker1"), dateItem("mFechaF", "DTPicker2")};
    estado.parameters << listBounds("mVendedorI", "mVendedorF", "Combo1")
                      << accountBounds("mClienteI", "mClienteF", "Combo3") << listBounds("mZonaI", "mZonaF", "Combo5")
                      << periodCaption("Etiqueta2");
    specs << estado;

    DialogSpec documentos;
    documentos.name = s("frmdlgVendedorTipoCXC");
    documentos.resizable = true;
    ControlSpec types = codeList("Combo2", "Transaccion:", "Opciones", "Todas las Transacciones", ListSource::DocumentTypes);
    types.requiredUses = ReceivablesUse | SalesUse;
    // The period's caption labels its first date, which has no label of its own.
    documentos.controls = {
        picker("DTPicker1", "Periodo", "", DateDefault::MonthStart, false),
        picker("DTPicker2", "AL", "", DateDefault::MonthEnd, false),
        codeList("Combo1", "Vendedor:", "Opciones", "Todos los vendedores", ListSource::Salespeople),
        types,
    };
    documentos.focusOrder =
        names({"Combo1", "Command1", "Command2", "Command3", "DTPicker2", "DTPicker1", "Combo2"});
    documentos.parameters = periodItems();
    documentos.parameters << listBounds("mVendedorI", "mVendedorF", "Combo1")
                          << caption("Etiqueta1", {{s("Vendedor: ")}, {{}, s("Combo1")}}) << periodCaption("Etiqueta2")
                          << listBounds("mCodigoI", "mCodigoF", "Combo2");
    specs << documentos;

    DialogSpec maestro;
    maestro.name = s("frmdlgTipoVendedorZona");
    maestro.caption = s("Cuentas");
    maestro.controls = {
        codeList("Combo1", "Tipo de Cuenta:", "Opciones", "Todos los tipos", ListSource::AccountTypes,
                 ControlKind::EditableList),
        codeList("Combo2", "Vendedor:", "Opciones", "Todos los vendedores", ListSource::Salespeople,
                 ControlKind::EditableList),
        codeList("Combo3", "Zona:", "Opciones", "Todos las Zonas", ListSource::Zones, ControlKind::EditableList),
    };
    maestro.parameters = {
        textItem("mTipo", 1, 129, 2, ValueRule::SingleCode, "Combo1"),
        textItem("mVendedor", 1, 129, 2, ValueRule::SingleCode, "Combo2"),
        textItem("mZona", 1, 129, 2, ValueRule::SingleCode, "Combo3"),
        caption("Etiqueta2", {{s("Tipo: ")}, {{}, s("Combo1")}}),
        caption("Etiqueta3", {{s("Vendedor: ")}, {{}, s("Combo2"), true}, {s(". Zona: ")}, {{}, s("Combo3")}}),
    };
    specs << maestro;

    DialogSpec partidas;
    partidas.name = s("frmdlgFechaDocumentos");
    partidas.resizable = true;
    auto number = [](const char* name, const char* label, const char* text) {
        ControlSpec c{s(name), ControlKind::TextBox, s(label), s("Rango Partidas"), {}};
        c.text = s(text);
        c.maxLength = 8;
        c.rightAligned = true;
        c.selectOnEntry = true;
        return c;
    };
    ControlSpec entryTypes{s("Picture1"), ControlKind::OptionGroup, {}, s("Tipos"),
                           names({"Ingreso", "Egreso", "Diario", "Todos"})};
    entryTypes.optionNames = names({"Option1", "Option2", "Option3", "Option4"});
    partidas.controls = {
        picker("DTPicker1", "Desde:", "Rango Fecha", DateDefault::WorkingDate, true),
        picker("DTPicker2", "Al", "Rango Fecha", DateDefault::WorkingDate, true),
        number("Text2", "Desde:", "1"),
        number("Text3", "AL", "99999999"),
        entryTypes,
        heading("Encabezado"),
    };
    partidas.focusOrder = names({"DTPicker1", "DTPicker2", "Text2", "Text3", "Text1", "Command1", "Command2",
                                 "Command3", "Option1", "Option2", "Option3", "Option4"});
    ParamRow lowType{s("mTipoI"), 1, 3, 0, ValueRule::OptionValue, s("Picture1")};
    lowType.choices = {1, 2, 3, 1};
    ParamRow highType{s("mTipoF"), 1, 3, 0, ValueRule::OptionValue, s("Picture1")};
    highType.choices = {1, 2, 3, 3};
    partidas.parameters = {
        textItem("mNumIni", 1, 129, 8, ValueRule::CodeLow, "Text2"),
        textItem("mNumFin", 1, 129, 8, ValueRule::CodeLow, "Text3"),
        dateItem("mFecIni", "DTPicker1"),
        dateItem("mFecFin", "DTPicker2"),
        lowType,
        highType,
        textItem("Encabezado", 2, 0, 0, ValueRule::Text, "Text1"),
        periodCaption("Etiqueta1"),
    };
    specs << partidas;

    DialogSpec auxiliar;
    auxiliar.name = s("frmdlgPeriodoCatalogo");
    auxiliar.resizable = true;
    auxiliar.controls = {
        picker("DTPicker1", "Inicial:", "Periodo ", DateDefault::MonthStart, true),
        picker("DTPicker2", "Final:", "Periodo ", DateDefault::MonthEnd, true),
        editable("Combo1", "Inicial:", "Rango de Cuentas", "1"),
        editable("Combo2", "Final:", "Rango de Cuentas", "999999999999"),
        heading("Encabezado"),
    };
    // The bounds travel as typed: neither trimmed nor cut to their size.
    auxiliar.parameters = {
        dateItem("mFecIni", "DTPicker1"),
        dateItem("mFecFin", "DTPicker2"),
        textItem("mNumIni", 1, 129, 12, ValueRule::Text, "Combo1"),
        textItem("mNumFin", 1, 129, 12, ValueRule::Text, "Combo2"),
        textItem("Encabezado", 2, 0, 0, ValueRule::Text, "Text1"),
        caption("Etiqueta1", {{s("Periodo: ")}, {{}, s("DTPicker1")}, {s(" - ")}, {{}, s("DTPicker2")}}),
    };
    specs << auxiliar;

    DialogSpec mayor;
    mayor.name = s("frmdlgMesesCatalogo");
    mayor.resizable = true;
    mayor.controls = {
        {s("Combo1"), ControlKind::MonthList, {}, s("Mes"), MonthEntries},
        editable("Combo3", "Inicial:", "Cuentas", "1"),
        editable("Combo4", "Final:", "Cuentas", "999999999999"),
        heading("Encabezado:"),
    };
    mayor.parameters = {
        textItem("mMes", 1, 3, 0, ValueRule::MonthNumber, "Combo1"),
        textItem("mNumIni", 1, 129, 12, ValueRule::Text, "Combo3"),
        textItem("mNumFin", 1, 129, 12, ValueRule::Text, "Combo4"),
        textItem("Encabezado", 2, 0, 0, ValueRule::Text, "Text1"),
        textItem("Etiqueta1", 2, 0, 0, ValueRule::MonthCaption, "Combo1"),
    };
    specs << mayor;

    DialogSpec cobros;
    cobros.name = s("frmdlgPeriodoVendedorCuenta");
    cobros.caption = s("Reporte");
    cobros.controls = periodFrame(false);
    cobros.controls << QList<ControlSpec>{
        codeList("Combo1", "Vendedor:", "Opciones", "Todos los vendedores...", ListSource::Salespeople),
        accountBox("Combo3", "Cliente:", "Opciones", "Todos las cuentas...", "Digite la cuenta!"),
    };
    cobros.focusOrder = names({"Combo1", "Combo3", "Command1", "Command2", "Command3", "DTPicker2", "DTPicker1"});
    cobros.parameters = periodItems();
    cobros.parameters << listBounds("mVendedorI", "mVendedorF", "Combo1")
                      << accountBounds("mClienteI", "mClienteF", "Combo3") << periodCaption("Etiqueta2");
    specs << cobros;

    DialogSpec antiguedad;
    antiguedad.name = s("frmdlgAntiguedadcxc");
    antiguedad.resizable = true;
    antiguedad.controls = {
        picker("DTPicker1", "Fecha Corte:", "Opciones", DateDefault::Today, false),
        codeList("Combo1", "Vendedor:", "Opciones", "Todos los vendedores", ListSource::Salespeople),
        accountBox("Combo3", "Cliente:", "Opciones", "Todas las cuentas...", "Digite la cuenta!"),
        {s("chkOrdenAlfabetico"), ControlKind::CheckBox, s("Ordenado alfabeticamente"), s("Opciones"), {}},
    };
    antiguedad.parameters = {dateItem("mFecha", "DTPicker1")};
    antiguedad.parameters << listBounds("mVendedorI", "mVendedorF", "Combo1")
                          << accountBounds("mCuentaI", "mCuentaF", "Combo3")
                          << caption("Etiqueta2", {{s("Fecha Corte: ")}, {{}, s("DTPicker1")}})
                          << textItem("OrdenAlfabetico", 2, 3, 0, ValueRule::CheckState, "chkOrdenAlfabetico");
    specs << antiguedad;

    DialogSpec antiguedadCxp;
    antiguedadCxp.name = s("frmdlgFechaCuenta");
    antiguedadCxp.controls = {
        picker("DTPicker1", "Fecha Corte:", "Opciones", DateDefault::Today, false),
        accountBox("Combo3", "Cliente:", "Opciones", "Todas las cuentas...", "Ingrese el codigo"),
    };
    antiguedadCxp.parameters = {dateItem("mFecha", "DTPicker1")};
    antiguedadCxp.parameters << accountBounds("mCuentaI", "mCuentaF", "Combo3")
                             << caption("Etiqueta2", {{s("Fecha Corte: ")}, {{}, s("DTPicker1")}});
    specs << antiguedadCxp;

    DialogSpec consumidor;
    consumidor.name = s("frmdlgVendedor");
    consumidor.resizable = true;
    consumidor.controls = {
        picker("DTPicker1", "Periodo", "", DateDefault::MonthStart, false),
        picker("DTPicker2", "AL", "", DateDefault::MonthEnd, false),
        codeList("Combo1", "Vendedor:", "Opciones", "Todos los vendedores", ListSource::Salespeople),
    };
    consumidor.parameters = periodItems();
    consumidor.parameters << listBounds("mVendedorI", "mVendedorF", "Combo1")
                          << caption("Etiqueta1", {{s("Vendedor: ")}, {{}, s("Combo1")}}) << periodCaption("Etiqueta2");
    specs << consumidor;
}

// The article box: the all entry and a prompt; a typed code is right-aligned to its 14 characters.
ControlSpec articleBox()
{
    return {s("Combo1"), ControlKind::EditableList, s("Articulo:"), s("Opciones"),
            {s("Todos los articulos..."), s("Digite el codigo...")}};
}

QList<ControlSpec> periodInOptions()
{
    return {picker("DTPicker1", "Periodo:", "Opciones", DateDefault::MonthStart, false),
            picker("DTPicker2", "Al", "Opciones", DateDefault::MonthEnd, false)};
}

QList<ParamRow> articleBounds()
{
    return bounds("mCodigoI", "mCodigoF", 14, ValueRule::CodeLow, ValueRule::CodeHigh, "Combo1");
}

// Lines, groups and warehouses, each with its all entry; the warehouse code may also be typed.
QList<ControlSpec> stockLists()
{
    return {
        codeList("Combo5", "Linea:", "Opciones", "Todas las lineas", ListSource::Lines),
        codeList("Combo7", "Grupo:", "Opciones", "Todos los grupos", ListSource::Groups),
        codeList("Combo2", "Bodega:", "Opciones", "Todas las bodegas", ListSource::Warehouses, ControlKind::EditableList),
    };
}

ControlSpec checkBox(const char* name, const char* caption)
{
    return {s(name), ControlKind::CheckBox, s(caption), {}, {}};
}

ControlSpec consolidateBox()
{
    ControlSpec c = checkBox("Check1", "Consolidar bodegas");
    c.consolidates = s("Combo2");
    return c;
}

// The group range before the line range, then the warehouse range.
QList<ParamRow> stockBounds()
{
    return listBounds("mGrupoI", "mGrupoF", "Combo7") + listBounds("mLineaI", "mLineaF", "Combo5")
           + listBounds("mBodegaI", "mBodegaF", "Combo2");
}

ParamRow flag(const char* name, qint16 parType, qint16 dataType, const char* control)
{
    return textItem(name, parType, dataType, 0, ValueRule::CheckState, control);
}

ParamRow lineAndGroup(const char* name, qint16 parType)
{
    ParamRow row = caption(name, {{s("Linea: ")}, {{}, s("Combo5"), true}, {s(". Grupo: ")}, {{}, s("Combo7"), true}});
    row.parType = parType;
    return row;
}

ControlSpec warehouseBox()
{
    return codeList("Combo2", "Bodega:", "", "Todas las bodegas", ListSource::Warehouses, ControlKind::EditableList);
}

ControlSpec monthPicker(bool hidden)
{
    ControlSpec c{s("DTPicker1"), ControlKind::MonthPicker, s("Mes Seleccionado"), {}, MonthEntries};
    c.hidden = hidden;
    return c;
}

void addStockDialogs(QList<DialogSpec>& specs)
{
    DialogSpec rango;
    rango.name = s("frmdlgRangoFecha");
    rango.enterMovesOn = false;
    rango.controls = {
        picker("DTPicker1", "Fecha Inicial:", "Periodo", DateDefault::MonthStart, false),
        picker("DTPicker2", "Fecha final:", "Periodo", DateDefault::MonthEnd, false),
    };
    rango.parameters = {dateItem("mFechaI", "DTPicker1"), dateItem("mFechaF", "DTPicker2"), periodCaption("Etiqueta2")};
    specs << rango;

    DialogSpec existencias;
    existencias.name = s("frmdlgLineaGrupoBodega");
    existencias.controls = stockLists() << consolidateBox();
    existencias.parameters = stockBounds() << flag("Consolidado", 1, 3, "Check1") << lineAndGroup("Etiqueta2", 3);
    specs << existencias;

    DialogSpec aFecha;
    aFecha.name = s("frmdlgFechaLineaGrupoBodega");
    aFecha.controls = QList<ControlSpec>{picker("DTPicker1", "Hasta la fecha:", "Opciones", DateDefault::MonthEnd, false)}
                      + stockLists() << consolidateBox() << checkBox("chkOrden", "Ordenar por nombre articulo");
    aFecha.parameters = QList<ParamRow>{dateItem("mFechaI", "DTPicker1")} + stockBounds()
                        << flag("Consolidado", 1, 3, "Check1") << flag("OrdenNombre", 1, 3, "chkOrden")
                        << caption("Etiqueta2", {{s("A la fecha: ")}, {{}, s("DTPicker1")}}) << lineAndGroup("Etiqueta3", 3);
    specs << aFecha;

    DialogSpec toma;
    toma.name = s("frmdlgBodega");
    toma.resizable = true;
    toma.controls = {monthPicker(true), warehouseBox(),
                     checkBox("chkExistenciaCero", "Incluir articulos con existencia cero")};
    toma.parameters = listBounds("mBodegaI", "mBodegaF", "Combo2")
                      << textItem("mMes", 1, 3, 0, ValueRule::MonthNumber, "DTPicker1")
                      << flag("ExistenciaCero", 2, 0, "chkExistenciaCero");
    specs << toma;

    DialogSpec saldos;
    saldos.name = s("frmdlgMesLineaGrupo");
    saldos.controls = QList<ControlSpec>{{s("Combo1"), ControlKind::MonthList, s("Periodo:"), s("Opciones"), MonthEntries}}
                      + stockLists() << consolidateBox() << checkBox("Check2", "Listar solo articulos con movimiento");
    saldos.parameters = QList<ParamRow>{textItem("mMes", 1, 3, 0, ValueRule::MonthNumber, "Combo1")} + stockBounds()
                        << flag("Consolidado", 1, 3, "Check1") << flag("Todos", 1, 3, "Check2")
                        << caption("Etiqueta2", {{s("Saldos a: ")}, {{}, s("Combo1")}});
    specs << saldos;

    DialogSpec fisico;
    fisico.name = s("frmdlgMesBodega");
    fisico.resizable = true;
    fisico.controls = {monthPicker(false), warehouseBox()};
    fisico.parameters = listBounds("mBodegaI", "mBodegaF", "Combo2")
                        << textItem("mMes", 1, 3, 0, ValueRule::MonthNumber, "DTPicker1");
    specs << fisico;

    DialogSpec movimientos;
    movimientos.name = s("frmdlgPeriodoLineaGrupoTransaccion");
    ControlSpec stockTypes = codeList("Combo1", "Transaccion:", "Opciones", "Todas las Transacciones", ListSource::DocumentTypes);
    stockTypes.requiredUses = StockUse;
    movimientos.controls = {picker("DTPicker1", "Periodo:", "Opciones", DateDefault::MonthStart, true),
                            picker("DTPicker2", "Al", "Opciones", DateDefault::MonthEnd, true)};
    movimientos.controls << stockLists();
    movimientos.controls.insert(4, stockTypes);
    movimientos.controls << consolidateBox();
    movimientos.parameters = periodItems();
    movimientos.parameters << listBounds("mGrupoI", "mGrupoF", "Combo7") << listBounds("mLineaI", "mLineaF", "Combo5")
                           << listBounds("mCodigoI", "mCodigoF", "Combo1") << listBounds("mBodegaI", "mBodegaF", "Combo2")
                           << flag("Consolidado", 1, 3, "Check1") << periodCaption("Etiqueta2")
                           << lineAndGroup("Etiqueta3", 3);
    specs << movimientos;

    DialogSpec compras;
    compras.name = s("frmdlgPeriodoCuentaLineaGrupoArticulo");
    ControlSpec supplier{s("Combo3"), ControlKind::EditableList, s("Proveedor:"), s("Opciones"), {s("Todas las cuentas")}};
    supplier.accountLookup = true;
    const QList<ControlSpec> lists = stockLists();
    compras.controls = periodInOptions() << supplier << lists[0] << lists[1] << articleBox();
    compras.parameters = periodItems();
    compras.parameters << listBounds("mGrupoI", "mGrupoF", "Combo7") << listBounds("mLineaI", "mLineaF", "Combo5")
                       << articleBounds() << accountBounds("mCuentaI", "mCuentaF", "Combo3") << periodCaption("Etiqueta2")
                       << lineAndGroup("Etiqueta3", 3);
    specs << compras;

    DialogSpec cobros;
    cobros.name = s("frmdlgPeriodoVendedorBodega");
    cobros.caption = s("Reporte");
    cobros.controls = periodFrame(false);
    cobros.controls << QList<ControlSpec>{
        codeList("Combo1", "Vendedor:", "Opciones", "Todos los vendedores...", ListSource::Salespeople),
        codeList("Combo4", "Bodega:", "Opciones", "Todas las bodegas", ListSource::Warehouses, ControlKind::EditableList),
    };
    cobros.parameters = periodItems();
    cobros.parameters << listBounds("mVendedorI", "mVendedorF", "Combo1") << listBounds("mBodegaI", "mBodegaF", "Combo4")
                      << caption("Etiqueta3", {{s("Filtro: Bodega=")}, {{}, s("Combo4")}, {s("; Vendedor=")}, {{}, s("Combo1")}})
                      << periodCaption("Etiqueta2");
    specs << cobros;

    DialogSpec ventas;
    ventas.name = s("frmdlgVentasArticulo");
    ventas.caption = s("Ventas por Articulo");
    ControlSpec kinds{s("Picture1"), ControlKind::OptionGroup, {}, s("Tipo de Reporte"),
                      names({"General", "Vendedor", "Cliente", "NRC:"})};
    kinds.optionNames = names({"Option1", "Option2", "Option3", "Option4"});
    kinds.enables = names({"", "Combo1", "Combo3", "Combo2"});
    ventas.controls = {
        kinds,
        codeList("Combo1", "", "Tipo de Reporte", "Todos los vendedores...", ListSource::Salespeople),
        {s("Combo3"), ControlKind::EditableList, {}, s("Tipo de Reporte"), {s("Todas las cuentas..."), s("Digite el codigo")}},
        {s("Combo2"), ControlKind::EditableList, {}, s("Tipo de Reporte"), {s("Todas los nrc..."), s("Digite el NRC")}},
        picker("DTPicker1", "Rango de fecha", "", DateDefault::MonthStart, true),
        picker("DTPicker2", "Al", "", DateDefault::MonthEnd, true),
        codeList("Combo5", "Lineas:", "Opciones", "Todas las lineas", ListSource::Lines),
        codeList("Combo7", "Grupos:", "Opciones", "Todos los grupos", ListSource::Groups),
        {s("Combo9"), ControlKind::EditableList, s("Articulos:"), s("Opciones"), {s("Todos los articulos"), s("Digite el codigo")}},
        checkBox("Check1", "Resumen por articulo"),
    };
    auto only = [](QList<ParamRow> rows, const char* option) {
        for (ParamRow& row : rows)
            row.onlyWith = s(option);
        return rows;
    };
    ParamRow kind{s("Opc"), 2, 0, 0, ValueRule::OptionValue, s("Picture1")};
    kind.choices = {1, 2, 3, 4};
    ParamRow kindCaption{s("Etiqueta3"), 2, 0, 0, ValueRule::OptionValue, s("Picture1")};
    kindCaption.choices = {s("Reporte General"), s("Reporte por vendedor"), s("Reporte por Cliente"), s("Reporte por Cliente")};
    ventas.parameters = periodItems();
    ventas.parameters << listBounds("mGrupoI", "mGrupoF", "Combo7") << listBounds("mLineaI", "mLineaF", "Combo5")
                      << bounds("mCodigoI", "mCodigoF", 14, ValueRule::CodeLow, ValueRule::CodeHigh, "Combo9")
                      << only(listBounds("mVendedorI", "mVendedorF", "Combo1"), "Option2")
                      << only(accountBounds("mClienteI", "mClienteF", "Combo3"), "Option3")
                      << only(bounds("mNRCI", "mNRCF", 7, ValueRule::TrimmedLow, ValueRule::TrimmedHigh, "Combo2"), "Option4")
                      << kind << textItem("Resumen", 2, 0, 0, ValueRule::CheckedOrEmpty, "Check1")
                      << periodCaption("Etiqueta2") << kindCaption;
    specs << ventas;
}

void addArticleDialogs(QList<DialogSpec>& specs)
{
    const QList<ControlSpec> lists = stockLists();  // line, group, warehouse
    const QList<ParamRow> groupAndLine = listBounds("mGrupoI", "mGrupoF", "Combo7") + listBounds("mLineaI", "mLineaF", "Combo5");

    DialogSpec costos;
    costos.name = s("frmdlgPeriodoLineaGrupoArticuloBodegaResumen");
    costos.controls = periodInOptions() << lists[0] << lists[1] << articleBox() << lists[2] << consolidateBox()
                                        << checkBox("Check2", "Resumen Articulos");
    costos.parameters = periodItems() + groupAndLine + articleBounds() + listBounds("mBodegaI", "mBodegaF", "Combo2");
    costos.parameters << flag("Consolidado", 1, 3, "Check1")
                      << textItem("Resumen", 2, 0, 0, ValueRule::CheckedOrEmpty, "Check2") << periodCaption("Etiqueta2")
                      << lineAndGroup("Etiqueta3", 3);
    specs << costos;

    DialogSpec maestro;
    maestro.name = s("frmdlgLineaGrupoArticulo");
    maestro.controls = {lists[0], lists[1]};
    maestro.parameters = groupAndLine;
    maestro.parameters << lineAndGroup("Etiqueta2", 3);
    specs << maestro;

    DialogSpec documento;
    documento.name = s("frmdlgPeriodoVendedorCuentaNRC");
    documento.caption = s("Reporte");
    documento.controls = periodFrame(false);
    documento.controls << QList<ControlSpec>{
        codeList("Combo1", "Vendedor:", "Opciones", "Todos los vendedores...", ListSource::Salespeople),
        accountBox("Combo3", "Cliente:", "Opciones", "Todas las cuentas...", "Digite la cuenta!"),
        {s("Combo2"), ControlKind::EditableList, s("NRC:"), s("Opciones"), {s("Todos los NRC..."), s("Digite el NRC!")}},
        codeList("Combo4", "Bodega:", "Opciones", "Todas las bodegas", ListSource::Warehouses, ControlKind::EditableList),
    };
    documento.parameters = periodItems() + listBounds("mVendedorI", "mVendedorF", "Combo1")
                           + accountBounds("mClienteI", "mClienteF", "Combo3")
                           + bounds("mNRCI", "mNRCF", 7, ValueRule::TrimmedLow, ValueRule::TrimmedHigh, "Combo2")
                           + listBounds("mBodegaI", "mBodegaF", "Combo4");
    documento.parameters << caption("Etiqueta3", {{s("Filtro: Bodega=")}, {{}, s("Combo4")}, {s("; Vendedor=")}, {{}, s("Combo1")}})
                         << periodCaption("Etiqueta2");
    specs << documento;

    DialogSpec porCuenta;
    porCuenta.name = s("frmdlgPeriodoLineaGrupoArticulo");
    porCuenta.controls = periodInOptions() << lists[0] << lists[1] << articleBox();
    porCuenta.parameters = periodItems() + groupAndLine + articleBounds();
    porCuenta.parameters << periodCaption("Etiqueta2") << lineAndGroup("Etiqueta3", 3);
    specs << porCuenta;

    DialogSpec kardex;
    kardex.name = s("frmdlgPeriodoLineaGrupoArticuloBodega");
    kardex.controls = periodInOptions() << lists[0] << lists[1] << articleBox() << lists[2] << consolidateBox();
    kardex.parameters = periodItems() + groupAndLine + articleBounds() + listBounds("mBodegaI", "mBodegaF", "Combo2");
    kardex.parameters << flag("Consolidado", 1, 3, "Check1") << periodCaption("Etiqueta2") << lineAndGroup("Etiqueta3", 3);
    specs << kardex;
}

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
    lastDate.date = DateDefault::MonthEnd;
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

    addAccountsAndTaxDialogs(specs);
    addStockDialogs(specs);
    addArticleDialogs(specs);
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
