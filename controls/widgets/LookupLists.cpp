/*
 * Shows a modal list of codes for one of four fixed kinds and returns the code the user picks. The
 * static table gives each kind its caption, column order and sorting, while the rows come from a
 * source that another part of the program must have registered beforehand. A call looks up the
 * kind, then its source, reads the rows and only then builds the dialog. Each way of ending
 * without a pick gives an empty text, so a caller cannot tell a cancelled list from a failed one.
 */
#include "controls/widgets/LookupLists.h"

#include "controls/widgets/frmdlgShowCatalogo.h"
#include "runtime/NvError.h"
#include "platform/prompts/Prompter.h"

#include <QCoreApplication>
#include <array>

namespace nv {

namespace {

struct ListKind {
    QString kind;
    QString caption;
    bool codeFirst;  // the code in the first column, under "Codigo"
    bool sorted;     // ordered by the first column; otherwise as read (by code)
};

const std::array<ListKind, 4>& listKinds()
{
    // Built on the first call and kept for the life of the program, so the pointers findKind
    // returns into it stay valid.
    static const std::array<ListKind, 4> kinds{{
        {QStringLiteral("Cuentas"), QStringLiteral("Listado de cuentas"), false, false},
        {QStringLiteral("Sucursales"), QStringLiteral("Listado de sucursales"), false, true},
        {QStringLiteral("Catalogo"), QStringLiteral("Catalogo de cuentas"), true, false},
        {QStringLiteral("Articulos"), QStringLiteral("Catalogo de articulos"), false, true},
    }};
    return kinds;
}

const ListKind* findKind(const QString& kind)
{
    for (const ListKind& k : listKinds())
        if (k.kind == kind)
            return &k;
    return nullptr;
}

}  // namespace

void LookupLists::registerSource(const QString& kind, LookupRowSource source)
{
    // Checked before the hash is touched, so m_sources holds only kinds that listKinds() knows.
    // Withdrawing an unknown kind raises the error too.
    if (!findKind(kind))
        throw NvError::runtime(rt::InvalidArgument, QStringLiteral("LookupLists.registerSource"));
    if (source)
        m_sources.insert(kind, std::move(source));
    else
        m_sources.remove(kind);
}

QString LookupLists::showLookupList(const QString& kind, const QString& account, QWidget* parent) const
{
    const ListKind* list = findKind(kind);
    if (!list)
        return {};
    const auto source = m_sources.constFind(kind);
    if (source == m_sources.cend()) {
        tell(QStringLiteral("Opción no disponible todavía"), Prompter::Icon::Information);
        return {};
    }
    LookupRows rows;
    // Only NvError is told to the user here; another exception type passes on to the caller. As
    // the rows are read before the dialog exists, a failed read shows no empty list.
    try {
        rows = (*source)(account);
    } catch (const NvError& error) {
        tell(NvError::shownText(error.description()), Prompter::Icon::Critical);
        return {};
    }

    frmdlgShowCatalogo dialog(parent);
    if (list->codeFirst)
        dialog.setColumns(QStringLiteral("Codigo"), frmdlgShowCatalogo::CodeWidth, QStringLiteral("Descripcion"),
                          frmdlgShowCatalogo::DescriptionWidth);
    dialog.setWindowTitle(list->caption);
    for (const LookupRow& row : rows) {
        // The row key is the code with "i" before it whichever column the code stands in: code
        // "101" gets key "i101".
        const QString key = QStringLiteral("i") + row.code;
        if (list->codeFirst)
            dialog.addRow(key, row.code, row.name);
        else
            dialog.addRow(key, row.name, row.code);
    }
    dialog.setSorted(list->sorted);
    dialog.exec();
    QCoreApplication::processEvents();
    return dialog.xClient();
}

QStringList LookupLists::kinds() const
{
    QStringList kinds = m_sources.keys();
    // The hash gives its keys in no set order.
    kinds.sort();
    return kinds;
}

void LookupLists::tell(const QString& text, Prompter::Icon icon) const
{
    prompter()->message(text, QString(), icon);
}

LookupLists& lookupLists()
{
    static LookupLists lists;
    return lists;
}

}  // namespace nv
