#pragma once

#include <QWidget>

#include <array>

class QToolButton;

namespace nv {

// What a list control asks of one button of its button bar.
class clsButton {
public:
    QString Caption;  // empty: the caption stays
    bool Visible = true;
    QString CmdKey;  // empty: the command key stays
};

// The column of command buttons beside a record list. A click raises
// cmdClick with the button's command key; hidden buttons leave no gap.
class ctlMenu : public QWidget {
    Q_OBJECT

public:
    static constexpr int ButtonCount = 7;
    static constexpr int Eliminar = 2;

    explicit ctlMenu(QWidget* parent = nullptr);

    // Kind 0 shows "Anular" and "Recodificar", kind 1 hides them; other kinds leave them.
    qint16 mnuType() const { return m_type; }
    void setMnuType(qint16 type);

    // Applies the descriptor to button `pIndex`: showing a button also enables
    // it, hiding disables it. No descriptor, or an index above 6, changes
    // nothing; a negative index raises run-time error 9.
    void ConfigureButton(qint16 pIndex, const clsButton* pBtn);

    QToolButton* button(int index) const { return m_buttons[size_t(index)]; }
    QString commandKey(int index) const;
    // Clicks the shown button of command `cmdKey`; false when none is shown.
    bool pressCommand(const QString& cmdKey);

signals:
    void cmdClick(const QString& pCmdKey);

private:
    void setShown(int index, bool shown);

    std::array<QToolButton*, ButtonCount> m_buttons{};
    qint16 m_type = 0;
};

}  // namespace nv
