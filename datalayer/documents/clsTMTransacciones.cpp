/*
 * Ties the bundles of a working year to their types and finds a bundle through a document it
 * holds. The bundle collection owns the type catalog and lends it the year; connect must succeed
 * before either is used, since the accessors throw while the year or catalog is unset. Reading a
 * type's row resolves its two document type codes through the year's transaction collection, which
 * therefore has to be available as well.
 */
#include "datalayer/documents/clsTMTransacciones.h"

#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/KeyedCatalog.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"

namespace nv {

namespace {

// No role requests: the right alone.
const CollectionTraits TipotmsTraits =
    CatalogPolicy(QStringLiteral("clsTipoTm"), QStringLiteral("TipoTM"), QStringLiteral("Codigotm"), QString())
        .inUseBy(QStringLiteral("TMTransaccion"), QStringLiteral("Codigotm"))
        .codes({2, 50})
        .writeChecks({WriteCheck::Right}, {WriteCheck::Right})
        .withoutEvents()
        .traits();

const QString NoType = QStringLiteral("  ");

// A document type stored as its code.
FieldBinding typeReference(const QString& name, std::shared_ptr<clsTipoTransaccion> clsTipoTM::*member)
{
    // The binding only supplies the code to store; clsTipotms::afterRead fills the member from the
    // row. The lambda copies the member pointer, so one function serves both Codigo1 and Codigo2.
    return FieldBinding{name, {}, FieldBinding::Role::Reference,
                        [member](const DataItem& item) {
                            const auto& type = static_cast<const clsTipoTM&>(item).*member;
                            // A type of none is stored as two blanks, not as null or empty text.
                            return Value(type ? type->Codigo() : NoType);
                        },
                        {}};
}

}  // namespace

clsTipoTM::clsTipoTM()
    : m_codigo1(std::make_shared<clsTipoTransaccion>()), m_codigo2(std::make_shared<clsTipoTransaccion>())
{
}

const ItemSchema& clsTipoTM::schema() const
{
    // Built once and shared by all items, which works because the bindings hold member pointers
    // and not addresses inside one object.
    static const ItemSchema s =
        ItemSchema(QStringLiteral("clsTipoTM"))
            .key(QStringLiteral("Codigotm"), &clsTipoTM::m_codigotm)
            .nameField(QStringLiteral("Nombre"), &clsTipoTM::m_nombre, QStringLiteral("Descripcion"))
            .field(QStringLiteral("hwnd"), &clsTipoTM::m_hwnd)
            .field(QStringLiteral("Owner"), &clsTipoTM::m_owner)
            .add(typeReference(QStringLiteral("Codigo1"), &clsTipoTM::m_codigo1))
            .add(typeReference(QStringLiteral("Codigo2"), &clsTipoTM::m_codigo2))
            .withoutAudit();
    return s;
}

clsTipotms::clsTipotms(QObject* parent) : KeyedCollection<clsTipoTM>(TipotmsTraits, parent) {}

void clsTipotms::afterRead(DataItem& item, const db::Recordset& row)
{
    auto* documents = findYearCollection<clsTransacciones>(yearContext());
    // Without the year's transactions the codes cannot be resolved, so the read fails instead of
    // leaving the item with the empty types its constructor made.
    if (!documents)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTipoTm"));
    auto& type = static_cast<clsTipoTM&>(item);
    clsTipoTransacciones& types = documents->TipoTransacciones();
    type.setCodigo1(types.Item(row.field(QStringLiteral("Codigo1")).textOr()));
    type.setCodigo2(types.Item(row.field(QStringLiteral("Codigo2")).textOr()));
}

clsTMTransacciones::clsTMTransacciones(QObject* parent) : QObject(parent) {}

clsTMTransacciones::~clsTMTransacciones() = default;

clsTMTransacciones& clsTMTransacciones::of(const YearContext& year)
{
    auto* collection = findYearCollection<clsTMTransacciones>(year);
    // Callers get a reference, so a year without this collection raises an error here and there is
    // no null to test for.
    if (!collection)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTMTransacciones"));
    return *collection;
}

YearContext& clsTMTransacciones::yearContext()
{
    if (!m_year)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTMTransacciones"));
    return *m_year;
}

bool clsTMTransacciones::connect(YearContext& year)
{
    // A second call answers true at once and keeps the year of the first, even if another year is
    // passed.
    if (m_connected)
        return true;
    try {
        // The year is set before the catalog connects, because the catalog is given this object
        // and yearContext() throws while the year is null.
        m_year = &year;
        m_tipoTms = std::make_unique<clsTipotms>();
        if (m_tipoTms->connect(*this)) {
            Count();  // the bundle rows can be read
            m_connected = true;
            return true;
        }
    } catch (const NvError& e) {
        errorReporter()->report(e, QStringLiteral("clsTMTRANSACCIONes.connect"), true);
    }
    // Reached both when the catalog answers false and when an error was caught. Dropping the
    // catalog and the year puts the accessors back to throwing, and a later connect can start
    // afresh.
    m_tipoTms.reset();
    m_year = nullptr;
    m_status = StatusObjectEnum::SOProcessCancel;
    return false;
}

clsTipotms& clsTMTransacciones::TipoTms() const
{
    if (!m_tipoTms)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTMTransacciones"));
    return *m_tipoTms;
}

TMTransaccionPtr clsTMTransacciones::ItemByControl(const QString& control)
{
    // A blank key, spaces included, answers none without a query.
    if (control.trimmed().isEmpty())
        return nullptr;
    db::Recordset link;
    link.openStatic(db::Command(connection(), QStringLiteral("SELECT ID_TM FROM DetTMTransaccion WHERE CONTROL = :control"))
                        .bind(QStringLiteral("control"), Value(control)));
    // Only the first link row is used: if it holds ID_TM 7, the answer is Item(7). No row means
    // the document is in no bundle.
    return link.eof() ? nullptr : Item(link.field(0).toInt32());
}

}  // namespace nv
