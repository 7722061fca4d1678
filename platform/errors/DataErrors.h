#pragma once

#include "runtime/NvError.h"

namespace nv {

// How a detail follows the fixed text of a data-layer error.
enum class DetailJoin {
    NewLine,  // after a carriage return and line feed
    Direct,   // right after the text (such details begin with their own blank)
};

// One error of the data layer: its number, its fixed Spanish text, and how a detail follows it.
// It converts to its number, so `error.number() == dataerr::RecordNotFound` reads as meant.
struct DataErrorCode {
    qint32 number;
    const char16_t* text;
    DetailJoin join = DetailJoin::NewLine;
    bool hasSource = true;

    constexpr operator qint32() const { return number; }
};

namespace dataerr {

// The run time's numbers for component errors: a base plus an offset.
constexpr qint32 component(quint32 offset)
{
    return static_cast<qint32>(0x80040000u + offset);
}

inline constexpr DataErrorCode DatabaseExists{component(0x202), u"Base de datos ya existe"};
inline constexpr DataErrorCode DatabaseAccess{component(0x204), u"Error al accesar la base de datos"};
inline constexpr DataErrorCode NoAppendRight{component(0x208), u"No tiene derechos para adicionar registros"};
inline constexpr DataErrorCode DuplicateDetailKeys{
    component(0x208), u"existe registros con las mismas claves en el detalle de transacciones"};
inline constexpr DataErrorCode NoEditRight{component(0x209), u"No tiene derechos para modificar registros"};
inline constexpr DataErrorCode NoDeleteRight{component(0x20a), u"No tiene derechos para eliminar registros"};
inline constexpr DataErrorCode RecordRelated{component(0x20d), u"El registro esta relacionado con otros registros"};
inline constexpr DataErrorCode RecordNotFound{component(0x20e), u"El registro no existe en la base de datos"};
inline constexpr DataErrorCode IncompatibleNature{component(0x20f), u"la naturaleza del registro no es compatible"};
inline constexpr DataErrorCode ReadOnlyPeriod{component(0x210), u"El periodo es solo de lectura"};
inline constexpr DataErrorCode DateOutsideYear{component(0x210), u"La fecha de la partida no pertenece al año de trabajo",
                                               DetailJoin::Direct};
inline constexpr DataErrorCode InternalError{component(0x212), u"Ocurrio un error interno"};
inline constexpr DataErrorCode TableAccess{component(0x215), u"Error al intentar accesar a la tabla",
                                           DetailJoin::Direct};
inline constexpr DataErrorCode ConfigurationMissing{component(0x216), u"No existe el archivo de configuración",
                                                    DetailJoin::Direct};
inline constexpr DataErrorCode ConfigurationInvalid{component(0x217), u"El archivo de configuracion no es valido",
                                                    DetailJoin::Direct};
inline constexpr DataErrorCode EntryUnbalanced{component(0x21c), u"Encabezado del documento no cuadra con el detalle",
                                               DetailJoin::Direct};
inline constexpr DataErrorCode SupervisorOnly{component(0x21d), u"Solo el supervisor tiene acceso a esta opcion"};
inline constexpr DataErrorCode SerialBalance{component(0x21e), u"El saldo de la serie debe estar entre (1,0)"};
inline constexpr DataErrorCode NotATransfer{component(0x21f), u"No es una transaccion definida como traslado"};
inline constexpr DataErrorCode RemoveFailed{component(0x220), u"No fue posible eliminar el registro"};
inline constexpr DataErrorCode RequiredValue{component(0x222), u"No proporciono correctamente un valor requerido"};
inline constexpr DataErrorCode IncompleteSerials{component(0x222),
                                                 u"No se admite registros con series sin completar. "};
inline constexpr DataErrorCode NoListRight{component(0x223), u"No tiene derechos para listar articulos"};
inline constexpr DataErrorCode DateClosed{component(0x224), u"Esta fecha esta cerrada, no se admiten cambios"};
inline constexpr DataErrorCode DailyCloseMissing{
    component(0x224), u"El cierre diario correspondiente no se ha realizado\r\n"
                      u"Al menos debe cerrar dos dias previos a esta fecha para continuar"};
// A save over a row that another workstation changed after this one read it.
inline constexpr DataErrorCode ChangedElsewhere{
    component(0x227), u"Otra estacion de trabajo modifico este registro despues de que usted lo abrio; "
                      u"sus cambios no se guardaron. Cierre la ventana y abra el registro de nuevo para ver lo que "
                      u"tiene ahora"};
// A delete or void, started from a list, of a record another workstation
// changed or deleted after the list showed it (the list shows it anew).
inline constexpr DataErrorCode ChangedSinceShown{
    component(0x227), u"Otra estacion de trabajo modifico (o elimino) este registro despues de que la lista lo mostro; "
                      u"la lista lo muestra ahora como esta"};
inline constexpr DataErrorCode TransfersNotEditable{component(0x258), u"los traslados no son modificables"};
inline constexpr DataErrorCode NotImplemented{component(0x1f5), u"funcion no implementada"};
// Raised by members switched off in this library, always without a source.
inline constexpr DataErrorCode FunctionDisabled{99999, u"Esta funcion en esta clase se ha deshabilitado",
                                                DetailJoin::NewLine, false};

// Whether an error of this number is a refusal the program foresees (a right
// missing, a record in use, a closed date, a value the record cannot take):
// the person is told it plainly, with one button, never as a technical fault.
bool isRefusal(qint32 number);

}  // namespace dataerr

// The error `code` raised by `source` ("clsZonas.remove"), its fixed text followed by
// `detail` as the code joins it, or as `join` says where a raising method differs.
NvError dataError(const DataErrorCode& code, const QString& source, const QString& detail = {});
NvError dataError(const DataErrorCode& code, const QString& source, const QString& detail, DetailJoin join);

// An error passed on by a write that retries on lock conflicts: the source it came
// with, a point and the method's source ("<source>.clsCorrelativos.UpdateCorrelativo").
NvError withMethodSource(const NvError& error, const QString& methodSource);

}  // namespace nv
