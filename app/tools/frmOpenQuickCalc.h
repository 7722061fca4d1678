#pragma once

#include "app/tools/QuickCalc.h"

#include <QHash>
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace nv {

// The desk calculator, a child window of the main window captioned
// "Calculadora": keypad, memory, paper tape and the financial registers.
// The financial keys sit outside the visible area and are reached by the
// keyboard alone. Closing the window resets it as a fresh load (tape, display
// and memory) but keeps the financial registers; "Ocultar" keeps everything.
// The main window shows it (or the MDI child holding it) through its menu.
class frmOpenQuickCalc : public QWidget {
    Q_OBJECT
public:
    explicit frmOpenQuickCalc(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QPushButton* addKey(const QString& array, int index, const QString& caption, const QString& tag,
                        QWidget* parent);
    void processKey(const QString& key);
    void pressKey(const QString& key);
    void refreshState();
    void hideWindow();

    QuickCalcEngine m_engine;
    QListWidget* m_tape;
    QLabel* m_display;
    QLabel* m_memory;
    QHash<QString, QPushButton*> m_keys;  // by key name
    QList<QPushButton*> m_arithmeticKeys;  // the `cmdButton` array
};

}  // namespace nv
