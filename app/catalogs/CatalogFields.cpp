#include "app/catalogs/CatalogFields.h"

#include "app/shell/CommandGate.h"
#include "controls/widgets/SaveStep.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/UiErrors.h"
#include "controls/widgets/WindowHelpers.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/WriteTogether.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace nv {

bool checkRight(const QString& action, clsTransacciones& documents)
{
    return CheckRight(action, documents.yearContext().loggedUser());
}

clsCollCuenta& chartOf(clsTransacciones& documents)
{
    return clsPartidas::of(documents.yearContext()).catalogo();
}

QString alignedCode(const QString& typed, int size)
{
    return clsLibraryString::padl(typed.trimmed(), size);
}

QString ledgerAccountName(clsCollCuenta& chart, const QString& code)
{
    if (code.trimmed().isEmpty())
        return {};
    const auto account = chart.Item(code);
    return account ? account->NombreCuenta() : QString();
}

bool acceptLedgerAccount(AutoText& field, QLineEdit& nameBox, clsCollCuenta& chart)
{
    nameBox.clear();
    if (field.text().trimmed().isEmpty())
        return true;
    const auto account = chart.Item(field.text());
    if (!account) {
        prompter()->message(QStringLiteral("La cuenta no existe"), QString(), Prompter::Icon::Information);
        field.setText(QString());
        return false;
    }
    nameBox.setText(account->NombreCuenta());
    return true;
}

void checkLedgerAccountOnLeave(AutoText& field, QLineEdit& nameBox, std::function<clsCollCuenta&()> chart)
{
    QObject::connect(&field, &AutoText::valid, &field, [&field, &nameBox, chart](bool& cancel) {
        runGuarded(field.objectName(), [&] { cancel = !acceptLedgerAccount(field, nameBox, chart()); });
    });
}

namespace {

// Keeps the last key typed in a list and completes what the user typed.
class TypeAhead : public QObject {
public:
    explicit TypeAhead(QComboBox& combo) : QObject(&combo), m_combo(combo)
    {
        combo.setCompleter(nullptr);
        combo.lineEdit()->installEventFilter(this);
        QObject::connect(combo.lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
            if (m_lastKey >= 32 && m_lastKey <= 254)
                comboAutoComplete(m_combo, text);
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString typed = static_cast<QKeyEvent*>(event)->text();
            m_lastKey = typed.isEmpty() ? 0 : typed.at(0).unicode();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QComboBox& m_combo;
    int m_lastKey = 0;
};

}  // namespace

void enableTypeAhead(QComboBox& combo)
{
    new TypeAhead(combo);
}

std::optional<int> resolveCatalogList(const CatalogList& list, QList<QComboBox*>& extended)
{
    QComboBox& combo = *list.combo;
    QString text = combo.currentText();
    bool chosen = combo.currentIndex() >= 0 && combo.itemText(combo.currentIndex()) == text;
    if (text.trimmed().isEmpty()) {
        text = list.count() > 0 ? list.firstName() : QStringLiteral("Ninguna");
        chosen = false;
    }
    if (!chosen) {
        // Names compare as the stored catalog compares them: "herramientas" is "Herramientas".
        int found = -1;
        for (int i = 0; i < combo.count() && found < 0; ++i)
            if (combo.itemText(i).compare(text, Qt::CaseInsensitive) == 0)
                found = i;
        if (found >= 0) {
            combo.setCurrentIndex(found);
        } else {
            list.append(text);
            combo.addItem(text);
            combo.setCurrentIndex(combo.count() - 1);
            extended.append(&combo);
        }
    }
    const int position = combo.currentIndex() + 1;
    if (position < 1 || position > list.count())
        return std::nullopt;
    return position;
}

namespace {

class ChoiceEmptier : public QObject {
public:
    explicit ChoiceEmptier(QComboBox& combo) : QObject(&combo) { combo.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Delete && key->key() != Qt::Key_Backspace)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        static_cast<QComboBox*>(watched)->setCurrentIndex(-1);
        return true;
    }
};

}  // namespace

void letChoiceBeEmptied(QComboBox* combo)
{
    new ChoiceEmptier(*combo);
}

void fillList(QComboBox* combo, const QStringList& names)
{
    combo->clear();
    combo->addItems(names);
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
}

void selectNamed(QComboBox* combo, const QString& name)
{
    combo->setCurrentIndex(comboIndexOfItem(*combo, name));
    if (combo->currentIndex() < 0 && combo->isEditable())
        combo->setEditText(QString());
}

bool writeWithNewEntries(const QString& window, const YearContext& year,
                         const std::function<void(QList<QComboBox*>& extended)>& write)
{
    QList<QComboBox*> extended;
    // The entries of items that were rolled back leave the lists again.
    const auto withdrawNewEntries = [&extended] {
        for (QComboBox* combo : extended) {
            const QString text = combo->itemText(combo->count() - 1);
            combo->removeItem(combo->count() - 1);
            combo->setCurrentIndex(-1);
            combo->setEditText(text);
        }
        extended.clear();
    };
    const StepOutcome written = runSaveReported(window, [&] {
        withdrawNewEntries();
        writeTogether(year, [&] { write(extended); });
    });
    if (!written.ran())
        withdrawNewEntries();
    return written.ran();
}

void checkOption(const QList<QAbstractButton*>& buttons, int index)
{
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        QAbstractButton* button = buttons[i];
        QButtonGroup* group = button->group();
        const bool exclusive = group && group->exclusive();
        if (exclusive)
            group->setExclusive(false);
        button->setChecked(i == index);
        if (exclusive)
            group->setExclusive(true);
    }
}

std::optional<int> checkedOption(const QList<QAbstractButton*>& buttons)
{
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return int(i);
    return std::nullopt;
}

void stepNumber(AutoText& field, int step, std::optional<int> maximum)
{
    const std::optional<Currency> typed = field.amount();
    if (!typed)
        return;
    Currency value = *typed + Currency::fromInt(step);
    if (value < Currency())
        value = Currency();
    if (maximum && value > Currency::fromInt(*maximum))
        value = Currency::fromInt(*maximum);
    field.setText(value.toString());
}

QString amountText(Currency amount, const QString& pattern)
{
    return formatByPattern(amount.toString(), pattern);
}

Currency typedAmount(const AutoText& field)
{
    const std::optional<Currency> amount = field.amount();
    if (!amount)
        throw NvError::runtime(rt::TypeMismatch);
    return *amount;
}

double typedNumber(const AutoText& field)
{
    if (!readDecimal(field.text()))
        throw NvError::runtime(rt::TypeMismatch);
    return numericValue(field.text());
}

AutoText* makeAutoText(const QString& name, int maxLength, const QString& mask)
{
    auto* box = new AutoText;
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setMask(mask);
    return box;
}

QComboBox* makeCombo(const QString& name, bool editable)
{
    auto* combo = new QComboBox;
    combo->setObjectName(name);
    combo->setEditable(editable);
    if (editable)
        combo->setInsertPolicy(QComboBox::NoInsert);
    return combo;
}

QLineEdit* makeNameBox(const QString& name)
{
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setEnabled(false);
    return box;
}

QList<QAbstractButton*> makeOptions(QWidget* owner, const QStringList& names, const QStringList& captions)
{
    auto* group = new QButtonGroup(owner);
    QList<QAbstractButton*> buttons;
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto* button = new QRadioButton(captions[i]);
        button->setObjectName(names[i]);
        group->addButton(button, int(i));
        buttons.append(button);
    }
    return buttons;
}

void fitToCharacters(QWidget& box, int characters)
{
    // A digit is the widest character codes are typed with; the frame and margins come on top.
    const int text = box.fontMetrics().horizontalAdvance(QString(characters, u'0'));
    box.setMinimumWidth(text + 16);
}

QWidget* codeAndName(QWidget* code, int codeCharacters, QWidget* name, int nameCharacters)
{
    fitToCharacters(*code, codeCharacters);
    code->setMaximumWidth(code->minimumWidth());
    fitToCharacters(*name, nameCharacters);
    auto* caption = new QLabel(QStringLiteral("Nombre:"));
    caption->setBuddy(name);
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(code);
    layout->addWidget(caption);
    layout->addWidget(name, 1);
    return holder;
}

namespace {

QWidget* lined(QBoxLayout::Direction direction, const QList<QWidget*>& widgets)
{
    auto* holder = new QWidget;
    auto* layout = new QBoxLayout(direction, holder);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets)
        layout->addWidget(widget);
    return holder;
}

}  // namespace

QWidget* inRow(const QList<QWidget*>& widgets)
{
    return lined(QBoxLayout::LeftToRight, widgets);
}

QWidget* inColumn(const QList<QWidget*>& widgets)
{
    return lined(QBoxLayout::TopToBottom, widgets);
}

QList<QWidget*> widgets(const QList<QAbstractButton*>& buttons)
{
    return {buttons.begin(), buttons.end()};
}

}  // namespace nv
