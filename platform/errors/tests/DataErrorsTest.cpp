/*
 * Checks the numbers and texts of the data layer's error codes, the way details and sources are
 * attached to them, and the numeric values of two enumerations. The error tests build their errors
 * through dataError or withMethodSource and then read back number, description and source. The
 * expected values are written out as literals instead of being taken from the constants, so a
 * change to a constant fails here until the table is changed with it.
 */
#include "platform/errors/DataEnums.h"
#include "platform/errors/DataErrors.h"

#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace dataerr = nv::dataerr;

// Each row is raised without a detail, so its description must equal the fixed text with nothing
// after it. Rows may share a number, as NoAppendRight and DuplicateDetailKeys do at 0x80040208;
// there only the text tells them apart.
TEST(DataErrors, EveryCodeHasItsNumberAndExactText)
{
    const struct {
        const nv::DataErrorCode& code;
        // Unsigned, so that the hexadecimal form can stand in the table: as a qint32 a component
        // number is negative, and 0x80040208 reads -2147220984.
        quint32 number;
        const char* text;
    } table[] = {
        {dataerr::DatabaseExists, 0x80040202, "Base de datos ya existe"},
        {dataerr::DatabaseAccess, 0x80040204, "Error al accesar la base de datos"},
        {dataerr::NoAppendRight, 0x80040208, "No tiene derechos para adicionar registros"},
        {dataerr::DuplicateDetailKeys, 0x80040208,
         "existe registros con las mismas claves en el detalle de transacciones"},
        {dataerr::NoEditRight, 0x80040209, "No tiene derechos para modificar registros"},
        {dataerr::NoDeleteRight, 0x8004020a, "No tiene derechos para eliminar registros"},
        {dataerr::RecordRelated, 0x8004020d, "El registro esta relacionado con otros registros"},
        {dataerr::RecordNotFound, 0x8004020e, "El registro no existe en la base de datos"},
        {dataerr::IncompatibleNature, 0x8004020f, "la naturaleza del registro no es compatible"},
        {dataerr::ReadOnlyPeriod, 0x80040210, "El periodo es solo de lectura"},
        {dataerr::InternalError, 0x80040212, "Ocurrio un error interno"},
        {dataerr::TableAccess, 0x80040215, "Error al intentar accesar a la tabla"},
        {dataerr::ConfigurationMissing, 0x80040216, "No existe el archivo de configuración"},
        {dataerr::ConfigurationInvalid, 0x80040217, "El archivo de configuracion no es valido"},
        {dataerr::EntryUnbalanced, 0x8004021c, "Encabezado del documento no cuadra con el detalle"},
        {dataerr::SupervisorOnly, 0x8004021d, "Solo el supervisor tiene acceso a esta opcion"},
        {dataerr::SerialBalance, 0x8004021e, "El saldo de la serie debe estar entre (1,0)"},
        {dataerr::NotATransfer, 0x8004021f, "No es una transaccion definida como traslado"},
        {dataerr::RemoveFailed, 0x80040220, "No fue posible eliminar el registro"},
        {dataerr::RequiredValue, 0x80040222, "No proporciono correctamente un valor requerido"},
        {dataerr::IncompleteSerials, 0x80040222, "No se admite registros con series sin completar. "},
        {dataerr::NoListRight, 0x80040223, "No tiene derechos para listar articulos"},
        {dataerr::DateClosed, 0x80040224, "Esta fecha esta cerrada, no se admiten cambios"},
        {dataerr::DailyCloseMissing, 0x80040224,
         "El cierre diario correspondiente no se ha realizado\r\n"
         "Al menos debe cerrar dos dias previos a esta fecha para continuar"},
        {dataerr::TransfersNotEditable, 0x80040258, "los traslados no son modificables"},
        {dataerr::NotImplemented, 0x800401F5, "funcion no implementada"},
        {dataerr::FunctionDisabled, 99999, "Esta funcion en esta clase se ha deshabilitado"},
    };
    for (const auto& row : table) {
        const nv::NvError error = nv::dataError(row.code, QStringLiteral("clsZonas.remove"));
        // The row's text is added to the failure message because the number alone would not tell
        // which of two codes sharing it went wrong.
        EXPECT_EQ(static_cast<quint32>(error.number()), row.number) << row.text;
        // The expected text is decoded from UTF-8 while the code holds UTF-16, so the accented
        // letter in "configuración" must survive both ways.
        EXPECT_EQ(error.description(), QString::fromUtf8(row.text));
    }
    // Goes through the implicit conversion to qint32, the one that lets callers compare
    // error.number() directly with a code.
    EXPECT_EQ(dataerr::NoAppendRight, static_cast<qint32>(0x80040208));  // compares as its number
}

// Covers the two joins, a join given by the caller and an empty detail. Details joined directly
// bring their own leading blank: " <sucursales>" ends up one blank after "tabla", and without that
// blank the words would run together.
TEST(DataErrors, DetailsFollowTheTextAsTheCodeJoinsThem)
{
    const QString crlf = QStringLiteral("\r\n");
    const struct {
        const nv::DataErrorCode& code;
        QString detail;
        // Left empty, the code's own join applies. The SerialBalance row sets it because that code
        // joins with a new line by default, while the text expected here continues on the same
        // line.
        std::optional<nv::DetailJoin> join;
        QString description;
    } cases[] = {
        {dataerr::IncompatibleNature, QStringLiteral("Cuenta tiene movimientos, no puede ser de titulo"), {},
         QStringLiteral("la naturaleza del registro no es compatible") + crlf
             + QStringLiteral("Cuenta tiene movimientos, no puede ser de titulo")},
        {dataerr::TableAccess, QStringLiteral(" <sucursales>"), {},
         QStringLiteral("Error al intentar accesar a la tabla <sucursales>")},
        {dataerr::ConfigurationMissing, QStringLiteral(" <Norvanta.qdf>"), {},
         QStringLiteral("No existe el archivo de configuración <Norvanta.qdf>")},
        {dataerr::ConfigurationInvalid, QStringLiteral(" <Norvanta.ini>|Catalogo"), {},
         QStringLiteral("El archivo de configuracion no es valido <Norvanta.ini>|Catalogo")},
        {dataerr::EntryUnbalanced, QStringLiteral(" Partida #00000012 fecha: 31/01/2024") + crlf + "Concepto: Ventas",
         {},
         QStringLiteral("Encabezado del documento no cuadra con el detalle Partida #00000012 fecha: 31/01/2024") + crlf
             + "Concepto: Ventas"},
        {dataerr::SerialBalance, QStringLiteral(" Referencia:A1/0001"), nv::DetailJoin::Direct,
         QStringLiteral("El saldo de la serie debe estar entre (1,0) Referencia:A1/0001")},
        {dataerr::NotATransfer, QStringLiteral("La bodega de origen es la misma que la de destino"), {},
         QStringLiteral("No es una transaccion definida como traslado") + crlf
             + QStringLiteral("La bodega de origen es la misma que la de destino")},
        {dataerr::RecordNotFound, QString(), {}, QStringLiteral("El registro no existe en la base de datos")},
    };
    const QString source = QStringLiteral("clsSeries.Transaction");
    for (const auto& c : cases) {
        // An empty join selects the three-argument overload, so the default stored in the code is
        // tested too and not only the explicit one.
        const nv::NvError error = c.join ? nv::dataError(c.code, source, c.detail, *c.join)
                                         : nv::dataError(c.code, source, c.detail);
        EXPECT_EQ(error.description(), c.description);
        // Holds because the codes in these cases all keep hasSource at its default of true.
        EXPECT_EQ(error.source(), source);
    }
}

// A source is passed on purpose: the code has hasSource false, so dataError must drop it.
TEST(DataErrors, DisabledFunctionsCarryNoSource)
{
    const nv::NvError error = nv::dataError(dataerr::FunctionDisabled, QStringLiteral("clsAnnos.CierreMensual"));
    // This number has no component base added, so it stays positive and needs no cast.
    EXPECT_EQ(error.number(), 99999);
    EXPECT_TRUE(error.source().isEmpty());
}

// Starts from an error that dataError did not build, since withMethodSource must work on any
// NvError, such as a lock conflict coming from below.
TEST(DataErrors, PassedOnErrorsKeepNumberAndTextAndExtendTheSource)
{
    const nv::NvError lower(nv::dberr::LockConflict, QStringLiteral("La base de datos está bloqueada"),
                            QStringLiteral("nv::db::Command"));
    const nv::NvError passed = nv::withMethodSource(lower, QStringLiteral("clsCorrelativos.UpdateCorrelativo"));
    EXPECT_EQ(passed.number(), lower.number());
    EXPECT_EQ(passed.description(), lower.description());
    // The source it came with stays in front, followed by a point and the method's source; the
    // points and colons already inside the two parts are left alone.
    EXPECT_EQ(passed.source(), QStringLiteral("nv::db::Command.clsCorrelativos.UpdateCorrelativo"));
}

// Pins the raw numbers, including the gaps between the status values. Renumbering an enumerator
// would still compile, but would change the meaning of values already stored as integers.
TEST(DataEnums, ValuesAreTheOnesCallersStore)
{
    using S = nv::StatusObjectEnum;
    // The parentheses around each vector are needed: without them the macro would split its
    // arguments at the commas inside the braces. The casts are needed as well, because a scoped
    // enumeration does not convert to an integer by itself.
    EXPECT_EQ((std::vector<qint32>{qint32(S::SONormal), qint32(S::SONotRight), qint32(S::SOProcessing),
                                   qint32(S::SOProcessCancel), qint32(S::SOBeginTrans)}),
              (std::vector<qint32>{0, 4, 7, 11, 13}));
    using T = nv::TransactionEnum;
    EXPECT_EQ((std::vector<qint32>{qint32(T::TranCargoCliente), qint32(T::TranAbonoCliente),
                                   qint32(T::TranCargoProveedor), qint32(T::TranAbonoProveedor),
                                   qint32(T::TranEntradaArticulo), qint32(T::TranSalidaArticulo),
                                   qint32(T::TranCargoCuentaAjena), qint32(T::TranAbonoCuentaAjena)}),
              (std::vector<qint32>{1, 2, 3, 4, 5, 6, 7, 8}));
}
