#include "app/catalogs/LedgerAccountFields.h"

#include "app/catalogs/CatalogFields.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/UiErrors.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "runtime/NvError.h"

#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace nv {

namespace {

// The sub-account box selects its whole text on every entry, the mouse's too.
class SelectOnEntry : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(watched))
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QLineEdit* makeSubAccountBox()
{
    auto* box = new QLineEdit;
    box->setObjectName(QStringLiteral("TxtIDContable"));
    box->setMaxLength(5);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")) + 12);
    box->installEventFilter(new SelectOnEntry(box));
    return box;
}

LedgerAccountFields::LedgerAccountFields(const Options& options, QWidget* parent)
    : QGroupBox(QStringLiteral("Contabilidad"), parent), m_options(options)
{
    auto* rows = new QFormLayout(this);
    if (options.subAccount) {
        m_subAccount = makeSubAccountBox();
        auto* label = new QLabel(QStringLiteral("Sub-Cuenta:"));
        label->setBuddy(m_subAccount);
        rows->addRow(label, m_subAccount);
    }
    const int codeWidth = fontMetrics().horizontalAdvance(QString(12, u'9')) + 16;
    const int nameWidth = fontMetrics().horizontalAdvance(QString(30, u'n'));
    for (int i = 0; i < 3; ++i) {
        const QString number = QString::number(i + 1);
        AutoText* code = makeAutoText(QStringLiteral("txtCuenta") + number, 12);
        code->setFixedWidth(codeWidth);
        QLineEdit* name = makeNameBox(QStringLiteral("txtNombreCuenta") + number);
        name->setMinimumWidth(nameWidth);
        name->setAccessibleName(QStringLiteral("Nombre de la cuenta #") + number);
        m_codes[size_t(i)] = code;
        m_names[size_t(i)] = name;
        auto* label = new QLabel(QStringLiteral("Cuenta #%1:").arg(number));
        label->setBuddy(code);
        rows->addRow(label, inRow({code, name}));
        connect(code, &AutoText::valid, this, [this, code, name](bool& cancel) {
            runGuarded(code->objectName(), [&] {
                if (!m_options.blankClearsName && code->text().trimmed().isEmpty())
                    return;
                cancel = !acceptLedgerAccount(*code, *name, chart());
            });
        });
    }
}

void LedgerAccountFields::takeChart(const YearContext& year)
{
    m_chart = &clsPartidas::of(year).catalogo();
}

clsCollCuenta& LedgerAccountFields::chart() const
{
    if (!m_chart)
        throw NvError::runtime(rt::ObjectNotSet, objectName());
    return *m_chart;
}

void LedgerAccountFields::showAccounts(const QString& cuenta1, const QString& cuenta2, const QString& cuenta3)
{
    const std::array<QString, 3> codes{cuenta1, cuenta2, cuenta3};
    for (size_t i = 0; i < 3; ++i) {
        m_codes[i]->setText(codes[i]);
        m_names[i]->setText(ledgerAccountName(chart(), codes[i]));
    }
}

QString LedgerAccountFields::account(int number) const
{
    return m_codes[size_t(number - 1)]->text();
}

void LedgerAccountFields::clearNames()
{
    for (QLineEdit* name : m_names)
        name->clear();
}

}  // namespace nv
