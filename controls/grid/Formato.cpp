/*
 * Edits the column settings of the selected grid, one column at a time, on a property page.
 * loadSelection reads the grid into m_columnValues, one string list per column with one entry per
 * field; LoadColumn copies a column from that buffer into the inputs and StoreColumn copies the
 * inputs back. The grid itself changes only in ApplyChanges, which stores the shown column first
 * and then writes the buffer out. Work on the grid and the buffer runs in steps, and a false
 * result from one ends the sequences that check it.
 */
#include "controls/grid/Grid.h"
#include "controls/grid/GridKeys.h"
#include "controls/grid/PropertyPage.h"
#include "runtime/NvError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace nv {

namespace {

// The fields of a column, by number.
enum Field {
    // The values index a column's string list, from FontField 0 to MaxLengthField 13, so each list
    // needs at least 14 entries. showField and fieldText handle MaxLengthField in their default
    // branch, so a new field needs a case of its own in both.
    FontField, VisibleField, EnabledField, AlignField, HeaderField, WidthField, ForeField, BackField, MaskField,
    TypeField, StyleField, SortedField, ListField, MaxLengthField,
};

// The chooser opens its list only after saving the shown column and rereading the count.
class ColumnChooser : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> beforeDropDown;

    void showPopup() override
    {
        // The hook clears and refills the items, so it must run before the popup is built from
        // them. Left empty, the list simply opens.
        if (beforeDropDown)
            beforeDropDown();
        QComboBox::showPopup();
    }
};

// Text form of a check box in the buffer; it is read back as a number, where anything but 0 means
// set.
QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

Formato::Formato(QWidget* parent) : PropertyPage(QStringLiteral("Formato"), parent)
{
    auto* chooser = new ColumnChooser(this);
    cmbcolActual = chooser;
    cmbcolActual->setEditable(true);
    // With NoInsert a column number can be typed without becoming an entry of the list.
    cmbcolActual->setInsertPolicy(QComboBox::NoInsert);
    txtcoltype = new QComboBox(this);
    txtcoltype->addItems({QStringLiteral("Text"), QStringLiteral("Combo"), QStringLiteral("Check")});
    txtColHeader = new QLineEdit(this);
    chkColVisible = new QCheckBox(QStringLiteral("Visible"), this);
    chkColEnabled = new QCheckBox(QStringLiteral("Enable"), this);
    txtColAling = new QComboBox(this);
    txtColAling->setEditable(true);
    txtcolWidth = new QLineEdit(this);
    txtColInputMask = new QLineEdit(this);
    txtColBackcolor = new QLineEdit(this);
    txtColforeColor = new QLineEdit(this);
    txtColFont = new QLineEdit(this);
    txtMaxLength = new QLineEdit(this);
    txtStyle = new QComboBox(this);
    txtStyle->setEditable(true);
    txtList = new QLineEdit(this);
    txtSorted = new QCheckBox(QStringLiteral("Sorted"), this);
    const std::pair<QWidget*, const char*> names[] = {
        {cmbcolActual, "cmbcolActual"},       {txtcoltype, "txtcoltype"},       {txtColHeader, "txtColHeader"},
        {chkColVisible, "chkColVisible"},     {chkColEnabled, "chkColEnabled"}, {txtColAling, "txtColAling"},
        {txtcolWidth, "txtcolWidth"},         {txtColInputMask, "txtColInputMask"},
        {txtColBackcolor, "txtColBackcolor"}, {txtColforeColor, "txtColforeColor"},
        {txtColFont, "txtColFont"},           {txtMaxLength, "txtMaxLength"},   {txtStyle, "txtStyle"},
        {txtList, "txtList"},                 {txtSorted, "txtSorted"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QString::fromLatin1(name));

    auto* selection = new QGroupBox(QStringLiteral("Column Selection"), this);
    addRow(selection, 0, QStringLiteral("Current Column:"), cmbcolActual);
    addRow(selection, 1, QStringLiteral("Column Type:"), txtcoltype);
    addRow(selection, 2, QStringLiteral("Column Header:"), txtColHeader);
    auto* properties = new QGroupBox(QStringLiteral("Column Properties"), this);
    addRow(properties, 0, QString(), chkColVisible);
    addRow(properties, 1, QString(), chkColEnabled);
    addRow(properties, 2, QStringLiteral("Aling:"), txtColAling);
    addRow(properties, 3, QStringLiteral("Width"), txtcolWidth);
    auto* style = new QGroupBox(QStringLiteral("Column Style"), this);
    addRow(style, 0, QStringLiteral("InputMask:"), txtColInputMask);
    addRow(style, 1, QStringLiteral("Backcolor:"), txtColBackcolor);
    addRow(style, 2, QStringLiteral("ForeColor:"), txtColforeColor);
    addRow(style, 3, QStringLiteral("Font:"), txtColFont);
    auto* text = new QGroupBox(QStringLiteral("Text Type"), this);
    addRow(text, 0, QStringLiteral("MaxLength:"), txtMaxLength);
    auto* combo = new QGroupBox(QStringLiteral("Combo Type"), this);
    addRow(combo, 0, QStringLiteral("Style:"), txtStyle);
    addRow(combo, 1, QString(), txtSorted);
    addRow(combo, 2, QStringLiteral("List:"), txtList);
    body()->addWidget(selection, 0, 0, 1, 2);
    body()->addWidget(properties, 1, 0);
    body()->addWidget(style, 1, 1);
    body()->addWidget(text, 2, 0);
    body()->addWidget(combo, 2, 1);

    step([&] {
        // Until a grid is read, a count of 3 offers columns 1 and 2. A count of 1 would leave the
        // list empty and make FillColumnList throw.
        m_columnCount = 3;
        FillColumnList();
        FillAlignList();
    });

    // Connected after the lists are filled, so that filling them does not mark the page as changed
    // through these handlers.
    const auto changed = [this] { setChanged(true); };
    for (QLineEdit* edit : {txtColFont, txtColHeader, txtcolWidth, txtColforeColor, txtColBackcolor, txtColInputMask,
                            txtList, txtMaxLength})
        connect(edit, &QLineEdit::textChanged, this, changed);
    for (QComboBox* box : {txtColAling, txtStyle})
        markChangedOn(box);
    connect(txtcoltype, &QComboBox::currentIndexChanged, this, changed);
    for (QCheckBox* box : {chkColVisible, chkColEnabled, txtSorted})
        connect(box, &QCheckBox::clicked, this, changed);

    // The shown column is stored first because FillColumnList resets the choice to the first
    // entry, after which chosenColumn would name another column. The results are not checked: the
    // list opens whatever the steps return.
    chooser->beforeDropDown = [this] {
        step([&] { StoreColumn(chosenColumn()); });
        step([&] { readColumnCount(); });
        step([&] { FillColumnList(); });
    };
    connect(cmbcolActual, &QComboBox::activated, this, [this] { step([&] { LoadColumn(chosenColumn()); }); });
    // Covers a typed number, taken when Enter is pressed or the field loses the focus; activated
    // covers a pick from the list.
    connect(cmbcolActual->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { step([&] { LoadColumn(chosenColumn()); }); });
}

// The first call for a box creates its grid layout and later calls find and reuse it. Adding the
// input to the layout also makes the box its parent. With an empty caption column 0 stays free, so
// the input still lines up with the others.
void Formato::addRow(QGroupBox* box, int row, const QString& caption, QWidget* input)
{
    auto* layout = qobject_cast<QGridLayout*>(box->layout());
    if (!layout)
        layout = new QGridLayout(box);
    if (!caption.isEmpty()) {
        QLabel* text = label(caption, box);
        text->setBuddy(input);
        layout->addWidget(text, row, 0);
    }
    layout->addWidget(input, row, 1);
}

// Lists columns 1 to m_columnCount - 1 and leaves out column 0: a count of 4 gives 1, 2 and 3. A
// count of 1 or less gives an empty list and throws, so the calls to it sit inside a step.
void Formato::FillColumnList()
{
    cmbcolActual->clear();
    for (int c = 1; c < m_columnCount; ++c)
        cmbcolActual->addItem(QString::number(c));
    if (cmbcolActual->count() == 0)
        throw NvError::runtime(rt::InvalidArgument, QStringLiteral("formato"));
    cmbcolActual->setCurrentIndex(0);
}

void Formato::FillAlignList()
{
    txtColAling->clear();
    // Each entry must begin with its one-digit value, because ApplyChanges keeps only the first
    // character.
    txtColAling->addItems({QStringLiteral("0 - vbLeftJustify"), QStringLiteral("1 - vbRightJustify"),
                           QStringLiteral("2 - vbCenter")});
    txtColAling->setCurrentIndex(0);
}

// Reads the text, not the index: the box takes typed numbers, and entry 0 stands for column 1. The
// calls to it sit inside a step, together with the use of the result.
qint16 Formato::chosenColumn() const
{
    return gridkeys::toInt16(cmbcolActual->currentText());
}

void Formato::readColumnCount()
{
    m_columnCount = selectedGrid()->bgColumnCount();
    // Makes one row more than the count: 4 columns give rows 0 to 4. Rows already there keep their
    // stored edits, new ones start as empty strings, and a count below 0 gives no rows.
    m_columnValues.resize(std::max<qsizetype>(0, m_columnCount + 1), QStringList(FieldCount));
}

// Gives direct access to one buffer entry; the reference holds only until the buffer is resized.
// The row is checked against the buffer as well as the count, since the constructor sets a count
// without sizing the buffer. The index is not checked and must be below FieldCount.
QString& Formato::field(qint16 column, int index)
{
    if (column < 0 || column > m_columnCount || column >= m_columnValues.size())
        throw NvError::runtime(rt::SubscriptOutOfRange, QStringLiteral("formato"));
    return m_columnValues[column][index];
}

void Formato::loadSelection()
{
    Grid* grid = selectedGrid();
    if (!step([&] { readColumnCount(); }))
        return;
    // Same range as the chooser's list, so each column it offers has been read from the grid.
    for (qint16 c = 1; c < m_columnCount; ++c) {
        QStringList& values = m_columnValues[c];
        const bool read = step([&] {
            values[FontField] = QString::number(grid->ColFont(c));
            values[VisibleField] = flag(grid->ColVisible(c));
            values[EnabledField] = flag(grid->ColEnabled(c));
            values[AlignField] = QString::number(grid->ColAling(c));
            values[HeaderField] = grid->ColHeader(c);
            values[WidthField] = QString::number(grid->colWidth(c));
            values[ForeField] = QString::number(grid->ColforeColor(c));
            values[BackField] = QString::number(grid->ColBackcolor(c));
            values[MaskField] = grid->ColInputMask(c);
            // The grid's types start one higher than the combo box index: type 2 is stored as 1,
            // which selects "Combo". ApplyChanges adds the 1 back.
            values[TypeField] = QString::number(gridkeys::toInt16(grid->ColType(c)) - 1);
            values[StyleField] = QString::number(grid->Style(c));
            values[SortedField] = flag(grid->Sorted(c));
            values[ListField] = grid->List(c);
            values[MaxLengthField] = QString::number(grid->MaxLength(c));
        });
        if (!read)
            return;
    }
    // Reached only when every column was read; it shows the column named in the chooser, which
    // need not be the first.
    step([&] { LoadColumn(chosenColumn()); });
}

// Mirror of fieldText: both must tie an index to the same input, or a column would change just by
// being shown and stored again.
void Formato::showField(int index, const QString& text)
{
    switch (index) {
    case FontField: txtColFont->setText(text); break;
    case VisibleField: chkColVisible->setChecked(gridkeys::toInt16(text) != 0); break;
    case EnabledField: chkColEnabled->setChecked(gridkeys::toInt16(text) != 0); break;
    // Sets the bare number as text, without picking a list entry: alignment 2 appears as "2", not
    // as "2 - vbCenter".
    case AlignField: txtColAling->setEditText(text); break;
    case HeaderField: txtColHeader->setText(text); break;
    case WidthField: txtcolWidth->setText(text); break;
    case ForeField: txtColforeColor->setText(text); break;
    case BackField: txtColBackcolor->setText(text); break;
    case MaskField: txtColInputMask->setText(text); break;
    case TypeField: txtcoltype->setCurrentIndex(gridkeys::toInt16(text)); break;
    case StyleField: txtStyle->setEditText(text); break;
    case SortedField: txtSorted->setChecked(gridkeys::toInt16(text) != 0); break;
    case ListField: txtList->setText(text); break;
    default: txtMaxLength->setText(text); break;
    }
}

QString Formato::fieldText(int index) const
{
    switch (index) {
    case FontField: return txtColFont->text();
    case VisibleField: return flag(chkColVisible->isChecked());
    case EnabledField: return flag(chkColEnabled->isChecked());
    case AlignField: return txtColAling->currentText();
    case HeaderField: return txtColHeader->text();
    case WidthField: return txtcolWidth->text();
    case ForeField: return txtColforeColor->text();
    case BackField: return txtColBackcolor->text();
    case MaskField: return txtColInputMask->text();
    // A box with nothing selected gives -1, which ApplyChanges turns into type 0.
    case TypeField: return QString::number(txtcoltype->currentIndex());
    case StyleField: return txtStyle->currentText();
    case SortedField: return flag(txtSorted->isChecked());
    case ListField: return txtList->text();
    default: return txtMaxLength->text();
    }
}

// Runs one step per field and stops at the first failure, leaving the fields before it already
// replaced. A column out of range fails at the first field, before any input is touched.
void Formato::LoadColumn(qint16 column)
{
    for (int f = 0; f < FieldCount; ++f) {
        if (!step([&] { showField(f, field(column, f)); }))
            return;
    }
}

// Writes to the buffer only, so switching between columns keeps the edits without touching the
// grid. It stops at the first failing field, and the fields stored before it keep their new
// values.
void Formato::StoreColumn(qint16 column)
{
    for (int f = 0; f < FieldCount; ++f) {
        if (!step([&] { field(column, f) = fieldText(f); }))
            return;
    }
}

// Writes the buffer to the grid column by column. The steps are chained with && so that the first
// failure ends the whole run; columns and settings written before it are not taken back.
void Formato::ApplyChanges()
{
    Grid* grid = selectedGrid();
    // The inputs of the shown column may be newer than the buffer, so they are stored before the
    // loop reads it.
    if (!grid || !step([&] { StoreColumn(chosenColumn()); }))
        return;
    const auto number = [](const QString& text) { return gridkeys::toInt16(text); };
    // The buffer has one row more than the count, hence size - 1: 4 columns give 5 rows, and
    // columns 1 to 3 are written. With an empty buffer the bound is -1 and nothing is written.
    for (qint16 c = 1; c < m_columnValues.size() - 1; ++c) {
        const QStringList& v = m_columnValues[c];
        // Declared outside the step because the choice of type-specific settings below needs it
        // afterwards.
        qint16 type = 0;
        const bool written =
            step([&] {
                type = static_cast<qint16>(number(v[TypeField]) + 1);
                grid->setColType(c, QString::number(type));
            }) &&
            step([&] { grid->setColFont(c, number(v[FontField])); }) &&
            step([&] { grid->setColVisible(c, number(v[VisibleField]) != 0); }) &&
            step([&] { grid->setColEnabled(c, number(v[EnabledField]) != 0); }) &&
            step([&] { grid->setColHeader(c, v[HeaderField]); }) &&
            step([&] { grid->setColWidth(c, gridkeys::toInt32(v[WidthField])); }) &&
            step([&] { grid->setColforeColor(c, gridkeys::toInt32(v[ForeField])); }) &&
            step([&] { grid->setColBackcolor(c, gridkeys::toInt32(v[BackField])); }) &&
            step([&] { grid->setColInputMask(c, v[MaskField]); });
        if (!written)
            return;
        // Alignment and maximum length go only to text columns, style, sorting and list only to
        // combo columns. For any other type these values stay in the buffer and are not sent to
        // the grid.
        if (type == Col_TextBox) {
            // The first character is the value: "2 - vbCenter" picked from the list and a loaded
            // "2" both give 2.
            if (!step([&] { grid->setColAling(c, number(v[AlignField].left(1))); }) ||
                !step([&] { grid->setMaxLength(c, gridkeys::toInt32(v[MaxLengthField])); }))
                return;
        } else if (type == Col_ComboBox) {
            if (!step([&] { grid->setStyle(c, number(v[StyleField])); }) ||
                !step([&] { grid->setSorted(c, number(v[SortedField]) != 0); }) ||
                !step([&] { grid->setList(c, v[ListField]); }))
                return;
        }
    }
}

}  // namespace nv
