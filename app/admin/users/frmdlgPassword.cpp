/*
 * Shows the login window and hands back what was typed, without judging it. setUsers() fills the
 * code list and picks the starting entry; ask() then blocks in exec() and turns the outcome into a
 * login or nothing. The buttons record the outcome in m_into, which showEvent() resets at each
 * showing, so ask() must read it after exec() returns. One object can be shown repeatedly, and
 * m_shownBefore decides where the focus starts.
 */
#include "app/admin/users/frmdlgPassword.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

QLabel* redLabel(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

}  // namespace

frmdlgPassword::frmdlgPassword(QWidget* parent)
    : LibraryDialog(parent), m_combo1(new QComboBox(this)), m_text1(makePasswordBox(QStringLiteral("Text1")))
{
    setObjectName(QStringLiteral("frmdlgPassword"));
    setWindowTitle(QStringLiteral("Acceso a base de datos"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setEditable(true);
    // Without NoInsert, Enter on a typed code would add that code to the list.
    m_combo1->setInsertPolicy(QComboBox::NoInsert);
    QPushButton* enter = makeButton(QStringLiteral("Command1"), QStringLiteral("Ingresar"));
    QPushButton* leave = makeButton(QStringLiteral("Command2"), QStringLiteral("Salir"));
    setKeyButtons(enter, leave);

    auto* frame = new QGroupBox(this);
    auto* fields = new QGridLayout(frame);
    fields->addWidget(redLabel(frame, QStringLiteral("Label1"), QStringLiteral("Usuario:")), 0, 0);
    fields->addWidget(m_combo1, 0, 1);
    fields->addWidget(redLabel(frame, QStringLiteral("Label2"), QStringLiteral("Clave:")), 1, 0);
    fields->addWidget(m_text1, 1, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(enter);
    buttons->addWidget(leave);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(m_combo1, m_text1);
    setTabOrder(m_text1, enter);
    setTabOrder(enter, leave);
    // The user box keeps Enter to itself; the person goes on to the password.
    connect(m_combo1->lineEdit(), &QLineEdit::returnPressed, m_text1, [this] { m_text1->setFocus(Qt::TabFocusReason); });

    // The flag is set before accept() because ask() and gInto() read it once exec() has returned.
    connect(enter, &QPushButton::clicked, this, [this] {
        m_into = true;
        accept();
    });
    connect(leave, &QPushButton::clicked, this, [this] {
        m_into = false;
        reject();
    });
}

void frmdlgPassword::setUsers(const QStringList& users, Preselect preselect, const QString& proposed)
{
    m_combo1->clear();
    m_combo1->clearEditText();
    m_combo1->addItems(users);
    if (users.isEmpty())
        return;
    const int found = proposed.isEmpty() ? -1 : m_combo1->findText(proposed, Qt::MatchFixedString);
    // A match wins over the preselection, and the box takes the list's own spelling. With
    // Supervisor, Ana and Luis, "ana" gives index 1 and shows "Ana"; an unlisted "Pedro" gives -1,
    // so Last picks 3 - 1 = 2, "Luis", and First picks 0.
    m_combo1->setCurrentIndex(found >= 0 ? found : preselect == Preselect::Last ? m_combo1->count() - 1 : 0);
}

std::optional<SecurityWindows::Login> frmdlgPassword::ask()
{
    exec();
    if (!m_into)
        return std::nullopt;
    // Both texts are copied out before the password box is cleared on the next line.
    SecurityWindows::Login login{m_combo1->currentText(), m_text1->text()};
    m_text1->clear();
    return login;
}

void frmdlgPassword::showEvent(QShowEvent* event)
{
    // A closed box counts as "Salir"; the password never survives a showing.
    m_into = false;
    m_text1->clear();
    // Shown again after a refused login, the user stays: the password is typed again.
    if (m_shownBefore)
        m_text1->setFocus();
    else
        m_combo1->setFocus();
    m_shownBefore = true;
    LibraryDialog::showEvent(event);
}

}  // namespace nv
