/*
 * Shows a dialog that picks a table file and tests whether it can be read. The chosen kind sets
 * the filter for browse(), which puts the picked path both in the visible box and in m_fileName;
 * importFile() then probes that path. The button handlers run under runGuarded, and the probe
 * itself under runReported, with the same window name.
 */
#include "app/admin/company/frmImportarDatos.h"

#include "app/catalogs/CatalogFields.h"
#include "app/shell/MainSystem.h"
#include "controls/widgets/UiErrors.h"
#include "platform/dbf/DbfFile.h"
#include "platform/errors/ReportedStep.h"
#include "platform/prompts/Prompter.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace nv {

namespace {
const QString WindowName = QStringLiteral("frmImportarDatos");
}

const QString frmImportarDatos::ChartFilter = QStringLiteral("Catalogo Contabilidad Ver 1.0 | cata*.dbf");
const QString frmImportarDatos::EntriesFilter = QStringLiteral("Partidas Contabilidad Ver 1.0 | cm*.dbf");

frmImportarDatos::frmImportarDatos(QWidget* parent)
    : QDialog(parent), m_filter(ChartFilter), m_path(new QLineEdit)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Importar Información"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));

    auto* kinds = new QGroupBox(QStringLiteral("Tipos de Archivos"));
    kinds->setObjectName(QStringLiteral("Frame1"));
    const QList<QAbstractButton*> options = makeOptions(
        kinds, {u"Option1"_qs, u"Option2"_qs}, {u"Catalogo de Cuentas"_qs, u"Partidas Contables"_qs});
    // Must agree with the filter m_filter starts with: setChecked() does not emit clicked, so
    // ticking the first option here does not run the handlers below.
    options.first()->setChecked(true);
    // A new kind changes the next browse, not the file already chosen.
    connect(options[0], &QAbstractButton::clicked, this, [this] { m_filter = ChartFilter; });
    connect(options[1], &QAbstractButton::clicked, this, [this] { m_filter = EntriesFilter; });
    QWidget* panel = inColumn(widgets(options));
    panel->setObjectName(QStringLiteral("Picture1"));
    auto* kindsLayout = new QVBoxLayout(kinds);
    kindsLayout->addWidget(panel);

    auto* label = new QLabel(QStringLiteral("Importar desde:"));
    label->setObjectName(QStringLiteral("Label1"));
    m_path->setObjectName(QStringLiteral("Text1"));
    // Disabled, so the path cannot be typed: the box changes through browse(), which keeps it
    // equal to m_fileName.
    m_path->setEnabled(false);
    fitToCharacters(*m_path, 40);
    auto* browseButton = new QPushButton;
    browseButton->setObjectName(QStringLiteral("Command1"));
    browseButton->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    browseButton->setToolTip(QStringLiteral("Importar desde:"));
    auto* importButton = new QPushButton(QStringLiteral("Importar"));
    importButton->setObjectName(QStringLiteral("Command2"));
    auto* closeButton = new QPushButton(QStringLiteral("Cerrar"));
    closeButton->setObjectName(QStringLiteral("Command3"));
    // Push buttons inside a dialog are auto-default unless told otherwise, and Enter would then
    // press one of them.
    for (QPushButton* button : {browseButton, importButton, closeButton})
        button->setAutoDefault(false);
    connect(browseButton, &QPushButton::clicked, this, [this] { runGuarded(WindowName, [this] { browse(); }); });
    connect(importButton, &QPushButton::clicked, this, [this] { runGuarded(WindowName, [this] { importFile(); }); });
    // Esc presses "Cerrar" (QDialog's own reject).
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);

    auto* source = new QHBoxLayout;
    source->addWidget(label);
    source->addWidget(m_path, 1);
    source->addWidget(browseButton);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(importButton);
    buttons->addWidget(closeButton);
    // The widgets above were made without a parent; installing this layout on the dialog gives
    // them one, and with it their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kinds);
    layout->addLayout(source);
    layout->addLayout(buttons);
}

void frmImportarDatos::browse()
{
    Prompter::FileDialog dialog;
    dialog.title = windowTitle();
    const QString folder = basMainSystem().gIniPath;
    // The dialog starts in the workstation's data folder only while that folder exists; an empty,
    // missing or non-folder path falls back to the user's home.
    dialog.folder = !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
    dialog.filter = m_filter;
    const std::optional<QString> chosen = prompter()->openFile(dialog);
    // Cancelling keeps the file chosen before.
    if (!chosen || chosen->isEmpty())
        return;
    m_path->setText(*chosen);
    m_fileName = *chosen;
}

void frmImportarDatos::importFile()
{
    // Without a chosen file the button does nothing and shows no message.
    if (m_path->text().trimmed().isEmpty() || m_fileName.isEmpty())
        return;
    // The probe runs as a reported step, so a failure is shown under this window's name and the
    // dialog stays open for another choice.
    runReported(WindowName, [this] { dbf::DbfFile::probe(m_fileName); });
}

}  // namespace nv
