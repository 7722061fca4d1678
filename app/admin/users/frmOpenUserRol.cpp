/*
 * Offers the fields of one role and reports the person's decision by signals, without storing
 * anything itself. Its owner fills the fields through the accessors and then calls takeShown(),
 * which sets the state that reject() compares against. Saving raises OkClick directly, while
 * cancelling goes through the question about unsaved changes first.
 */
#include "app/admin/users/frmOpenUserRol.h"

#include "controls/widgets/ReadingOrder.h"
#include "controls/widgets/UnsavedQuestion.h"
#include "security/clsUIRoles.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace nv {

namespace {

QLabel* label(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* result = new QLabel(text, parent);
    result->setObjectName(objectName);
    return result;
}

}  // namespace

frmOpenUserRol::frmOpenUserRol(QWidget* parent)
    : LibraryDialog(parent),
      m_txtID(new QLineEdit(this)),
      m_cmbCollection(new QComboBox(this)),
      m_cmbAttrib(new QComboBox(this)),
      m_txtKeyword(new QLineEdit(this)),
      m_txtFilter(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmOpenUserRol"));
    setWindowTitle(QStringLiteral("Rol de usuario"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_txtID->setObjectName(QStringLiteral("txtID"));
    // The ID can be read but not typed over.
    m_txtID->setEnabled(false);
    m_cmbCollection->setObjectName(QStringLiteral("cmbCollection"));
    m_cmbAttrib->setObjectName(QStringLiteral("cmbAttrib"));
    // Names are added in action order without gaps, so entry i of the box stands for action
    // FirstEditableAction + i. Sorting the box or inserting an entry would break that relation.
    for (int attrib = clsUIRoles::FirstEditableAction; attrib <= clsUIRoles::LastEditableAction; ++attrib)
        m_cmbAttrib->addItem(clsUIRoles::actionName(attrib));
    m_txtKeyword->setObjectName(QStringLiteral("txtKeyword"));
    m_txtKeyword->setMaxLength(15);
    m_txtFilter->setObjectName(QStringLiteral("txtFilter"));
    m_txtFilter->setMaxLength(15);
    QPushButton* save = makeButton(QStringLiteral("Command1"), QStringLiteral("Guardar"));
    QPushButton* cancel = makeButton(QStringLiteral("Command2"), QStringLiteral("Cancelar"));
    setKeyButtons(nullptr, cancel);

    auto* form = new QFormLayout;
    form->addRow(label(this, QStringLiteral("Label1"), QStringLiteral("ID:")), m_txtID);
    form->addRow(label(this, QStringLiteral("Label2"), QStringLiteral("Colecciones de datos:")), m_cmbCollection);
    form->addRow(label(this, QStringLiteral("Label3"), QStringLiteral("Atributo:")), m_cmbAttrib);
    form->addRow(label(this, QStringLiteral("Label4"), QStringLiteral("Registros incluidos:")), m_txtKeyword);
    form->addRow(label(this, QStringLiteral("Label5"), QStringLiteral("Filtro por cada registro:")), m_txtFilter);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and cannot be resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setReadingTabOrder(*this);

    // A signal joined to a signal: the entries are not checked here, so that falls to whoever
    // receives OkClick.
    connect(save, &QPushButton::clicked, this, &frmOpenUserRol::OkClick);
    connect(cancel, &QPushButton::clicked, this, &frmOpenUserRol::reject);
}

// The base reject() is not called, so raising CancelClick does not hide the dialog by itself;
// closing it is up to the receiver. When the question ends without leave to close, CancelClick is
// not raised and the entries stay as they are.
void frmOpenUserRol::reject()
{
    if (mayCloseUnsaved(m_shown.changed(*this), windowTitle(), [this] { emit OkClick(); }))
        emit CancelClick();
}

}  // namespace nv
