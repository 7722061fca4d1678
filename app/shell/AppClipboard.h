#pragma once

#include <QList>
#include <memory>
#include <typeinfo>

namespace nv {

// The program's own clipboard of business objects: the list windows copy their
// selected rows onto it, each under the clipboard type code of the window
// (5 documents, 9 journal entries, 10 articles, 11 customer and supplier
// accounts, 99 ledger accounts), and paste the items of their own code.
class AppClipboard {
public:
    struct Item {
        qint16 type = 0;
        std::shared_ptr<void> object;
        // The object's own type: two kinds share code 5 (documents and compound bundles).
        const std::type_info* kind = nullptr;

        template <class T>
        bool holds() const
        {
            return kind && *kind == typeid(T);
        }

        // The object as the type the code stands for.
        template <class T>
        std::shared_ptr<T> as() const
        {
            return std::static_pointer_cast<T>(object);
        }
    };

    void Clear() { m_items.clear(); }
    static Item MakeItem(qint16 type, std::shared_ptr<void> object) { return {type, std::move(object)}; }
    template <class T>
    static Item MakeItem(qint16 type, std::shared_ptr<T> object)
    {
        return {type, std::move(object), &typeid(T)};
    }
    void Append(Item item) { m_items.append(std::move(item)); }
    int Count() const { return static_cast<int>(m_items.size()); }
    // Position from 1; another position raises 9.
    const Item& item(int position) const;

private:
    QList<Item> m_items;
};

}  // namespace nv
