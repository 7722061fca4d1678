#include "app/documents/sales/frmCustom1.h"

#include "runtime/NvError.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

namespace nv {

namespace {

Currency amountOf(const QLineEdit& box)
{
    const auto amount = Currency::parse(box.text().trimmed());
    if (!amount)
        throw NvError::runtime(rt::TypeMismatch, QStringLiteral("frmCustom1"));
    return *amount;
}

}  // namespace

frmCustom1::frmCustom1(QWidget* parent)
    : QDialog(parent), m_text1(new QLineEdit(this)), m_text2(new QLineEdit(this)), m_text3(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmCustom1"));
    setWindowTitle(QStringLiteral("Valores Adicionales"));
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text3->setObjectName(QStringLiteral("Text3"));
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Flete y seguro:"), m_text1);
    form->addRow(QStringLiteral("Peso Neto:"), m_text2);
    form->addRow(QStringLiteral("Peso Bruto:"), m_text3);
    form->addRow(close);
    form->setSizeConstraint(QLayout::SetFixedSize);
}

void frmCustom1::edit(SalesPrintExtras& extras)
{
    m_text1->setText(extras.freight.toString());
    m_text2->setText(extras.netWeight.toString());
    m_text3->setText(extras.grossWeight.toString());
    exec();
    extras.freight = amountOf(*m_text1);
    extras.netWeight = amountOf(*m_text2);
    extras.grossWeight = amountOf(*m_text3);
}

}  // namespace nv
