#pragma once

#include "runtime/KeyedList.h"

#include <QString>
#include <memory>

namespace nv {

// One currency the system can show amounts in.
class clsMoneda {
public:
    // The key of the currency in the list.
    const QString& Name() const { return m_name; }
    void setName(const QString& value) { m_name = value; }
    const QString& Description() const { return m_description; }
    void setDescription(const QString& value) { m_description = value; }
    const QString& Source() const { return m_source; }
    void setSource(const QString& value) { m_source = value; }
    const QString& Symbol() const { return m_symbol; }
    void setSymbol(const QString& value) { m_symbol = value; }

private:
    QString m_name;
    QString m_description;
    QString m_source;
    QString m_symbol;
};

// The application's currencies, in the order they were added, keyed by Name
// (without regard to letter case). A company's currency is a position in it.
class clsMonedas {
public:
    using ItemPtr = std::shared_ptr<clsMoneda>;

    // Adds under its Name; a Name already in the list raises 457 and changes nothing.
    ItemPtr add(const ItemPtr& xItem);
    int Count() const { return m_items.count(); }
    // A missing name raises 5, a position out of range 9.
    ItemPtr Item(const QString& xItem) const { return m_items.find(xItem); }
    ItemPtr Item(int position) const { return m_items.at(position); }
    // Always true; a missing name raises 5, a position out of range 9.
    bool Remove(const QString& xItem);
    bool Remove(int position);

    KeyedList<ItemPtr>::const_iterator begin() const { return m_items.begin(); }
    KeyedList<ItemPtr>::const_iterator end() const { return m_items.end(); }

private:
    KeyedList<ItemPtr> m_items;
};

}  // namespace nv
