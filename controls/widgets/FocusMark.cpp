#include "controls/widgets/FocusMark.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextEdit>

namespace nv {

namespace {

// While alive, the option shows the focus it has as if Tab had brought it,
// and a button is not drawn as the default one. Options are the caller's own
// objects of their full type: marking them in place keeps every member a
// style reads, where a copy would cut a derived option down to its base.
class FocusShown {
public:
    explicit FocusShown(const QStyleOption* option) : m_option(const_cast<QStyleOption*>(option))
    {
        if (!m_option)
            return;
        m_state = m_option->state;
        if (m_state & QStyle::State_HasFocus)
            m_option->state |= QStyle::State_KeyboardFocusChange;
        if (auto* button = qstyleoption_cast<QStyleOptionButton*>(m_option)) {
            m_features = button->features;
            button->features &= ~QStyleOptionButton::DefaultButton;
        }
    }
    ~FocusShown()
    {
        if (!m_option)
            return;
        m_option->state = m_state;
        if (auto* button = qstyleoption_cast<QStyleOptionButton*>(m_option))
            button->features = m_features;
    }
    FocusShown(const FocusShown&) = delete;
    FocusShown& operator=(const FocusShown&) = delete;

private:
    QStyleOption* m_option;
    QStyle::State m_state{};
    QStyleOptionButton::ButtonFeatures m_features{};
};

}  // namespace

void FocusMarkStyle::install()
{
    if (!qApp || qobject_cast<FocusMarkStyle*>(QApplication::style()))
        return;
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    if (!base)
        return;
    QApplication::setStyle(new FocusMarkStyle(base));
}

FocusMarkStyle::FocusMarkStyle(QStyle* base) : QProxyStyle(base) {}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    {
        const FocusShown shown(option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    if (!option || !(option->state & State_HasFocus) || !(option->state & State_Enabled))
        return;
    // A focused text box, text area or list: a ring of the highlight colour,
    // so that more than a caret or a row says where the keys go.
    const bool textArea = element == PE_Frame
                          && (qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
                              || qobject_cast<const QAbstractItemView*>(widget));
    if (element != PE_FrameLineEdit && !textArea)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(option->palette.color(QPalette::Active, QPalette::Highlight), 1));
    painter->setBrush(Qt::NoBrush);
    if (textArea)
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->drawRect(option->rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const FocusShown shown(option);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void FocusMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    const FocusShown shown(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

}  // namespace nv
