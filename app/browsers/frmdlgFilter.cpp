#include "app/browsers/frmdlgFilter.h"

#include "app/shell/WorkingPeriod.h"
#include "controls/widgets/DateBox.h"
#include "controls/widgets/TabKeys.h"
#include "controls/widgets/UiErrors.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace nv::browsers {

const QStringList frmdlgFilter::Operators{QStringLiteral("Igual"),       QStringLiteral("Menor"),
                                          QStringLiteral("Menor Igual"), QStringLiteral("Mayor"),
                                          QStringLiteral("Mayor Igual"), QStringLiteral("Diferente")};

namespace {

QString nameOf(const char* base, int number)
{
    return QString::fromLatin1(base) + QString::number(number);
}

}  // namespace

frmdlgFilter& frmdlgFilter::of(QWidget* window)
{
    const QString name = QStringLiteral("frmdlgFilter");
    if (auto* own = window->findChild<frmdlgFilter*>(name, Qt::FindDirectChildrenOnly))
        return *own;
    return *new frmdlgFilter(window);
}

frmdlgFilter::frmdlgFilter(QWidget* parent) : QDialog(parent), m_tabStrip(new QTabWidget(this))
{
    setObjectName(QStringLiteral("frmdlgFilter"));
    setWindowTitle(QStringLiteral("Aplicar Filtro"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    m_tabStrip->setObjectName(QStringLiteral("TabStrip1"));
    m_tabStrip->addTab(buildTab(0), QStringLiteral("Filtro 1"));
    m_tabStrip->addTab(buildTab(1), QStringLiteral("Filtro 2"));
    addPageSwitchKeys(*m_tabStrip, *this);

    auto* ok = new QPushButton(QStringLiteral("Aceptar"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cerrar"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { finish(1); });
    connect(cancel, &QPushButton::clicked, this, [this] { finish(0); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabStrip);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* frmdlgFilter::buildTab(int index)
{
    auto* page = new QWidget(m_tabStrip);
    page->setObjectName(index == 0 ? QStringLiteral("tabFiltro") : QStringLiteral("tabAvanzado"));
    const int first = index * 2 + 1;  // controls 1 and 2 on "Filtro 1", 3 and 4 on "Filtro 2"
    Tab& tab = m_tabs[size_t(index)];
    tab.field = new QComboBox(page);
    tab.field->setObjectName(nameOf("Filtro", index + 1));
    tab.first = new QCheckBox(QStringLiteral("Primera Condicion:"), page);
    tab.first->setObjectName(nameOf("Check", first));
    tab.first->setChecked(true);
    tab.first->setEnabled(false);
    tab.second = new QCheckBox(QStringLiteral("Segunda Condicion:"), page);
    tab.second->setObjectName(nameOf("Check", first + 1));
    const auto makeOperators = [&](int number) {
        auto* list = new QComboBox(page);
        list->setObjectName(nameOf("Condicion", number));
        list->addItems(Operators);
        list->setCurrentIndex(-1);
        return list;
    };
    const auto makeDate = [&](int number) {
        auto* picker = new DateBox(page);
        picker->setObjectName(nameOf("DTPicker", number));
        picker->hide();
        return picker;
    };
    const auto makeText = [&](int number) {
        auto* box = new QLineEdit(page);
        box->setObjectName(nameOf("Text", number));
        return box;
    };
    tab.firstOperator = makeOperators(first);
    tab.secondOperator = makeOperators(first + 1);
    tab.firstText = makeText(first);
    tab.secondText = makeText(first + 1);
    tab.firstDate = makeDate(first);
    tab.secondDate = makeDate(first + 1);
    tab.secondOperator->setEnabled(false);
    tab.secondText->setEnabled(false);
    tab.secondDate->setEnabled(false);

    // The date pickers take the places of the value boxes.
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Campo:"), page), 0, 0);
    grid->addWidget(tab.field, 0, 1, 1, 2);
    grid->addWidget(tab.first, 1, 0);
    grid->addWidget(tab.firstOperator, 1, 1);
    grid->addWidget(tab.firstText, 1, 2);
    grid->addWidget(tab.firstDate, 1, 2);
    grid->addWidget(tab.second, 2, 0);
    grid->addWidget(tab.secondOperator, 2, 1);
    grid->addWidget(tab.secondText, 2, 2);
    grid->addWidget(tab.secondDate, 2, 2);

    connect(tab.field, &QComboBox::currentIndexChanged, this, [this, index] {
        runGuarded(objectName(), [&] {
            const Tab& t = m_tabs[size_t(index)];
            if (index == 0 && t.field->currentData().toInt() == Date) {
                const QDate working = workingPeriod().workingDate();
                t.firstDate->setDate(working);
                t.secondDate->setDate(working);
            }
            arrange(index);
        });
    });
    connect(tab.second, &QCheckBox::toggled, this, [this, index] { runGuarded(objectName(), [&] { arrange(index); }); });
    return page;
}

void frmdlgFilter::arrange(int index)
{
    const Tab& tab = m_tabs[size_t(index)];
    const int kind = tab.field->currentIndex() < 0 ? Text : tab.field->currentData().toInt();
    const bool second = tab.second->isChecked();
    tab.secondOperator->setEnabled(second);
    if (kind == Marked) {
        tab.firstText->setText(QStringLiteral("Marcado"));
        for (QWidget* w : {static_cast<QWidget*>(tab.firstText), static_cast<QWidget*>(tab.secondText),
                           static_cast<QWidget*>(tab.firstDate), static_cast<QWidget*>(tab.secondDate)}) {
            w->hide();
            w->setEnabled(false);
        }
        tab.second->setEnabled(false);
        return;
    }
    tab.second->setEnabled(true);
    const bool date = kind == Date;
    tab.firstText->setVisible(!date);
    tab.firstText->setEnabled(!date);
    tab.secondText->setVisible(!date);
    tab.secondText->setEnabled(!date && second);
    tab.firstDate->setVisible(date);
    tab.firstDate->setEnabled(date);
    tab.secondDate->setVisible(date);
    tab.secondDate->setEnabled(date && second);
}

int frmdlgFilter::showModal()
{
    choice = 0;
    m_tabStrip->setCurrentIndex(0);
    const Tab& first = m_tabs[0];
    QWidget* value = first.firstDate->isVisibleTo(this) ? static_cast<QWidget*>(first.firstDate)
                                                        : static_cast<QWidget*>(first.firstText);
    value->setFocus(Qt::OtherFocusReason);
    exec();
    return choice;
}

void frmdlgFilter::finish(int answer)
{
    choice = answer;
    hide();
    done(answer);
}

void frmdlgFilter::closeEvent(QCloseEvent* event)
{
    choice = 0;
    QDialog::closeEvent(event);
}

}  // namespace nv::browsers
