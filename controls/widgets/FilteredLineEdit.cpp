/*
 * Puts text from the keyboard, clipboard, middle button and input method through the subclass's
 * filter before it enters the box. Pastes go to `pasteText` as they came, while composed text goes
 * through `filterInput` here and then on to QLineEdit. The event handlers replace the QLineEdit
 * ones that would insert text directly.
 */
#include "controls/widgets/FilteredLineEdit.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMouseEvent>

namespace nv {

namespace {

QString clipboardText(QClipboard::Mode mode)
{
    return QGuiApplication::clipboard()->text(mode);
}

}  // namespace

QString FilteredLineEdit::filterText(const QString& text, const KeyFilter& filter)
{
    QString accepted;
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r')
            break;  // one line, as a single-line box takes it
        if (c.unicode() < u' ')
            continue;
        // The filter may swap a character for another; a result below a space, 0 included, drops
        // it.
        if (const int code = filter(c.unicode()); code >= u' ')
            accepted += QChar(code);
    }
    return accepted;
}

void FilteredLineEdit::insertTyped(const QString& text, int maxLength)
{
    if (isReadOnly() || text.isEmpty())
        return;
    QString fitting = text;
    if (maxLength > 0) {
        // The selection is about to be replaced, so it doesn't count: with a limit of 10, 8
        // characters and 3 of them selected, 5 are kept and 5 more fit.
        const auto kept = this->text().size() - selectedText().size();
        fitting.truncate(std::max<qsizetype>(0, maxLength - kept));
    }
    if (!fitting.isEmpty())
        insert(fitting);
}

void FilteredLineEdit::pasteClipboard()
{
    pasteText(clipboardText(QClipboard::Clipboard));
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteText(clipboardText(QClipboard::Selection));
        // Passing the release on would make QLineEdit paste the selection itself, unfiltered.
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    // `popup` returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    const bool selection = hasSelectedText();
    const auto add = [menu](const QString& caption, bool enabled, auto slot) {
        QAction* action = menu->addAction(caption, slot);
        action->setEnabled(enabled);
    };
    add(QStringLiteral("&Deshacer"), editable && isUndoAvailable(), [this] { undo(); });
    add(QStringLiteral("&Rehacer"), editable && isRedoAvailable(), [this] { redo(); });
    menu->addSeparator();
    add(QStringLiteral("Cor&tar"), editable && selection, [this] { cut(); });
    add(QStringLiteral("&Copiar"), selection, [this] { copy(); });
    add(QStringLiteral("&Pegar"), editable && !clipboardText(QClipboard::Clipboard).isEmpty(),
        [this] { pasteClipboard(); });
    add(QStringLiteral("&Eliminar"), editable && selection, [this] { del(); });
    menu->addSeparator();
    add(QStringLiteral("Seleccionar &todo"), !text().isEmpty(), [this] { selectAll(); });
    menu->popup(event->globalPos());
}

void FilteredLineEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString filtered = filterInput(event->commitString());
    if (filtered == event->commitString()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Only the committed text changes; the text still being composed and the range to replace are
    // carried over.
    QInputMethodEvent accepted(event->preeditString(), event->attributes());
    accepted.setCommitString(filtered, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&accepted);
}

}  // namespace nv
