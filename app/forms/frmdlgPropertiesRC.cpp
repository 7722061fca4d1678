/*
 * Builds a modal dialog that edits one canvas item's value, font and grow flag. edit() fills the
 * widgets and m_font from the item, blocks until the dialog closes and returns whether it was
 * accepted; the caller then reads value() and grow() straight from the widgets. The font travels
 * separately: chooseFont() emits fontChosen as soon as one is picked, so a later dismissal does
 * not take it back. The font picker is a replaceable function shared by every instance.
 */
#include "app/forms/frmdlgPropertiesRC.h"

#include "platform/errors/ReportedStep.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv::forms {

namespace {

// Returns a reference to the one static function object, so an assignment in setFontChooser() is
// seen by every later chooseFont().
frmdlgPropertiesRC::FontChooser& fontChooser()
{
    static frmdlgPropertiesRC::FontChooser chooser = [](const QFont& initial, QWidget* parent) -> std::optional<QFont> {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, initial, parent);
        // getFont() hands back the initial font on a cancel, so only `ok` tells that apart from a
        // font accepted unchanged.
        return ok ? std::optional<QFont>(chosen) : std::nullopt;
    };
    return chooser;
}

}  // namespace

void frmdlgPropertiesRC::setFontChooser(FontChooser chooser)
{
    fontChooser() = std::move(chooser);
}

frmdlgPropertiesRC::frmdlgPropertiesRC(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmdlgPropertiesRC"));
    setWindowTitle(QStringLiteral("Propiedades"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* kindLabel = new QLabel(QStringLiteral("Tipo:"), frame);
    kindLabel->setObjectName(QStringLiteral("Label2"));
    m_kind = new QLineEdit(frame);
    m_kind->setObjectName(QStringLiteral("Text1"));
    m_kind->setEnabled(false);
    auto* valueLabel = new QLabel(QStringLiteral("Valor"), frame);
    valueLabel->setObjectName(QStringLiteral("Label3"));
    m_value = new QComboBox(frame);
    m_value->setObjectName(QStringLiteral("Combo1"));
    m_value->setEditable(true);
    // Without this, Enter in the editable box would add the typed text to the list of names.
    m_value->setInsertPolicy(QComboBox::NoInsert);
    m_value->setMinimumWidth(150);
    auto* fields = new QGridLayout(frame);
    fields->addWidget(kindLabel, 0, 0);
    fields->addWidget(m_kind, 0, 1);
    fields->addWidget(valueLabel, 1, 0);
    fields->addWidget(m_value, 1, 1);

    m_grow = new QCheckBox(QStringLiteral("Desplegar en multiples lineas"), this);
    m_grow->setObjectName(QStringLiteral("chkCangrow"));

    m_close = new QPushButton(QStringLiteral("Cerrar"), this);
    m_close->setObjectName(QStringLiteral("Command2"));
    m_close->setDefault(true);
    m_fontButton = new QPushButton(QStringLiteral("Fuente"), this);
    m_fontButton->setObjectName(QStringLiteral("Command1"));
    // Dialog buttons take Enter while focused unless this is off; with it off, Enter still means
    // "Cerrar" when "Fuente" has the focus.
    m_fontButton->setAutoDefault(false);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_fontButton, &QPushButton::clicked, this, [this] { runReported(objectName(), [this] { chooseFont(); }); });

    auto* left = new QVBoxLayout;
    left->addWidget(frame);
    left->addWidget(m_grow);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_close);
    buttons->addWidget(m_fontButton);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
}

bool frmdlgPropertiesRC::edit(const CanvasModel::Properties& item)
{
    m_kind->setText(item.kind);
    m_value->clear();
    m_value->addItems(item.names);
    if (m_value->count() > 0)
        m_value->setCurrentIndex(0);
    m_font = item.font;
    // Must follow setCurrentIndex(), which overwrites the edit text with the first name; the
    // item's own value may not be in the list.
    m_value->setEditText(item.value);
    m_grow->setVisible(item.showsGrow);
    m_grow->setChecked(item.showsGrow && item.grow);
    m_value->setFocus();
    return exec() == QDialog::Accepted;
}

QString frmdlgPropertiesRC::value() const
{
    return m_value->currentText();
}

bool frmdlgPropertiesRC::grow() const
{
    return m_grow->isChecked();
}

void frmdlgPropertiesRC::chooseFont()
{
    QFont initial(m_font.name);
    initial.setPointSizeF(m_font.size);
    initial.setBold(m_font.bold);
    initial.setItalic(m_font.italic);
    const auto chosen = fontChooser()(initial, this);
    if (!chosen)
        return;
    m_font.bold = chosen->bold();
    m_font.italic = chosen->italic();
    m_font.name = chosen->family();
    // pointSizeF() is -1 for a font sized in pixels; the previous size is kept then.
    if (chosen->pointSizeF() > 0)
        m_font.size = chosen->pointSizeF();
    emit fontChosen(m_font);
}

}  // namespace nv::forms
