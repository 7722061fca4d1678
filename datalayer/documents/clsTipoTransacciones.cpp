/*
 * Describes how a document type is stored in its table and in XML, and proposes and records the
 * numbers of its documents. A row gives the cash-flow concept only as a code, which afterRead
 * exchanges for the object in the year's concepts; the schema turns the object back into a code.
 * Correlativo works from the numbers that stored documents hold, not from the type's own
 * Correlativo field. Update_correlativo writes that field, and the type object in memory follows
 * once the transaction commits.
 */
#include "datalayer/documents/clsTipoTransacciones.h"

#include "datalayer/cash/clsFlujos.h"
#include "datalayer/frame/KeyedCatalog.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/frame/XmlNode.h"
#include "library/clsLibraryString.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"

#include <algorithm>

namespace nv {

namespace {

const CollectionTraits TipoTransaccionesTraits =
    CatalogPolicy(QStringLiteral("clsTipoTransacciones"), QStringLiteral("TipoTransaccion"), QStringLiteral("Codigo"),
                  QStringLiteral("TipoTransacciones"))
        .inUseBy(QStringLiteral("Transaccion"), QStringLiteral("Codigo"))
        .codes({2, 50})
        .fixedCodes()
        .moved({QStringLiteral("Correlativo")})
        .traits();

// Two blanks stand for no value. The constructor also uses them for the code, the cash account and
// both posting templates.
const QString NoConcept = QStringLiteral("  ");
// Blank padding to one width makes text order follow number order: "       9" sorts below "
// 10", while unpadded "9" would sort above "10".
constexpr int NumberWidth = 8;
// Past this many numbers held in a row the proposal gives up, as a full range does.
constexpr int MaxNumbersTried = 10000;

// A proposal is aligned with blanks: the zeros that filled a typed number are not kept.
QString withoutZeroFill(const QString& number)
{
    // A number with any other character, such as "A0007", comes back unchanged, zeros included.
    const bool digitsOnly = std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); });
    if (!digitsOnly)
        return number;
    // The bound keeps the last digit: "00000008" gives "8" and "000" gives "0". For an empty text
    // the signed bound is -1, so the loop does not run.
    qsizetype zeros = 0;
    while (zeros < number.size() - 1 && number.at(zeros) == u'0')
        ++zeros;
    return number.mid(zeros);
}

}  // namespace

clsTipoTransaccion::clsTipoTransaccion()
    : m_codigo(NoConcept),
      m_defCuentaEfectivo(NoConcept),
      m_contab1(NoConcept),
      m_contab2(NoConcept),
      m_correlativo(NumberWidth, u' ')
{
}

const ItemSchema& clsTipoTransaccion::schema() const
{
    // The default flujo is stored as its code, two blanks when there is none.
    static const auto conceptCode = [](const DataItem& item) {
        // A flujo object whose code is empty counts as none, just as a null pointer does.
        const auto& flujo = static_cast<const clsTipoTransaccion&>(item).m_defFlujoEfectivo;
        return Value(flujo && !flujo->Flujo().isEmpty() ? flujo->Flujo() : NoConcept);
    };
    using T = clsTipoTransaccion;
    // Built on the first call and shared by every type object. The concept has no member pointer
    // here: conceptCode supplies its code, and afterRead sets the object when a row is read.
    static const ItemSchema s =
        ItemSchema(QStringLiteral("clsTipoTransaccion"))
            .key(QStringLiteral("Codigo"), &T::m_codigo)
            .nameField(QStringLiteral("Nombre"), &T::m_nombre)
            .field(QStringLiteral("Naturaleza"), &T::m_naturaleza)
            .field(QStringLiteral("AppVentas"), &T::m_appVentas)
            .field(QStringLiteral("Appcxc"), &T::m_appcxc)
            .field(QStringLiteral("Appcxp"), &T::m_appcxp)
            .field(QStringLiteral("AppPercepcion"), &T::m_appPercepcion)
            .field(QStringLiteral("AppInventario"), &T::m_appInventario, QStringLiteral("AppInventarios"))
            .field(QStringLiteral("AppImpuesto"), &T::m_appImpuesto)
            .field(QStringLiteral("AppCompras"), &T::m_appCompras)
            .field(QStringLiteral("LibroImpuesto"), &T::m_libroImpuesto)
            .field(QStringLiteral("AppContabilidad"), &T::m_appContabilidad)
            .field(QStringLiteral("DefCuentaEfectivo"), &T::m_defCuentaEfectivo)
            .field(QStringLiteral("ReadOnly"), &T::m_readOnly)
            .field(QStringLiteral("IsRetencion"), &T::m_isRetencion)
            .field(QStringLiteral("Contab1"), &T::m_contab1)
            .field(QStringLiteral("Contab2"), &T::m_contab2)
            .field(QStringLiteral("CRLO"), &T::m_crlo)
            .field(QStringLiteral("Correlativo"), &T::m_correlativo)
            .field(QStringLiteral("Gui"), &T::m_gui)
            .field(QStringLiteral("CTBTipoContab"), &T::m_ctbTipoContab)
            .field(QStringLiteral("CTBTipoPartida"), &T::m_ctbTipoPartida)
            .field(QStringLiteral("UsaRangoCo"), &T::m_usaRangoCo)
            .field(QStringLiteral("IsTraslado"), &T::m_isTraslado)
            .field(QStringLiteral("IDContab"), &T::m_idContab)
            .field(QStringLiteral("DefMaxLin"), &T::m_defMaxLin)
            .field(QStringLiteral("ImpComprasExcl"), &T::m_impComprasExcl)
            .field(QStringLiteral("ImpLocalExt"), &T::m_impLocalExt)
            .add(FieldBinding{QStringLiteral("DefFlujoEfectivo"), {}, FieldBinding::Role::Reference, conceptCode, {}});
    return s;
}

// A type without a concept writes no node for it.
void clsTipoTransaccion::saveChildren(XmlNode& xml) const
{
    if (m_defFlujoEfectivo)
        m_defFlujoEfectivo->SaveXML(&xml);
}

void clsTipoTransaccion::loadChildren(XmlNode& xml)
{
    // A flujo already held stays as it is.
    if (m_defFlujoEfectivo)
        return;
    // The loaded flujo is the type's own object, not the one in the year's concepts, so a pointer
    // that is set does not prove that a concept was given.
    auto flujo = std::make_shared<clsFlujo>();
    flujo->LoadXML(&xml);
    m_defFlujoEfectivo = std::move(flujo);
}

// The concepts are kept by reference, so they must outlive this collection.
clsTipoTransacciones::clsTipoTransacciones(clsFlujos& flujos, QObject* parent)
    : KeyedCollection<clsTipoTransaccion>(TipoTransaccionesTraits, parent), m_flujos(flujos)
{
}

// The two blanks that the schema stores for no concept trim to an empty code here and skip the
// lookup.
void clsTipoTransacciones::afterRead(DataItem& item, const db::Recordset& row)
{
    // A blank code leaves the flujo as it was; an unknown one gives none.
    const QString code = row.field(QStringLiteral("DefFlujoEfectivo")).textOr().trimmed();
    if (!code.isEmpty())
        static_cast<clsTipoTransaccion&>(item).setDefFlujoEfectivo(m_flujos.Item(code));
}

// Refuses by throwing; a plain return lets the removal go on.
void clsTipoTransacciones::checkRemoval(const DataItem& item, const QString& src) const
{
    if (static_cast<const clsTipoTransaccion&>(item).ReadOnly())
        throw dataError(BuiltInType, src);
}

// Only reads: the proposed number is not reserved. With "00000007" and "       8" stored, the
// highest text is "00000007"; it advances to 8, which is held, and then to 9, so "       9" is
// returned.
QString clsTipoTransacciones::Correlativo(const QString& xItem)
{
    const QString source = QStringLiteral("clsTipoTransacciones.Correlativo");
    try {
        // max() answers one row even when the type has no documents, with a null in it, so the
        // field is read without testing for the end of the rows.
        db::Recordset highest = staticRows(
            db::Command(*Connection(), QStringLiteral("SELECT max(Numero) AS Ultimo FROM Transaccion WHERE Codigo = :codigo"))
                .bind(QStringLiteral("codigo"), Value(xItem)));
        const Value last = highest.field(QStringLiteral("Ultimo"));
        // Blanks only align the number; a number of blanks only counts as none.
        QString next = withoutZeroFill(clsLibraryString::SumarCadena(last.isNull() ? QString() : last.toString().trimmed()));
        // The highest text need not be the highest number ("00000007" sorts above "       8"):
        // a number already held is never proposed.
        for (int tried = 0; tried < MaxNumbersTried; ++tried) {
            // Tested before padding: the number after "99999999" needs nine characters and ends
            // the search.
            if (next.size() > NumberWidth)
                break;
            const QString proposal = clsLibraryString::padl(next, NumberWidth);
            if (!numberHeld(xItem, proposal))
                return proposal;
            next = clsLibraryString::SumarCadena(next);
        }
        // Reached both when the number outgrows its width and when the tries run out. The handler
        // below catches this error too.
        throw dataError(NoFreeCode, source, QStringLiteral(" <Numero>"));
    } catch (const NvError& e) {
        // Keeps the number and description but names this method as the source, whichever call
        // raised the error.
        throw NvError(e.number(), e.description(), source);
    }
}

// Compares the padded text, so the caller passes the number exactly as it would be stored.
bool clsTipoTransacciones::numberHeld(const QString& type, const QString& number) const
{
    db::Recordset held = staticRows(
        db::Command(*Connection(), QStringLiteral("SELECT 1 FROM Transaccion WHERE Codigo = :codigo AND Numero = :numero"))
            .bind(QStringLiteral("codigo"), Value(type))
            .bind(QStringLiteral("numero"), Value(number)));
    return !held.eof();
}

bool clsTipoTransacciones::Update_correlativo(const std::shared_ptr<clsTipoTransaccion>& type, const QString& numero)
{
    const QString source = QStringLiteral("clsTipoTransacciones.Update_correlativo");
    try {
        // One row by its key: a refused write changes nothing, so it needs no copy of the page to undo it.
        db::Command(*Connection(),
                    QStringLiteral("UPDATE OR FAIL TipoTransaccion SET Correlativo = :numero WHERE Codigo = :codigo"))
            .bind(QStringLiteral("numero"), Value(numero))
            .bind(QStringLiteral("codigo"), Value(type->Codigo()))
            .execute();
    } catch (const NvError& e) {
        // Reported here and then thrown on, so the caller's transaction learns that the number was
        // not recorded.
        errorReporter()->report(e, source, true);
        throw withMethodSource(e, source);
    }
    // The lambda holds its own copies of the pointer and the number, so both last until the
    // commit. Setting the object at once would leave it ahead of the row after a rollback.
    whenCommitted(source, [type, numero] { type->setCorrelativo(numero); });
    return true;
}

}  // namespace nv
