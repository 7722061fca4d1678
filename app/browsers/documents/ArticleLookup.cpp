/*
 * Holds two small dialogs: one finds an article by serial or code and shows its facts, the other
 * edits a single line of text. In the first, search() resolves the article and fills the boxes
 * that the constructor made from articleFactBoxes(), matched by index. In the second, showModal()
 * loads ReturnValue into the box and keep() writes it back before the dialog ends.
 */
#include "app/browsers/documents/ArticleLookup.h"

#include "app/documents/common/ArticleFacts.h"
#include "controls/widgets/ShownText.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsSeries.h"
#include "platform/prompts/Prompter.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

// Serves both as the typing limit and as the width a code is padded to before the lookup.
constexpr int CodeWidth = 14;

}  // namespace

frmDlgConsultaArticulo::frmDlgConsultaArticulo(clsArticulos& articles, QWidget* parent)
    : QDialog(parent), m_articles(articles), m_serie(new QLineEdit(this)), m_codigo(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmDlgConsultaArticulo"));
    setWindowTitle(QStringLiteral("Consulta de Articulo"));
    m_serie->setObjectName(QStringLiteral("txtSerie"));
    m_serie->setMaxLength(25);
    m_codigo->setObjectName(QStringLiteral("Text1"));
    m_codigo->setMaxLength(CodeWidth);
    auto* find = new QPushButton(QStringLiteral("Buscar"), this);
    find->setObjectName(QStringLiteral("Command1"));
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("Command2"));
    // An auto-default button becomes the default when it has the focus, and Enter there would
    // close the dialog instead of searching.
    close->setAutoDefault(false);
    // Enter searches, Esc closes.
    find->setDefault(true);

    // One form, so that every box starts at the same place.
    auto* results = new QFormLayout(this);
    results->addRow(QStringLiteral("Ingrese Serie:"), m_serie);
    results->addRow(QStringLiteral("Ingrese Codigo:"), m_codigo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(find);
    buttons->addWidget(close);
    results->addRow(buttons);
    for (const ArticleFactBox& fact : articleFactBoxes()) {
        QLineEdit* box = programBox(this, fact.name.toLatin1().constData(), false);
        results->addRow(fact.caption, box);
        // The order of this list must stay that of articleFactBoxes(), since search() writes the
        // values by position.
        m_results << box;
    }
    resize(420, height());

    connect(find, &QPushButton::clicked, this, [this] { this->search(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// A typed serial wins over a typed code, and a serial that is not found does not fall back to the
// code.
void frmDlgConsultaArticulo::search()
{
    ArticuloPtr article;
    if (!m_serie->text().trimmed().isEmpty()) {
        // A serial that cannot be read counts as one not found.
        try {
            clsSeries& series = m_articles.Series();
            // An id of 0 means no match. Then, or when Item gives nothing, article stays null and
            // the message below follows.
            if (const qint32 id = series.FindIDBySerie(m_serie->text()); id != 0)
                if (const auto serial = series.Item(id))
                    article = serial->CodigoArticulo();
        } catch (const NvError&) {
            article = nullptr;
        }
    } else {
        // The lookup takes the code right-aligned in 14 characters, so "A12" becomes 11 spaces and
        // "A12". The padded form is also written back to the box.
        m_codigo->setText(m_codigo->text().trimmed().left(CodeWidth).rightJustified(CodeWidth, QLatin1Char(' ')));
        article = m_articles.Item(m_codigo->text());
    }
    if (!article) {
        // Cleared before the message, so that the facts of the previous article do not stand
        // behind it.
        clearResults();
        prompter()->message(QStringLiteral("el codigo no existe"), QString(), Prompter::Icon::None,
                            Prompter::Buttons::Ok);
        return;
    }
    const QStringList values = articleFacts(*article, m_articles.GetExistenciaTotal(article->CodigoArticulo()));
    // value() answers an empty string past the end of the list, so a short list blanks the
    // remaining boxes.
    for (int box = 0; box < m_results.size(); ++box)
        m_results[box]->setText(values.value(box));
}

void frmDlgConsultaArticulo::clearResults()
{
    for (QLineEdit* box : m_results)
        box->clear();
}

frmTextbox::frmTextbox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_text(new QLineEdit(this))
{
    setObjectName(QStringLiteral("frmTextbox"));
    m_text->setObjectName(QStringLiteral("Text1"));
    auto* close = new QPushButton(QStringLiteral("X"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setAutoDefault(false);
    close->setFixedWidth(close->sizeHint().height());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_text, 1);
    layout->addWidget(close);
    resize(480, sizeHint().height());
    connect(m_text, &QLineEdit::returnPressed, this, &frmTextbox::keep);
    connect(close, &QPushButton::clicked, this, &frmTextbox::keep);
}

int frmTextbox::showModal()
{
    // ReturnValue is input and output at once: the caller sets it before this call and reads it
    // afterwards.
    m_text->setText(ReturnValue);
    m_text->setFocus();
    return exec();
}

void frmTextbox::keyPressEvent(QKeyEvent* event)
{
    // Esc leaves the box open: the text is kept only by Enter or "X".
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmTextbox::keep()
{
    // Stored before accept(), so that a slot connected to the dialog's signals already finds the
    // new text.
    ReturnValue = m_text->text();
    accept();
}

}  // namespace nv
