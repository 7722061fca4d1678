#include "app/catalogs/frmOpenSucursales.h"

#include "controls/widgets/UiErrors.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

frmOpenSucursales::frmOpenSucursales(std::function<bool(const QString& action)> checkRight, QWidget* parent)
    : QDialog(parent), m_checkRight(std::move(checkRight)), m_code(new QLineEdit), m_name(new QLineEdit),
      m_place(new QLineEdit)
{
    setObjectName(QStringLiteral("frmOpenSucursales"));
    setWindowTitle(QStringLiteral("Sucursal"));
    m_code->setObjectName(QStringLiteral("txtSubCuenta"));
    m_code->setReadOnly(true);
    m_name->setObjectName(QStringLiteral("txtNombre"));
    m_name->setMaxLength(25);
    m_place->setObjectName(QStringLiteral("txtUbicacion"));
    m_place->setMaxLength(25);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Codigo:"), m_code);
    form->addRow(QStringLiteral("Nombre:"), m_name);
    form->addRow(QStringLiteral("Ubicación:"), m_place);
    auto* save = new QPushButton(QStringLiteral("Guardar"));
    save->setObjectName(QStringLiteral("Command1"));
    auto* close = new QPushButton(QStringLiteral("Cerrar"));
    close->setObjectName(QStringLiteral("Command2"));
    // Enter moves between the fields; only a click saves.
    save->setAutoDefault(false);
    close->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(save, &QPushButton::clicked, this, [this] { runGuarded(objectName(), [this] { saveClicked(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    m_save = save;
}

// Enter moves on to the next control, Ctrl+G saves (as "Guardar"), Esc closes.
void frmOpenSucursales::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        if (QApplication::focusWidget() == m_save)
            m_save->click();
        else
            focusNextChild();
        return;
    }
    if (event->key() == Qt::Key_G && modifiers == Qt::ControlModifier) {
        m_save->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOpenSucursales::saveClicked()
{
    if (m_name->text().trimmed().isEmpty()) {
        prompter()->message(QStringLiteral("No deje en blanco el nombre"), QString(), Prompter::Icon::Warning);
        m_name->setFocus();
        return;
    }
    accept();
}

bool frmOpenSucursales::editModally(clsSucursal& branch)
{
    m_code->setText(branch.SubCuenta());
    m_name->setText(branch.Nombre().trimmed());
    m_place->setText(branch.Ubicacion().trimmed());
    m_name->setFocus();
    if (exec() != QDialog::Accepted)
        return false;
    branch.setNombre(m_name->text());
    branch.setUbicacion(m_place->text());
    return true;
}

SucursalPtr frmOpenSucursales::Add(const QString& cuenta)
{
    if (!m_branches)
        throw NvError::runtime(rt::ObjectNotSet);
    if (!m_checkRight(QStringLiteral("Add")))
        return nullptr;
    auto branch = std::make_shared<clsSucursal>();
    branch->setCuenta(cuenta);
    branch->setSubCuenta(m_branches->getCorrelat());
    if (!editModally(*branch))
        return nullptr;
    return m_branches->add(branch);
}

SucursalPtr frmOpenSucursales::Edit(const SucursalPtr& branch)
{
    if (!m_branches || !branch)
        throw NvError::runtime(rt::ObjectNotSet);
    if (!m_checkRight(QStringLiteral("Edit")))
        return nullptr;
    const SucursalPtr listed = m_branches->Item(branch->SubCuenta());
    if (!listed)
        return nullptr;
    editModally(*listed);
    return listed;
}

bool frmOpenSucursales::Remove(const SucursalPtr& branch)
{
    if (!m_branches || !branch)
        throw NvError::runtime(rt::ObjectNotSet);
    if (!m_checkRight(QStringLiteral("Del")))
        return false;
    if (prompter()->message(QStringLiteral("Desea eliminar esta Registro"), QStringLiteral("Eliminar Registro"),
                            Prompter::Icon::Question, Prompter::Buttons::OkCancel)
        != Prompter::Answer::Ok)
        return false;
    return m_branches->Remove(branch->SubCuenta()) > 0;
}

}  // namespace nv
