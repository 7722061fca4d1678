/*
 * Lets the supervisor edit one user's roles through two modal windows. UIShow checks the current
 * user, gives the list window its callbacks and blocks in run(); clicks come back to the handlers
 * here, which read and write through the owning roles object and refill the list. The raw window
 * pointers are borrowed from unique_ptrs that UIShow and runRoleDialog hold on their stacks, so
 * the handlers depend on those functions still running. Before a change or a delete, the shown row
 * is compared with the stored one.
 */
#include "security/clsUIRoles.h"

#include "runtime/NvError.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowDigest.h"
#include "platform/prompts/Prompter.h"
#include "platform/errors/DataErrors.h"
#include "security/SecurityTypes.h"
#include "security/basSecurity.h"
#include "security/clsUser.h"
#include "security/clsUserRoles.h"
#include "security/clsUsers.h"
#include "security/SecurityWindows.h"

#include <array>

namespace nv {

namespace {

const QString ListCaption = QStringLiteral("Roles de usuario");
const QString DialogCaption = QStringLiteral("Rol de usuario");

}  // namespace

clsUIRoles::clsUIRoles(clsUserRoles& owner) : m_owner(owner) {}

clsUIRoles::~clsUIRoles() = default;

// Attrib is used directly as the index: 2 gives "Modificar". The last slot and values out of
// range, such as the -1 that storedRows passes for Null, give an empty text.
QString clsUIRoles::actionName(int attrib)
{
    static const std::array<QString, 6> names{QStringLiteral("Consulta"),  QStringLiteral("Adicionar"),
                                              QStringLiteral("Modificar"), QStringLiteral("Eliminar"),
                                              QStringLiteral("Anular"),    QString()};
    return attrib >= 0 && attrib < static_cast<int>(names.size()) ? names[static_cast<size_t>(attrib)] : QString();
}

qint32 clsUIRoles::UIShow()
{
    // Both checks come before a window is created, so a refused user sees nothing of the roles.
    // The code is compared in exact letter case.
    const auto& current = m_owner.owner().User();
    if (!current)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsUIRoles.UIShow"));
    if (current->User() != supervisorCode())
        throw dataError(dataerr::SupervisorOnly, QStringLiteral("clsUIRoles.UIShow"));

    RolesListView::Events events;
    events.add = [this] { ThisOpenRoles_AddClick(); };
    events.update = [this] { ThisOpenRoles_UpdateClick(); };
    events.remove = [this] { ThisOpenRoles_RemoveClick(); };
    events.close = [this] { ThisOpenRoles_CloseClick(); };
    events.refresh = [this] { ThisOpenRoles_RefreshList(); };
    std::unique_ptr<RolesListView> window = securityWindows()->rolesList(m_parent, events);
    // Must be set before run(), which asks for the rows while loading and so reaches LoadRoleRows
    // through this pointer.
    m_thisOpenRoles = window.get();
    try {
        window->run(m_user);
    } catch (...) {
        // Cleared before unwinding destroys the window, so the member does not outlive what it
        // points to.
        m_thisOpenRoles = nullptr;
        throw;
    }
    m_thisOpenRoles = nullptr;
    return 0;
}

QList<RolesListView::StoredRow> clsUIRoles::storedRows() const
{
    const std::shared_ptr<db::Connection>& connection = m_owner.owner().Connection();
    if (!connection)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsUIRoles.storedRows"));
    // Stays open until the return, so that the rows and the versions fetched after them come from
    // one consistent read.
    const db::ReadScope together(*connection);
    QList<RolesListView::StoredRow> stored;
    QStringList ids;
    db::Recordset rows = m_owner.GetRecordset(m_user);
    for (; !rows.eof(); rows.moveNext()) {
        const auto text = [&](const QString& column) { return rows.field(column).textOr(); };
        const Value attrib = rows.field(QStringLiteral("Attrib"));
        stored.append({{text(QStringLiteral("ID")), text(QStringLiteral("Collection")),
                        actionName(attrib.isNull() ? -1 : attrib.toInt32()), text(QStringLiteral("Keyword")),
                        text(QStringLiteral("Filter"))},
                       QByteArray()});
        ids << stored.last().cells.first();
    }
    const QHash<QString, QByteArray> versions = db::recordVersions(*connection, clsUserRoles::records(), ids);
    // Matched by ID text; an ID without a version in the result gets an empty one.
    for (RolesListView::StoredRow& row : stored)
        row.version = versions.value(row.cells.first());
    return stored;
}

// The list is emptied before the read, so a failing read leaves it empty rather than showing old
// rows.
void clsUIRoles::LoadRoleRows()
{
    m_thisOpenRoles->clearRows();
    for (const RolesListView::StoredRow& row : storedRows())
        m_thisOpenRoles->addRow(row);
}

// Looks the role up by its ID, not by its position, since rows may have come or gone. If the ID is
// no longer stored, `now` stays empty, which tells the window that the role is gone.
bool clsUIRoles::rowAsShown(int row)
{
    const QString id = m_thisOpenRoles->cellText(row, RolesListView::ColId);
    std::optional<RolesListView::StoredRow> now;
    for (const RolesListView::StoredRow& stored : storedRows())
        if (stored.cells.first() == id)
            now = stored;
    if (m_thisOpenRoles->stillAsShown(row, now))
        return true;
    // The reload may shift positions, so after false the caller must drop its `row`.
    LoadRoleRows();
    return false;
}

void clsUIRoles::ThisOpenRoles_RefreshList()
{
    runHandler(ListCaption, [this] { LoadRoleRows(); });
}

void clsUIRoles::runRoleDialog(EditModeEnum mode, const std::function<void(RoleEntryView&)>& fill)
{
    // Set before the dialog runs because the OK handler chooses between add and Update by it.
    m_editMode = mode;
    RoleEntryView::Events events;
    events.ok = [this] { ThisOpenRol_OkClick(); };
    events.cancel = [this] { ThisOpenRol_CancelClick(); };
    std::unique_ptr<RoleEntryView> dialog = securityWindows()->roleEntry(*m_thisOpenRoles, events);
    m_thisOpenRol = dialog.get();
    // Offering comes before filling: show() can select only texts already offered, and offer()
    // would otherwise reset the selection to the first entries.
    dialog->offer(m_folderList);
    fill(*dialog);
    try {
        dialog->run();
    } catch (...) {
        m_thisOpenRol = nullptr;
        throw;
    }
    m_thisOpenRol = nullptr;
}

void clsUIRoles::ThisOpenRoles_AddClick()
{
    // The empty fill keeps what offer() selected, the first collection and the first action.
    runHandler(ListCaption, [this] { runRoleDialog(ModeAdd, [](RoleEntryView&) {}); });
}

void clsUIRoles::ThisOpenRoles_UpdateClick()
{
    const int row = m_thisOpenRoles->selectedRow();
    if (row < 0)
        return;
    const auto cell = [&](RolesListView::Column column) { return m_thisOpenRoles->cellText(row, column); };
    runHandler(ListCaption, [&] {
        // Checked before the dialog opens, so the cells copied into it are those of a role that
        // still matches its stored row.
        if (!rowAsShown(row))
            return;
        runRoleDialog(ModeUpdate, [&](RoleEntryView& dialog) {
            // An entry that is not offered (or an empty action cell) leaves nothing selected.
            dialog.show({cell(RolesListView::ColId), cell(RolesListView::ColColl), cell(RolesListView::ColAttrib),
                         cell(RolesListView::ColKeyword), cell(RolesListView::ColFilter)});
        });
    });
}

// Collection "Clientes" with action "Eliminar", no keyword and filter "A1" gives "Clientes,
// Eliminar, filtro de registro A1".
QString clsUIRoles::roleSubject(int row) const
{
    // The role as its row shows it: collection and action, then the filters it has.
    const auto cell = [&](RolesListView::Column column) { return m_thisOpenRoles->cellText(row, column).trimmed(); };
    QStringList parts{cell(RolesListView::ColColl), cell(RolesListView::ColAttrib)};
    if (!cell(RolesListView::ColKeyword).isEmpty())
        parts << QStringLiteral("filtro de coleccion ") + cell(RolesListView::ColKeyword);
    if (!cell(RolesListView::ColFilter).isEmpty())
        parts << QStringLiteral("filtro de registro ") + cell(RolesListView::ColFilter);
    // Drops an empty collection or action, which would otherwise leave a stray comma in the
    // question.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

void clsUIRoles::ThisOpenRoles_RemoveClick()
{
    const int row = m_thisOpenRoles->selectedRow();
    if (row < 0)
        return;
    runHandler(ListCaption, [&] {
        if (!rowAsShown(row))
            return;
        if (!prompter()->askNoFirst(QStringLiteral("Desea eliminar este registro\n") + roleSubject(row), ListCaption))
            return;
        m_editMode = ModeRemove;
        try {
            // The shown version goes along because the role may change while the question is open,
            // after rowAsShown has passed; such a delete is refused.
            m_owner.Remove(m_thisOpenRoles->cellText(row, RolesListView::ColId).toInt(),
                           m_thisOpenRoles->shownVersion(row));
        } catch (const NvError& error) {
            // A refusal the person has been told about ends here and the list is reloaded; any
            // other error goes on to runHandler and skips the reload.
            if (!m_thisOpenRoles->tellWhenChangedSinceShown(error))
                throw;
        }
        LoadRoleRows();
    });
}

void clsUIRoles::ThisOpenRoles_CloseClick()
{
    m_thisOpenRoles->close();
}

void clsUIRoles::ThisOpenRol_OkClick()
{
    runHandler(DialogCaption, [this] {
        RoleEntryView& dialog = *m_thisOpenRol;
        const RoleEntryView::Entry entry = dialog.entry();
        // Positions count from 0 and Attrib from 1: "Adicionar" at 0 is stored as 1, "Anular" at 3
        // as 4. No selection is -1 and becomes 0, so a "Consulta" role, whose action is not
        // offered, keeps its value.
        const auto attrib = static_cast<qint16>(dialog.actionIndex() + 1);
        if (m_editMode == ModeAdd)
            m_owner.add(m_user, entry.collection, entry.keyword, entry.filter, 1, attrib);
        else if (m_editMode == ModeUpdate)
            m_owner.Update(entry.id.toInt(), m_user, entry.collection, entry.keyword, entry.filter, 1, attrib);
        else
            return;
        // Reached only when the write succeeded. If it throws, runHandler shows the error and the
        // dialog stays open with what was typed.
        LoadRoleRows();
        dialog.close(true);
    });
}

// Closes without writing or reloading, so the list stays as it was.
void clsUIRoles::ThisOpenRol_CancelClick()
{
    m_thisOpenRol->close(false);
}

}  // namespace nv
