#pragma once

#include <QLabel>

namespace nv {

// The line at a window's foot that names its keys, where a person looks for
// them when nothing else in the window shows them, with above them what the
// last command did ("Guardado", where an item went) until the next change.
class KeyLine : public QLabel {
    Q_OBJECT
public:
    KeyLine(const QString& keys, QWidget* parent);

    const QString& keys() const { return m_keys; }
    const QString& note() const { return m_note; }
    // Shows `note` above the keys; an empty one takes the last note away.
    void tell(const QString& note);
    void clearNote() { tell(QString()); }

private:
    void showTexts();

    QString m_keys;
    QString m_note;
};

}  // namespace nv
