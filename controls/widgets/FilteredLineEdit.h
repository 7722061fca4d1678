#pragma once

#include <QLineEdit>

#include <functional>

namespace nv {

// A one-line edit box whose typed, pasted and composed text passes a key
// filter first: the masked text box and the grid's cell editors share it, so
// that a paste never lets in what a keystroke would refuse. Its own menu is
// in Spanish and pastes through the filter as well.
class FilteredLineEdit : public QLineEdit {
public:
    // The code to insert for a typed character (0 refuses it).
    using KeyFilter = std::function<int(int code)>;

    explicit FilteredLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}

    // `text` as it may enter: up to its first line break, each character
    // passed through `filter`.
    static QString filterText(const QString& text, const KeyFilter& filter);

    // Inserts `text` over the selection, cut to what fits under `maxLength`
    // (0: no limit); nothing when the box is read-only.
    void insertTyped(const QString& text, int maxLength);
    // The clipboard's text, as a paste hands it to `pasteText`.
    void pasteClipboard();

protected:
    // Filters text arriving by paste or input method.
    virtual QString filterInput(const QString& text) const = 0;
    // Inserts pasted text (already unfiltered as it came).
    virtual void pasteText(const QString& text) = 0;

    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace nv
