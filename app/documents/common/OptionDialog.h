#pragma once

#include "app/documents/common/DocumentEditor.h"
#include "platform/prompts/Prompter.h"

#include <QDialog>
#include <QList>
#include <QSet>
#include <QStringList>
#include <memory>

class QComboBox;
class QFont;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

namespace nv {

class clsBodega;
class clsEfectivo;
class clsFlujo;
class clsTipoTransaccion;

// What an opening or recode dialog hands back to its editor. It belongs to the
// dialog object, not to its window: it keeps its values from one use to the
// next, also after "Salir" unloads the window. Each dialog fills the members it asks for.
struct OptionResults {
    enum Choice : qint16 { None = 0, Continuar = 1, Salir = 2 };

    std::shared_ptr<clsEfectivo> iEfectivo;
    std::shared_ptr<clsBodega> iBodega;
    std::shared_ptr<clsBodega> iBodegaDestino;
    std::shared_ptr<clsTipoTransaccion> iTipoT;
    std::shared_ptr<clsFlujo> iFlujo;
    qint16 choice = None;

    bool continued() const { return choice == Continuar; }
};

// The base of the editors' option dialogs: lists of "CC Nombre" entries (an
// entry's object is found again by its first two characters), "Continuar"
// (`Command1`) and "Salir" (`Command2`) below a frame (`Frame1`).
// - "Continuar" does nothing while a required list has no selected entry;
//   otherwise the dialog reads its choice, `choice` becomes 1 and it hides.
// - "Salir", Esc and the close box: `choice` becomes 2 and the window is
//   unloaded (lists emptied and enabled again); the results are kept.
// - A refusal before the window shows also leaves `choice` at 2, so that no
//   choice of an earlier use is taken for this one.
// Keys:
// - `Keys::DefaultButton`: Enter presses "Continuar" (or the focused button).
// - `Keys::Preview`: "Continuar" is the default button only when the
//   workstation setting says so (read when the window loads); otherwise Enter
//   on a control named "Combo...", "Text..." or "Check..." moves to the next
//   control, and on a button presses it.
class OptionDialog : public QDialog {
    Q_OBJECT
public:
    enum class Keys { DefaultButton, Preview };

    OptionResults results;

    // The text of a list entry: the code, a blank and the name.
    static QString entry(const QString& code, const QString& name);
    // The code of the selected entry: its first two characters; empty without selection.
    static QString codeOf(const QComboBox& list);
    // Entries in the order of their codes, as the option tables list them: a
    // collection keeps the order its rows were stored in.
    static QStringList byCode(QStringList entries);

protected:
    OptionDialog(const QString& objectName, const QString& caption, Keys keys, QWidget* parent);

    QFrame* frame() const { return m_frame; }
    // The rows of the frame, for the dialog's labels and lists.
    QGridLayout* rows() const { return m_rows; }
    QPushButton* continuar() const { return m_continuar; }
    QPushButton* salir() const { return m_salir; }

    // A drop-down list in which nothing can be typed.
    QComboBox* makeList(const QString& objectName);
    // A disabled box that shows what the caller writes into it (the recode dialogs' origin column).
    QComboBox* makeOriginBox(const QString& objectName);
    // A row label in italics, in the colour of an active title bar.
    QLabel* makeLabel(const QString& objectName, const QString& text, const QFont& font);
    static QFont openingLabelFont();
    static QFont recodeLabelFont();

    // The lists "Continuar" needs a selected entry in.
    void setRequiredLists(const QList<QComboBox*>& lists) { m_required = lists; }

    // Shows `message` instead of the window and leaves `choice` at "Salir";
    // answers false so that ShowOptions can return it.
    bool refuse(const QString& message, Prompter::Icon icon = Prompter::Icon::None);
    static void fill(QComboBox& list, const QStringList& entries);
    // The entry the document browser's selected tab offers in `view`; empty when none.
    static QString browserEntry(DocumentView view);
    // With offered entries, the list holds them alone and is disabled; without,
    // it is enabled and left empty. True when entries were offered.
    static bool restrictTo(QComboBox& list, const QStringList& offered);
    // Selects the entry whose code is `code`. An empty code selects nothing; a
    // code the list lacks selects the first entry and enables the list, so
    // that a stale preset never pins the choice to another entry.
    static void selectPreset(QComboBox& list, const QString& code);
    // Selects the first entry of each list.
    static void selectFirst(const QList<QComboBox*>& lists);

    // How a list of an opening dialog proposes its entry for a new document:
    // the one this workstation took last (the NV1 setting `setting` of
    // section "Preferences"), else the first; never an entry whose code is in
    // `passedOver` (a master only a branch's copied documents name), so that
    // nothing is selected when the list holds no other.
    struct Proposal {
        QString setting;
        QSet<QString> passedOver;
    };
    static void propose(QComboBox& list, const Proposal& proposal);
    // Keeps the code of the selected entry as this workstation's last choice.
    static void remember(const QComboBox& list, const QString& setting);

    // Shows the window modally; returns when it is hidden or unloaded.
    void showModal();

    // "Continuar" after the required lists were checked: false keeps the
    // dialog open (the dialog has said what to change).
    virtual bool choiceAccepted() { return true; }
    // "Continuar" after the choice was accepted: fill `results`.
    virtual void readChoice() = 0;

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onContinuar();
    void onSalir();
    void unload();
    void applyDefaultRule();
    bool enterMovesOn(const QWidget* focus) const;
    void focusTheFirstList();

    Keys m_keys;
    bool m_defaultOn = false;
    QFrame* m_frame = nullptr;
    QGridLayout* m_rows = nullptr;
    QPushButton* m_continuar = nullptr;
    QPushButton* m_salir = nullptr;
    QList<QComboBox*> m_required;
};

}  // namespace nv
