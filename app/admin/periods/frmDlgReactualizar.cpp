/*
 * Shows a red warning and asks whether to go on with the recalculation. The answer is left in
 * `choice`, which the caller reads after exec; only the proceed button sets it.
 */
#include "app/admin/periods/frmDlgReactualizar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

// Word wrap lets a long warning grow downwards instead of widening the dialog.
QLabel* redLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: red;"));
    label->setWordWrap(true);
    return label;
}

}  // namespace

const QString frmDlgReactualizar::Warning =
    QStringLiteral("Debe estar seguro que nadie está utilizando esta base de datos, ya que de lo contrario puede "
                   "ocasionar un error en el sistema.");

// The caller may pass a warning of its own; it is shown as given under the fixed heading.
frmDlgReactualizar::frmDlgReactualizar(QWidget* parent, const QString& warning)
    : LibraryDialog(parent)
{
    setObjectName(QStringLiteral("frmDlgReactualizar"));
    setWindowTitle(QStringLiteral("Reactualizar Saldos"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFailures(Failures::Program);

    auto* heading = redLabel(this, QStringLiteral("Label1"), QStringLiteral("PRECAUCION !"));
    // The heading's font is copied, changed and set back, since font() gives no writable access.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto* text = redLabel(this, QStringLiteral("Label2"), warning);
    // Gives the wrapped text a width to fill, as the fixed-size layout leaves the user no way to
    // widen the dialog.
    text->setMinimumWidth(320);
    auto* proceed = makeButton(QStringLiteral("Command1"), QStringLiteral("Continuar"));
    auto* close = makeButton(QStringLiteral("Command2"), QStringLiteral("Cerrar"));
    // Enter never starts the recalculation; Esc only closes. The focus starts on the answer that starts nothing.
    setKeyButtons(nullptr, close);
    close->setFocus();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(proceed);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(text);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(proceed, &QPushButton::clicked, this, [this] {
        // Set before accept, so the answer is in place when exec returns. The close button, by way
        // of reject, leaves it untouched.
        choice = true;
        accept();
    });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace nv
