#pragma once

#include "runtime/NvError.h"

#include <QHash>
#include <QString>
#include <iterator>
#include <vector>

namespace nv {

// The container of every collection and of the parameter bag: items in the
// order of adding, each with an optional text key compared without regard to
// letter case. Positions count from 1. A repeated key raises 457 and leaves the
// list unchanged, a missing key raises 5, a bad position raises 9.
//
// Positions and keys have separate members on purpose: a code such as "12"
// must never be taken for a position.
template <class T>
class KeyedList {
public:
    int count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }

    // Adds at the end, or before the item at `before` (1..count) when given.
    void add(T item, const QString& key = {}, int before = 0)
    {
        const QString folded = fold(key);
        if (!key.isEmpty() && m_index.contains(folded))
            throw NvError::runtime(rt::DuplicateKey);
        if (before != 0)
            checkPosition(before);
        const auto at = before == 0 ? m_items.end() : m_items.begin() + (before - 1);
        m_items.insert(at, Entry{key, folded, std::move(item)});
        if (before == 0 && !key.isEmpty())
            m_index.insert(folded, count() - 1);
        else if (before != 0)
            reindex();
    }

    const T& at(int position) const { return m_items[checkPosition(position)].item; }
    T& at(int position) { return m_items[checkPosition(position)].item; }
    const QString& keyAt(int position) const { return m_items[checkPosition(position)].key; }

    bool contains(const QString& key) const { return !key.isEmpty() && m_index.contains(fold(key)); }
    const T& find(const QString& key) const { return m_items[indexOf(key)].item; }
    T& find(const QString& key) { return m_items[indexOf(key)].item; }
    const T* tryFind(const QString& key) const
    {
        const auto it = m_index.constFind(fold(key));
        return key.isEmpty() || it == m_index.cend() ? nullptr : &m_items[static_cast<size_t>(*it)].item;
    }
    // Position (from 1) of the key, 0 when absent.
    int positionOf(const QString& key) const
    {
        const auto it = m_index.constFind(fold(key));
        return key.isEmpty() || it == m_index.cend() ? 0 : *it + 1;
    }

    void removeAt(int position)
    {
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(checkPosition(position)));
        reindex();
    }
    void remove(const QString& key)
    {
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(indexOf(key)));
        reindex();
    }
    void clear()
    {
        m_items.clear();
        m_index.clear();
    }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        using Inner = typename std::vector<typename KeyedList::Entry>::const_iterator;
        explicit const_iterator(Inner it) : m_it(it) {}
        const T& operator*() const { return m_it->item; }
        const T* operator->() const { return &m_it->item; }
        const_iterator& operator++()
        {
            ++m_it;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_it;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_it == other.m_it; }

    private:
        Inner m_it;
    };
    const_iterator begin() const { return const_iterator(m_items.cbegin()); }
    const_iterator end() const { return const_iterator(m_items.cend()); }

private:
    struct Entry {
        QString key;
        QString folded;
        T item;
    };

    static QString fold(const QString& key) { return key.toCaseFolded(); }

    size_t checkPosition(int position) const
    {
        if (position < 1 || position > count())
            throw NvError::runtime(rt::SubscriptOutOfRange);
        return static_cast<size_t>(position - 1);
    }
    size_t indexOf(const QString& key) const
    {
        const auto it = m_index.constFind(fold(key));
        if (key.isEmpty() || it == m_index.cend())
            throw NvError::runtime(rt::InvalidArgument);
        return static_cast<size_t>(*it);
    }
    void reindex()
    {
        m_index.clear();
        for (int i = 0; i < count(); ++i)
            if (!m_items[static_cast<size_t>(i)].key.isEmpty())
                m_index.insert(m_items[static_cast<size_t>(i)].folded, i);
    }

    std::vector<Entry> m_items;
    QHash<QString, int> m_index;
};

}  // namespace nv
