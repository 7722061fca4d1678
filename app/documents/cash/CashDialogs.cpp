#include "app/documents/cash/CashDialogs.h"

#include "app/documents/common/BrowserSelection.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "controls/widgets/Twips.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "platform/prompts/Prompter.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace nv {

namespace {

QLabel* label(const QString& name, const QString& text, QWidget* parent, int left, int top)
{
    auto* caption = new QLabel(text, parent);
    caption->setObjectName(name);
    QFont italic = caption->font();
    italic.setItalic(true);
    caption->setFont(italic);
    caption->adjustSize();
    caption->move(twips(left), twips(top));
    return caption;
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void tell(const QString& text)
{
    prompter()->message(text, QString(), Prompter::Icon::None, Prompter::Buttons::Ok);
}

}  // namespace

CashOptionDialog::CashOptionDialog(QWidget* parent)
    : QDialog(parent ? parent : static_cast<QWidget*>(basMainSystem().gMainWindow)),
      m_cuentas(new QComboBox(this)),
      m_flujos(new QComboBox(this)),
      m_continuar(new QPushButton(QStringLiteral("Continuar"), this)),
      m_salir(new QPushButton(QStringLiteral("Salir"), this))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    m_cuentas->setObjectName(QStringLiteral("Combo1"));
    m_flujos->setObjectName(QStringLiteral("Combo2"));
    m_continuar->setObjectName(QStringLiteral("Command1"));
    m_salir->setObjectName(QStringLiteral("Command2"));
    connect(m_continuar, &QPushButton::clicked, this, &CashOptionDialog::continuar);
    connect(m_salir, &QPushButton::clicked, this, &CashOptionDialog::salir);
}

bool CashOptionDialog::fillLists(clsEfectivos& efectivos, clsFlujos& flujos, const QString& offered)
{
    m_result = {};
    m_efectivos = &efectivos;
    m_flujoList = &flujos;
    if (efectivos.Count() <= 0) {
        tell(QStringLiteral("No hay definida ninguna cuenta de efectivo?"));
        return false;
    }
    if (flujos.Count() <= 0) {
        tell(QStringLiteral("No ha definido ninguna cuenta de flujo de efectivo"));
        return false;
    }
    m_cuentas->clear();
    m_flujos->clear();
    m_cuentas->setEnabled(offered.isEmpty());
    if (!offered.isEmpty())
        m_cuentas->addItem(offered);
    else
        for (const auto& efectivo : efectivos)
            m_cuentas->addItem(efectivo->Efectivo() + QLatin1Char(' ') + efectivo->Nombre());
    for (const auto& flujo : flujos)
        m_flujos->addItem(flujo->Flujo() + QLatin1Char(' ') + flujo->Nombre());
    m_cuentas->setCurrentIndex(0);
    m_flujos->setCurrentIndex(0);
    return true;
}

void CashOptionDialog::continuar()
{
    if (m_cuentas->currentIndex() < 0 || m_flujos->currentIndex() < 0)
        return;
    m_result.efectivo = m_efectivos->Item(m_cuentas->currentText().left(2));
    m_result.flujo = m_flujoList->Item(m_flujos->currentText().left(2));
    m_result.choice = 1;
    accept();
}

void CashOptionDialog::salir()
{
    m_result.choice = 2;
    reject();
}

void CashOptionDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        salir();
        return;
    }
    QDialog::keyPressEvent(event);
}

frmModuloEfectivo::frmModuloEfectivo(QWidget* parent) : CashOptionDialog(parent)
{
    setObjectName(QStringLiteral("frmModuloEfectivo"));
    setWindowTitle(QStringLiteral("Efectivo"));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    place(frame, 90, 60, 3525, 1080);
    frame->lower();
    label(QStringLiteral("Label1"), QStringLiteral("Cuenta:"), this, 195, 270);
    label(QStringLiteral("Label2"), QStringLiteral("Flujo:"), this, 180, 615);
    place(m_cuentas, 1155, 300, 2310, 315);
    place(m_flujos, 1140, 675, 2310, 315);
    place(m_continuar, 330, 1290, 1515, 570);
    place(m_salir, 1875, 1290, 1515, 570);
    m_continuar->setDefault(true);
    setFixedSize(twips(3780 - 90), twips(1935 - 30));
}

CashChoice frmModuloEfectivo::ShowOptions(clsEfectivos& efectivos, clsFlujos& flujos)
{
    if (!fillLists(efectivos, flujos, BrowserSelection::current().offeredEntry(DocumentView::Cash)))
        return result();
    m_cuentas->setFocus();
    exec();
    return result();
}

frmChangeEfectivo::frmChangeEfectivo(QWidget* parent)
    : CashOptionDialog(parent), m_cuentaOrigen(new QComboBox(this)), m_flujoOrigen(new QComboBox(this))
{
    setObjectName(QStringLiteral("frmChangeEfectivo"));
    setWindowTitle(QStringLiteral("Recodifación de Documento"));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    place(frame, 90, 60, 5235, 1335);
    frame->lower();
    label(QStringLiteral("Label3"), QStringLiteral("Codigo Origen"), this, 1455, 225);
    label(QStringLiteral("Label4"), QStringLiteral("Nuevo Codigo"), this, 3495, 225);
    label(QStringLiteral("Label1"), QStringLiteral("Cuenta:"), this, 195, 495);
    label(QStringLiteral("Label2"), QStringLiteral("Flujo:"), this, 180, 885);
    m_cuentaOrigen->setObjectName(QStringLiteral("Combo3"));
    m_flujoOrigen->setObjectName(QStringLiteral("Combo4"));
    for (QComboBox* present : {m_cuentaOrigen, m_flujoOrigen}) {
        present->setEditable(true);
        present->setEnabled(false);
    }
    place(m_cuentaOrigen, 1035, 480, 2040, 315);
    place(m_cuentas, 3105, 480, 2070, 315);
    place(m_flujoOrigen, 1020, 870, 2040, 315);
    place(m_flujos, 3090, 870, 2070, 315);
    place(m_continuar, 1140, 1605, 1515, 570);
    place(m_salir, 2685, 1605, 1515, 570);
    // Enter presses "Continuar" only when the workstation asks for a default button.
    m_enterPresses = basMainSystem().gDefaultButton;
    m_continuar->setDefault(m_enterPresses);
    setFixedSize(twips(5385 - 90), twips(2310 - 30));
}

CashChoice frmChangeEfectivo::ShowOptions(clsEfectivos& efectivos, clsFlujos& flujos, const QString& cuenta,
                                          const QString& flujo)
{
    m_cuentaOrigen->setEditText(cuenta);
    m_flujoOrigen->setEditText(flujo);
    if (!fillLists(efectivos, flujos, QString()))
        return result();
    m_cuentas->setFocus();
    exec();
    return result();
}

void frmChangeEfectivo::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    const QString name = focus ? focus->objectName() : QString();
    if (enter && !m_enterPresses
        && (name.startsWith(QStringLiteral("Combo")) || name.startsWith(QStringLiteral("Text"))
            || name.startsWith(QStringLiteral("Check")))) {
        focusNextChild();
        return;
    }
    CashOptionDialog::keyPressEvent(event);
}

frmEfectivo::OpeningDialog openingDialog()
{
    return [](clsEfectivos& efectivos, clsFlujos& flujos) {
        static QPointer<frmModuloEfectivo> dialog;
        if (!dialog)
            dialog = new frmModuloEfectivo;
        return dialog->ShowOptions(efectivos, flujos);
    };
}

frmEfectivo::RecodeDialog recodeDialog()
{
    return [](clsEfectivos& efectivos, clsFlujos& flujos, const QString& cuenta, const QString& flujo) {
        static QPointer<frmChangeEfectivo> dialog;
        if (!dialog)
            dialog = new frmChangeEfectivo;
        return dialog->ShowOptions(efectivos, flujos, cuenta, flujo);
    };
}

}  // namespace nv
