#include "app/catalogs/LedgerCatalogDialogs.h"

#include "app/catalogs/CatalogFields.h"
#include "app/catalogs/PrintFormDesign.h"
#include "datalayer/frame/CopiedText.h"
#include "datalayer/ledger/clsPartida.h"
#include "platform/prompts/Prompter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

CatalogDialog::Look lookOf(const char16_t* form, const char16_t* caption,
                           CatalogDialog::Rights rights = CatalogDialog::Rights::EveryCall)
{
    CatalogDialog::Look look;
    look.formName = QString::fromUtf16(form);
    look.caption = QString::fromUtf16(caption);
    look.rights = rights;
    return look;
}

// Selects the option of `value` (from 1); another value leaves the choice as it is.
void showOption(const QList<QAbstractButton*>& options, int value)
{
    if (value >= 1 && value <= options.size())
        checkOption(options, value - 1);
}

}  // namespace

frmOpenVendedores::frmOpenVendedores(QWidget* parent)
    : LedgerCatalogDialog(lookOf(u"frmOpenVendedores", u"Vendedores"),
                          {&clsVendedor::Vendedor, &clsVendedor::setVendedor, &clsVendedor::Nombre,
                           &clsVendedor::setNombre},
                          true, parent)
{
    addSection(accounts());
}

void frmOpenVendedores::prepare()
{
    LedgerCatalogDialog::prepare();
    // A stored salesperson's code is never typed over.
    codeBox()->setEnabled(false);
}

void frmOpenVendedores::newCode()
{
    LedgerCatalogDialog::newCode();
    // From "99" on the proposal may be typed over (character-code order).
    codeBox()->setEnabled(QString::compare(item().Vendedor(), QStringLiteral("99"), Qt::CaseSensitive) >= 0);
}

bool frmOpenVendedores::typedValuesAccepted()
{
    if (mode() != Adding || !codeBox()->isEnabled() || !codeBox()->text().trimmed().isEmpty())
        return true;
    prompter()->message(QStringLiteral("Debe ingresar el codigo del vendedor"), QString(), Prompter::Icon::Warning);
    codeBox()->setFocus();
    return false;
}

frmOpenEfectivos::frmOpenEfectivos(QWidget* parent)
    : LedgerCatalogDialog(lookOf(u"frmOpenEfectivos", u"CUENTA EFECTIVO"),
                          {&clsEfectivo::Efectivo, &clsEfectivo::setEfectivo, &clsEfectivo::Nombre,
                           &clsEfectivo::setNombre},
                          false, parent)
{
    m_number = makeAutoText(QStringLiteral("txtCuenta"), 15);
    m_number->setFixedWidth(fontMetrics().horizontalAdvance(QString(15, u'9')) + 12);
    connect(m_number, &AutoText::valid, this, [this](bool&) { tellNumberTooLongForEntries(); });
    m_balance = new QLineEdit;
    m_balance->setObjectName(QStringLiteral("txtSaldo"));
    m_balance->setEnabled(false);
    m_balance->setAlignment(Qt::AlignRight);
    m_balance->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("-999,999,999.99")) + 12);
    auto* numberLabel = new QLabel(QStringLiteral("Cuenta:"));
    numberLabel->setBuddy(m_number);
    auto* balanceLabel = new QLabel(QStringLiteral("Saldo:"));
    balanceLabel->setBuddy(m_balance);
    frameRows()->addRow(numberLabel, inRow({m_number, balanceLabel, m_balance}));
    addSection(accounts());

    m_kind = makeOptions(this, {QStringLiteral("Option1"), QStringLiteral("Option2"), QStringLiteral("Option3")},
                         {QStringLiteral("Efectivo"), QStringLiteral("Banco"), QStringLiteral("Tarjeta Credito")});
    // Credit cards are shown, never chosen here.
    m_kind[2]->setEnabled(false);
    setBottomLeft(inColumn(widgets(m_kind)));
    QPushButton* form = addButton(QStringLiteral("cmdFormulario"), QStringLiteral("&Formulario"));
    // The code the item holds, so a new account's form can be drawn before it is saved.
    connect(form, &QPushButton::clicked, this,
            [this] { designPrintForm(this, collection().yearContext(), QStringLiteral("00") + item().Efectivo()); });
}

void frmOpenEfectivos::newCode()
{
    LedgerCatalogDialog::newCode();
    clsEfectivo& account = item();
    for (int n = 0; n < 10; ++n)
        account.setCorrelativo(n, QStringLiteral("0"));
    account.setCuenta1(QString());
    account.setCuenta2(QString());
    account.setCuenta3(QString());
    account.setTipo(1);
}

QString frmOpenEfectivos::numberTooLongText(const QString& number)
{
    const TextColumn& entries = clsPartida::CuentaChequeColumn;
    return QStringLiteral("La cuenta bancaria %1 tiene %2 caracteres y %3 admite %4: los documentos de esta cuenta "
                          "se guardarian sin su partida contable")
        .arg(storedContent(number))
        .arg(storedContent(number).size())
        .arg(QString::fromUtf16(entries.name))
        .arg(entries.width);
}

void frmOpenEfectivos::tellNumberTooLongForEntries()
{
    // Told once for each number typed, not each time the focus passes a stored one.
    const QString number = storedContent(m_number->text());
    if (number == m_numberTold)
        return;
    m_numberTold = number;
    if (number.size() > clsPartida::CuentaChequeColumn.width)
        prompter()->message(numberTooLongText(number), QString(), Prompter::Icon::Warning);
}

void frmOpenEfectivos::showItem()
{
    LedgerCatalogDialog::showItem();
    m_number->setText(item().Cuenta());
    m_numberTold = storedContent(item().Cuenta());
    m_balance->setText(amountText(item().Saldo()));
    showOption(m_kind, item().Tipo());
}

void frmOpenEfectivos::readItem()
{
    LedgerCatalogDialog::readItem();
    item().setCuenta(m_number->text());
    if (const std::optional<int> kind = checkedOption(m_kind))
        item().setTipo(qint16(*kind + 1));
}

frmOPenBodegas::frmOPenBodegas(QWidget* parent)
    : LedgerCatalogDialog(lookOf(u"frmOPenBodegas", u"BODEGAS"),
                          {&clsBodega::Bodega, &clsBodega::setBodega, &clsBodega::Nombre, &clsBodega::setNombre}, true,
                          parent)
{
    m_place = makeAutoText(QStringLiteral("txtUbicacion"), 25);
    m_place->setMinimumWidth(nameBox()->minimumWidth() + fontMetrics().horizontalAdvance(QStringLiteral("nnnn")));
    auto* label = new QLabel(QStringLiteral("Ubicación:"));
    label->setBuddy(m_place);
    frameRows()->addRow(label, m_place);
    addSection(accounts());
}

void frmOPenBodegas::showItem()
{
    LedgerCatalogDialog::showItem();
    m_place->setText(item().Ubicacion());
}

void frmOPenBodegas::readItem()
{
    LedgerCatalogDialog::readItem();
    item().setUbicacion(m_place->text());
}

frmOpenLineas::frmOpenLineas(QWidget* parent)
    : LedgerCatalogDialog(lookOf(u"frmOpenLineas", u"Linea de Articulo"),
                          {&clsLinea::Linea, &clsLinea::setLinea, &clsLinea::Nombre, &clsLinea::setNombre}, true,
                          parent)
{
    addSection(accounts());
}

frmOpenFlujos::frmOpenFlujos(QWidget* parent)
    : LedgerCatalogDialog(lookOf(u"frmOpenFlujos", u"TIPO MOVIMIENTO FLUJO EFECTIVO", Rights::RemoveOnly),
                          {&clsFlujo::Flujo, &clsFlujo::setFlujo, &clsFlujo::Nombre, &clsFlujo::setNombre}, true,
                          parent)
{
    addSection(accounts());
    m_direction = makeOptions(this, {QStringLiteral("Option1"), QStringLiteral("Option2")},
                              {QStringLiteral("Ingreso"), QStringLiteral("Egreso")});
    m_direction[0]->setChecked(true);
    m_link = new QCheckBox(QStringLiteral("Enlazar"));
    m_link->setObjectName(QStringLiteral("Check1"));
    auto* options = new QGroupBox(QStringLiteral("Opciones"));
    auto* layout = new QHBoxLayout(options);
    layout->addWidget(inColumn(widgets(m_direction)));
    layout->addWidget(m_link, 0, Qt::AlignTop);
    setBottomLeft(options);
}

void frmOpenFlujos::showItem()
{
    LedgerCatalogDialog::showItem();
    m_link->setChecked(item().Enlace() != 0);
    showOption(m_direction, item().TipoMovimiento());
}

void frmOpenFlujos::readItem()
{
    LedgerCatalogDialog::readItem();
    item().setEnlace(m_link->isChecked() ? 1 : 0);
    if (const std::optional<int> direction = checkedOption(m_direction))
        item().setTipoMovimiento(qint16(*direction + 1));
}

}  // namespace nv
