#pragma once

#include <QObject>

class QColor;
class QLineEdit;
class QString;
class QWidget;

namespace nv {

// A box the program fills for reading (a customer's name, an address): a text
// wider than the box shows from its first character. Text the person types in
// the box keeps the cursor where the typing leaves it.
void showTextFromStart(QLineEdit& box);

// A box only the program fills (a figure, a balance): read-only, out of the
// Tab chain, a figure to the right and a text from its start.
QLineEdit* programBox(QWidget* parent, const char* name, bool figure);

// A hint an empty box shows while it has the focus ("F4: lista"): a hint
// left in a box the focus has gone from told a person the key worked there.
void setFocusHint(QLineEdit& box, const QString& hint);

// The colour a box draws its text in (a balance in red when it is owed).
void setTextColour(QLineEdit& box, const QColor& colour);

// Every text box of the program shows a text wider than itself from its first
// character: as its window shows it (windows fill their boxes before they show
// them) and after the person leaves the box for another control. Leaving for
// another window or a pop-up keeps the cursor where it was, so typing goes on
// there on return. A box the person does not type into (read-only, disabled or
// out of the Tab chain when it first shows) takes showTextFromStart; other
// boxes the program fills while they are shown call it themselves.
class TextFromStart : public QObject {
    Q_OBJECT
public:
    // Installs the one filter of the application; later calls do nothing.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TextFromStart(QObject* parent);
};

}  // namespace nv
