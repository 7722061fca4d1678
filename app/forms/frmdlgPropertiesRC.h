#pragma once

#include "printing/forms/CanvasModel.h"

#include <QDialog>
#include <QFont>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace nv::forms {

// "Propiedades": the value name, font and grow flag of one designer item.
// "Cerrar" accepts; the close box and Esc apply nothing but a font already chosen.
class frmdlgPropertiesRC : public QDialog {
    Q_OBJECT
public:
    // The font dialog; tests put a scripted one in its place. None when cancelled.
    using FontChooser = std::function<std::optional<QFont>(const QFont& initial, QWidget* parent)>;
    static void setFontChooser(FontChooser chooser);

    explicit frmdlgPropertiesRC(QWidget* parent = nullptr);

    // Shows `item` modally; true when closed with "Cerrar".
    bool edit(const CanvasModel::Properties& item);
    // The font the dialog edits.
    const ItemFont& oFont() const { return m_font; }
    QString value() const;
    bool grow() const;

signals:
    void fontChosen(const ItemFont& font);

private:
    void chooseFont();

    ItemFont m_font;
    QLineEdit* m_kind;
    QComboBox* m_value;
    QCheckBox* m_grow;
    QPushButton* m_close;
    QPushButton* m_fontButton;
};

}  // namespace nv::forms
