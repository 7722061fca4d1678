/*
 * Collects and checks the options of the yearly close; the caller reads `choice` and the accessors
 * afterwards. The stored accounts and types are loaded at the first showing and written back when
 * the window loses activation or done() runs, for accept and reject alike. m_settingsRead ties the
 * two halves together: nothing is written before the stored values have been loaded. The account
 * checks apply only when the liquidation is ticked.
 */
#include "app/admin/periods/frmdlgCierreContable.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/Prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace nv {

namespace {

const QString Section = QStringLiteral("Miscellaneous");
const QString Caption = QStringLiteral("Cierre Anual Contable");

QLineEdit* makeAccountBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(AccountCodeWidth);
    return box;
}

QComboBox* makeTypeList(QWidget* parent, const QString& name, const QString& tip)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setToolTip(tip);
    list->setMinimumContentsLength(28);
    return list;
}

void warn(const QString& text)
{
    prompter()->message(text, QString(), Prompter::Icon::Warning);
}

}  // namespace

// `settings` is kept by reference and must outlive the dialog. `isPostingAccount` is called later,
// from refuseAccounts(), so whatever it captures must live as long.
frmdlgCierreContable::frmdlgCierreContable(const QList<AccountType>& types, AccountCheck isPostingAccount,
                                           SettingsStore& settings, bool defaultButton, QWidget* parent)
    : PeriodDialog(parent),
      m_isPostingAccount(std::move(isPostingAccount)),
      m_settings(settings)
{
    setObjectName(QStringLiteral("frmdlgCierreContable"));
    setWindowTitle(Caption);

    m_check1 = new QCheckBox(QStringLiteral("Liquidar Cuentas de resultado"), this);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setChecked(true);
    m_check2 = new QCheckBox(QStringLiteral("Partida de Cierre y Apertura"), this);
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_pyg = makeAccountBox(this, QStringLiteral("txtCuentaPYG"));
    m_profit = makeAccountBox(this, QStringLiteral("txtCuentaUtilidad"));
    m_loss = makeAccountBox(this, QStringLiteral("txtCuentaPerdida"));
    m_credit = makeTypeList(this, QStringLiteral("cmbResultadoA"),
                            QStringLiteral("Seleccione el grupo donde estan las cuentas de resultado acreedoras"));
    m_debit = makeTypeList(this, QStringLiteral("cmbResultadoD"),
                           QStringLiteral("Seleccione el grupo donde estan las cuentas de resultado Deudoras"));
    // Nature 2 goes to the credit list, any other value to the debit list. The entry starts with
    // the code because creditType() and debitType() cut it out again: "41 Ventas" gives "41".
    // Adding to an empty combo box selects its first entry, so the selection is reset only after
    // the filling.
    for (const AccountType& type : types)
        (type.nature == 2 ? m_credit : m_debit)->addItem(type.code + QLatin1Char(' ') + type.description);
    // The first type of a chart is its assets or liabilities: liquidating those
    // would be one Enter away. Only the person's (or the stored) choice selects one.
    m_credit->setCurrentIndex(-1);
    m_debit->setCurrentIndex(-1);

    auto* form = new QFormLayout;
    form->addRow(m_check1);
    form->addRow(QStringLiteral("Cuenta Perdidas y Ganancias:"), m_pyg);
    form->addRow(QStringLiteral("Cuenta de Utilidad del ejercicio:"), m_profit);
    form->addRow(QStringLiteral("Cuenta de Pérdida del ejercicio:"), m_loss);
    form->addRow(QStringLiteral("Cuentas de Resultado acreedoras:"), m_credit);
    form->addRow(QStringLiteral("Cuentas de Resultado Deudoras:"), m_debit);
    form->addRow(m_check2);

    auto* proceedButton = makeButton(QStringLiteral("Command1"), QStringLiteral("Continuar"));
    auto* cancel = makeButton(QStringLiteral("Command2"), QStringLiteral("Cancelar"));
    setKeyButtons(defaultButton ? proceedButton : nullptr, cancel);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form, 1);
    layout->addLayout(buttonColumn({proceedButton, cancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The two runs exclude each other; the liquidation's inputs follow the last box clicked.
    connect(m_check1, &QCheckBox::clicked, this, [this](bool checked) {
        // setChecked() emits toggled but not clicked, so unticking the other box does not run its
        // handler, and the inputs keep the state set here.
        if (checked)
            m_check2->setChecked(false);
        enableLiquidation(true);
    });
    connect(m_check2, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            m_check1->setChecked(false);
        enableLiquidation(false);
    });
    connect(proceedButton, &QPushButton::clicked, this, [this] { handle(Caption, [this] { proceed(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmdlgCierreContable::liquidate() const { return m_check1->isChecked(); }
bool frmdlgCierreContable::closeAndOpen() const { return m_check2->isChecked(); }
QString frmdlgCierreContable::pyg() const { return accountCode(m_pyg->text()); }
QString frmdlgCierreContable::profit() const { return accountCode(m_profit->text()); }
QString frmdlgCierreContable::loss() const { return accountCode(m_loss->text()); }
// With nothing selected the text is empty, and so is the code.
QString frmdlgCierreContable::creditType() const { return m_credit->currentText().left(2); }
QString frmdlgCierreContable::debitType() const { return m_debit->currentText().left(2); }

void frmdlgCierreContable::enableLiquidation(bool enabled)
{
    // The list type is spelled out because the pointers are of different classes and have only
    // QWidget in common.
    for (QWidget* input : std::initializer_list<QWidget*>{m_pyg, m_profit, m_loss, m_credit, m_debit})
        input->setEnabled(enabled);
}

// Checks for blank boxes, then against the chart, then for missing types, and stops at the first
// failure. All three boxes are tested for blanks before any is looked up, so with an unknown first
// account and a blank third one the message is about the blank.
bool frmdlgCierreContable::refuseAccounts()
{
    const struct {
        QLineEdit* box;
        const char16_t* blank;
    } accounts[] = {
        {m_pyg, u"No puede dejar en blanco la cuenta de perdidas y ganancias"},
        {m_profit, u"No puede dejar en blanco la cuenta utilidad del ejercicio"},
        {m_loss, u"No puede dejar en blanco la cuenta de perdida del ejercicio"},
    };
    for (const auto& account : accounts) {
        if (account.box->text().trimmed().isEmpty()) {
            warn(QString::fromUtf16(account.blank));
            account.box->setFocus();
            return true;
        }
    }
    // Lines on a code outside the chart, or on a title account, would reach no balance.
    for (const auto& account : accounts) {
        // Looks up the normalised code, the same form that pyg(), profit() and loss() return, so
        // the caller gets exactly what was checked.
        if (!m_isPostingAccount(accountCode(account.box->text()))) {
            prompter()->message(QStringLiteral("cuenta no existe, verifique"), QString(), Prompter::Icon::Critical);
            account.box->setFocus();
            account.box->selectAll();
            return true;
        }
    }
    // Without a type the liquidation would only delete the earlier entries.
    for (QComboBox* list : {m_credit, m_debit}) {
        if (list->currentIndex() < 0) {
            // The list's tip doubles as the message, so rewording one changes the other.
            warn(list->toolTip());
            list->setFocus();
            return true;
        }
    }
    return false;
}

void frmdlgCierreContable::proceed()
{
    // Clicking "Partida de Cierre y Apertura" disables these inputs, and without the liquidation
    // they go unchecked.
    if (liquidate() && refuseAccounts())
        return;
    choice = true;
    accept();
}

void frmdlgCierreContable::readSettings()
{
    m_pyg->setText(m_settings.value(Section, QStringLiteral("CuentaPYG")));
    m_profit->setText(m_settings.value(Section, QStringLiteral("CuentaUtilidad")));
    m_loss->setText(m_settings.value(Section, QStringLiteral("CuentaPerdida")));
    for (const auto& [list, key] : {std::pair{m_credit, QStringLiteral("ResultadoA")},
                                    std::pair{m_debit, QStringLiteral("ResultadoD")}}) {
        // Stored positions count from 1, and 0 means no choice: "3" selects index 2. Text that is
        // not a number becomes 0, and a position past the end of the list is ignored, which leaves
        // the selection as it was.
        const int position = m_settings.value(Section, key, QStringLiteral("0")).toInt();
        if (position >= 1 && position <= list->count())
            list->setCurrentIndex(position - 1);
    }
}

void frmdlgCierreContable::writeSettings()
{
    m_settings.setValue(Section, QStringLiteral("CuentaPYG"), m_pyg->text());
    m_settings.setValue(Section, QStringLiteral("CuentaUtilidad"), m_profit->text());
    m_settings.setValue(Section, QStringLiteral("CuentaPerdida"), m_loss->text());
    // currentIndex() is -1 when nothing is selected, so adding 1 stores 0, which readSettings()
    // takes as no choice.
    m_settings.setValue(Section, QStringLiteral("ResultadoA"), QString::number(m_credit->currentIndex() + 1));
    m_settings.setValue(Section, QStringLiteral("ResultadoD"), QString::number(m_debit->currentIndex() + 1));
}

void frmdlgCierreContable::showEvent(QShowEvent* event)
{
    // Read once: a later activation must not undo what was typed meanwhile.
    if (!m_settingsRead) {
        m_settingsRead = true;
        readSettings();
    }
    PeriodDialog::showEvent(event);
}

void frmdlgCierreContable::changeEvent(QEvent* event)
{
    // ActivationChange comes both on gaining and on losing activation; isActiveWindow() singles
    // out the loss.
    if (event->type() == QEvent::ActivationChange && m_settingsRead && !isActiveWindow())
        handle(Caption, [this] { writeSettings(); });
    PeriodDialog::changeEvent(event);
}

void frmdlgCierreContable::done(int result)
{
    // accept() and reject() both end here, so a cancelled dialog is saved too. One that was never
    // shown has loaded nothing, and writing its empty boxes would blank the stored values.
    if (m_settingsRead)
        handle(Caption, [this] { writeSettings(); });
    PeriodDialog::done(result);
}

}  // namespace nv
