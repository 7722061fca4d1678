#pragma once

#include "datalayer/company/CompanySetup.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <memory>
#include <optional>

namespace nv {

class clsEmpresa;

// The five values of the workstation the company window edits (held by the shell).
struct WorkstationValues {
    QString iniPath;
    bool defaultButton = false;
    qint16 topMargin = 0;
    qint16 bottomMargin = 0;
    qint16 leftMargin = 0;
};

// The company setup window's data without its widgets: what each control
// shows, read from the edited company, its settings, its working years and
// the workstation, and the way back, checked first and stored at once.
// Controls are named by their objectName.
class CompanySetupModel {
public:
    struct YearMonths {
        qint16 year = 0;
        std::array<bool, 12> readOnly{};
    };
    // What the controls show. Ticks hold the stored number: 0 unticked,
    // 1 ticked, anything else partly ticked (kept as it was unless clicked).
    struct Form {
        QHash<QString, QString> texts;
        QHash<QString, int> ticks;
        int moneda = -1;         // index in the currency list; -1 none
        int clasificacion = -1;  // Option1..Option4 as 0..3; -1 none
        int autoPrecOption = 0;  // 1 or 2 selects that base; 0 leaves the window's choice
        bool defaultButton = false;
        QList<YearMonths> years;
    };
    // A control whose text cannot be stored, with the message that says so.
    struct Problem {
        QString control;
        QString message;
    };

    // `company` is the edited company; `withFile` is false for a company
    // whose file does not exist yet (its settings and years read as defaults).
    CompanySetupModel(std::shared_ptr<clsEmpresa> company, int currencies, bool withFile = true);

    const std::shared_ptr<clsEmpresa>& company() const { return m_company; }

    // Reads the company (months read again from its file) and the workstation.
    Form load(const WorkstationValues& workstation);
    // The first control, in the order of the tabs, whose text cannot be stored.
    std::optional<Problem> check(const Form& form) const;
    // Stores the form in one transaction (the month ticks only when the
    // logged-in user holds the edit right, and only the months that changed
    // since the load) and returns the workstation values to put in force.
    // A form that fails `check`, or a failed write, raises; then nothing has changed.
    WorkstationValues save(const Form& form);

    // What the save writes, for the company object, its settings and its months.
    SetupFields fieldsOf(const Form& form) const;
    QList<SettingValue> settingsOf(const Form& form) const;
    QList<MonthFlag> changedMonths(const Form& form) const;

private:
    QString setting(const QString& section, const QString& property, const QString& fallback) const;

    std::shared_ptr<clsEmpresa> m_company;
    int m_currencies;
    bool m_withFile;
    Form m_loaded;
    QString m_storedPercentage;
};

// The check boxes bound to option slots: (objectName, slot).
const QList<std::pair<QString, int>>& slotBoxes();

// Field rules of the window, kept apart from the widgets.
namespace companyfields {
// An account code as the chart keeps it: cut or filled with blanks to 12.
QString accountCode(const QString& text);
// The tax-rate spinner: the leading number of the text plus `step`, as plain text.
QString stepRate(const QString& text, int step);
// The profit percentage as shown ("#,##0.00"); a text that is no number is left as it is.
QString percentageShown(const QString& text);
}  // namespace companyfields

// The window's own messages.
namespace companytexts {
inline const QString AccountMissing = QStringLiteral("cuenta no existe, verifique");
inline const QString BadPercentage = QStringLiteral("Porcentaje de utilidad no valido");
inline const QString BadRate = QStringLiteral("Taza de impuesto no valida");
}  // namespace companytexts

}  // namespace nv
