#include "app/ledger/frmOpenCuenta.h"

#include "app/ledger/LedgerWindows.h"
#include "app/shell/basContabilidad.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/SaveStep.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/LedgerListings.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsCollTipoCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"
#include "controls/widgets/WindowHelpers.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace nv {

namespace {

const QString Procedure = QStringLiteral("frmOpenCuenta");
// Where the types are made: a newcomer meets this before any type exists.
const QString NoAccountTypes =
    QStringLiteral("No ha definido los tipos de cuenta\r\n\r\nDefínalos en Catalogos > Opciones (F8), en la "
                   "pestaña \"Tipos Cuentas\", la última (Ctrl+AvPág y Ctrl+RePág pasan de una pestaña a otra; "
                   "desde la primera, Ctrl+RePág llega a ella)");
const QString FormatPlace = QStringLiteral("El formato se cambia en Herramientas > Opciones > Contabilidad");
const QStringList MonthCaptions{QStringLiteral("Enero:"),      QStringLiteral("Febrero:"), QStringLiteral("Marzo:"),
                                QStringLiteral("Abril:"),      QStringLiteral("Mayo:"),    QStringLiteral("Junio:"),
                                QStringLiteral("Julio:"),      QStringLiteral("Agosto:"),  QStringLiteral("Septiembre:"),
                                QStringLiteral("Octubre:"),    QStringLiteral("Noviembre:"), QStringLiteral("Diciembre:")};

// Upper case letter by letter, so that no letter turns into two.
QString capitals(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        c = c.toUpper();
    return result;
}

// The format and the code lengths it admits, shown beside the code box:
// "Formato 3222222222: códigos de 1, 2, 3, 5, 7, 9 u 11 caracteres".
QString formatCaption(const QString& format)
{
    basContabilidad::AccountLevels levelEnd{};
    basContabilidad::AccountLevels levelDigits{};
    basContabilidad::SplitAccountFormat(format, levelEnd, levelDigits);
    QList<int> lengths{1, 2};
    for (const qint16 end : levelEnd)
        if (end > 0 && end <= AccountCodeWidth && !lengths.contains(end))
            lengths.append(end);
    std::sort(lengths.begin(), lengths.end());
    QStringList first;
    for (qsizetype i = 0; i + 1 < lengths.size(); ++i)
        first.append(QString::number(lengths[i]));
    const int last = lengths.last();
    // "o" turns into "u" before a word that starts with its sound: ocho, once.
    const QString joint = last == 8 || last == 11 ? QStringLiteral(" u ") : QStringLiteral(" o ");
    return QStringLiteral("Formato %1: códigos de %2%3%4 caracteres")
        .arg(format.trimmed(), first.join(QStringLiteral(", ")), joint, QString::number(last));
}

void tell(const QString& text, Prompter::Icon icon)
{
    prompter()->message(text, QString(), icon, Prompter::Buttons::Ok);
}

}  // namespace

frmOpenCuenta::frmOpenCuenta(QWidget* parent)
    : EditorFrame(parent),
      m_codigo(new CheckedLineEdit(this)),
      m_descripcion(new QLineEdit(this)),
      m_tipoCuenta(new QComboBox(this)),
      m_titulo(new QRadioButton(QStringLiteral("Título"), this)),
      m_movimiento(new QRadioButton(QStringLiteral("Movimiento"), this)),
      m_concepto(new AutoText(this)),
      m_formato(new QLabel(this)),
      m_guardar(new QPushButton(QStringLiteral("Guardar"), this)),
      m_cerrar(new QPushButton(QStringLiteral("Cerrar"), this))
{
    setObjectName(QStringLiteral("frmOpenCuenta"));
    setWindowTitle(QStringLiteral("Cuenta Contable"));
    m_codigo->setObjectName(QStringLiteral("txtCuenta"));
    m_codigo->setMaxLength(AccountCodeWidth);
    static_cast<CheckedLineEdit*>(m_codigo)->setDepartureCheck([this] { return codeDeparture(); });
    m_descripcion->setObjectName(QStringLiteral("txtDescripcion"));
    m_descripcion->setMaxLength(50);
    m_tipoCuenta->setObjectName(QStringLiteral("cmbTipoCuenta"));
    m_titulo->setObjectName(QStringLiteral("Option1"));
    m_movimiento->setObjectName(QStringLiteral("Option2"));
    m_formato->setObjectName(QStringLiteral("lblFormato"));
    m_formato->setToolTip(FormatPlace);
    m_concepto->setObjectName(QStringLiteral("txtConcepto"));
    m_concepto->setMaxLength(100);
    m_guardar->setObjectName(QStringLiteral("Command1"));
    m_cerrar->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* button : {m_guardar, m_cerrar})
        button->setAutoDefault(false);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(m_titulo);
    kinds->addButton(m_movimiento);

    auto* general = new QGroupBox(QStringLiteral("Datos Generales"), this);
    auto* form = new QFormLayout(general);
    form->addRow(QStringLiteral("Codigo:"), m_codigo);
    // Under the code, sized for a caption of the usual length before any company is known.
    m_formato->setText(formatCaption(QStringLiteral("3222222222")));
    form->addRow(QString(), m_formato);
    form->addRow(QStringLiteral("Descripción:"), m_descripcion);
    form->addRow(QStringLiteral("Tipo de Cuenta:"), m_tipoCuenta);
    auto* kindRow = new QHBoxLayout;
    kindRow->addWidget(m_titulo);
    kindRow->addWidget(m_movimiento);
    form->addRow(QStringLiteral("Tipo de Movimiento:"), kindRow);
    form->addRow(QStringLiteral("Concepto Generico:"), m_concepto);

    auto* balances = new QGroupBox(QStringLiteral("Saldos Acumulados"), this);
    auto* grid = new QGridLayout(balances);
    for (int month = 0; month < 12; ++month) {
        auto* box = new QLineEdit(balances);
        box->setObjectName(QStringLiteral("txtMes%1").arg(month + 1, 2, 10, QChar(u'0')));
        box->setMaxLength(15);
        box->setAlignment(Qt::AlignRight);
        box->setEnabled(false);
        m_meses[size_t(month)] = box;
        const int column = month / 4;
        grid->addWidget(new QLabel(MonthCaptions[month], balances), month % 4, column * 2);
        grid->addWidget(box, month % 4, column * 2 + 1);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_guardar);
    buttons->addWidget(m_cerrar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(general);
    layout->addWidget(balances);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_guardar, &QPushButton::clicked, this, [this] { runGuarded(Procedure, [this] { saveThroughGate(); }); });
    setCloseButton(*m_cerrar);
    connect(m_titulo, &QRadioButton::clicked, this, [this] { runGuarded(Procedure, [this] { chooseTitle(); }); });
    connect(m_movimiento, &QRadioButton::clicked, this,
            [this] { runGuarded(Procedure, [this] { choosePosting(); }); });
    connect(m_descripcion, &QLineEdit::editingFinished, this,
            [this] { runGuarded(Procedure, [this] { applyNameCase(); }); });
    trackChanges();
}

frmOpenCuenta::~frmOpenCuenta() = default;

void frmOpenCuenta::setMainCatalog(clsPartidas* journal)
{
    m_journal = journal;
    m_chart = journal ? &journal->catalogo() : nullptr;
}

void frmOpenCuenta::fillAccountTypes()
{
    const Loading loading(*this);
    m_tipoCuenta->clear();
    clsCollTipoCuenta& types = m_chart->TipoCuenta();
    for (int position = 1; position <= types.Count(); ++position)
        m_tipoCuenta->addItem(types.Item(position)->Descripcion(), types.Item(position)->TipoCuenta());
}

void frmOpenCuenta::showItem(const clsItemCuenta& account)
{
    const Loading loading(*this);
    m_codigo->setText(account.CodigoCuenta());
    m_descripcion->setText(account.NombreCuenta());
    const auto& type = account.TipoCuenta();
    m_tipoCuenta->setCurrentIndex(type ? m_tipoCuenta->findData(type->TipoCuenta()) : -1);
    if (account.TipoMovimiento() == QStringLiteral("2")) {
        m_movimiento->setChecked(true);
        choosePosting();
    } else {
        m_titulo->setChecked(true);
        chooseTitle();
    }
    m_concepto->setText(account.Concepto());
    for (int month = 1; month <= 12; ++month)
        m_meses[size_t(month - 1)]->setText(amountText(m_chart->Saldos(qint16(month), account.CodigoCuenta())));
}

bool frmOpenCuenta::readItem(clsItemCuenta& account) const
{
    account.setCodigoCuenta(m_codigo->text());
    account.setNombreCuenta(m_descripcion->text());
    account.setConcepto(m_concepto->text());
    // No type chosen keeps the account's own.
    if (m_tipoCuenta->currentIndex() >= 0)
        account.setTipoCuenta(m_chart->TipoCuenta().Item(m_tipoCuenta->currentData().toString()));
    account.setTipoMovimiento(m_titulo->isChecked() ? QStringLiteral("1") : QStringLiteral("2"));
    return account.TipoCuenta() != nullptr;
}

void frmOpenCuenta::Add()
{
    if (!editorMayOpen(*this, QStringLiteral("Add"), *m_journal))
        return;
    m_mode = 1;
    m_current = std::make_shared<clsItemCuenta>();
    m_formato->setText(formatCaption(companyOf(*m_journal).FormatoCuenta()));
    showCentred();
    fillAccountTypes();
    clsCollTipoCuenta& types = m_chart->TipoCuenta();
    if (types.Count() == 0) {
        tell(NoAccountTypes, Prompter::Icon::Warning);
        hideWindow();
        return;
    }
    m_current->setTipoCuenta(types.Item(1));
    if (m_previous && !m_previous->CodigoCuenta().trimmed().isEmpty() && m_previous->TipoCuenta()) {
        m_current->setCodigoCuenta(m_previous->CodigoCuenta());
        m_current->setTipoCuenta(m_previous->TipoCuenta());
    }
    showItem(*m_current);
    markClean();
    m_acceptedCode.clear();
    m_codigo->setEnabled(true);
    m_codigo->setFocus();
    m_codigo->selectAll();
}

void frmOpenCuenta::Edit(const AccountPtr& account)
{
    if (!editorMayOpen(*this, QStringLiteral("Edit"), *m_journal))
        return;
    m_current = account;
    fillAccountTypes();
    m_mode = 2;
    m_formato->setText(formatCaption(companyOf(*m_journal).FormatoCuenta()));
    showItem(*m_current);
    markClean();
    showCentred();
    m_codigo->setEnabled(false);
    m_descripcion->setFocus();
    m_descripcion->selectAll();
}

void frmOpenCuenta::Remove(const AccountPtr& account)
{
    if (!editorMayOpen(*this, QStringLiteral("Del"), *m_journal))
        return;
    if (prompter()->message(questionAbout(QStringLiteral("Desea eliminar esta cuenta"),
                                          recordSubject(account->CodigoCuenta(), account->NombreCuenta())),
                            QStringLiteral("Eliminar cuenta"),
                            Prompter::Icon::Question, Prompter::Buttons::CancelOk) != Prompter::Answer::Ok)
        return;
    runSaveReported(objectName(), [&] { m_chart->Remove(account); });
}

bool frmOpenCuenta::IsChild(const QString& code) const
{
    const QString trimmed = code.trimmed();
    return trimmed.size() < AccountCodeWidth && hasSubAccounts(*m_chart, trimmed);
}

bool frmOpenCuenta::codeDeparture()
{
    if (m_mode != 1 || !isShown())
        return true;
    // A blank code ends the adding, also when the box was blank from the start.
    if (m_codigo->text().trimmed().isEmpty())
        return closeEditor();
    if (m_codigo->text() == m_acceptedCode)
        return true;
    switch (checkCode()) {
    case CodeVerdict::Blank: return closeEditor();
    case CodeVerdict::Refused: return false;
    case CodeVerdict::Accepted: break;
    }
    m_acceptedCode = m_codigo->text();
    m_titulo->setChecked(true);
    chooseTitle();
    return true;
}

frmOpenCuenta::CodeVerdict frmOpenCuenta::checkCode()
{
    const QString code = m_codigo->text().trimmed();
    if (code.isEmpty())
        return CodeVerdict::Blank;
    if (accountExists(code)) {
        tell(QStringLiteral("Codigo ya fue ingresado"), Prompter::Icon::Warning);
        m_codigo->clear();
        return CodeVerdict::Refused;
    }
    if (!parentAccepted(code)) {
        tell(QStringLiteral("Error: Cuenta Anterior Mal definida o estructura diferente\r\n\r\n%1. %2")
                 .arg(formatCaption(companyOf(*m_journal).FormatoCuenta()), FormatPlace),
             Prompter::Icon::Critical);
        return CodeVerdict::Refused;
    }
    return CodeVerdict::Accepted;
}

bool frmOpenCuenta::holdsWork() const
{
    // A new account whose code was never accepted holds nothing but a code it cannot be stored under.
    if (m_mode != 1 || !m_acceptedCode.isEmpty())
        return true;
    const QString code = m_codigo->text().trimmed();
    return !code.isEmpty() && !accountExists(code) && parentAccepted(code);
}

bool frmOpenCuenta::accountExists(const QString& code) const
{
    // An exact look-up: "%" and "_" in a code are no patterns.
    return m_chart->Item(accountCode(code)) != nullptr;
}

bool frmOpenCuenta::parentAccepted(const QString& code) const
{
    const auto n = code.size();
    if (n == 1)
        return true;
    if (n == 2)
        return accountExists(code.left(1));
    basContabilidad::AccountLevels levelEnd{};
    basContabilidad::AccountLevels levelDigits{};
    basContabilidad::SplitAccountFormat(companyOf(*m_journal).FormatoCuenta(), levelEnd, levelDigits);
    const auto level = std::find(levelEnd.begin(), levelEnd.end(), qint16(n));
    if (level == levelEnd.end())
        return false;
    if (level == levelEnd.begin())
        return accountExists(code.left(2));
    const QString parent = code.left(*(level - 1));
    const auto account = m_chart->Item(accountCode(parent));
    return account && account->TipoMovimiento() == QStringLiteral("1");
}

bool frmOpenCuenta::namesInCapitals() const
{
    return m_journal && companyOf(*m_journal).Attrib(1) == 1;
}

void frmOpenCuenta::chooseTitle()
{
    if (namesInCapitals())
        m_descripcion->setText(capitals(m_descripcion->text()));
}

void frmOpenCuenta::choosePosting()
{
    if (IsChild(m_codigo->text())) {
        tell(QStringLiteral("La cuenta debe ser de titulo"), Prompter::Icon::Information);
        m_titulo->setChecked(true);
        chooseTitle();
        return;
    }
    if (namesInCapitals())
        m_descripcion->setText(clsLibraryString::Proper(m_descripcion->text()));
}

void frmOpenCuenta::applyNameCase()
{
    if (!namesInCapitals())
        return;
    m_descripcion->setText(m_titulo->isChecked() ? capitals(m_descripcion->text())
                                                 : clsLibraryString::Proper(m_descripcion->text()));
}

bool frmOpenCuenta::save()
{
    if (m_mode == 0) {
        hideWindow();
        return true;
    }
    // A code typed by program, or saved with the focus still in its box, is checked here too.
    if (m_mode == 1 && checkCode() != CodeVerdict::Accepted)
        return false;
    const auto account = m_mode == 1 ? std::make_shared<clsItemCuenta>() : m_current;
    if (m_mode == 1)
        account->setTipoCuenta(m_current->TipoCuenta());
    if (!readItem(*account)) {
        tell(NoAccountTypes, Prompter::Icon::Warning);
        return false;
    }
    m_previous = account;
    bool stored = false;
    const StepOutcome written = runSaveReported(objectName(), [&] {
        stored = m_mode == 1 ? m_chart->add(account) != nullptr : m_chart->Update(account);
    });
    if (!written.ran() || !stored)
        return false;
    if (m_mode == 1)
        m_current = account;
    markClean();
    hideWindow();
    return true;
}

}  // namespace nv
