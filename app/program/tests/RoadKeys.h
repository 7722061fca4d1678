#pragma once

// The keys of the roads a person walks through the program's windows: every
// step is a key event on the widget that holds the focus (a menu letter, a
// function key, Tab, Enter, an arrow, Ctrl+G); modal windows are acted on as
// they show, in the order the road expects them.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <initializer_list>
#include <utility>

class QTreeWidget;

namespace nv {
class frmMainSystem;
}
namespace nv::test {
class ShellPrompter;
}

namespace nv::road {

QWidget* focused();
// One key to the focused widget (the active window when nothing has the focus).
void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Text typed one character at a time, each to the widget focused then.
void type(const QString& text);
// A window shown again is made active, as the window manager does.
void settle(QWidget& window);
// What the focus rests on, for the message of a failed step.
QString focusName();
// Whether the focus rests on the control named `name` or inside it (a box's own editor).
bool focusIsIn(const QString& name);
// Tab until the focus rests on a button of `window` captioned `caption`
// (ignoring the mnemonic mark), then Enter presses it (Space a tool button).
void pressByKeys(QWidget& window, const QString& caption);
// Tab until the focus rests on the control named `name` of `window` (or inside it).
void tabTo(QWidget& window, const QString& name);
// Tab to the list named `name` of `window` and Down until it shows `entry`.
void chooseByKeys(QWidget& window, const QString& name, const QString& entry);
// In the option tables ("OPCIONES"), Ctrl+Tab until the tab captioned `tab` is the selected one.
void optionTabByKeys(QWidget& options, const QString& tab);
// The same, then Tab to the tab's list; the list, none after a failed step.
QTreeWidget* optionListByKeys(QWidget& options, const QString& tab);
// Walks a menu path as a person does: Alt and the menu's letter, then in each
// menu the arrows down to the entry and Enter.
void menuPath(frmMainSystem& window, const QStringList& path);
// The widget of the main window's active MDI child.
QWidget* activeChild(frmMainSystem& window);
// Closes the main window at the end of a road, what its editors hold thrown
// away unasked; false when it stayed open.
bool closeProgram(frmMainSystem& window);

// Acts on the modal windows the road opens, in the order they are expected,
// each by the name of its window (an empty name takes whichever shows). A
// step runs from a timer of its own, so the windows it opens in turn are
// acted on too.
class ModalScript : public QObject {
public:
    using Act = std::function<void(QWidget&)>;

    ModalScript();
    ModalScript& then(const QString& window, Act act);
    // The windows expected that never showed.
    QStringList pending() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Step {
        QString window;
        Act act;
    };
    void actOnModal();

    QTimer m_watch;
    std::deque<Step> m_steps;
    QPointer<QWidget> m_acting;
};

// The Qt print dialog takes a PDF file: its name typed in the file box, Enter prints.
ModalScript::Act printToFile(const QString& pdf);
// The text of a PDF, laid out as its pages show it.
QString pdfText(const QString& pdf);

// Archivo > Importar: the former system's company from the companies' file
// `companies` (its PBEMPRES.DBF), chosen in the wizard, "Importar", then
// "Siguiente >" on the first company.
void legacyImportByKeys(frmMainSystem& window, test::ShellPrompter& prompter, const QString& companies);

// Movimientos > Efectivo, "Adicionar" on the first cash box and the
// receivables concept `flow` ("02 Cobros"): the receipt's grid takes the
// sales document of type `documentType` and number `number`, paying `amount` (empty:
// the whole balance left), and Ctrl+G saves it without a question.
void receiptByKeys(frmMainSystem& window, test::ShellPrompter& prompter, const QString& flow, const QString& documentType,
                   const QString& number, const QString& amount);
// The same with a row of the grid for each document: its type, number and amount.
struct AppliedKeys {
    QString type;
    QString number;
    QString amount;
};
void receiptByKeys(frmMainSystem& window, test::ShellPrompter& prompter, const QString& flow,
                   std::initializer_list<AppliedKeys> applied);

// Ctrl+`function`: the document list, "Adicionar", and in its chooser the
// type and the warehouse picked by keys; `editor` is the new document's window.
void newDocumentByKeys(frmMainSystem& window, Qt::Key function, const QString& chooserName,
                       const std::pair<QString, QString>& type, const std::pair<QString, QString>& warehouse,
                       QWidget*& editor);

// Lines typed into a document's grid: an article code and a quantity each.
using LineKeys = std::initializer_list<std::pair<const char*, const char*>>;

// Ctrl+F5: a purchase of `kind` into `warehouse` from `supplier`, its number
// typed, on the terms of payment `termsDown` entries below the one proposed,
// each line a code, a quantity and `cost`; Ctrl+G, its question answered Yes.
void purchaseByKeys(frmMainSystem& window, test::ShellPrompter& prompter, const QString& kind, const QString& warehouse,
                    const QString& supplier, const QString& number, int termsDown, LineKeys lines, const char* cost);

// Ctrl+F3: a sale of `kind` from `warehouse` to `customer` on the terms of
// payment `termsDown` entries below the first, each line a code and a
// quantity at the article's price; Ctrl+G, its question answered Yes.
void saleByKeys(frmMainSystem& window, test::ShellPrompter& prompter, const QString& kind, const QString& warehouse,
                const QString& customer, int termsDown, LineKeys lines);

}  // namespace nv::road
