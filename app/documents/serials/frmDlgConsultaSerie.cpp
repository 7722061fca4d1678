/*
 * Finds a serial by its number and shows the facts of its article in disabled boxes. Enter in the
 * text box, or leaving it, runs lookUp, which sets m_serie and m_articulo and then calls
 * showArticle. showLookup empties results and boxes before opening, since one dialog serves
 * repeated calls, and the caller reads pSerie once it has closed.
 */
#include "app/documents/serials/frmDlgConsultaSerie.h"

#include "app/documents/common/ArticleFacts.h"
#include "app/documents/serials/SerialForms.h"
#include "datalayer/stock/clsArticulos.h"
#include "platform/prompts/Prompter.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace nv {

namespace {

QFrame* rule(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    return line;
}

}  // namespace

frmDlgConsultaSerie::frmDlgConsultaSerie(std::function<clsArticulos&()> articulos, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_articulos(std::move(articulos)),
      m_text(new QLineEdit(this))
{
    setObjectName(u"frmDlgConsultaSerie"_qs);
    setWindowTitle(u"Consultar serie"_qs);
    m_text->setObjectName(u"txtSerie"_qs);
    m_text->setMaxLength(25);
    auto* label = new QLabel(u"Ingrese Serie:"_qs, this);
    label->setObjectName(u"lblSerie"_qs);
    label->setBuddy(m_text);
    auto* top = new QFormLayout;
    top->addRow(label, m_text);

    auto* shown = new QFormLayout;
    for (const ArticleFactBox& fact : articleFactBoxes()) {
        QLineEdit* box = shownBox(fact.name, this, true);
        shown->addRow(fact.caption, box);
        // Kept in the order of articleFactBoxes, because showArticle pairs boxes and texts by
        // index: articleFacts has to give a text for each box.
        m_shown.append(box);
    }
    m_shown.at(1)->setMinimumWidth(320);

    auto* close = new QPushButton(u"Cerrar"_qs, this);
    close->setObjectName(u"Command1"_qs);
    close->setAutoDefault(true);  // Enter on it closes with the result
    // The hidden cancel button: Esc unloads the dialog, pSerie stays readable.
    auto* cancel = new QPushButton(u"Cerrar"_qs, this);
    cancel->setObjectName(u"Command2"_qs);
    cancel->hide();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(rule(this));
    layout->addLayout(shown);
    layout->addWidget(rule(this));
    layout->addLayout(buttons);

    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog sees the box's events before the box does, which lets it take Enter for itself.
    m_text->installEventFilter(this);
}

void frmDlgConsultaSerie::showLookup()
{
    m_serie.reset();
    m_articulo.reset();
    m_text->clear();
    for (QLineEdit* box : m_shown)
        box->clear();
    m_text->setFocus();
    exec();
    // Only the article is released; m_serie stays for pSerie.
    m_articulo.reset();
}

bool frmDlgConsultaSerie::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter looks the serial up once and moves on; Esc is not the box's.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // moveOn takes the focus from the box, whose FocusOut would start a second lookup and,
            // for an unknown serial, a second message. The flag holds that off.
            m_moving = true;
            lookUp();
            moveOn(*m_text);
            m_moving = false;
            // Consumed here, since an Enter passed on to the dialog would press its default button
            // and close it.
            return true;
        }
    }
    if (watched == m_text && event->type() == QEvent::FocusOut && !m_moving) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A pop-up or another window taking the focus is no leaving of the box.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            lookUp();
    }
    return QDialog::eventFilter(watched, event);
}

void frmDlgConsultaSerie::lookUp()
{
    // Dropped before the search, so an empty box or an unknown serial ends with null and not with
    // the previous find.
    m_articulo.reset();
    m_serie.reset();
    // A step that fails is passed over: the lookup reports nothing.
    try {
        clsArticulos& articulos = m_articulos();
        if (!m_text->text().trimmed().isEmpty()) {
            if (const qint32 id = articulos.Series().FindIDBySerie(m_text->text())) {
                m_serie = articulos.Series().Item(id);
                if (m_serie)
                    m_articulo = m_serie->CodigoArticulo();
            }
        }
    } catch (const NvError&) {
        // The error can come after m_serie was set, when its article cannot be read; clearing both
        // keeps a half-finished lookup from becoming the result.
        m_serie.reset();
        m_articulo.reset();
    }
    showArticle();
}

void frmDlgConsultaSerie::showArticle()
{
    // A blank box, an unknown serial and a failed lookup all arrive here without an article and
    // get the same message.
    if (!m_articulo) {
        for (QLineEdit* box : m_shown)
            box->clear();
        prompter()->message(u"el codigo no existe"_qs, QString());
        return;
    }
    const clsArticulo& a = *m_articulo;
    Currency stock;
    // If the stock cannot be read, `stock` keeps its initial value and the article's other facts
    // are still shown.
    try {
        stock = m_articulos().GetExistenciaTotal(a.CodigoArticulo());
    } catch (const NvError&) {
    }
    const QStringList texts = articleFacts(a, stock);
    for (int i = 0; i < m_shown.size(); ++i)
        m_shown.at(i)->setText(texts.at(i));
}

}  // namespace nv
