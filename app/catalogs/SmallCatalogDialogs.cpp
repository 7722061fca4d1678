/*
 * Sets up the small catalog dialogs by giving a shared base a look and the getter and setter pairs
 * for an item's code and name. Two dialogs add a control: frmOpenTipos a pair of nature options,
 * frmOpenFormaPagos a days box with a spinner. Both extend showItem and readItem, calling the base
 * first and then moving their own value. For the days, typedValuesAccepted must run before
 * readItem, since it fills the number that readItem stores.
 */
#include "app/catalogs/SmallCatalogDialogs.h"

#include "app/catalogs/CatalogFields.h"
#include "runtime/Currency.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

namespace nv {

namespace {

// 0xFFFFFF: all three colour channels are full, so their order does not matter.
constexpr quint32 White = 16777215;

CatalogDialog::Look lookOf(const char16_t* form, const char16_t* caption)
{
    CatalogDialog::Look look;
    look.formName = QString::fromUtf16(form);
    look.caption = QString::fromUtf16(caption);
    return look;
}

// The number a text begins with, as the run time's Val reads it; 0 when none.
Currency leadingNumber(const QString& text)
{
    // Matches only at the start: "30 dias" gives 30, "1,250" gives 1 because the comma ends the
    // match, and "dias" gives 0.
    static const QRegularExpression number(QStringLiteral(R"(^\s*[-+]?(\d+\.?\d*|\.\d+))"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return {};
    return Currency::parse(match.captured(0)).value_or(Currency());
}

}  // namespace

// The look comes from a lambda called on the spot, because the base needs it before this
// constructor's body can run.
frmOpenZonas::frmOpenZonas(QWidget* parent)
    : CatalogDialogOf([] {
          CatalogDialog::Look look = lookOf(u"frmOpenZonas", u"Zona");
          look.codeBackColor = White;
          return look;
      }(),
                      {&clsZona::Zona, &clsZona::setZona, &clsZona::Nombre, &clsZona::setNombre}, parent)
{
}

frmOpenMarcas::frmOpenMarcas(QWidget* parent)
    : CatalogDialogOf(lookOf(u"frmOpenMarcas", u"Marca de Articulo"),
                      {&clsMarca::Marca, &clsMarca::setMarca, &clsMarca::Nombre, &clsMarca::setNombre}, parent)
{
}

frmOpenGrupos::frmOpenGrupos(QWidget* parent)
    : CatalogDialogOf(lookOf(u"frmOpenGrupos", u"Grupo de Articulo"),
                      {&clsGrupo::Grupo, &clsGrupo::setGrupo, &clsGrupo::Nombre, &clsGrupo::setNombre}, parent)
{
}

frmOpenTipoCtaClientes::frmOpenTipoCtaClientes(QWidget* parent)
    : CatalogDialogOf(
          [] {
              CatalogDialog::Look look = lookOf(u"frmOpenTipoCtaClientes", u"Tipo Cuenta de Clientes");
              look.removeIcon = Prompter::Icon::Question;
              return look;
          }(),
          {&clsTipoCuentaCliente::TipoCuenta, &clsTipoCuentaCliente::setTipoCuenta, &clsTipoCuentaCliente::Nombre,
           &clsTipoCuentaCliente::setNombre},
          parent)
{
}

frmOpenTipos::frmOpenTipos(QWidget* parent)
    : CatalogDialogOf(
          [] {
              CatalogDialog::Look look = lookOf(u"frmOpenTipos", u"TIPOS DE CUENTA");
              look.nameLength = 15;
              return look;
          }(),
          {&clsItemTipoCuenta::TipoCuenta, &clsItemTipoCuenta::setTipoCuenta, &clsItemTipoCuenta::Descripcion,
           &clsItemTipoCuenta::setDescripcion},
          parent)
{
    // The order matters: position 0 stands for nature 1 and position 1 for nature 2, as showItem
    // and readItem convert.
    m_nature = makeOptions(this, {QStringLiteral("Option1"), QStringLiteral("Option2")},
                           {QStringLiteral("Deudora"), QStringLiteral("Acreedora")});
    // One option is checked from the start, so readItem finds a choice even before an item has set
    // one.
    m_nature[0]->setChecked(true);
    auto* label = new QLabel(QStringLiteral("Naturaleza:"));
    label->setBuddy(m_nature[0]);
    frameRows()->addRow(label, inRow({m_nature[0], m_nature[1]}));
}

void frmOpenTipos::showItem()
{
    CatalogDialogOf::showItem();
    // Other natures (a new type has 0) leave the choice shown last.
    if (item().Naturaleza() == 1 || item().Naturaleza() == 2)
        checkOption(m_nature, item().Naturaleza() - 1);
}

void frmOpenTipos::readItem()
{
    CatalogDialogOf::readItem();
    // With nothing checked the item keeps its nature. "Acreedora", at position 1, is stored as 2.
    if (const std::optional<int> chosen = checkedOption(m_nature))
        item().setNaturaleza(qint16(*chosen + 1));
}

frmOpenFormaPagos::frmOpenFormaPagos(QWidget* parent)
    : CatalogDialogOf(
          [] {
              CatalogDialog::Look look = lookOf(u"frmOpenFormaPagos", u"Norvanta");
              look.rights = CatalogDialog::Rights::RemoveOnly;
              return look;
          }(),
          {&clsFormaPago::FormaPago, &clsFormaPago::setFormaPago, &clsFormaPago::Nombre, &clsFormaPago::setNombre},
          parent)
{
    m_days = makeAutoText(QStringLiteral("txtDias"), 0, QStringLiteral("####"));
    // Wide enough for six digits plus 12 pixels.
    m_days->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 12);
    auto* up = new QToolButton;
    up->setObjectName(QStringLiteral("UpDown1_Up"));
    up->setArrowType(Qt::UpArrow);
    up->setAccessibleName(QStringLiteral("Un dia mas"));
    auto* down = new QToolButton;
    down->setObjectName(QStringLiteral("UpDown1_Down"));
    down->setArrowType(Qt::DownArrow);
    down->setAccessibleName(QStringLiteral("Un dia menos"));
    // One loop wires both buttons; the step is captured by value, as the loop variable is gone
    // when a click arrives.
    for (auto [button, by] : {std::pair{up, 1}, std::pair{down, -1}}) {
        // A click on the spinner leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, [this, by] { step(by); });
    }
    auto* label = new QLabel(QStringLiteral("No. Dias:"));
    label->setBuddy(m_days);
    // inRow has to lay out with a QHBoxLayout, as the static_cast below does not check it.
    QWidget* row = inRow({m_days, up, down});
    // The spinner stays beside the days box.
    auto* rowLayout = static_cast<QHBoxLayout*>(row->layout());
    rowLayout->setSpacing(0);
    rowLayout->addStretch();
    frameRows()->addRow(label, row);
}

void frmOpenFormaPagos::step(int by)
{
    // Works on the text as it stands and has no lower bound: "0" stepped down shows "-1", and an
    // empty box stepped up shows "1".
    m_days->setText((leadingNumber(m_days->text()) + Currency::fromInt(by)).toString());
    markDirty();
}

void frmOpenFormaPagos::showItem()
{
    CatalogDialogOf::showItem();
    m_days->setText(QString::number(item().Dias()));
}

bool frmOpenFormaPagos::typedValuesAccepted()
{
    return typedWholeNumber(*m_days, m_days->text(), m_typedDays);
}

void frmOpenFormaPagos::readItem()
{
    CatalogDialogOf::readItem();
    item().setDias(m_typedDays);
}

}  // namespace nv
