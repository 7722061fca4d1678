#include "app/tools/frmImport.h"

#include "controls/widgets/Twips.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nv {

namespace {

// Keys are right-aligned in 20 characters: the column, as wide as the key, shows
// the key without its padding, so that nothing of it is cut and the documents'
// names beside it show from their first letters.
class KeyColumn : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return QStyledItemDelegate::displayText(value, locale).trimmed();
    }
};

}  // namespace

frmImport::frmImport(std::shared_ptr<clsAnno> year, QWidget* parent, QProgressBar* progress)
    : RunDialog(parent),
      m_import(std::move(year)),
      m_path(new QLineEdit(this)),
      m_choose(new QPushButton(QStringLiteral("..."), this)),
      m_branch(new QLineEdit(this)),
      m_grid(new QTableWidget(0, 3, this)),
      m_importar(new QPushButton(QStringLiteral("Importar"), this)),
      m_cerrar(new QPushButton(QStringLiteral("Cerrar"), this)),
      m_progress(progress)
{
    setObjectName(QStringLiteral("frmImport"));
    setWindowTitle(QStringLiteral("Importar"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_path->setObjectName(QStringLiteral("Text1"));
    m_path->setEnabled(false);
    m_choose->setObjectName(QStringLiteral("Command1"));
    m_choose->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_branch->setObjectName(QStringLiteral("Text2"));
    m_branch->setFixedWidth(twips(900));
    m_grid->setObjectName(QStringLiteral("grdDetalle"));
    m_grid->setHorizontalHeaderLabels(
        {QStringLiteral("control"), QStringLiteral("documento a copiar"), QStringLiteral("resultado")});
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A row is one line: a document's number stays beside its type and date, never on a hidden second line.
    m_grid->setWordWrap(false);
    m_grid->setItemDelegateForColumn(0, new KeyColumn(m_grid));
    const int widths[] = {1500, 3500, 6000};
    for (int column = 0; column < 3; ++column)
        m_grid->setColumnWidth(column, twips(widths[column]));
    m_importar->setObjectName(QStringLiteral("Command2"));
    m_importar->setEnabled(false);
    m_cerrar->setObjectName(QStringLiteral("Command3"));
    for (QPushButton* button : {m_choose, m_importar, m_cerrar})
        button->setAutoDefault(false);

    auto* top = new QGridLayout;
    // The file button shows a picture: its letter is its label's.
    QLabel* from = label(QStringLiteral("Label1"), QStringLiteral("Importar &desde:"));
    from->setBuddy(m_choose);
    top->addWidget(from, 0, 0);
    top->addWidget(m_path, 0, 1);
    top->addWidget(m_choose, 0, 2);
    top->addWidget(label(QStringLiteral("Label3"), QStringLiteral("Codigo Sucursal:")), 1, 0);
    auto* code = new QHBoxLayout;
    code->addWidget(m_branch);
    code->addStretch();
    top->addLayout(code, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_importar);
    buttons->addWidget(m_cerrar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(label(QStringLiteral("Label2"), QStringLiteral("Transacciones a importar")));
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    // The three columns and the grid's frame and scroll bar.
    resize(twips(1500 + 3500 + 6000 + 900), twips(6000));

    connect(m_choose, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(m_importar, &QPushButton::clicked, this, [this] { importar(); });
    connect(m_cerrar, &QPushButton::clicked, this, [this] { reject(); });
}

frmImport::~frmImport() = default;

void frmImport::chooseFile()
{
    Prompter::FileDialog dialog;
    dialog.filter = QStringLiteral("Archivo norvanta (*.nve)|*.nve");
    // Where exports and received files are kept.
    dialog.folder = m_import.exchangeFolder();
    const QString path = prompter()->openFile(dialog).value_or(QString());
    m_path->setText(path);
    m_importar->setEnabled(false);
    if (path.isEmpty())
        return;
    // The rows of the file before are not this file's, whether or not it opens.
    clearRows();
    try {
        m_import.open(path);
        m_branch->setText(m_import.proposedBranch());
    } catch (const NvError& error) {
        prompter()->message(NvError::shownText(error.description()), QString(), Prompter::Icon::Critical);
    }
    m_importar->setEnabled(m_import.isOpen());
}

void frmImport::importar()
{
    if (running())
        return;
    lockControls(true);
    m_import.importar(m_branch->text(), *this);
    // A run stopped by a refusal ends on the row that says why.
    m_grid->scrollToBottom();
    lockControls(false);
}

void frmImport::lockControls(bool running)
{
    setRunning(running);
    for (QWidget* control : {static_cast<QWidget*>(m_choose), static_cast<QWidget*>(m_importar),
                             static_cast<QWidget*>(m_cerrar), static_cast<QWidget*>(m_branch)})
        control->setEnabled(!running);
    // A run that failed closed the file: it must be chosen again.
    m_importar->setEnabled(!running && m_import.isOpen());
}

void frmImport::clearRows()
{
    m_grid->setRowCount(0);
}

void frmImport::addRow(const QString& control, const QString& documento, const QString& resultado)
{
    const int row = m_grid->rowCount();
    m_grid->insertRow(row);
    auto* key = new QTableWidgetItem(control);
    key->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    key->setToolTip(control.trimmed());
    m_grid->setItem(row, 0, key);
    // The columns hold the key and the document whole: never the key's end
    // alone, nor a long type's name with its number cut to "...".
    const auto holdWhole = [this](int column, const QString& text) {
        const int width = m_grid->fontMetrics().horizontalAdvance(text) +
                          2 * m_grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_grid) + 8;
        if (width > m_grid->columnWidth(column))
            m_grid->setColumnWidth(column, width);
    };
    holdWhole(0, control.trimmed());
    holdWhole(1, documento);
    m_grid->setItem(row, 1, new QTableWidgetItem(documento));
    m_grid->setItem(row, 2, new QTableWidgetItem(resultado));
}

void frmImport::processEvents()
{
    m_grid->scrollToBottom();
    QApplication::processEvents();
}

void frmImport::showProgress(int done, int total)
{
    if (!m_progress)
        return;
    if (done < 0) {
        m_progress->hide();
        return;
    }
    m_progress->setRange(0, total);
    m_progress->setValue(done);
    m_progress->show();
}

void frmImport::reject()
{
    if (!running()) {
        m_import.close();
        QDialog::reject();
    }
}

qint16 IMPORTAR_REGISTROS(const std::shared_ptr<clsAnno>& year, QWidget* parent, QProgressBar* progress)
{
    frmImport window(year, parent, progress);
    window.exec();
    return 0;
}

}  // namespace nv
