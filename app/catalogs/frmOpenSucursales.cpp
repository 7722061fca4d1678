#include "app/catalogs/frmOpenSucursales.h"

#include "controls/widgets/AutoText.h"
#include "controls/widgets/EditorFrame.h"
#include "controls/widgets/UiErrors.h"
#include "controls/widgets/UnsavedQuestion.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"
#include "controls/widgets/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace nv {

const QString frmOpenSucursales::NoCodesLeft = QStringLiteral("No hay codigos de sucursal disponibles");

namespace {

const QString WindowName = QStringLiteral("frmOpenSucursales");

AutoText* box(const QString& name, int maxLength)
{
    auto* text = new AutoText;
    text->setObjectName(name);
    text->setMaxLength(maxLength);
    return text;
}

}  // namespace

frmOpenSucursales::frmOpenSucursales(std::function<bool(const QString& action)> checkRight, QWidget* parent)
    : QDialog(parent), m_checkRight(std::move(checkRight)), m_code(box(QStringLiteral("AutoText1"), 3)),
      m_name(box(QStringLiteral("AutoText2"), 25)), m_place(box(QStringLiteral("AutoText3"), 25))
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Sucursal"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    m_code->setEnabled(false);
    m_code->setDisableBackColor(olecolor::LightGrey);
    m_code->setFontSize(9.75f);
    connect(m_name, &AutoText::valid, this, &frmOpenSucursales::nameLeft);

    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* form = new QFormLayout(frame);
    const std::pair<const char16_t*, const char16_t*> labels[] = {
        {u"Label1", u"Código:"}, {u"Label2", u"Nombre:"}, {u"Label3", u"Ubicación:"}};
    AutoText* const boxes[] = {m_code, m_name, m_place};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromUtf16(labels[i].second));
        label->setObjectName(QString::fromUtf16(labels[i].first));
        label->setBuddy(boxes[i]);
        form->addRow(label, boxes[i]);
    }
    m_code->setMaximumWidth(m_code->fontMetrics().horizontalAdvance(u"00000"_qs) + 16);
    m_name->setMinimumWidth(m_name->fontMetrics().horizontalAdvance(QString(25, u'M')) / 2);

    m_save = new QPushButton(QStringLiteral("Guardar"));
    m_save->setObjectName(QStringLiteral("Command1"));
    auto* close = new QPushButton(QStringLiteral("Cerrar"));
    close->setObjectName(QStringLiteral("Command2"));
    // Enter moves between the fields; a button acts only when pressed.
    m_save->setAutoDefault(false);
    close->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, [this] { runGuarded(WindowName, [this] { saveClicked(); }); });
    connect(close, &QPushButton::clicked, this, [this] { runGuarded(WindowName, [this] { closeClicked(); }); });
    // A window action, so that the name check holds it as it holds the buttons.
    auto* saveKey = new QAction(this);
    saveKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    saveKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(saveKey, &QAction::triggered, m_save, &QPushButton::click);
    addAction(saveKey);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_save);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

void frmOpenSucursales::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Esc closes as the close box does, asking first about changes.
    if (event->key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        close();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
        if (QApplication::focusWidget() == m_save)
            m_save->click();
        else
            focusNextChild();
        return;
    }
    // Ctrl+G when the window action did not take it (the window is not the active one).
    if (event->key() == Qt::Key_G && modifiers == Qt::ControlModifier) {
        m_save->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOpenSucursales::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QTimer::singleShot(0, m_name, [this] { m_name->editBox()->setFocus(); });
}

void frmOpenSucursales::closeEvent(QCloseEvent* event)
{
    // The close box leaves without the name check, asking first about changes.
    bool mayEnd = true;
    runGuarded(WindowName, [&] { mayEnd = settleChanges(); });
    if (!mayEnd) {
        event->ignore();
        return;
    }
    event->accept();
    if (result() != QDialog::Accepted)
        reject();
}

void frmOpenSucursales::nameLeft(bool& cancel)
{
    if (!m_name->text().trimmed().isEmpty())
        return;
    prompter()->message(QStringLiteral("No deje en blanco el nombre"), QString(), Prompter::Icon::Warning);
    cancel = true;
}

void frmOpenSucursales::saveClicked()
{
    bool blank = false;
    nameLeft(blank);
    if (blank) {
        m_name->editBox()->setFocus();
        return;
    }
    accept();
}

void frmOpenSucursales::closeClicked()
{
    if (settleChanges() && result() != QDialog::Accepted)
        reject();
}

bool frmOpenSucursales::changed() const
{
    return m_name->text() != m_shownName || m_place->text() != m_shownPlace;
}

bool frmOpenSucursales::settleChanges()
{
    if (!changed())
        return true;
    switch (askAboutUnsaved()) {
    case UnsavedChoice::Save: saveClicked(); return result() == QDialog::Accepted;
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Keep: return false;
    }
    return false;
}

bool frmOpenSucursales::editModally(clsSucursal& branch)
{
    setResult(QDialog::Rejected);
    m_code->setText(branch.SubCuenta());
    m_name->setText(branch.Nombre().trimmed());
    m_place->setText(branch.Ubicacion().trimmed());
    m_shownName = m_name->text();
    m_shownPlace = m_place->text();
    m_name->setEnabled(true);
    m_place->setEnabled(true);
    const bool saved = exec() == QDialog::Accepted;
    m_name->setEnabled(false);
    m_place->setEnabled(false);
    if (!saved)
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
    const QString code = m_branches->getCorrelat();
    if (code.isEmpty()) {
        prompter()->message(NoCodesLeft, QString(), Prompter::Icon::Warning);
        return nullptr;
    }
    auto branch = std::make_shared<clsSucursal>();
    branch->setCuenta(cuenta);
    branch->setSubCuenta(code);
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
    // A branch the list does not hold, or one marked for deletion, is not shown.
    const SucursalPtr listed = m_branches->Item(branch->SubCuenta());
    if (!listed || listed->SubCuenta().isEmpty())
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
    if (prompter()->message(questionAbout(QStringLiteral("Desea eliminar esta Registro"),
                                          recordSubject(branch->SubCuenta(), branch->Nombre())),
                            QStringLiteral("Eliminar Registro"),
                            Prompter::Icon::Question, Prompter::Buttons::CancelOk)
        != Prompter::Answer::Ok)
        return false;
    return m_branches->Remove(branch->SubCuenta()) > 0;
}

}  // namespace nv
