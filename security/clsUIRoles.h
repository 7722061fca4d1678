#pragma once

#include "security/SecurityWindows.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace nv {

class clsUserRoles;

// The roles editor: lists, adds, changes and removes the UserRoles rows of one
// user through the roles object that owns it. Only "Supervisor" may open it.
// The windows (installed through SecurityWindows) hold no data logic; their
// events are answered here.
class clsUIRoles : public QObject {
    Q_OBJECT

public:
    // Edit modes of the role dialog.
    enum EditModeEnum : qint16 { ModeNone = 0, ModeAdd = 1, ModeUpdate = 2, ModeRemove = 3 };
    // The actions the role dialog offers (Attrib 1 "Adicionar" to 4 "Anular").
    static constexpr int FirstEditableAction = 1;
    static constexpr int LastEditableAction = 4;

    explicit clsUIRoles(clsUserRoles& owner);
    ~clsUIRoles() override;

    // Collection names the role dialog offers, in order; set with at least one before UIShow.
    void setFolderList(const QStringList& pCollection) { m_folderList = pCollection; }
    const QStringList& FolderList() const { return m_folderList; }
    // The window that owns the editor's windows.
    void sethWndParent(QObject* phWnd) { m_parent = phWnd; }
    void setUser(const QString& pUser) { m_user = pUser; }
    const QString& User() const { return m_user; }
    EditModeEnum EditMode() const { return m_editMode; }

    // Opens the roles list window modally; raises 0x8004021D for any user but
    // "Supervisor". Always 0.
    qint32 UIShow();

    // Action name shown for an Attrib value ("Consulta" .. "Anular"; empty otherwise).
    static QString actionName(int attrib);

private:
    void ThisOpenRoles_AddClick();
    void ThisOpenRoles_UpdateClick();
    void ThisOpenRoles_RemoveClick();
    void ThisOpenRoles_CloseClick();
    void ThisOpenRoles_RefreshList();
    void ThisOpenRol_OkClick();
    void ThisOpenRol_CancelClick();
    void LoadRoleRows();
    // The user's roles as stored, each with its version, read together.
    QList<RolesListView::StoredRow> storedRows() const;
    // False (after the person was told, the rows read again) when the role of
    // the list's `row` moved or went since the list showed it.
    bool rowAsShown(int row);
    // The role of the list's `row` as the delete question names it.
    QString roleSubject(int row) const;
    // Creates the role dialog for `mode`, lets `fill` put the row in, shows it modally.
    void runRoleDialog(EditModeEnum mode, const std::function<void(RoleEntryView&)>& fill);

    clsUserRoles& m_owner;
    QStringList m_folderList;
    QPointer<QObject> m_parent;
    QString m_user;
    EditModeEnum m_editMode = ModeNone;
    RolesListView* m_thisOpenRoles = nullptr;  // while UIShow runs
    RoleEntryView* m_thisOpenRol = nullptr;    // while the role dialog runs
};

}  // namespace nv
