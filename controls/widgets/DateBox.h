#pragma once

#include <QDateEdit>

namespace nv {

// The date box of the windows ("dd/MM/yyyy", with its calendar). Digits typed
// from the start of the box (over the day it shows selected) fill its day,
// month and year in turn, as typed over a mask: "20" gives the 20th of the
// month shown, "2011" the 20th of November of the year shown, and the eight
// digits of day, month and year (separators may be typed or not) exactly that
// date, whatever the box showed before. A year begun must be typed whole, and
// digits that make no date are refused with "La fecha no es válida", the box
// keeping its date. Typing into the month or the year alone, the arrows and
// the calendar work as in any date box.
// Tab and Shift+Tab leave the box like any other field (a date box's own Tab
// walks its day, month and year, and digits meant for the next field then
// landed in the month), and coming in by the keyboard from either side, or
// back from a message or another window, puts the cursor on the day, so typed
// digits fill day, month and year. Left, the box shows the date from its day.
class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    static const QString InvalidDateText;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool typing() const { return m_typed >= 0; }
    void showTyped();
    // Ends a typed date: true when it made a date.
    bool finishTyping();

    int m_typed = -1;  // digits typed of the date being typed, -1 while none is typed
    QString m_digits;
};

}  // namespace nv
