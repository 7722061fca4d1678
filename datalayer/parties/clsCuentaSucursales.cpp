/*
 * Keeps an account's branches in memory under the code each had when added, proposes codes for new
 * ones and hands XML saving and loading on to each branch. Removing only empties a branch's
 * SubCuenta: the entry keeps its place and its key, so positions do not shift and the old code
 * still finds it.
 */
#include "datalayer/parties/clsCuentaSucursales.h"

#include "datalayer/frame/XmlNode.h"
#include "library/clsLibraryString.h"
#include "platform/errors/ErrorReporter.h"
#include "runtime/NvError.h"

namespace nv {

namespace {

const QString ListNode = QStringLiteral("clsCuentaSucursales");

constexpr qint64 MaxBranch = 999;

QString branchCode(qint64 number)
{
    return clsLibraryString::padl(QString::number(number), 3, QStringLiteral("0"));
}

// Reports an NvError, then raises it again with the same number and description but with this
// procedure as its source; other exception types pass through unreported. The 0 is reached only
// when the work succeeds.
template <class Work>
qint16 reportingAs(const QString& procedure, Work&& work)
{
    try {
        work();
    } catch (const NvError& e) {
        errorReporter()->report(e, procedure, true);
        throw NvError(e.number(), e.description(), procedure);
    }
    return 0;
}

}  // namespace

const ItemSchema& clsSucursal::schema() const
{
    static const ItemSchema s = ItemSchema(QStringLiteral("clsSucursal"))
                                    .field(QStringLiteral("Cuenta"), &clsSucursal::m_cuenta)
                                    .key(QStringLiteral("SubCuenta"), &clsSucursal::m_subCuenta)
                                    .field(QStringLiteral("Nombre"), &clsSucursal::m_nombre)
                                    .field(QStringLiteral("Ubicacion"), &clsSucursal::m_ubicacion);
    return s;
}

SucursalPtr clsCuentaSucursales::add(const SucursalPtr& xItem)
{
    if (!xItem)
        throw NvError::runtime(rt::ObjectNotSet);
    m_items.add(xItem, xItem->SubCuenta());
    return xItem;
}

SucursalPtr clsCuentaSucursales::Item(const QString& xItem) const
{
    const SucursalPtr* found = m_items.tryFind(xItem);
    return found ? *found : nullptr;
}

qint16 clsCuentaSucursales::Remove(const QString& xItem)
{
    const SucursalPtr branch = Item(xItem);
    if (!branch)
        return 0;
    branch->setSubCuenta({});
    return 1;
}

qint16 clsCuentaSucursales::Remove(int position)
{
    if (position < 1 || position > m_items.count())
        return 0;
    m_items.at(position)->setSubCuenta({});
    return 1;
}

QString clsCuentaSucursales::getCorrelat() const
{
    qint64 candidate = m_items.count() + 1;
    for (const SucursalPtr& branch : m_items) {
        const QString code = branch->SubCuenta();
        // Codes compare as text, which follows number order only while they are padded to the same
        // three digits; emptied codes are skipped. With "001" and "005" held, the start is 3;
        // "005" is not below "003", its raw value 50000 / 10000 + 1 gives 6, and the answer is
        // "006".
        if (!code.isEmpty() && code >= branchCode(candidate))
            candidate = clsLibraryString::Convert(code).raw() / 10000 + 1;
    }
    if (candidate <= MaxBranch)
        return branchCode(candidate);
    // Past "999" a code would be cut to three digits and could repeat one held: the first free code instead.
    for (qint64 number = 1; number <= MaxBranch; ++number)
        if (!m_items.contains(branchCode(number)))
            return branchCode(number);
    return QString();
}

qint16 clsCuentaSucursales::SaveXML(XmlNode* pXML) const
{
    if (!pXML)
        return 0;
    return reportingAs(ListNode + QStringLiteral(".SaveXML"), [&] {
        pXML->CreateNode(ListNode);
        pXML->EnterNode(ListNode);
        for (const SucursalPtr& branch : m_items)
            branch->SaveXML(pXML);
        pXML->LeaveNode();
    });
}

qint16 clsCuentaSucursales::LoadXML(XmlNode* pXML)
{
    // pXML must already stand on the list's own node; on another node the branches stay as they
    // are and the answer is 0.
    if (!pXML || pXML->NodeName() != ListNode)
        return 0;
    return reportingAs(ListNode + QStringLiteral(".LoadXML"), [&] {
        for (const SucursalPtr& branch : m_items)
            branch->LoadXML(pXML);
    });
}

}  // namespace nv
