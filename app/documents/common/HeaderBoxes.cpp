#include "app/documents/common/HeaderBoxes.h"

#include "app/documents/common/AccountFields.h"
#include "controls/widgets/EditorFrame.h"
#include "controls/widgets/ShownText.h"
#include "datalayer/parties/clsCuentaCliente.h"

#include <QLineEdit>
#include <QPushButton>

namespace nv {

AccountBoxes AccountBoxes::build(QWidget* parent)
{
    AccountBoxes boxes;
    const auto code = [parent](const char* name, int width) {
        auto* box = new CheckedLineEdit(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setMaxLength(width);
        return box;
    };
    boxes.cuenta = code("txtCuenta", AccountFields::AccountWidth);
    boxes.subCliente = code("txtSubCliente", AccountFields::BranchWidth);
    const auto shown = [parent](const char* name) {
        auto* box = new QLineEdit(parent);
        box->setObjectName(QString::fromLatin1(name));
        box->setEnabled(false);
        showTextFromStart(*box);
        return box;
    };
    boxes.nombre = shown("txtNombre");
    boxes.sucursal = shown("txtSucursal");
    boxes.direccion = shown("txtDireccion");
    return boxes;
}

void AccountBoxes::showAccount(const clsCuentaCliente* account) const
{
    nombre->setText(account ? account->Nombre() : QString());
    direccion->setText(account ? account->Direccion() : QString());
}

SaveButtons SaveButtons::build(QWidget* parent)
{
    const auto button = [parent](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    return {button("Command3", QStringLiteral("Imprimir")), button("Command1", QStringLiteral("Guardar")),
            button("Command2", QStringLiteral("Cerrar"))};
}

}  // namespace nv
