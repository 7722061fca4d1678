#pragma once

#include "runtime/Currency.h"

class QGroupBox;
class QLabel;
class QWidget;

namespace nv {

class AutoText;
struct SalesTotals;

// The amount frame beside the sales concept: the taxable and exempt values,
// the discount, the tax, the perception, the total and the balance.
class SalesTotalsFrame {
public:
    explicit SalesTotalsFrame(QWidget* window);

    QGroupBox* frame() const { return m_frame; }
    // The one amount the person may type (Ctrl+Z).
    AutoText* perception() const { return m_perception; }

    void setPerceptionCaption(int companyClass);
    void show(const SalesTotals& totals);
    void showBalance(Currency balance);

private:
    QGroupBox* m_frame;
    AutoText* m_taxable;
    AutoText* m_discount;
    AutoText* m_exempt;
    AutoText* m_tax;
    AutoText* m_perception;
    AutoText* m_total;
    AutoText* m_balance;
    QLabel* m_perceptionLabel;
};

}  // namespace nv
