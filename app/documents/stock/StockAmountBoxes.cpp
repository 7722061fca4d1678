#include "app/documents/stock/StockAmountBoxes.h"

#include "controls/widgets/AutoText.h"
#include "controls/widgets/OleColor.h"
#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/Twips.h"
#include "datalayer/documents/clsTransaccion.h"
#include "library/clsLibraryString.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace nv {

namespace {

const QString BoxMask = QStringLiteral("###,###,##0.00");

AutoText* amountBox(QWidget* parent, const QString& name)
{
    auto* box = new AutoText(parent);
    box->setObjectName(name);
    box->setMask(BoxMask);
    box->setAlignment(1);
    return box;
}

QString amountText(Currency amount, const QString& format)
{
    return formatByPattern(amount.toString(), format);
}

}  // namespace

StockAmountBoxes StockAmountBoxes::build(QWidget* window)
{
    StockAmountBoxes b;
    b.frame = new QFrame(window);
    b.frame->setObjectName(QStringLiteral("Frame2"));
    b.frame->setFrameShape(QFrame::StyledPanel);
    b.descuento = amountBox(b.frame, QStringLiteral("txtDescuento"));
    b.subTotal = amountBox(b.frame, QStringLiteral("txtSubTotal"));
    b.valorExento = amountBox(b.frame, QStringLiteral("txtValorExento"));
    b.valorImpuesto = amountBox(b.frame, QStringLiteral("txtValorImpuesto"));
    b.valorPercepcion = amountBox(b.frame, QStringLiteral("txtValorPercepcion"));
    b.total = amountBox(b.frame, QStringLiteral("txtTotal"));
    b.saldo = amountBox(b.frame, QStringLiteral("txtSaldo"));
    b.valorBruto = amountBox(b.frame, QStringLiteral("txtValorBruto"));
    for (AutoText* box : {b.descuento, b.valorExento, b.valorImpuesto, b.valorPercepcion, b.saldo}) {
        box->setBackColor(ButtonFace);
        box->setDisableBackColor(olecolor::InfoBackground);
    }
    for (AutoText* figure : {b.subTotal, b.total, b.saldo}) {
        figure->setEnabled(false);
        figure->setBackColor(olecolor::InfoBackground);
        figure->setDisableBackColor(olecolor::InfoBackground);
    }
    b.valorBruto->setBackColor(olecolor::LightGrey);
    b.valorBruto->setDisableBackColor(olecolor::WindowBackground);
    for (AutoText* blue : {b.descuento, b.subTotal, b.valorExento, b.total, b.saldo, b.valorPercepcion}) {
        blue->setForeColor(0xC00000);
        blue->setDisableForeColor(0xC00000);
    }
    b.m_layout = new QGridLayout(b.frame);
    // The amounts stand as close as the design has them, so that the lines keep their room.
    b.m_layout->setVerticalSpacing(1);
    b.m_layout->setContentsMargins(6, 3, 6, 3);
    for (AutoText* box : {b.descuento, b.subTotal, b.valorExento, b.valorImpuesto, b.valorPercepcion, b.total, b.saldo,
                          b.valorBruto})
        box->setFixedHeight(twips(315));
    return b;
}

void StockAmountBoxes::arrange(bool grid)
{
    while (m_layout->count() > 0)
        delete m_layout->takeAt(0);
    const auto amountLabel = [this](const char* name, const QString& caption) {
        QLabel* existing = frame->findChild<QLabel*>(QString::fromLatin1(name));
        return existing ? existing : [&] {
            auto* l = new QLabel(caption, frame);
            l->setObjectName(QString::fromLatin1(name));
            return l;
        }();
    };
    struct Row {
        const char* label;
        QString caption;
        AutoText* box;
    };
    const Row rows[] = {
        {"Label13", QStringLiteral("Valor Bruto:"), valorBruto},
        {"Label12", QStringLiteral("Descuento:"), descuento},
        {"Label8", QStringLiteral("Sub-Total"), subTotal},
        {"Label15", QStringLiteral("Percepción:"), valorPercepcion},
        {"Label9", QStringLiteral("Exento"), valorExento},
        {"Label7", QStringLiteral("IVA"), valorImpuesto},
        {"Label10", QStringLiteral("Total"), total},
        {"Label6", QStringLiteral("Saldo:"), saldo},
    };
    // The design's single column puts the discount first and the gross last.
    const int gridRow[] = {7, 0, 1, 4, 2, 3, 5, 6};
    int index = 0;
    for (const Row& r : rows) {
        QLabel* l = amountLabel(r.label, r.caption);
        if (r.box == valorBruto)
            grossLabel = l;
        const int row = grid ? gridRow[index] : index % 4;
        const int col = grid || index < 4 ? 0 : 2;
        m_layout->addWidget(l, row, col);
        m_layout->addWidget(r.box, row, col + 1);
        ++index;
    }
}

void StockAmountBoxes::showStored(const clsTransaccion& d, const QString& format)
{
    valorBruto->setText(amountText(d.ValorBruto(), format));
    descuento->setText(amountText(d.ValorDescuento(), format));
    valorExento->setText(amountText(d.ValorExento(), format));
    valorImpuesto->setText(amountText(d.ValorImpuesto(), format));
    valorPercepcion->setText(amountText(d.ValorPercepcion(), format));
    subTotal->setText(amountText(d.ValorBruto() - d.ValorDescuento(), format));
    total->setText(amountText(d.ValorBruto() + d.ValorExento() - d.ValorDescuento() + d.ValorImpuesto()
                                  + d.ValorPercepcion(),
                              format));
}

void StockAmountBoxes::show(const PurchaseAmounts& amounts, Currency balance, const QString& format)
{
    valorExento->setText(amountText(amounts.exempt, format));
    descuento->setText(amountText(amounts.discount, format));
    valorImpuesto->setText(amountText(amounts.tax, format));
    valorPercepcion->setText(amountText(amounts.perception, format));
    subTotal->setText(amountText(amounts.subTotal(), format));
    total->setText(amountText(amounts.total(), format));
    saldo->setText(amountText(balance, format));
}

void StockAmountBoxes::refreshTotal(const QString& format)
{
    for (AutoText* box : {valorExento, subTotal, valorImpuesto}) {
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
    }
    total->setText(amountText(amount(subTotal) + amount(valorExento) + amount(valorImpuesto) + amount(valorPercepcion),
                              format));
}

Currency StockAmountBoxes::amount(const AutoText* box)
{
    return clsLibraryString::Convert(box->text());
}

}  // namespace nv
