#pragma once

#include "controls/widgets/OleColor.h"
#include "controls/widgets/ValidationGate.h"
#include "runtime/Currency.h"

#include <QWidget>

#include <optional>

class QLineEdit;

namespace nv {

class AutoTextEdit;

// The masked text-entry control of the editing windows ("NV1.AutoText"): one
// edit box, `Text1`, that fills the control, plus
//  - a display mask: away from the field the raw text shows formatted by the
//    mask, in the field the raw text is edited;
//  - a key filter: with a mask only digits, the point (and "/" under a date
//    mask) and control keys reach the text; pasted text is filtered alike;
//  - Enter never enters the text: it moves on to the next control;
//  - colours of its own for the disabled state;
//  - `valid` with a cancel flag, raised once each time the focus is about to
//    leave for another control of the window; a set flag keeps the focus.
// Numbers travel as text with "." decimal and "," grouping, whatever the
// machine's locale; `amount` reads the raw text as an exact amount.
class AutoText : public QWidget, public DepartureCheck {
    Q_OBJECT
public:
    explicit AutoText(QWidget* parent = nullptr);
    ~AutoText() override;

    quint32 backColor() const { return m_back; }
    void setBackColor(quint32 color);
    quint32 foreColor() const { return m_fore; }
    void setForeColor(quint32 color);
    quint32 disableBackColor() const { return m_disableBack; }
    void setDisableBackColor(quint32 color) { m_disableBack = color; }
    quint32 disableForeColor() const { return m_disableFore; }
    void setDisableForeColor(quint32 color) { m_disableFore = color; }

    // 0 left, 1 right, 2 centre.
    qint16 alignment() const { return m_alignment; }
    void setAlignment(qint16 alignment);
    float fontSize() const;
    void setFontSize(float points);
    bool locked() const;
    void setLocked(bool locked);
    // Most characters the user may type or paste (0: no limit). Text the
    // program sets, and the formatted display, are never cut.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length);
    bool multiLine() const { return false; }

    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString& text);

    // The raw text, never formatted.
    QString text() const { return m_raw; }
    // Stores the text and, with a mask, shows it formatted at once, also while
    // the control has the focus.
    void setText(const QString& text);
    // The raw text as an exact amount; none when it is no number.
    std::optional<Currency> amount() const;
    void setAmount(Currency amount);

    QString mask() const { return m_mask; }
    // Takes effect at the next formatting moment (leaving, or setting the text).
    void setMask(const QString& mask) { m_mask = mask; }
    // Kept for the windows that set it; the whole text is selected on every entry.
    bool selectOnEntry() const { return m_selectOnEntry; }
    void setSelectOnEntry(bool select) { m_selectOnEntry = select; }

    void refresh();

    bool allowDeparture() override;

    // The edit box, for layouts and tests.
    QLineEdit* editBox() const;

signals:
    void click();
    // The edit box's text changed, whoever changed it.
    void change();
    // The focus is about to leave: set `cancel` to keep it in the control.
    void valid(bool& cancel);
    // A character key after the key filter (0: refused, and for Enter); the
    // handler may change the code, and the edit box acts on what is left.
    void keyPress(int& keyAscii);

protected:
    void changeEvent(QEvent* event) override;

private:
    friend class AutoTextEdit;

    // Handlers of the edit box's events.
    bool handleKey(QKeyEvent* event);
    // True when the focus enters the control (not when it comes back from another window).
    bool beginVisit();
    void handleFocusOut(Qt::FocusReason reason);
    void handleEditChanged();
    void handleClick();
    void pasteFiltered(const QString& text);
    QString filterInput(const QString& text) const;

    int filteredCode(int code) const;
    void insertTyped(const QString& text);
    void writeFormatted();
    bool raiseValid();
    void applyColours(quint32 back, quint32 fore);

    AutoTextEdit* m_edit;
    QString m_raw;
    QString m_mask;
    bool m_formatting = false;
    bool m_selectOnEntry = false;
    // The colours the edit box shows, and those it shows while enabled.
    quint32 m_back = olecolor::WindowBackground;
    quint32 m_fore = olecolor::WindowText;
    quint32 m_enabledBack = olecolor::WindowBackground;
    quint32 m_enabledFore = olecolor::WindowText;
    quint32 m_disableBack = olecolor::LightGrey;
    quint32 m_disableFore = olecolor::WindowText;
    qint16 m_alignment = 0;
    int m_maxLength = 0;
    // Between entering the control and leaving it for another control of the window.
    bool m_inside = false;
    bool m_raisingValid = false;
    // The raw text a `valid` handler accepted during this visit, so that one
    // departure raises `valid` once.
    std::optional<QString> m_acceptedRaw;
};

}  // namespace nv
