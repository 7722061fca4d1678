#include "app/documents/serials/frmOpenSerie.h"

#include "app/documents/serials/SerialForms.h"
#include "controls/widgets/SaveStep.h"
#include "controls/widgets/UiErrors.h"
#include "controls/widgets/UnsavedQuestion.h"
#include "library/clsLibraryAPI.h"
#include "platform/errors/ReportedStep.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace nv {

namespace {

const QString Section = QStringLiteral("frmOpenSerie.label.caption");
const std::array<const char16_t*, 5> DefaultCaptions{u"ICCID", u"TELEFONO", u"USUARIO", u"CONTRATO", u"DUI"};

}  // namespace

frmOpenSerie::frmOpenSerie(const QString& customIni, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_serieBox(shownBox(u"txtSerie"_qs, this)),
      m_codigo(shownBox(u"txtCodigoArticulo"_qs, this)),
      m_descripcion(shownBox(u"txtDescripcion"_qs, this)),
      m_existe(shownBox(u"txtExiste"_qs, this)),
      m_bodega(shownBox(u"txtBodega"_qs, this)),
      m_contract(new QCheckBox(u"Contrato ya fue entregado"_qs, this))
{
    setObjectName(u"frmOpenSerie"_qs);
    setWindowTitle(u"Editar Serie"_qs);
    auto* form = new QFormLayout;
    form->addRow(u"# Serie:"_qs, m_serieBox);
    form->addRow(u"Codigo Articulo:"_qs, m_codigo);
    form->addRow(u"Descripcion:"_qs, m_descripcion);
    form->addRow(u"Existencia:"_qs, m_existe);
    form->addRow(u"Bodega:"_qs, m_bodega);
    for (int i = 0; i < 5; ++i) {
        const QString key = QStringLiteral("Remark%1").arg(i + 1);
        m_labels[size_t(i)] = new QLabel(u"Comentario:"_qs, this);
        m_labels[size_t(i)]->setObjectName(QStringLiteral("lblRemark%1").arg(i + 1));
        // Each caption is read on its own; a read that fails keeps the designed caption.
        runGuarded(objectName(), [&] {
            m_labels[size_t(i)]->setText(
                clsLibraryAPI::INIReadString(customIni, Section, key, QString::fromUtf16(DefaultCaptions[size_t(i)])));
        });
        m_remarks[size_t(i)] = new QLineEdit(this);
        m_remarks[size_t(i)]->setObjectName(QStringLiteral("txtRemark%1").arg(i + 1));
        m_remarks[size_t(i)]->setMaxLength(50);
        m_labels[size_t(i)]->setBuddy(m_remarks[size_t(i)]);
        form->addRow(m_labels[size_t(i)], m_remarks[size_t(i)]);
    }
    m_contract->setObjectName(u"chkAttrib1"_qs);
    form->addRow(QString(), m_contract);
    m_descripcion->setMinimumWidth(320);

    auto* saveButton = new QPushButton(u"Guardar"_qs, this);
    saveButton->setObjectName(u"cmdSave"_qs);
    auto* closeButton = new QPushButton(u"Cerrar"_qs, this);
    closeButton->setObjectName(u"cmdClose"_qs);
    for (QPushButton* button : {saveButton, closeButton})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(QKeySequence(u"Ctrl+G"_qs), this), &QShortcut::activated, this, [this] { save(); });
    for (QLineEdit* box : m_remarks)
        enterMovesOn(*box);
}

void frmOpenSerie::Edit(const SeriePtr& serie)
{
    if (!serie)
        return;
    m_serie = serie;
    m_serieBox->setText(serie->Serie());
    m_codigo->setText(serie->CodigoArticulo() ? serie->CodigoArticulo()->CodigoArticulo().trimmed() : QString());
    m_descripcion->setText(serie->CodigoArticulo() ? serie->CodigoArticulo()->Nombre() : QString());
    m_existe->setText(QString::number(serie->Existe()));
    m_bodega->setText(serie->Bodega());
    for (int i = 0; i < 5; ++i)
        m_remarks[size_t(i)]->setText(serie->Remark(i + 1));
    m_contract->setChecked(serie->Attrib(1) == 1);
    m_remarks[0]->setFocus();
    m_shown.take(*this);
    exec();
    m_serie.reset();
}

void frmOpenSerie::reject()
{
    if (mayCloseUnsaved(m_shown.changed(*this), windowTitle(), [this] { save(); }))
        QDialog::reject();
}

void frmOpenSerie::save()
{
    const StepOutcome saved = runSaveReported(u"frmOpenSerie.cmdSave_Click"_qs, [this] {
        if (!m_catalog || !m_serie)
            throw NvError::runtime(rt::ObjectNotSet);
        // Read again: only the remarks and the flag are the editor's to write.
        const SeriePtr stored = m_catalog->Item(m_serie->ID_SERIE());
        if (!stored)
            throw dataError(dataerr::RecordNotFound, u"clsSeries.UpdateByOwner"_qs);
        for (int i = 0; i < 5; ++i)
            stored->setRemark(i + 1, m_remarks[size_t(i)]->text());
        stored->setAttrib(1, m_contract->isChecked() ? 1 : 0);
        // Compared with what the window showed: another workstation's remarks are not written over.
        stored->setSeenRow(m_serie->seenRow());
        m_catalog->UpdateByOwner(stored);
    });
    if (saved.end != StepOutcome::Leave)
        accept();
}

}  // namespace nv
