#pragma once

#include "platform/db/Catalogue.h"
#include "platform/db/ListFilter.h"

#include <QDialog>
#include <QDomElement>
#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QPushButton;
class QTabWidget;

namespace nv {

namespace db {
class Connection;
}

// The filter builder: on two tabs, "Filtro 1" and "Filtro 2", the user compares
// one of the layout's filter fields with one or two values; "Aceptar" joins the
// comparisons into one condition (values bound, never written into SQL) and
// raises fltFilter, "Cerrar" raises fltClose.
class ctlFilter : public QWidget {
    Q_OBJECT

public:
    // One filter field of the layout's Filters element.
    struct Field {
        QString name;       // fltName: the caption and the column compared
        qint16 type = 0;    // fltType: 0 typed, 1 picked from the fltSQL list
        qint16 fieldType = 0;  // fltFieldtype: 1 a date
        QString sql;        // fltSQL: rows of value and description
    };

    // The widgets of one tab.
    struct Tab {
        QWidget* frame = nullptr;
        QComboBox* field = nullptr;
        QCheckBox* first = nullptr;
        QCheckBox* second = nullptr;
        std::array<QComboBox*, 2> operators{};
        std::array<QComboBox*, 2> values{};
        std::array<QDateEdit*, 2> dates{};
    };

    explicit ctlFilter(QWidget* parent = nullptr);

    // The database of the value lists, and the columns the condition may name
    // with their types (an amount column compares amounts).
    void setConnection(std::shared_ptr<db::Connection> connection) { m_connection = std::move(connection); }
    void setColumns(QList<db::ResultColumn> columns) { m_columns = std::move(columns); }

    // Offers the fields of the Filters element; tab "Filtro 1" starts on the
    // first field, tab "Filtro 2" on none, every operator on "Igual".
    void Showme(const QDomElement& pNode);

    const QList<Field>& fields() const { return m_fields; }
    const Tab& tab(int index) const { return m_tabs[size_t(index)]; }
    // The condition "Aceptar" would raise now.
    ListFilter condition() const;

signals:
    void fltFilter(const ListFilter& pFilter);
    void fltClose();

private:
    void buildTab(int index);
    void selectField(int tabIndex);
    void switchSecond(int tabIndex);
    void addComparison(ListFilter& filter, const Field& field, const Tab& tab, int which) const;
    std::optional<db::FieldType> columnType(const QString& name) const;

    QTabWidget* m_tabWidget = nullptr;
    std::array<Tab, 2> m_tabs{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QList<Field> m_fields;
    std::shared_ptr<db::Connection> m_connection;
    QList<db::ResultColumn> m_columns;
};

// The library's filter window holding one filter builder, ctlFilter1.
class frmdlgFilter : public QDialog {
    Q_OBJECT

public:
    explicit frmdlgFilter(QWidget* parent = nullptr);
    ctlFilter* ctlFilter1() const { return m_filter; }

private:
    ctlFilter* m_filter;
};

}  // namespace nv
