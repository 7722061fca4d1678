#pragma once

#include "app/shell/ListWindow.h"
#include "controls/widgets/EditorFrame.h"

#include <functional>
#include <optional>

class QComboBox;
class QPushButton;
class QTabWidget;

namespace nv {

class AutoText;
class clsTransacciones;

// The article and account editors on the editor frame: a tab strip above
// "Guardar" and "Cerrar", shown as a child window of the main window without
// its Edit menu's "&Borrar" and "&Copiar"; Enter on an option button stays
// where it is. The record's code is right-aligned and checked when the user
// leaves it and again on save. Before the current company or year changes,
// the editor settles its unsaved work.
class CatalogEditor : public EditorFrame, public UnsavedWork {
    Q_OBJECT
public:
    // 0 until the first Add or Edit, then adding or editing.
    enum Mode { Loaded = 0, Adding = 1, Editing = 2 };

    explicit CatalogEditor(QWidget* parent = nullptr);

    // The year's document collection, whose masters the editor uses; set before Add, Edit or Remove.
    void setMainCatalog(clsTransacciones& documents) { m_documents = &documents; }
    Mode mode() const { return m_mode; }
    // Shown in the main window (when there is one), centred and in front.
    void showEditor();
    bool settleUnsavedWork() override { return settleUnsaved(); }

protected:
    // The record's code box: its size, the refusal of a blank code on save and the existence test.
    struct CodeField {
        AutoText* box = nullptr;
        int size = 0;
        QString blankMessage;
        std::function<bool(const QString& code)> exists;
    };

    void setMode(Mode mode) { m_mode = mode; }
    // Raises 91 before setMainCatalog.
    clsTransacciones& documents() const;
    // Add and Edit may open the window: its unsaved work is settled and the
    // user holds `right` ("Add", "Edit"); a refused right hides the window.
    bool mayOpen(const QString& right);
    // Remove: the delete right (refused: the window hides), then `question`
    // answered OK; `remove` runs under the error service.
    void removeAfterQuestion(const QString& question, const QString& title, const std::function<void()>& remove);
    // Lays out the tab strip TabStrip1 of `pages` (each with its caption)
    // above "Guardar" (Command1) and "Cerrar" (Command2), at least
    // `widthTwips` wide; a click on a tab runs selectTab.
    void placeTabs(const QList<std::pair<QWidget*, QString>>& pages, int widthTwips);
    // Brings the tab's page to the front and focuses its first field.
    virtual void selectTab(int index) = 0;
    QTabWidget* tabs() const { return m_tabs; }
    QPushButton* saveButton() const { return m_save; }
    // Leaving `field` goes on to "Guardar" when it is shown.
    void focusSaveAfter(AutoText& field);
    // `field` with its spinner buttons (UpDown1): one more or one less, never
    // below 0 nor above what `maximum` answers.
    QWidget* withSpinner(AutoText& field, std::function<std::optional<int>()> maximum);
    // Checks the code box each time the user leaves it: stored right-aligned
    // and shown from the box's left edge; when adding, a blank code closes the
    // window (asking first about changes) and an existing one is refused with
    // "CODIGO YA FUE INGRESADO".
    void setCodeField(CodeField field);
    // The code box's code as it is stored (right-aligned), and a stored code shown in it.
    QString storedCode() const;
    void showCode(const QString& stored);
    // The same check when saving, where a blank code is refused too.
    bool codeAccepted();
    // The last step of a save: `store` reads the window into the record
    // (recording the lists given a new entry in `extended`) and adds or updates
    // it, all in one transaction; once committed the window is clean and hides.
    // False when nothing was stored.
    bool storeRecord(const std::function<void(QList<QComboBox*>& extended)>& store);

    bool ownsEnterAndEsc(QWidget* focus) const override;
    void pageTurned(QTabWidget& pages) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void codeLeft(bool& cancel);

    clsTransacciones* m_documents = nullptr;
    Mode m_mode = Loaded;
    CodeField m_code;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_save = nullptr;
};

}  // namespace nv
