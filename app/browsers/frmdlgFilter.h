#pragma once

#include <QDialog>
#include <QPointer>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace nv::browsers {

// The program's filter dialog "Aplicar Filtro" of the list windows (the
// control library's own filter dialog of the same name is another one): two
// tabs, "Filtro 1" and "Filtro 2", each with a field list, a first condition
// and an optional second one (operator and a value box, or a date picker for a
// date field). Each list window has its own: its buttons only hide it, so what
// the user typed is there at the window's next use, never in another window's.
class frmdlgFilter : public QDialog {
    Q_OBJECT
public:
    // The kinds of field, kept as the item data of the field lists' entries.
    enum FieldKind { Text = 0, Date = 1, Number = 2, Marked = 3 };
    // The operators, in the order of the operator lists.
    static const QStringList Operators;

    // The dialog of a list window, made on its first use and kept with the window.
    static frmdlgFilter& of(QWidget* window);

    // One tab's controls: 0 "Filtro 1", 1 "Filtro 2".
    struct Tab {
        QComboBox* field = nullptr;
        QCheckBox* first = nullptr;
        QComboBox* firstOperator = nullptr;
        QLineEdit* firstText = nullptr;
        QDateEdit* firstDate = nullptr;
        QCheckBox* second = nullptr;
        QComboBox* secondOperator = nullptr;
        QLineEdit* secondText = nullptr;
        QDateEdit* secondDate = nullptr;
    };
    const Tab& tab(int index) const { return m_tabs[size_t(index)]; }

    // 1 after "Aceptar", 0 after "Cerrar".
    int choice = 0;

    // Shows the dialog modally on "Filtro 1" with the focus on its first value; answers `choice`.
    int showModal();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmdlgFilter(QWidget* parent);

    QWidget* buildTab(int index);
    void arrange(int index);
    void finish(int answer);

    QTabWidget* m_tabStrip;
    std::array<Tab, 2> m_tabs{};
};

}  // namespace nv::browsers
