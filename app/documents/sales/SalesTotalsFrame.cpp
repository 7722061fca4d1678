/*
 * Builds the group of totals boxes on the sales window and writes the computed amounts into them.
 * The constructor creates the boxes and lays them out in a grid; after that, `show` refreshes the
 * document's figures and `showBalance` the balance, each without touching the other's boxes. The
 * figures are display only, as every box is disabled.
 */
#include "app/documents/sales/SalesTotalsFrame.h"

#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/sales/SalesTotals.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/FigureWidth.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <utility>

namespace nv {

namespace {

// Serves both as the boxes' mask and as the text their width is fitted to, so a longer mask also
// widens them.
const QString TotalsMask = QStringLiteral("###,###,##0.00");

// A figure that stands is not written again: each write lays the box's text out twice.
void showAmount(AutoText* box, Currency value)
{
    const QString text = value.toString();
    if (box->text() != text)
        box->setText(text);
}

}  // namespace

SalesTotalsFrame::SalesTotalsFrame(QWidget* window)
{
    // The boxes start as children of the window; adding them to the layout below moves them into
    // the frame, which then owns them.
    const auto total = [window](const char* name) {
        auto* box = new AutoText(window);
        box->setObjectName(QString::fromLatin1(name));
        box->setAlignment(1);
        box->setMask(TotalsMask);
        fitFigureWidth(*box->editBox(), TotalsMask);
        box->setEnabled(false);
        return box;
    };
    m_taxable = total("txtValorNeto");
    m_discount = total("txtDescuento");
    m_exempt = total("txtValorExento");
    m_tax = total("txtValorImpuesto");
    // Shown as every other amount, "1.50" rather than "1.5".
    m_perception = total("txtValorPercepcion");
    m_total = total("txtTotal");
    m_balance = total("txtSaldo");
    // Kept as a member, unlike the other labels, because its caption changes with the company's
    // class.
    m_perceptionLabel = new QLabel(QStringLiteral("Percepción:"), window);
    m_perceptionLabel->setObjectName(QStringLiteral("Label13"));

    m_frame = new QGroupBox(window);
    m_frame->setObjectName(QStringLiteral("Frame2"));
    auto* layout = new QGridLayout(m_frame);
    // The order here sets the place on screen, and each label must stay beside its own box.
    const std::pair<QWidget*, AutoText*> rows[] = {
        {new QLabel(QStringLiteral("Gravado:"), m_frame), m_taxable},
        {new QLabel(QStringLiteral("Descuento:"), m_frame), m_discount},
        {new QLabel(QStringLiteral("Exento"), m_frame), m_exempt},
        {new QLabel(QStringLiteral("IVA"), m_frame), m_tax},
        {m_perceptionLabel, m_perception},
        {new QLabel(QStringLiteral("Total"), m_frame), m_total},
        {new QLabel(QStringLiteral("Saldo:"), m_frame), m_balance},
    };
    int at = 0;
    for (const auto& [label, box] : rows) {
        // Four rows fill the left pair of columns before the right pair starts. "Total", at index
        // 5, lands in row 1 with its label in column 2 and its box in column 3.
        layout->addWidget(label, at % 4, (at / 4) * 2);
        layout->addWidget(box, at % 4, (at / 4) * 2 + 1);
        ++at;
    }
}

void SalesTotalsFrame::setPerceptionCaption(int companyClass)
{
    m_perceptionLabel->setText(amounts::perceptionCaption(companyClass));
}

void SalesTotalsFrame::show(const SalesTotals& totals)
{
    // The gross goes here, before the discount shown in its own box.
    showAmount(m_taxable, totals.taxableGross);
    showAmount(m_exempt, totals.exemptGross);
    showAmount(m_discount, totals.discount);
    showAmount(m_tax, totals.tax);
    showAmount(m_perception, totals.perception);
    // Worked from the other sums at the moment of the call, so it always agrees with the figures
    // just written.
    showAmount(m_total, totals.total());
}

void SalesTotalsFrame::showBalance(Currency balance)
{
    // Written on each call, without the comparison that `showAmount` makes.
    m_balance->setText(balance.toString());
}

}  // namespace nv
