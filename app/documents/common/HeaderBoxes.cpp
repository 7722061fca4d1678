/*
 * Builds the account boxes and save buttons of a document header and moves an account's data into
 * them. build comes first, since the other methods use its pointers without testing them.
 * showAccount and offerBranches then show a found account, and shownBranch turns the branch code
 * back into a branch object. The structs hold plain pointers to widgets owned by the parent, so a
 * copy addresses the same boxes.
 */
#include "app/documents/common/HeaderBoxes.h"

#include "app/documents/common/AccountFields.h"
#include "controls/widgets/EditorFrame.h"
#include "controls/widgets/FigureWidth.h"
#include "controls/widgets/ShownText.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "library/clsLibraryString.h"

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
    // A code of every digit shows whole, and so does the name a voided document shows.
    fitNumberWidth(*boxes.cuenta, AccountFields::AccountWidth);
    fitTextWidth(*boxes.nombre, clsTransacciones::VoidedName);
    return boxes;
}

void AccountBoxes::fitWholeName() const
{
    // The name column holds 50 characters, here in letters of a name's usual width.
    constexpr int NameLength = 50;
    fitTextWidth(*nombre, QString(NameLength, u'n'));
}

void AccountBoxes::showAccount(const clsCuentaCliente* account) const
{
    nombre->setText(account ? account->Nombre() : QString());
    direccion->setText(account ? account->Direccion() : QString());
}

void AccountBoxes::offerBranches(const clsCuentaCliente& account, bool proposeFirst) const
{
    const auto& branches = account.Sucursales();
    // A missing branch collection counts as an empty one.
    const bool hasBranches = branches && branches->Count() > 0;
    subCliente->setEnabled(hasBranches);
    if (!hasBranches) {
        subCliente->clear();
        sucursal->clear();
        return;
    }
    // Without a proposal the code and name already in the boxes stay. Items count from 1.
    if (proposeFirst) {
        subCliente->setText(branches->Item(1)->SubCuenta());
        sucursal->setText(branches->Item(1)->Nombre());
    }
    // The person goes on at the branch, wherever the key that found the account would move.
    ValidationGate::continueAt(*subCliente);
}

std::shared_ptr<clsSucursal> AccountBoxes::shownBranch(const clsCuentaCliente& account) const
{
    // The code is padded to the full width before the lookup, so a short one is searched
    // right-aligned.
    const QString code = clsLibraryString::padl(subCliente->text(), AccountFields::BranchWidth);
    // A blank object means no branch was entered; null means the account has no such branch, and a
    // caller has to tell the two apart.
    if (code.trimmed().isEmpty())
        return std::make_shared<clsSucursal>();
    return account.Sucursales() ? account.Sucursales()->Item(code) : nullptr;
}

SaveButtons SaveButtons::build(QWidget* parent)
{
    const auto button = [parent](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        // Qt makes a dialog's buttons auto-default, which would let Enter in a text box press one.
        b->setAutoDefault(false);
        return b;
    };
    // The order follows the struct's fields, not the numbers in the object names.
    return {button("Command3", QStringLiteral("Imprimir")), button("Command1", QStringLiteral("Guardar")),
            button("Command2", QStringLiteral("Cerrar"))};
}

}  // namespace nv
