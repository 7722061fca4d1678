/*
 * Shows past sale prices in a grid shared by two dialogs, which hand the chosen price back as
 * text. In frmDlgShowClienteArticuloVentas the codes come from two boxes: leaving a box pads and
 * checks its code, and the grid is loaded once both are filled. frmDlgConsultarArticuloCuenta
 * takes both codes from its caller and loads at once. In both, ShowList() empties m_result, runs
 * the dialog and returns what was stored before accept(), so Esc gives an empty string.
 */
#include "app/browsers/documents/PriceHistory.h"

#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/ShownText.h"
#include "datalayer/documents/DocumentListings.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsArticulos.h"
#include "platform/prompts/Prompter.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace nv {

namespace {

// Must match the place of "Precio" in the header labels; the dialogs also read the chosen price
// from this column.
constexpr int PriceColumn = 2;
constexpr int AccountWidth = 10;
constexpr int ArticleWidth = 14;

// The trimmed code right-aligned in `width`, its last characters kept.
QString paddedCode(const QString& typed, int width)
{
    // At width 10, "45" becomes eight spaces and "45". Padding a padded code again gives the same
    // code, so a check may run more than once on one box.
    return typed.trimmed().right(width).rightJustified(width, QLatin1Char(' '));
}

QLineEdit* nameBox(QWidget* parent, const char* name)
{
    QLineEdit* box = programBox(parent, name, false);
    box->setStyleSheet(QStringLiteral("QLineEdit { background: palette(tooltip-base); }"));
    return box;
}

}  // namespace

// The tree widget belongs to its Qt parent, not to this object, which just keeps a pointer and has
// nothing to delete.
PriceHistoryGrid::PriceHistoryGrid(QWidget* parent) : m_grid(new QTreeWidget(parent))
{
    m_grid->setObjectName(QStringLiteral("grdList"));
    m_grid->setRootIsDecorated(false);
    m_grid->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Numero"), QStringLiteral("Precio")});
    m_grid->headerItem()->setTextAlignment(PriceColumn, Qt::AlignRight | Qt::AlignVCenter);
    m_grid->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setTextElideMode(Qt::ElideRight);
    m_grid->setWordWrap(false);
}

void PriceHistoryGrid::fill(const clsTransacciones& documents, const QString& cuenta, const QString& articulo)
{
    clear();
    for (const SalePriceRow& sale : salePriceRows(documents, cuenta, articulo)) {
        // Giving the tree as parent appends the row, so the grid keeps the order of
        // salePriceRows(). The price is stored as formatted text, and that text, not the number,
        // is what the dialogs later return.
        auto* row = new QTreeWidgetItem(m_grid, {sale.fecha.toString(QStringLiteral("dd/MM/yyyy")), sale.numero,
                                                 formatByPattern(QString::number(sale.precioVenta, 'f', 4),
                                                                 QStringLiteral("#,##0.00"))});
        row->setTextAlignment(PriceColumn, Qt::AlignRight | Qt::AlignVCenter);
    }
    // A current row lets Enter in the pop-up take the first price without an arrow key being
    // pressed.
    if (m_grid->topLevelItemCount() > 0)
        m_grid->setCurrentItem(m_grid->topLevelItem(0));
}

void PriceHistoryGrid::clear()
{
    m_grid->clear();
}

QString PriceHistoryGrid::price(int row) const
{
    // topLevelItem() answers null for an index out of range, which covers price(0) on an empty
    // grid.
    const QTreeWidgetItem* item = m_grid->topLevelItem(row);
    return item ? item->text(PriceColumn) : QString();
}

frmDlgShowClienteArticuloVentas::frmDlgShowClienteArticuloVentas(clsTransacciones& documents, QWidget* parent)
    : QDialog(parent),
      m_documents(documents),
      m_cuenta(new QLineEdit(this)),
      m_nombreCuenta(nameBox(this, "txtNombreCuenta")),
      m_articulo(new QLineEdit(this)),
      m_nombreArticulo(nameBox(this, "txtNombreArticulo")),
      m_grid(this)
{
    setObjectName(QStringLiteral("frmDlgShowClienteArticuloVentas"));
    setWindowTitle(QStringLiteral("Precios por articulo y cliente"));
    m_cuenta->setObjectName(QStringLiteral("txtCuentaCliente"));
    m_cuenta->setMaxLength(AccountWidth);
    m_articulo->setObjectName(QStringLiteral("txtCodigoArticulo"));
    m_articulo->setMaxLength(ArticleWidth);
    auto* close = new QPushButton(QStringLiteral("Cerrar"), this);
    close->setObjectName(QStringLiteral("Command1"));
    close->setAutoDefault(false);

    auto* codes = new QGridLayout;
    codes->addWidget(new QLabel(QStringLiteral("Codigo de cliente:"), this), 0, 0);
    codes->addWidget(m_cuenta, 0, 1);
    codes->addWidget(m_nombreCuenta, 0, 2);
    codes->addWidget(new QLabel(QStringLiteral("Codigo de articulo:"), this), 1, 0);
    codes->addWidget(m_articulo, 1, 1);
    codes->addWidget(m_nombreArticulo, 1, 2);
    codes->setColumnStretch(2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(codes);
    layout->addWidget(new QLabel(QStringLiteral("Detalle de ultimas ventas"), this));
    layout->addWidget(m_grid.widget(), 1);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(560, 360);

    // eventFilter() does not look at which object it watches, so a widget added here would get the
    // same Enter handling.
    for (QLineEdit* box : {m_cuenta, m_articulo})
        box->installEventFilter(this);
    connect(m_cuenta, &QLineEdit::editingFinished, this, [this] { customerLeft(); });
    connect(m_articulo, &QLineEdit::editingFinished, this, [this] { articleLeft(); });
    connect(m_grid.widget(), &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { choose(item->text(PriceColumn)); });
    // The button takes the price of the first row, not of the selected one; with an empty grid the
    // result is empty.
    connect(close, &QPushButton::clicked, this, [this] { choose(m_grid.price(0)); });
}

// setText() does not emit editingFinished, so the two checks are called by hand. On a fresh dialog
// customerLeft() still finds the article box empty and leaves the grid alone; articleLeft() then
// fills it once. An unknown code gives its message before the window is shown.
QString frmDlgShowClienteArticuloVentas::ShowList(const QString& codigoArticulo, const QString& cuentaCliente)
{
    m_result.clear();
    m_cuenta->setText(cuentaCliente);
    customerLeft();
    m_articulo->setText(codigoArticulo);
    articleLeft();
    m_cuenta->setReadOnly(true);
    m_articulo->setReadOnly(true);
    exec();
    return m_result;
}

bool frmDlgShowClienteArticuloVentas::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in a code box moves on; leaving the box runs its check.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Moving the focus makes the box emit editingFinished, which runs its check. The key
            // is then swallowed, since QLineEdit would otherwise emit the same signal for Enter as
            // well.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmDlgShowClienteArticuloVentas::customerLeft()
{
    // An empty box is no error, so the user can pass through it without a message.
    if (m_cuenta->text().trimmed().isEmpty())
        return;
    // Written back to the box because fillWhenBoth() later reads the code from there, not from a
    // variable.
    m_cuenta->setText(paddedCode(m_cuenta->text(), AccountWidth));
    const auto account = m_documents.Cuentas().Item(m_cuenta->text());
    if (!account) {
        prompter()->message(QStringLiteral("codigo de cliente no existe"), QString(), Prompter::Icon::None,
                            Prompter::Buttons::Ok);
        // With the unknown code wiped, fillWhenBoth() cannot run on it, and leaving the box again
        // brings no second message.
        m_cuenta->clear();
        m_nombreCuenta->clear();
        return;
    }
    m_nombreCuenta->setText(account->Nombre());
    fillWhenBoth();
}

void frmDlgShowClienteArticuloVentas::articleLeft()
{
    const QString typed = m_articulo->text().trimmed();
    if (typed.isEmpty())
        return;
    // A lone "%" is neither padded nor looked up as an article, as either step would end in the
    // message below; it goes to the query as it stands.
    if (typed == QStringLiteral("%")) {
        fillWhenBoth();
        return;
    }
    m_articulo->setText(paddedCode(typed, ArticleWidth));
    const auto article = m_documents.Articulos().Item(m_articulo->text());
    if (!article) {
        prompter()->message(QStringLiteral("codigo de articulo no existe"), QString(), Prompter::Icon::None,
                            Prompter::Buttons::Ok);
        m_articulo->clear();
        m_nombreArticulo->clear();
        return;
    }
    m_nombreArticulo->setText(article->Nombre());
    fillWhenBoth();
}

void frmDlgShowClienteArticuloVentas::fillWhenBoth()
{
    // Both checks end here, in whichever order the boxes are filled: the first finds the other box
    // empty and returns, the second loads the grid.
    if (m_cuenta->text().trimmed().isEmpty() || m_articulo->text().trimmed().isEmpty())
        return;
    // Blanks typed around "%" are dropped, while a real code keeps its leading spaces, because the
    // padded form is the one that was looked up.
    const QString articulo = m_articulo->text().trimmed() == QStringLiteral("%") ? QStringLiteral("%") : m_articulo->text();
    m_grid.fill(m_documents, m_cuenta->text(), articulo);
}

void frmDlgShowClienteArticuloVentas::choose(const QString& price)
{
    // Must be set before accept(), which ends the exec() in ShowList().
    m_result = price;
    accept();
}

// There are no buttons here: a double click or Enter takes a price, and Esc is left to QDialog.
frmDlgConsultarArticuloCuenta::frmDlgConsultarArticuloCuenta(clsTransacciones& documents, QWidget* parent)
    : QDialog(parent, Qt::Tool), m_documents(documents), m_grid(this)
{
    setObjectName(QStringLiteral("frmDlgConsultarArticuloCuenta"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid.widget());
    resize(360, 220);
    connect(m_grid.widget(), &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        m_result = item->text(PriceColumn);
        accept();
    });
}

QString frmDlgConsultarArticuloCuenta::ShowList(const QString& codigoArticulo, const QString& cuentaCliente)
{
    // The dialog can be used again, so the price of an earlier call must go first; otherwise Esc
    // would return it.
    m_result.clear();
    setWindowTitle(QStringLiteral("Consulta de precios anteriores"));
    // The codes go to the query without padding or check, so the caller must pass them in the form
    // the query is to use.
    m_grid.fill(m_documents, cuentaCliente, codigoArticulo);
    // With the focus on the grid the arrow keys move through the rows at once.
    m_grid.widget()->setFocus();
    exec();
    return m_result;
}

void frmDlgConsultarArticuloCuenta::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Without a current row the result stays empty although the dialog is accepted, so callers
        // tell a choice by the returned text.
        if (const QTreeWidgetItem* row = m_grid.widget()->currentItem())
            m_result = row->text(PriceColumn);
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace nv
