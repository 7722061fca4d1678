#include "security/clsUIRoles.h"

#include "runtime/NvError.h"
#include "platform/db/Recordset.h"
#include "platform/prompts/Prompter.h"
#include "platform/errors/DataErrors.h"
#include "security/SecurityTypes.h"
#include "security/basSecurity.h"
#include "security/clsUser.h"
#include "security/clsUserRoles.h"
#include "security/clsUsers.h"
#include "security/frmOpenUserRol.h"
#include "security/frmOpenUserRoles.h"

#include <QComboBox>
#include <QLineEdit>
#include <array>

namespace nv {

namespace {

const QString ListCaption = QStringLiteral("Roles de usuario");
const QString DialogCaption = QStringLiteral("Rol de usuario");

}  // namespace

clsUIRoles::clsUIRoles(clsUserRoles& owner) : m_owner(owner) {}

clsUIRoles::~clsUIRoles() = default;

QString clsUIRoles::actionName(int attrib)
{
    static const std::array<QString, 6> names{QStringLiteral("Consulta"),  QStringLiteral("Adicionar"),
                                              QStringLiteral("Modificar"), QStringLiteral("Eliminar"),
                                              QStringLiteral("Anular"),    QString()};
    return attrib >= 0 && attrib < static_cast<int>(names.size()) ? names[static_cast<size_t>(attrib)] : QString();
}

qint32 clsUIRoles::UIShow()
{
    const auto& current = m_owner.owner().User();
    if (!current)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsUIRoles.UIShow"));
    if (current->User() != supervisorCode())
        throw dataError(dataerr::SupervisorOnly, QStringLiteral("clsUIRoles.UIShow"));

    frmOpenUserRoles window(m_parent);
    m_thisOpenRoles = &window;
    connect(&window, &frmOpenUserRoles::AddClick, this, &clsUIRoles::ThisOpenRoles_AddClick);
    connect(&window, &frmOpenUserRoles::UpdateClick, this, &clsUIRoles::ThisOpenRoles_UpdateClick);
    connect(&window, &frmOpenUserRoles::RemoveClick, this, &clsUIRoles::ThisOpenRoles_RemoveClick);
    connect(&window, &frmOpenUserRoles::CloseClick, this, &clsUIRoles::ThisOpenRoles_CloseClick);
    connect(&window, &frmOpenUserRoles::RefreshList, this, &clsUIRoles::ThisOpenRoles_RefreshList);
    window.load();
    window.setUserText(m_user);
    window.exec();
    return 0;
}

void clsUIRoles::LoadRoleRows()
{
    m_thisOpenRoles->clearRows();
    db::Recordset rows = m_owner.GetRecordset(m_user);
    for (; !rows.eof(); rows.moveNext()) {
        const auto text = [&](const QString& column) { return rows.field(column).textOr(); };
        const Value attrib = rows.field(QStringLiteral("Attrib"));
        m_thisOpenRoles->addRow({text(QStringLiteral("ID")), text(QStringLiteral("Collection")),
                                 actionName(attrib.isNull() ? -1 : attrib.toInt32()), text(QStringLiteral("Keyword")),
                                 text(QStringLiteral("Filter"))});
    }
}

void clsUIRoles::ThisOpenRoles_RefreshList()
{
    runHandler(ListCaption, [this] { LoadRoleRows(); });
}

void clsUIRoles::FillRoleLists(frmOpenUserRol& dialog) const
{
    dialog.cmbCollection()->clear();
    dialog.cmbCollection()->addItems(m_folderList);
    dialog.cmbAttrib()->setCurrentIndex(0);
    dialog.cmbCollection()->setCurrentIndex(m_folderList.isEmpty() ? -1 : 0);
}

void clsUIRoles::runRoleDialog(EditModeEnum mode, const std::function<void(frmOpenUserRol&)>& fill)
{
    m_editMode = mode;
    frmOpenUserRol dialog(m_thisOpenRoles);
    m_thisOpenRol = &dialog;
    connect(&dialog, &frmOpenUserRol::OkClick, this, &clsUIRoles::ThisOpenRol_OkClick);
    connect(&dialog, &frmOpenUserRol::CancelClick, this, &clsUIRoles::ThisOpenRol_CancelClick);
    FillRoleLists(dialog);
    fill(dialog);
    dialog.exec();
}

void clsUIRoles::ThisOpenRoles_AddClick()
{
    runRoleDialog(ModeAdd, [](frmOpenUserRol&) {});
}

void clsUIRoles::ThisOpenRoles_UpdateClick()
{
    const int row = m_thisOpenRoles->selectedRow();
    if (row < 0)
        return;
    const auto cell = [&](frmOpenUserRoles::Column column) { return m_thisOpenRoles->cellText(row, column); };
    runRoleDialog(ModeUpdate, [&](frmOpenUserRol& dialog) {
        // An entry that is not offered (or an empty action cell) leaves nothing selected.
        dialog.cmbCollection()->setCurrentIndex(dialog.cmbCollection()->findText(
            cell(frmOpenUserRoles::ColColl), Qt::MatchFixedString | Qt::MatchCaseSensitive));
        dialog.cmbAttrib()->setCurrentIndex(dialog.cmbAttrib()->findText(
            cell(frmOpenUserRoles::ColAttrib), Qt::MatchFixedString | Qt::MatchCaseSensitive));
        dialog.txtKeyword()->setText(cell(frmOpenUserRoles::ColKeyword));
        dialog.txtFilter()->setText(cell(frmOpenUserRoles::ColFilter));
        dialog.txtID()->setText(cell(frmOpenUserRoles::ColId));
    });
}

void clsUIRoles::ThisOpenRoles_RemoveClick()
{
    const int row = m_thisOpenRoles->selectedRow();
    if (row < 0)
        return;
    runHandler(ListCaption, [&] {
        if (!prompter()->askYesNo(QStringLiteral("Desea eliminar este registro"), ListCaption))
            return;
        m_editMode = ModeRemove;
        m_owner.Remove(m_thisOpenRoles->cellText(row, frmOpenUserRoles::ColId).toInt());
        LoadRoleRows();
    });
}

void clsUIRoles::ThisOpenRoles_CloseClick()
{
    m_thisOpenRoles->done(QDialog::Accepted);
}

void clsUIRoles::ThisOpenRol_OkClick()
{
    runHandler(DialogCaption, [this] {
        frmOpenUserRol& dialog = *m_thisOpenRol;
        const QString collection = dialog.cmbCollection()->currentText();
        const QString keyword = dialog.txtKeyword()->text();
        const QString filter = dialog.txtFilter()->text();
        const auto attrib = static_cast<qint16>(dialog.cmbAttrib()->currentIndex() + 1);
        if (m_editMode == ModeAdd)
            m_owner.add(m_user, collection, keyword, filter, 1, attrib);
        else if (m_editMode == ModeUpdate)
            m_owner.Update(dialog.txtID()->text().toInt(), m_user, collection, keyword, filter, 1, attrib);
        else
            return;
        LoadRoleRows();
        dialog.done(QDialog::Accepted);
    });
}

void clsUIRoles::ThisOpenRol_CancelClick()
{
    m_thisOpenRol->done(QDialog::Rejected);
}

}  // namespace nv
