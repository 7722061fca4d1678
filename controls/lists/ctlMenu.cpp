#include "controls/lists/ctlMenu.h"

#include "runtime/NvError.h"

#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace nv {

namespace {

constexpr int Anular = 3;
constexpr int Recodificar = 5;
const char* const CommandKeyProperty = "cmdKey";

struct Design {
    const char* caption;
    const char* key;
    QStyle::StandardPixmap icon;
};

const Design Buttons[ctlMenu::ButtonCount] = {
    {"Adicionar", "Add", QStyle::SP_FileIcon},
    {"Abrir", "Open", QStyle::SP_DialogOpenButton},
    {"Eliminar", "Del", QStyle::SP_TrashIcon},
    {"Anular", "Anular", QStyle::SP_DialogCancelButton},
    {"Imprimir", "Print", QStyle::SP_FileDialogDetailedView},
    {"Recodificar", "Recodificar", QStyle::SP_BrowserReload},
    {"Cerrar", "Close", QStyle::SP_DialogCloseButton},
};

// Keyboard order of the buttons: Imprimir, Adicionar, Abrir, Eliminar, Cerrar, Recodificar, Anular.
constexpr int TabOrder[ctlMenu::ButtonCount] = {4, 0, 1, 2, 6, 5, 3};

}  // namespace

ctlMenu::ctlMenu(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new QToolButton(this);
        button->setObjectName(QStringLiteral("cmdButtom_%1").arg(i));
        button->setText(QString::fromLatin1(Buttons[i].caption));
        button->setProperty(CommandKeyProperty, QString::fromLatin1(Buttons[i].key));
        button->setIcon(style()->standardIcon(Buttons[i].icon));
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(button, &QToolButton::clicked, this, [this, i] { emit cmdClick(commandKey(i)); });
        layout->addWidget(button);
        m_buttons[size_t(i)] = button;
    }
    layout->addStretch(1);
    for (int i = 0; i + 1 < ButtonCount; ++i)
        setTabOrder(m_buttons[size_t(TabOrder[i])], m_buttons[size_t(TabOrder[i + 1])]);
}

QString ctlMenu::commandKey(int index) const
{
    return m_buttons[size_t(index)]->property(CommandKeyProperty).toString();
}

bool ctlMenu::pressCommand(const QString& cmdKey)
{
    for (int i = 0; i < ButtonCount; ++i) {
        QToolButton* button = m_buttons[size_t(i)];
        if (commandKey(i) == cmdKey && !button->isHidden() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

void ctlMenu::setShown(int index, bool shown)
{
    // A hidden button is also disabled, so that no shortcut or focus reaches it.
    m_buttons[size_t(index)]->setVisible(shown);
    m_buttons[size_t(index)]->setEnabled(shown);
}

void ctlMenu::setMnuType(qint16 type)
{
    m_type = type;
    if (type == 0 || type == 1) {
        setShown(Anular, type == 0);
        setShown(Recodificar, type == 0);
    }
}

void ctlMenu::ConfigureButton(qint16 pIndex, const clsButton* pBtn)
{
    if (!pBtn || pIndex >= ButtonCount)
        return;
    if (pIndex < 0)
        throw NvError::runtime(rt::SubscriptOutOfRange, QStringLiteral("ctlMenu"));
    setShown(pIndex, pBtn->Visible);
    if (!pBtn->Caption.isEmpty())
        m_buttons[size_t(pIndex)]->setText(pBtn->Caption);
    if (!pBtn->CmdKey.isEmpty())
        m_buttons[size_t(pIndex)]->setProperty(CommandKeyProperty, pBtn->CmdKey);
}

}  // namespace nv
