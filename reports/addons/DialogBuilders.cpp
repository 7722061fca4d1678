/*
 * Assembles the parameter dialogs of the addon reports from shared helpers for the dialog, its
 * groups and a month's date range. The control names become the parameter names that the report
 * classes ask for, so the two sides must change together. The two period dialogs also register a
 * check on the entered parameters: an empty text accepts them and any other text is the reason for
 * refusal. The bank book's check may rewrite a parameter as well.
 */
#include "reports/addons/DialogBuilders.h"

namespace nv::report::addons {

namespace {

const QString AllAccounts = QStringLiteral("Todas las cuentas");

std::unique_ptr<gdDialogBox> newDialog(const QString& title)
{
    auto dialog = std::make_unique<gdDialogBox>();
    dialog->Caption = QStringLiteral("NORVANTA");
    dialog->DialogStyle = 0;
    dialog->Name = title;
    return dialog;
}

gdGroupRef newGroup(const QString& name, const QString& caption)
{
    auto group = std::make_shared<gdGroup>();
    group->GroupName = name;
    group->Caption = caption;
    return group;
}

// "Rango Fecha" with its two dates proposing the month of `today`.
gdGroupRef monthPeriod(const QString& from, const QString& to, const QDate& today)
{
    auto period = newGroup(QStringLiteral("Periodo"), QStringLiteral("Rango Fecha"));
    const QDate first(today.year(), today.month(), 1);
    period->Controls.add(gdControls::Create(from, gdDTPicker, gdDate, QStringLiteral("Inicial:"), 0, first, 1));
    // The last day is the first plus the month's length less one: 1 February 2024 plus 28 days is
    // 29 February.
    period->Controls.add(gdControls::Create(to, gdDTPicker, gdDate, QStringLiteral("Final:  "), 0,
                                            first.addDays(first.daysInMonth() - 1), 1));
    return period;
}

// A missing parameter gives an invalid date, which sorts before valid ones and has year 0, so the
// checks in DIALOGBOX_PERIODO refuse it without a test of its own.
QDate dateOf(const clsParameters& bag, const QString& name)
{
    const ParameterRef item = bag.Item(name);
    return item ? item->Value().toDate() : QDate();
}

}  // namespace

std::unique_ptr<gdDialogBox> DIALOGBOX_PERIODO_EFECTIVO(const QString& title, const QDate& today)
{
    auto dialog = newDialog(title);
    dialog->Groups.add(monthPeriod(QStringLiteral("FECINI"), QStringLiteral("FECFIN"), today));
    auto options = newGroup(QStringLiteral("Opciones"), QStringLiteral("Opciones"));
    auto account = gdControls::Create(QStringLiteral("CodigoBanco"), gdComboBox, gdChar,
                                      QStringLiteral("Cuenta Efectivo:"), 18, AllAccounts, 1);
    account->VALUEMODE = 1;
    // The two lists run in parallel: the text shown here pairs with the "%" appended next, so
    // entries must be added to both in the same order.
    account->LISTVALUES.append(AllAccounts);
    account->LISTDATA.append(QStringLiteral("%"));
    options->Controls.add(account);
    dialog->Groups.add(options);
    // The account goes into a two-character parameter: refuse what would not fit.
    dialog->addCheck([](clsParameters& bag) -> QString {
        const ParameterRef code = bag.Item(QStringLiteral("CodigoBanco"));
        const QString text = code->Value().textOr();
        // The entry for every account passes untouched, before the length rule for codes applies.
        if (text == QLatin1String("%"))
            return {};
        const QString trimmed = text.trimmed();
        // Measured after trimming: " 12 " passes as "12", while "123" and a blank text are
        // refused.
        if (trimmed.isEmpty() || trimmed.size() > 2)
            return QStringLiteral("Cuenta de efectivo no valida");
        // Value and size are both written back, so that the report receives the trimmed code with
        // a matching length.
        code->setValue(trimmed);
        code->setSize(static_cast<qint16>(trimmed.size()));
        return {};
    });
    return dialog;
}

// Takes no `today`: the date control is given Value::missing() where the period dialogs pass a
// first and a last day.
std::unique_ptr<gdDialogBox> DIALOGBOX_FECHA_CUENTA(const QString& title)
{
    auto dialog = newDialog(title);
    auto options = newGroup(QStringLiteral("Opciones"), QStringLiteral("Opciones"));
    options->Controls.add(gdControls::Create(QStringLiteral("FECHA"), gdDTPicker, gdDate, QStringLiteral("FECHA:"), 0,
                                             Value::missing(), 1));
    options->Controls.add(gdControls::Create(QStringLiteral("CUENTA"), gdComboBox, gdChar,
                                             QStringLiteral("Cuenta cliente:"), 18, AllAccounts, 1));
    dialog->Groups.add(options);
    return dialog;
}

std::unique_ptr<gdDialogBox> DIALOGBOX_PERIODO(const QString& title, const QDate& today, int workingYear)
{
    auto dialog = newDialog(title);
    dialog->Groups.add(monthPeriod(QStringLiteral("FECHAI"), QStringLiteral("FECHAF"), today));
    // The book reads the month of the first day of one year's file: a range
    // must lie inside one month of the working year.
    dialog->addCheck([workingYear](clsParameters& bag) -> QString {
        const QDate from = dateOf(bag, QStringLiteral("FECHAI"));
        const QDate to = dateOf(bag, QStringLiteral("FECHAF"));
        if (from > to)
            return QStringLiteral("La fecha inicial no puede ser mayor que la fecha final");
        // Compares calendar months, not lengths: 31 January to 1 February is refused although it
        // spans two days.
        if (from.year() != to.year() || from.month() != to.month())
            return QStringLiteral("El período no puede comprender mas de un mes");
        // Testing one date is enough, since the check above has already made both years equal.
        if (from.year() != workingYear)
            return QStringLiteral("El período debe pertenecer al año de trabajo");
        return {};
    });
    return dialog;
}

}  // namespace nv::report::addons
