#pragma once

#include "app/browsers/RecordListWindow.h"

#include <QPointer>

#include <functional>

namespace nv {

class clsRetaceoService;
class clsRetaceoUI;
class clsRetaceos;
class frmMainSystem;

// The cost sheets of the year on the record list `ctlListRecord1`, laid out by
// "conf/xlret.conf" (installed with the cost-sheet component) and keyed by the
// sheet's ID. The sheets, their windows and their printing belong to the
// optional component; the list passes its commands on to it.
class frmListRetaceos : public RecordListWindow {
    Q_OBJECT

public:
    static inline const QString LayoutFile = QStringLiteral("conf/xlret.conf");

    // A window bound to the current year and company through the component's
    // service; none, after the placeholder, when the component is not installed.
    static frmListRetaceos* open(frmMainSystem* main);

    // Hands the list the current year's open connection and file and fills it.
    void ShowMe();

private:
    frmListRetaceos(clsRetaceoService* service, clsRetaceoUI* editor);

    // Runs `action` with the cost sheet of `pItem`; nothing without a row or a sheet.
    void onItem(const QString& pItem, const std::function<void(qint32 id)>& action);

    clsRetaceoService* m_service;
    clsRetaceoUI* m_editor;
    QPointer<clsRetaceos> m_retaceos;
};

}  // namespace nv
