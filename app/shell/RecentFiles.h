#pragma once

#include <QObject>
#include <QString>
#include <array>

namespace nv {

class SettingsStore;

// The five most recently opened company files of the File menu, entry 0 the
// newest. Kept in the settings store, section "ListFileOpen", values "File0"
// to "File4"; an empty value is an entry without a file. Paths compare exactly.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int Entries = 5;

    using QObject::QObject;

    // "" for an entry without a file.
    QString path(int index) const;
    bool isEmpty() const;
    // "&" and the entry's number, a blank and the path (an "&" of the path doubled
    // so that it shows as written); "" for an entry without a file.
    QString caption(int index) const;

    // Puts the opened file first: a listed file moves up, the others keep their
    // order and a new one pushes the oldest out. Entries without a file close up.
    void open(const QString& path);

    // Entries whose value is empty keep what they hold.
    void load(const SettingsStore& store);
    void save(SettingsStore& store) const;

signals:
    void changed();

private:
    static QString valueName(int index) { return QStringLiteral("File") + QString::number(index); }

    std::array<QString, Entries> m_paths;
};

}  // namespace nv
