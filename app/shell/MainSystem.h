#pragma once

#include "runtime/Currency.h"

#include <QChar>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>

class QProgressBar;
class QStatusBar;

namespace nv {

class AppClipboard;
class clsAnno;
class clsCustomNorvanta;
class clsEmpresa;
class clsNorvanta;
class frmMainSystem;
class UserTracker;

// The groups of menus the program offers. Start-up turns every switch on and
// nothing turns one off; the serial-number switch is also read by the windows
// that offer serial numbers.
struct ModuleSwitches {
    enum Switch : quint16 {
        Accounting = 1 << 0,
        Inventory = 1 << 1,
        Sales = 1 << 2,
        Tax = 1 << 3,
        Cash = 1 << 4,
        Receivables = 1 << 5,
        Payables = 1 << 6,
        ChargesInvoicing = 1 << 7,
        Series = 1 << 8,
        SalespersonSettlement = 1 << 9,
        All = (1 << 10) - 1,
    };

    quint16 on = 0;

    bool isOn(Switch which) const { return (on & which) != 0; }
    // True when at least one of the switches of `mask` is on.
    bool anyOn(quint16 mask) const { return (on & mask) != 0; }
};

// The state every window of the main program reads: the current company and
// year with the figures taken from them, the application object, the shared
// bars and clipboard, the workstation's settings and the module switches.
// Members keep the names under which the windows know them.
struct MainSystem {
    std::shared_ptr<clsNorvanta> gNorvanta;
    std::shared_ptr<clsCustomNorvanta> gCustomNorvanta;
    // The current company and working year; none while no company is open.
    std::shared_ptr<clsEmpresa> gEmpresa;
    std::shared_ptr<clsAnno> gAnno;
    // Tax rate in percent of the current company.
    Currency gTazaImpuesto;
    // For each account level 0..9, the length of an account code through that level.
    std::array<qint16, 10> gAccountLevelEnd{};

    QPointer<frmMainSystem> gMainWindow;
    QPointer<QProgressBar> gProgressBar;
    QPointer<QStatusBar> gStatusBar;
    std::shared_ptr<AppClipboard> gClipboard;

    // Print margins in millimetres.
    qint16 gReportTopMargin = 0;
    qint16 gReportBottomMargin = 0;
    qint16 gReportLeftMargin = 0;
    // Dialogs make their accept button the default button.
    bool gDefaultButton = false;
    // The data folder: where the company-file dialogs start.
    QString gIniPath;
    // The open upper bound of code ranges in report dialogs.
    QChar gHighChar;
    std::shared_ptr<UserTracker> gUserTracker;
    // The program folder (the installation's resource folder).
    QString gAppPath;

    // Workstation configuration (conf/norvanta.conf).
    qint16 gLogoShow = 0;
    QString gLogoFilename;
    qint16 gStyleGradient = 0;
    qint32 gStyleGradientColor = 0;
    // 1: the invoicing command opens the invoice list instead of the document browser.
    qint16 gVersionList = 0;

    ModuleSwitches gModules;
};

// The program's module state.
MainSystem& basMainSystem();
// Puts every member back to its initial value (the main window does so when it unloads).
void resetMainSystem();

}  // namespace nv
