#include "controls/lists/ctlFilter.h"

#include "runtime/Currency.h"
#include "runtime/Numbers.h"
#include "runtime/NvError.h"
#include "library/clsLibraryXML.h"
#include "controls/widgets/DateBox.h"
#include "controls/widgets/TabKeys.h"
#include "controls/widgets/UiErrors.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "platform/db/UntrustedSqlScope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include <limits>

namespace nv {

namespace {

const QString ControlName = QStringLiteral("ctlFilter");
const QString ValueSeparator = QStringLiteral("||");

struct OperatorEntry {
    const char* caption;
    ListFilter::Operator op;
};

const OperatorEntry Operators[] = {
    {"Igual", ListFilter::Equal},          {"Menor", ListFilter::Less},
    {"Menor Igual", ListFilter::LessOrEqual}, {"Mayor", ListFilter::Greater},
    {"Mayor Igual", ListFilter::GreaterOrEqual}, {"Diferente", ListFilter::NotEqual},
};

qint16 smallNumber(const QDomNode& node, const QString& name)
{
    const QString text = clsLibraryXML::XMLGetAttribute(node, name);
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        throw NvError(rt::TypeMismatch, QStringLiteral("%1 no es un número entero válido: \"%2\"").arg(name, text),
                      ControlName);
    return qint16(number);
}

bool isNumberType(db::FieldType type)
{
    using db::FieldType;
    return type == FieldType::Byte || type == FieldType::Integer || type == FieldType::Long ||
           type == FieldType::Single || type == FieldType::Double;
}

// The value of a value box: the text before the first "||", or all of it.
QString valueOf(const QComboBox& box)
{
    const QString text = box.currentText();
    const qsizetype cut = text.indexOf(ValueSeparator);
    return cut < 0 ? text : text.left(cut);
}

}  // namespace

ctlFilter::ctlFilter(QWidget* parent) : QWidget(parent)
{
    setObjectName(ControlName);
    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("TabStrip1"));
    buildTab(0);
    buildTab(1);
    addPageSwitchKeys(*m_tabWidget, *this);
    m_ok = new QPushButton(QStringLiteral("Aceptar"), this);
    m_ok->setObjectName(QStringLiteral("OKButton"));
    m_cancel = new QPushButton(QStringLiteral("Cerrar"), this);
    m_cancel->setObjectName(QStringLiteral("CancelButton"));
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabWidget);
    layout->addLayout(buttons);

    connect(m_ok, &QPushButton::clicked, this, [this] {
        runGuarded(ControlName, [this] { emit fltFilter(condition()); });
    });
    connect(m_cancel, &QPushButton::clicked, this, &ctlFilter::fltClose);
}

void ctlFilter::buildTab(int index)
{
    Tab& tab = m_tabs[size_t(index)];
    const int first = index * 2 + 1;  // controls 1 and 2 on "Filtro 1", 3 and 4 on "Filtro 2"
    tab.frame = new QWidget;
    tab.frame->setObjectName(QStringLiteral("Frame%1").arg(index + 1));
    tab.field = new QComboBox(tab.frame);
    tab.field->setObjectName(QStringLiteral("Filtro%1").arg(index + 1));
    tab.first = new QCheckBox(QStringLiteral("Primera Condicion:"), tab.frame);
    tab.first->setObjectName(QStringLiteral("Check%1").arg(first));
    tab.first->setChecked(true);
    tab.first->setEnabled(false);
    tab.second = new QCheckBox(QStringLiteral("Segunda Condicion:"), tab.frame);
    tab.second->setObjectName(QStringLiteral("Check%1").arg(first + 1));

    auto* grid = new QGridLayout(tab.frame);
    grid->addWidget(tab.field, 0, 0, 1, 3);
    for (int which = 0; which < 2; ++which) {
        auto* op = new QComboBox(tab.frame);
        op->setObjectName(QStringLiteral("Condicion%1").arg(first + which));
        for (const OperatorEntry& entry : Operators)
            op->addItem(QString::fromLatin1(entry.caption));
        auto* value = new QComboBox(tab.frame);
        value->setObjectName(QStringLiteral("cmb%1").arg(first + which));
        value->setEditable(true);
        value->setInsertPolicy(QComboBox::NoInsert);
        auto* date = new DateBox(tab.frame);
        date->setObjectName(QStringLiteral("DTPicker%1").arg(first + which));
        date->hide();
        tab.operators[size_t(which)] = op;
        tab.values[size_t(which)] = value;
        tab.dates[size_t(which)] = date;
        grid->addWidget(which == 0 ? tab.first : tab.second, which + 1, 0);
        grid->addWidget(op, which + 1, 1);
        grid->addWidget(value, which + 1, 2);
        grid->addWidget(date, which + 1, 3);
    }
    grid->setRowStretch(3, 1);
    m_tabWidget->addTab(tab.frame, QStringLiteral("Filtro %1").arg(index + 1));

    connect(tab.field, &QComboBox::currentIndexChanged, this,
            [this, index] { runGuarded(ControlName, [this, index] { selectField(index); }); });
    connect(tab.second, &QCheckBox::toggled, this,
            [this, index] { runGuarded(ControlName, [this, index] { switchSecond(index); }); });
}

void ctlFilter::Showme(const QDomElement& pNode)
{
    if (pNode.isNull())
        throw NvError::runtime(rt::ObjectNotSet, ControlName);
    for (QDomNode node = pNode.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isComment())
            continue;
        Field field;
        field.name = clsLibraryXML::XMLGetAttribute(node, QStringLiteral("fltName"));
        field.type = smallNumber(node, QStringLiteral("fltType"));
        field.fieldType = smallNumber(node, QStringLiteral("fltFieldtype"));
        field.sql = clsLibraryXML::XMLGetAttribute(node, QStringLiteral("fltSQL"));
        m_fields.append(field);
        for (Tab& tab : m_tabs) {
            const QSignalBlocker quiet(tab.field);
            tab.field->addItem(field.name, field.fieldType);
            tab.field->setCurrentIndex(-1);
        }
    }
    for (Tab& tab : m_tabs) {
        tab.second->setChecked(false);
        switchSecond(int(&tab - m_tabs.data()));
        for (QComboBox* op : tab.operators)
            op->setCurrentIndex(0);
    }
    // "Filtro 2" starts on no field, so it adds nothing unless the user picks one there.
    if (!m_fields.isEmpty())
        m_tabs[0].field->setCurrentIndex(0);
    m_tabWidget->setCurrentIndex(0);
}

void ctlFilter::selectField(int tabIndex)
{
    Tab& tab = m_tabs[size_t(tabIndex)];
    const int position = tab.field->currentIndex();
    if (position < 0 || position >= m_fields.size())
        return;
    const Field& field = m_fields[position];
    const bool second = tab.second->isChecked();
    const auto showValues = [&](bool values) {
        for (int which = 0; which < 2; ++which) {
            const bool enabled = which == 0 || second;
            tab.values[size_t(which)]->setVisible(values);
            tab.values[size_t(which)]->setEnabled(values && enabled);
            tab.dates[size_t(which)]->setVisible(!values);
            tab.dates[size_t(which)]->setEnabled(!values && enabled);
        }
    };
    if (field.type == 0) {
        showValues(field.fieldType != 1);
        if (field.fieldType == 1)
            for (QDateEdit* date : tab.dates)
                date->setDate(QDate::currentDate());
    } else if (field.type == 1 && !field.sql.isEmpty()) {
        if (!m_connection)
            throw NvError::runtime(rt::ObjectNotSet, ControlName);
        db::Recordset rows;
        {
            // The field's list is a layout file's text: it may only read.
            const db::UntrustedSqlScope limits(*m_connection);
            rows.openStatic(db::Command(*m_connection, field.sql));
        }
        for (QComboBox* box : tab.values)
            box->clear();
        for (; !rows.eof(); rows.moveNext()) {
            const QString entry = rows.field(0).textOr() + ValueSeparator + rows.field(1).textOr();
            for (QComboBox* box : tab.values)
                box->addItem(entry);
        }
        showValues(true);
        for (QComboBox* box : tab.values)
            if (box->count() > 0)
                box->setCurrentIndex(0);
    }
}

void ctlFilter::switchSecond(int tabIndex)
{
    Tab& tab = m_tabs[size_t(tabIndex)];
    const bool on = tab.second->isChecked();
    tab.operators[1]->setEnabled(on);
    if (!on) {
        tab.values[1]->setEnabled(false);
        tab.dates[1]->setEnabled(false);
        return;
    }
    const int position = tab.field->currentIndex();
    const bool date = position >= 0 && position < m_fields.size() && m_fields[position].fieldType == 1;
    tab.values[1]->setVisible(!date);
    tab.values[1]->setEnabled(!date);
    tab.dates[1]->setVisible(date);
    tab.dates[1]->setEnabled(date);
}

std::optional<db::FieldType> ctlFilter::columnType(const QString& name) const
{
    for (const db::ResultColumn& column : m_columns)
        if (column.name.compare(name, Qt::CaseInsensitive) == 0)
            return column.type;
    return std::nullopt;
}

void ctlFilter::addComparison(ListFilter& filter, const Field& field, const Tab& tab, int which) const
{
    const int position = tab.operators[size_t(which)]->currentIndex();
    if (position < 0)
        throw NvError::runtime(rt::InvalidArgument, ControlName);
    const ListFilter::Operator op = Operators[position].op;
    if (field.fieldType == 1) {
        filter.whereDate(field.name, op, tab.dates[size_t(which)]->date());
        return;
    }
    const QString value = valueOf(*tab.values[size_t(which)]);
    // An empty typed value asks for nothing: accepting empty boxes removes the filter.
    if (value.isEmpty() && field.type == 0)
        return;
    // Amount and number columns compare numbers, read in the program's fixed format.
    const std::optional<db::FieldType> type = columnType(field.name);
    const auto notANumber = [&] {
        return NvError(rt::TypeMismatch, QStringLiteral("\"%1\" no es un valor válido para %2").arg(value, field.name),
                       ControlName);
    };
    if (type == db::FieldType::Currency) {
        const std::optional<Currency> amount = Currency::parse(value);
        if (!amount)
            throw notANumber();
        filter.where(field.name, op, *amount);
        return;
    }
    if (type && isNumberType(*type)) {
        const std::optional<double> number = parseNumber(value);
        if (!number)
            throw notANumber();
        filter.where(field.name, op, *number);
        return;
    }
    filter.where(field.name, op, Value(value));
}

ListFilter ctlFilter::condition() const
{
    ListFilter filter;
    for (const Tab& tab : m_tabs) {
        const int position = tab.field->currentIndex();
        if (position < 0 || position >= m_fields.size())
            continue;
        addComparison(filter, m_fields[position], tab, 0);
        if (tab.second->isChecked())
            addComparison(filter, m_fields[position], tab, 1);
    }
    return filter;
}

frmdlgFilter::frmdlgFilter(QWidget* parent) : QDialog(parent), m_filter(new ctlFilter(this))
{
    setObjectName(QStringLiteral("frmdlgFilter"));
    setWindowTitle(QStringLiteral("Filtro"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_filter->setObjectName(QStringLiteral("ctlFilter1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_filter);
}

}  // namespace nv
