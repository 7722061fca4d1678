/*
 * Asks for an import target and a source file, checks that the file exists and packs the answers
 * into a parameter bag. The selected row decides which file types the open dialog offers, and
 * m_filterIndex remembers which of them was taken, with 0 meaning none yet. A caller may put back
 * an earlier choice with offer, then runs ShowOpen, and can read choice afterwards. Just importar
 * fills the bag, so every other way of closing returns nothing.
 */
#include "app/tools/import/frmImportarDatos.h"

#include "exchange/import/clsTavexImport.h"
#include "platform/prompts/Prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace nv::dataimport {

// Targets and sources are held by reference and must outlive the window. An empty or missing start
// path falls back to the program's own folder.
frmImportarDatos::frmImportarDatos(const clsTargetTables& targets, const clsDataSources& sources,
                                   const QString& startPath, QWidget* parent)
    : RunDialog(parent),
      m_targets(targets),
      m_sources(sources),
      m_folder(!startPath.isEmpty() && QDir(startPath).exists() ? startPath : QCoreApplication::applicationDirPath()),
      m_list(new QListWidget(this)),
      m_path(new QLineEdit(this)),
      m_browse(new QToolButton(this)),
      m_importar(new QPushButton(QStringLiteral("Importar"), this)),
      m_cerrar(new QPushButton(QStringLiteral("Cerrar"), this))
{
    setObjectName(QStringLiteral("frmImportarDatos"));
    setWindowTitle(QStringLiteral("Importar Información"));
    m_list->setObjectName(QStringLiteral("List1"));
    m_path->setObjectName(QStringLiteral("Text1"));
    m_browse->setObjectName(QStringLiteral("Command1"));
    m_browse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_browse->setToolTip(QStringLiteral("Buscar archivo"));
    m_importar->setObjectName(QStringLiteral("Command2"));
    m_cerrar->setObjectName(QStringLiteral("Command3"));
    m_importar->setAutoDefault(false);
    m_cerrar->setAutoDefault(false);

    auto* frame = new QGroupBox(QStringLiteral("Informacion a Importar"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(m_list);
    // Rows are added in the order of targets, so a row number is also an index into m_targets;
    // filter and importar depend on this.
    for (const clsTargetTable& target : targets)
        m_list->addItem(target.Name);

    auto* source = new QHBoxLayout;
    source->addWidget(m_path, 1);
    source->addWidget(m_browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_importar);
    buttons->addWidget(m_cerrar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addWidget(label(QStringLiteral("Label1"), QStringLiteral("Importar desde:")));
    layout->addLayout(source);
    layout->addLayout(buttons);
    resize(460, 320);

    // Connected before the first row is selected, so that selection already passes through
    // selectTarget.
    connect(m_list, &QListWidget::currentRowChanged, this, &frmImportarDatos::selectTarget);
    connect(m_browse, &QToolButton::clicked, this, &frmImportarDatos::browse);
    connect(m_importar, &QPushButton::clicked, this, &frmImportarDatos::importar);
    connect(m_cerrar, &QPushButton::clicked, this, &QDialog::reject);
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
}

void frmImportarDatos::offer(const Choice& choice)
{
    // Rejects the -1 of a choice never made and a row beyond the present list; the window then
    // stays as the constructor left it.
    if (choice.target < 0 || choice.target >= m_list->count())
        return;
    // The row must be set before the filter index, because a row change runs selectTarget, which
    // zeroes the index. Offering row 2 with filter 3 gives 0 first and then 3; in the reverse
    // order the 3 would be lost.
    m_list->setCurrentRow(choice.target);
    m_path->setText(choice.path);
    m_filterIndex = choice.filterIndex;
    // The folder changes only for a non-empty path whose folder still exists; otherwise browse
    // starts from the folder set by the constructor.
    if (const QString folder = QFileInfo(choice.path).absolutePath(); !choice.path.isEmpty() && QDir(folder).exists())
        m_folder = folder;
}

frmImportarDatos::Choice frmImportarDatos::choice() const
{
    return {m_list->currentRow(), m_path->text(), m_filterIndex};
}

std::optional<clsParameters> frmImportarDatos::ShowOpen()
{
    // Clears the result of an earlier showing, so that a cancelled one cannot return it.
    m_parameters.reset();
    exec();
    return m_parameters;
}

// With the index back at 0, browse opens on filter 1 and importar works out the type from the
// path.
void frmImportarDatos::selectTarget(int row)
{
    Q_UNUSED(row);
    // A new target offers its own file types; the dialog proposes no file again.
    m_filterIndex = 0;
}

// A target with FileType 1 brings its own filter text in Tag. For the others the text is built
// from the sources in order: names A and B with extensions x and y give "A|x|B|y". With no row
// selected the source list is used too.
QString frmImportarDatos::filter() const
{
    const int row = m_list->currentRow();
    if (row >= 0 && size_t(row) < m_targets.size() && m_targets[size_t(row)].FileType == 1)
        return m_targets[size_t(row)].Tag;
    QStringList parts;
    for (const clsDataSource& source : m_sources)
        parts << source.Name << source.Extension;
    return parts.join(QLatin1Char('|'));
}

QString frmImportarDatos::wantedFiles() const
{
    // The filter pairs each kind's name with its pattern.
    const QStringList parts = filter().split(QLatin1Char('|'));
    // Names stand at the even positions, so "A|x|B|y" yields "A, B".
    QStringList names;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        names << parts.at(i);
    return names.join(QStringLiteral(", "));
}

void frmImportarDatos::browse()
{
    Prompter::FileDialog dialog;
    dialog.folder = m_folder;
    dialog.filter = filter();
    dialog.filterIndex = m_filterIndex > 0 ? m_filterIndex : 1;
    // Cancelling the dialog leaves the path, filter index and folder untouched. A chosen file
    // updates all three, so the next browse opens in the same folder with the same filter.
    const std::optional<Prompter::ChosenFile> chosen = prompter()->openFileOfType(dialog);
    if (!chosen)
        return;
    m_path->setText(chosen->path);
    m_filterIndex = chosen->filterIndex;
    m_folder = QFileInfo(chosen->path).absolutePath();
}

void frmImportarDatos::importar()
{
    const QString path = m_path->text();
    if (path.isEmpty()) {
        prompter()->message(QStringLiteral("Seleccione un nombre de archivo"), QString(), Prompter::Icon::Warning);
        return;
    }
    // False for a missing path as well as for a folder; the folder case gets the longer text
    // below. Both return without accept, so the window stays open for a correction.
    if (!QFileInfo(path).isFile()) {
        QString text = QStringLiteral("Seleccione un nombre de archivo que exista");
        // A folder is no file: the message says which file the box wants.
        if (QFileInfo(path).isDir())
            text += QStringLiteral("\n«%1» es una carpeta; «%2» pide un archivo: %3")
                        .arg(QDir::toNativeSeparators(path), m_list->currentItem() ? m_list->currentItem()->text() : QString(),
                             wantedFiles());
        prompter()->message(text, QString(), Prompter::Icon::Warning);
        return;
    }
    // A path typed without the dialog takes the file type its extension names.
    const int sourceIndex = m_filterIndex > 0 ? m_filterIndex : sourceForPath(m_sources, path);
    // An index taken from the dialog or restored by offer goes before the extension; sourceForPath
    // is asked only while the index is 0.
    clsParameters bag;
    // All three values travel as text, the two indexes included. TargetTypeIndex is the zero-based
    // list row, so the third target is sent as "2".
    for (const auto& [name, value] :
         {std::pair{QStringLiteral("FileName"), path}, std::pair{QStringLiteral("SourceTypeIndex"), QString::number(sourceIndex)},
          std::pair{QStringLiteral("TargetTypeIndex"), QString::number(m_list->currentRow())}})
        bag.add(bag.CreateParameter(name, 0, Value(value), 0, QString(), 0));
    // The bag is stored before accept ends the modal loop, since ShowOpen returns m_parameters as
    // soon as exec comes back.
    m_parameters = bag;
    accept();
}

}  // namespace nv::dataimport
