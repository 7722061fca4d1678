#include "testsupport/WindowLayout.h"

#include "platform/prompts/QtPrompter.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTreeView>

namespace nv::test {

namespace {

// Frames and layouts may share a pixel; more than that is an overlap or a cut.
constexpr int Tolerance = 1;
// How far from its input a caption may stand.
constexpr int CaptionReach = 160;
// The longest choice a list must show whole as its window opens.
constexpr int MaxShownChoice = 20;
// A child window's borders, and its title bar with them.
constexpr int MaxFrameWidth = 24;
constexpr int MaxFrameHeight = 60;

// A spin box's own text for a value, as it shows it (reached through its protected member).
struct ShownSpin : QSpinBox {
    using QSpinBox::textFromValue;
};
struct ShownDoubleSpin : QDoubleSpinBox {
    using QDoubleSpinBox::textFromValue;
};
// The longest code or number a box shows whole.
constexpr int MaxWholeCode = 12;
// The widest range of a spin box whose every value is measured.
constexpr qint64 MaxNamedValues = 100;

QString nameOf(const QWidget* widget)
{
    const QString cls = QString::fromLatin1(widget->metaObject()->className());
    return widget->objectName().isEmpty() ? cls : QStringLiteral("%1 (%2)").arg(widget->objectName(), cls);
}

int threeCharacters(const QWidget* widget)
{
    return 3 * QFontMetrics(widget->font()).averageCharWidth();
}

// The widest line of a caption as drawn, without its mnemonic marks.
int captionWidth(const QFont& font, QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line.trimmed()));
    return widest;
}

// Controls whose inner parts are their own business.
bool isComposite(const QWidget* widget)
{
    return qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QTabBar*>(widget);
}

bool isInput(const QWidget* widget)
{
    if (!widget->isEnabled() || widget->focusPolicy() == Qt::NoFocus)
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        return !rich->isReadOnly();
    return qobject_cast<const QComboBox*>(widget) != nullptr;
}

// The Alt letter of a caption ("&Guardar" gives G; "&&" is a plain "&").
QChar letterOf(const QString& text)
{
    for (qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size(); at = text.indexOf(u'&', at + 2))
        if (text[at + 1] != u'&')
            return text[at + 1].toUpper();
    return {};
}

// No two shown push buttons of the window answer the same Alt letter, and a
// button with a picture that the keyboard reaches answers one: its caption's,
// or that of the label it is the buddy of.
void checkButtonLetters(const QWidget& window, QStringList& faults)
{
    QHash<QWidget*, QChar> buddyLetters;
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() && !letterOf(label->text()).isNull())
            buddyLetters.insert(label->buddy(), letterOf(label->text()));
    QMap<QChar, QStringList> takers;
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (!button->isVisibleTo(&window) || button->window() != window.window())
            continue;
        const QString caption = button->text().remove(u'&');
        const QString shown = caption.isEmpty() ? nameOf(button) : u'"' + caption + u'"';
        QChar letter = letterOf(button->text());
        if (letter.isNull())
            letter = buddyLetters.value(button);
        if (!letter.isNull())
            takers[letter] << shown;
        else if (!button->icon().isNull() && button->focusPolicy() != Qt::NoFocus)
            faults << QStringLiteral("%1: the button %2 answers no Alt letter").arg(nameOf(&window), shown);
    }
    for (auto it = takers.cbegin(); it != takers.cend(); ++it)
        if (it.value().size() > 1)
            faults << QStringLiteral("%1: the buttons %2 take the same Alt letter %3")
                          .arg(nameOf(&window), it.value().join(QStringLiteral(", ")), QString(it.key()));
}

class Checker {
public:
    Checker(QWidget& window, QStringList& faults) : m_window(window), m_faults(faults) {}

    void checkTree(QWidget& parent)
    {
        QList<QWidget*> shown;
        for (QObject* object : parent.children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && child->isVisibleTo(&m_window))
                shown << child;
        }
        for (QWidget* child : shown) {
            checkInside(parent, *child);
            checkWidth(*child);
            if (isInput(child))
                checkCaption(*child);
            if (auto* tabs = qobject_cast<QTabWidget*>(child))
                m_tabWidgets << tabs;
            if (!isComposite(child))
                checkTree(*child);
        }
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                checkApart(*shown[i], *shown[j]);
    }

    // Every other tab of the tab controls met so far, in turn.
    void checkOtherTabs()
    {
        for (qsizetype n = 0; n < m_tabWidgets.size(); ++n) {
            QTabWidget* tabs = m_tabWidgets[n];
            const int current = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == current || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i))
                    continue;
                tabs->setCurrentIndex(i);
                settle();
                checkTree(*tabs->widget(i));
            }
            tabs->setCurrentIndex(current);
            settle();
        }
    }

private:
    void fault(const QWidget& widget, const QString& what)
    {
        m_faults << QStringLiteral("%1: %2: %3").arg(nameOf(&m_window), nameOf(&widget), what);
    }

    static void settle()
    {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }

    void checkInside(const QWidget& parent, const QWidget& child)
    {
        // A page larger than its frame both ways is shown scrolled within it (a designer's page), not cut.
        if (child.width() > parent.width() && child.height() > parent.height())
            return;
        const QRect outer = parent.rect().adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance);
        if (!outer.contains(child.geometry()))
            fault(child, QStringLiteral("lies outside %1 (%2 in %3x%4)")
                             .arg(nameOf(&parent), rectText(child.geometry()))
                             .arg(parent.width())
                             .arg(parent.height()));
    }

    void checkApart(const QWidget& a, const QWidget& b)
    {
        const QRect common = a.geometry().intersected(b.geometry());
        if (common.width() > Tolerance && common.height() > Tolerance)
            fault(a, QStringLiteral("overlaps %1 (%2 and %3)").arg(nameOf(&b), rectText(a.geometry()), rectText(b.geometry())));
    }

    void narrow(const QWidget& widget, int width, int needed, const QString& what)
    {
        if (width + Tolerance < needed)
            fault(widget, QStringLiteral("%1 is %2 pixels wide, needs %3").arg(what).arg(width).arg(needed));
    }

    void checkWidth(const QWidget& widget)
    {
        const QStyle* style = widget.style();
        if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
            if (label->wordWrap() || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
                return;
            const int indent = std::max(0, label->indent());
            narrow(widget, label->contentsRect().width(), captionWidth(label->font(), label->text()) + indent,
                   QStringLiteral("caption \"%1\"").arg(label->text()));
        } else if (const auto* box = qobject_cast<const QCheckBox*>(&widget)) {
            const int decoration = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box) +
                                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
            narrow(widget, box->width(), decoration + captionWidth(box->font(), box->text()),
                   QStringLiteral("caption \"%1\"").arg(box->text()));
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(&widget)) {
            const int decoration = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio) +
                                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
            narrow(widget, radio->width(), decoration + captionWidth(radio->font(), radio->text()),
                   QStringLiteral("caption \"%1\"").arg(radio->text()));
        } else if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
            if (button->text().isEmpty())
                return;
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            narrow(widget, button->width(), captionWidth(button->font(), button->text()) + icon + 4,
                   QStringLiteral("caption \"%1\"").arg(button->text()));
        } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
            if (!group->title().isEmpty())
                narrow(widget, group->width(), captionWidth(group->font(), group->title()) + 8,
                       QStringLiteral("title \"%1\"").arg(group->title()));
        } else if (const auto* line = qobject_cast<const QLineEdit*>(&widget)) {
            const int characters = line->maxLength() > 0 && line->maxLength() < 3 ? line->maxLength() : 3;
            narrow(widget, line->width(), characters * QFontMetrics(line->font()).averageCharWidth() + 4,
                   QStringLiteral("box"));
            // A code or a number of a few characters (a cheque, an account) shows whole.
            if (line->maxLength() >= 3 && line->maxLength() <= MaxWholeCode && !line->isReadOnly()
                && line->focusPolicy() != Qt::NoFocus)
                narrowField(*line, *line, QString(line->maxLength(), u'9'));
        } else if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
            narrow(widget, widget.width(), threeCharacters(&widget) + 4, QStringLiteral("box"));
            checkShownChoice(*combo);
            checkLongestChoice(*combo);
        } else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&widget)) {
            narrow(widget, widget.width(), threeCharacters(&widget) + 4, QStringLiteral("box"));
            checkWidestHeld(*spin);
        } else if (const auto* table = qobject_cast<const QTableView*>(&widget)) {
            checkColumns(*table, *table->horizontalHeader());
        } else if (const auto* tree = qobject_cast<const QTreeView*>(&widget)) {
            checkColumns(*tree, *tree->header());
        }
    }

    // The choice a list shows as the window opens ("Todas las cuentas") reads whole in the list's field;
    // longer texts are names from the data, which a list may shorten.
    void checkShownChoice(const QComboBox& combo)
    {
        const QString shown = combo.currentText().trimmed();
        if (shown.isEmpty() || shown.size() > MaxShownChoice)
            return;
        narrow(combo, editField(combo).width(), captionWidth(combo.font(), shown) + 4,
               QStringLiteral("field showing \"%1\"").arg(shown));
    }

    // A date box shows a whole date ("30/12/2026" cut to "30/12/202" reads as another year), a spin box
    // both ends of its range.
    void checkWidestHeld(const QAbstractSpinBox& spin)
    {
        const auto* field = spin.findChild<QLineEdit*>();
        if (!field)
            return;
        QStringList held;
        if (const auto* date = qobject_cast<const QDateTimeEdit*>(&spin)) {
            held << QLocale::c().toString(QDateTime(QDate(2026, 12, 30), QTime(23, 59, 59)), date->displayFormat());
        } else if (const auto* whole = qobject_cast<const QSpinBox*>(&spin)) {
            // A short range may name its values (months): each is shown as the box shows it.
            QList<int> values{whole->minimum(), whole->maximum()};
            if (qint64(whole->maximum()) - whole->minimum() <= MaxNamedValues)
                for (qint64 value = whole->minimum() + 1; value < whole->maximum(); ++value)
                    values << int(value);
            for (int value : values)
                held << whole->prefix() + (whole->*(&ShownSpin::textFromValue))(value) + whole->suffix();
        } else if (const auto* real = qobject_cast<const QDoubleSpinBox*>(&spin)) {
            for (double end : {real->minimum(), real->maximum()})
                held << real->prefix() + (real->*(&ShownDoubleSpin::textFromValue))(end) + real->suffix();
        }
        const QFontMetrics metrics(field->font());
        const auto widest = std::max_element(held.cbegin(), held.cend(), [&](const QString& a, const QString& b) {
            return metrics.horizontalAdvance(a) < metrics.horizontalAdvance(b);
        });
        if (widest != held.cend())
            narrowField(spin, *field, *widest);
    }

    // A list's field shows each fixed choice whole; longer texts are names from the data.
    void checkLongestChoice(const QComboBox& combo)
    {
        QString longest;
        int widest = 0;
        for (int i = 0; i < combo.count(); ++i) {
            const QString text = combo.itemText(i).trimmed();
            if (text.size() > MaxShownChoice)
                continue;
            const int width = QFontMetrics(combo.font()).horizontalAdvance(text);
            if (width > widest) {
                widest = width;
                longest = text;
            }
        }
        if (longest.isEmpty())
            return;
        if (const QLineEdit* field = combo.lineEdit()) {
            narrowField(combo, *field, longest);
            return;
        }
        narrow(combo, editField(combo).width(), widest + 4, QStringLiteral("field holding \"%1\"").arg(longest));
    }

    // A box's text field holds `text` whole: the line's margins and its cursor take room beside the text.
    void narrowField(const QWidget& box, const QLineEdit& field, const QString& text)
    {
        const QMargins margins = field.textMargins();
        const int room = field.contentsRect().width() - margins.left() - margins.right();
        narrow(box, room, QFontMetrics(field.font()).horizontalAdvance(text) + 5,
               QStringLiteral("field holding \"%1\"").arg(text));
    }

    static QRect editField(const QComboBox& combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        option.currentText = combo.currentText();
        return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
    }

    void checkColumns(const QAbstractItemView& view, const QHeaderView& header)
    {
        const QAbstractItemModel* model = view.model();
        if (!model)
            return;
        const int margin = 2 * view.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int section = 0; section < header.count(); ++section) {
            const int width = header.sectionSize(section);
            if (header.isSectionHidden(section) || width == 0)
                continue;
            const QString caption = model->headerData(section, Qt::Horizontal).toString().trimmed();
            int needed = threeCharacters(&view);
            if (!header.isHidden())
                needed = std::max(needed, captionWidth(header.font(), caption) + margin);
            if (width + Tolerance < needed)
                fault(view, QStringLiteral("column %1 \"%2\" is %3 pixels wide, needs %4")
                                .arg(section)
                                .arg(caption)
                                .arg(width)
                                .arg(needed));
            checkFigures(view, section, width, caption);
        }
    }

    // A name may be shortened with an ellipsis; a figure cut short reads as another figure.
    void checkFigures(const QAbstractItemView& view, int section, int width, const QString& caption)
    {
        static const QRegularExpression figure(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?$"));
        const QAbstractItemModel& model = *view.model();
        const QFontMetrics metrics(view.font());
        const int margin = 2 * view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 2;
        for (int row = 0; row < std::min(model.rowCount(), 50); ++row) {
            const QString text = model.data(model.index(row, section)).toString().trimmed();
            if (!figure.match(text).hasMatch())
                continue;
            const int needed = metrics.horizontalAdvance(text) + margin;
            if (width + Tolerance < needed) {
                fault(view, QStringLiteral("column %1 \"%2\" cuts the figure %3: %4 pixels wide, needs %5")
                                .arg(section)
                                .arg(caption, text)
                                .arg(width)
                                .arg(needed));
                return;
            }
        }
    }

    QRect inWindow(const QWidget& widget) const
    {
        return QRect(widget.mapTo(&m_window, QPoint(0, 0)), widget.size());
    }

    void checkCaption(const QWidget& input)
    {
        const QRect area = inWindow(input);
        for (const QWidget* label : m_window.findChildren<QWidget*>()) {
            const auto* text = qobject_cast<const QLabel*>(label);
            const auto* box = qobject_cast<const QCheckBox*>(label);
            if (text && text->buddy() == &input)
                return;
            const QString caption = text ? text->text() : box ? box->text() : QString();
            if (!label->isVisibleTo(&m_window) || caption.trimmed().isEmpty())
                continue;
            const QRect at = inWindow(*label);
            const bool sameRow = at.center().y() >= area.top() && at.center().y() <= area.bottom();
            const bool beside = sameRow && at.right() <= area.left() + Tolerance &&
                                area.left() - at.right() <= CaptionReach && !inputBetween(at.right(), area);
            const bool sameColumn = at.left() < area.right() && at.right() > area.left();
            const bool above = sameColumn && at.bottom() <= area.top() + Tolerance &&
                               area.top() - at.bottom() <= std::max(area.height(), 24);
            if (beside || above)
                return;
        }
        // The title of a group that holds this input alone.
        for (const QWidget* up = input.parentWidget(); up && up != &m_window; up = up->parentWidget()) {
            const auto* group = qobject_cast<const QGroupBox*>(up);
            if (!group || group->title().trimmed().isEmpty())
                continue;
            int inputs = 0;
            for (const QWidget* w : group->findChildren<QWidget*>())
                inputs += w->isVisibleTo(&m_window) && isInput(w) && !isComposite(w->parentWidget()) ? 1 : 0;
            if (inputs == 1)
                return;
            break;
        }
        fault(input, QStringLiteral("input without a caption"));
    }

    // Whether another input stands on `box`'s row between `left` and the box.
    bool inputBetween(int left, const QRect& box) const
    {
        for (const QWidget* other : m_window.findChildren<QWidget*>()) {
            // A list to choose from (an operator before its value) shares the caption of its row.
            // A box that only shows its text (a locked code) stands between as much as one that takes it.
            const auto* chooser = qobject_cast<const QComboBox*>(other);
            const bool typedInto = isInput(other) || qobject_cast<const QLineEdit*>(other);
            if (!other->isVisibleTo(&m_window) || !typedInto || isComposite(other->parentWidget()) ||
                (chooser && !chooser->isEditable()))
                continue;
            const QRect r = inWindow(*other);
            if (r != box && r.left() >= left && r.right() < box.left() && r.center().y() >= box.top() &&
                r.center().y() <= box.bottom())
                return true;
        }
        return false;
    }

    static QString rectText(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

    QWidget& m_window;
    QStringList& m_faults;
    QList<QTabWidget*> m_tabWidgets;
};

}  // namespace

QStringList layoutFaults(QWidget& window, QSize area)
{
    QStringList faults;
    auto* child = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    QWidget* frame = child ? static_cast<QWidget*>(child) : &window;
    const QSize size = child ? child->size() : window.frameGeometry().size();
    if (size.width() > area.width() || size.height() > area.height())
        faults << QStringLiteral("%1: is %2x%3, larger than the main window's %4x%5")
                      .arg(nameOf(&window))
                      .arg(size.width())
                      .arg(size.height())
                      .arg(area.width())
                      .arg(area.height());
    // A window of its own gets its title bar from the window manager, which cuts a title wider than the window.
    if (!child && window.isWindow() && !window.windowTitle().trimmed().isEmpty()
        && size.width() + Tolerance < titleBarWidth(window.windowTitle()))
        faults << QStringLiteral("%1: its title \"%2\" needs a window %3 pixels wide, it is %4")
                      .arg(nameOf(&window), window.windowTitle())
                      .arg(titleBarWidth(window.windowTitle()))
                      .arg(size.width());
    // A child window's frame fits its window: no empty band beside or under it.
    if (frame != &window) {
        const QSize spare = frame->size() - window.size();
        if (spare.width() > MaxFrameWidth || spare.height() > MaxFrameHeight)
            faults << QStringLiteral("%1: its frame of %2x%3 leaves an empty band around its %4x%5")
                          .arg(nameOf(&window))
                          .arg(frame->width())
                          .arg(frame->height())
                          .arg(window.width())
                          .arg(window.height());
    }
    Checker checker(window, faults);
    checker.checkTree(window);
    checker.checkOtherTabs();
    checkButtonLetters(window, faults);
    return faults;
}

bool saveScreenshot(QWidget& window, const QString& folder, const QString& name)
{
    if (!QDir().mkpath(folder))
        return false;
    auto* child = qobject_cast<QMdiSubWindow*>(window.parentWidget());
    QWidget* frame = child ? static_cast<QWidget*>(child) : &window;
    return frame->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

}  // namespace nv::test
