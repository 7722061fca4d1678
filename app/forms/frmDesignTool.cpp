/*
 * Builds the modal window around the canvas, with kind buttons, page settings, scroll bars, save
 * and close buttons and a line of key help. Opening loads the layout, shows its page in the boxes
 * and applies the settings before the window runs. The page is kept in twips by the canvas, while
 * the boxes show whole millimetres, so applying the settings guards against rounding. The bars
 * move the canvas inside a clip widget by a step worked out from the page and the viewport.
 * Closing first takes sides still being typed, then asks about unsaved changes.
 */
#include "app/forms/frmDesignTool.h"

#include "app/forms/CtrlDesingTool.h"
#include "platform/errors/ReportedStep.h"
#include "controls/widgets/KeyLine.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UnsavedQuestion.h"
#include "printing/forms/PageRules.h"
#include "runtime/NvError.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace nv::forms {

namespace {

const QString WindowName = QStringLiteral("frmDesignTool");

// One row of the toolbar table. The key becomes the action's object name, and the kind travels in
// the action's data until kindToggled hands it to the canvas.
struct KindButton {
    const char* key;
    const char* tip;
    qint16 kind;
    QChar mark;  // drawn on the button
};

// In toolbar order; a separator follows the annex button.
constexpr KindButton KindButtons[] = {
    {"btnText", "inserta texto en el formulario", 1, u'T'},
    {"btnFormula", "Imprime un valor del detalle", 2, u'D'},
    {"btnVariable", "valor de encabezado/pie de pagina", 3, u'E'},
    {"btnAnexo", "Imprime anexos en el comprobante", 6, u'A'},
    {"btnVienen", "Inserta vienen en el formulario", 4, u'V'},
    {"btnPasan", "Inserta pasan en el formulario", 5, u'P'},
};

QIcon kindIcon(const KindButton& button)
{
    QPixmap picture(20, 20);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const auto colour = kindColour(button.kind);
    painter.fillRect(1, 1, 18, 18, QColor(0xF0, 0xF0, 0xF0));
    painter.setPen(Qt::darkGray);
    painter.drawRect(1, 1, 17, 17);
    // Yellow and bright green would hardly show on the pale face, so those kinds, and a kind
    // without a colour, get a dark green letter.
    painter.setPen(colour && *colour != 0xFFFF00u && *colour != 0x00FF00u ? QColor::fromRgb(*colour)
                                                                          : QColor(Qt::darkGreen));
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(13);
    painter.setFont(font);
    painter.drawText(QRect(1, 1, 18, 18), Qt::AlignCenter, QString(button.mark));
    return QIcon(picture);
}

int scrollStep(double canvasTwips, double viewportTwips)
{
    // The twips moved per unit of a bar that runs from 0 to 100. A page of 15840 in a view of 9000
    // gives (15840 - 9000 + 567) / 100 = 74.07, so 74. The added 567 lets the view run a little
    // past the page's end.
    return static_cast<int>(roundHalfEven((canvasTwips - viewportTwips + 567.0) / 100.0));
}

}  // namespace

frmDesignTool::frmDesignTool(QWidget* parent) : QDialog(parent)
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Editor de formularios"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    m_position = new QLineEdit(this);
    m_position->setObjectName(QStringLiteral("Text1"));
    // Only a display: the canvas's MouseMove signal fills it.
    m_position->setEnabled(false);
    m_position->setFixedWidth(twips(3255));
    buildToolbar();

    auto* settings = new QFrame(this);
    settings->setObjectName(QStringLiteral("Frame2"));
    m_orientation = new QComboBox(settings);
    m_orientation->setObjectName(QStringLiteral("Combo1"));
    m_orientation->addItems({QStringLiteral("Vertical"), QStringLiteral("Horizontal")});
    m_pageSize = new QComboBox(settings);
    m_pageSize->setObjectName(QStringLiteral("Combo2"));
    m_pageSize->addItems({QStringLiteral("Carta"), QStringLiteral("Oficio"), QStringLiteral("Personalizado")});
    m_widthLabel = new QLabel(QStringLiteral("Ancho:"), settings);
    m_widthLabel->setObjectName(QStringLiteral("Label1"));
    m_width = new QLineEdit(settings);
    m_width->setObjectName(QStringLiteral("Text3"));
    m_heightLabel = new QLabel(QStringLiteral("Largo:"), settings);
    m_heightLabel->setObjectName(QStringLiteral("Label2"));
    m_height = new QLineEdit(settings);
    m_height->setObjectName(QStringLiteral("Text2"));
    auto* unit = new QLabel(QStringLiteral("mm."), settings);
    unit->setObjectName(QStringLiteral("Label3"));
    unit->setEnabled(false);
    for (QLineEdit* box : {m_width, m_height}) {
        box->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        // The filter takes a typed side when the box loses the focus or gets Enter.
        box->installEventFilter(this);
    }
    auto* settingsRow = new QHBoxLayout(settings);
    settingsRow->setContentsMargins(0, 0, 0, 0);
    // The two lists say what they choose, as the boxes beside them do.
    auto* orientationLabel = new QLabel(QStringLiteral("Orientación:"), settings);
    orientationLabel->setBuddy(m_orientation);
    auto* sizeLabel = new QLabel(QStringLiteral("Tamaño:"), settings);
    sizeLabel->setBuddy(m_pageSize);
    for (QWidget* control : std::initializer_list<QWidget*>{orientationLabel, m_orientation, sizeLabel, m_pageSize,
                                                            m_widthLabel, m_width, m_heightLabel, m_height, unit})
        settingsRow->addWidget(control);
    settingsRow->addStretch();

    m_save = new QPushButton(QStringLiteral("Guardar"), this);
    m_save->setObjectName(QStringLiteral("Command3"));
    m_close = new QPushButton(QStringLiteral("Cerrar"), this);
    m_close->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* button : {m_save, m_close}) {
        // A dialog presses an auto-default button on Enter; turned off, Enter in another control
        // cannot save or close by accident.
        button->setAutoDefault(false);
        button->setMinimumWidth(twips(1104));
    }

    m_viewport = new QFrame(this);
    m_viewport->setObjectName(QStringLiteral("Frame1"));
    m_viewport->setFrameShape(QFrame::StyledPanel);
    m_viewport->setBackgroundRole(QPalette::Dark);
    m_viewport->setAutoFillBackground(true);
    // The canvas is moved inside this widget, which cuts it off at the inner edge of the panel's
    // frame.
    m_clip = new QWidget(m_viewport);
    m_clip->setObjectName(QStringLiteral("UserControl11"));
    m_canvas = new CtrlDesingTool(m_clip);
    m_canvas->setObjectName(QStringLiteral("CtrlDesingTool1"));
    // The same one-pixel offset that scrollTo adds, so the canvas does not jump at the first
    // scroll.
    m_canvas->move(1, 0);
    // A starting size only; once page settings reach the canvas it resizes itself to the page.
    m_canvas->resize(twips(11520), twips(14400));
    m_viewport->installEventFilter(this);  // the clip follows the viewport's size

    m_vertical = new QScrollBar(Qt::Vertical, this);
    m_vertical->setObjectName(QStringLiteral("VScroll1"));
    m_horizontal = new QScrollBar(Qt::Horizontal, this);
    m_horizontal->setObjectName(QStringLiteral("HScroll1"));
    for (QScrollBar* bar : {m_vertical, m_horizontal}) {
        // The range stays the same for every page. What a unit is worth changes instead, through
        // the scroll steps.
        bar->setRange(0, 100);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        connect(bar, &QScrollBar::valueChanged, this, &frmDesignTool::scrollTo);
    }

    auto* bands = new QGridLayout;
    bands->addWidget(m_position, 0, 0);
    bands->addWidget(m_toolbar, 0, 1, Qt::AlignLeft);
    bands->addWidget(settings, 1, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_save);
    buttons->addWidget(m_close);
    auto* top = new QHBoxLayout;
    top->addLayout(bands);
    top->addStretch();
    top->addLayout(buttons);
    auto* page = new QGridLayout;
    page->setSpacing(0);
    page->addWidget(m_viewport, 0, 0);
    page->addWidget(m_vertical, 0, 1);
    page->addWidget(m_horizontal, 1, 0);
    // The keys, where a person looks for them: nothing on the page shows them. Tab goes in the order named.
    m_keys = new KeyLine(QStringLiteral("Tab: botones de tipo, orientación, tamaño, Guardar, Cerrar y la página.  "
                                        "Espacio: elige el tipo.  En la página: Insert coloca al lado, Enter debajo, "
                                        "Ctrl+Tab pasa al siguiente (el actual lleva un marco), flechas mueven, "
                                        "Mayús+flechas cambian el tamaño, F2 propiedades, Supr quita.  "
                                        "Ctrl+G guarda, Esc cierra."),
                         this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(page, 1);
    layout->addWidget(m_keys);
    resize(twips(7785) * 3 / 2, twips(4875) * 3 / 2);

    // The activated signal comes only from a person's choice, so the setCurrentIndex calls in
    // openLayout do not trigger this.
    connect(m_orientation, &QComboBox::activated, this, [this] { applySelectedSettings(); });
    connect(m_pageSize, &QComboBox::activated, this, [this] { applySelectedSettings(); });
    connect(m_save, &QPushButton::clicked, this, [this] { save(); });
    // Escape and the window's close button also end in reject, so each way out passes the question
    // about unsaved changes.
    connect(m_close, &QPushButton::clicked, this, &frmDesignTool::reject);
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, this, [this] { save(); });
    connect(m_canvas, &CtrlDesingTool::itemShown, this, &frmDesignTool::scrollToShow);
    // What the last command did stays in view until the page changes again.
    connect(m_canvas, &CtrlDesingTool::changed, m_keys, &KeyLine::clearNote);
    connect(m_canvas, &CtrlDesingTool::placed, m_keys, &KeyLine::tell);
    connect(m_canvas, &CtrlDesingTool::MouseMove, this, [this](int, int, double x, double y) {
        // Narrowed to float and shown with seven significant digits: 1234.5678 reads 1234.568.
        m_position->setText(QStringLiteral("Pos %1,%2")
                                .arg(QString::number(static_cast<float>(x), 'g', 7),
                                     QString::number(static_cast<float>(y), 'g', 7)));
    });
}

frmDesignTool::~frmDesignTool() = default;

void frmDesignTool::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(20, 20));
    m_kinds = new QActionGroup(this);
    // At most one kind is armed, and pressing the checked button again releases it, which an
    // ordinary exclusive group would not allow.
    m_kinds->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (const KindButton& button : KindButtons) {
        QAction* action = m_toolbar->addAction(kindIcon(button), QString());
        action->setObjectName(QString::fromLatin1(button.key));
        action->setToolTip(QString::fromLatin1(button.tip));
        action->setCheckable(true);
        action->setData(button.kind);
        m_kinds->addAction(action);
        // Tab reaches the kind buttons and Space toggles them, as on any button.
        m_toolbar->widgetForAction(action)->setFocusPolicy(Qt::TabFocus);
        if (button.kind == 6)
            m_toolbar->addSeparator();
    }
    connect(m_kinds, &QActionGroup::triggered, this, &frmDesignTool::kindToggled);
}

void frmDesignTool::kindToggled(QAction* action)
{
    // An action that was just unchecked means no kind is armed, which is status 0.
    m_canvas->setStatus(action->isChecked() ? static_cast<qint16>(action->data().toInt()) : qint16(0));
}

void frmDesignTool::openLayout(std::shared_ptr<db::Connection> database, const QString& name)
{
    m_canvas->OpenReport(std::move(database), name);
    // Must come before applyPageSettings, which reads the boxes. Filled from the loaded page, they
    // count as unchanged and the stored size is kept.
    showPageSize();
    // Stored numbers start at 1 and list rows at 0: a stored size of 2 selects row 1, "Oficio".
    const int orientation = m_canvas->PageOrientation() - 1;
    const int size = m_canvas->PageSize() - 1;
    // A stored value outside the lists selects nothing.
    m_orientation->setCurrentIndex(orientation >= 0 && orientation < m_orientation->count() ? orientation : -1);
    m_pageSize->setCurrentIndex(size >= 0 && size < m_pageSize->count() ? size : -1);
    // A list with nothing selected has index -1 and passes 0, on which applyPageSettings returns
    // without touching the page.
    applyPageSettings(m_pageSize->currentIndex() + 1, m_orientation->currentIndex() + 1);
    // Applying the settings while opening is not a person's change, so the model is marked as
    // stored once more.
    m_canvas->model().markStored();
}

void frmDesignTool::OpenDesingTool(std::shared_ptr<db::Connection> database, const QString& name)
{
    openLayout(std::move(database), name);
    exec();
}

void frmDesignTool::applySelectedSettings()
{
    // Adds one to turn list rows into page numbers, and reports a failure instead of letting it
    // escape into the signal.
    runReported(WindowName, [this] { applyPageSettings(m_pageSize->currentIndex() + 1, m_orientation->currentIndex() + 1); });
}

void frmDesignTool::applyPageSettings(int size, int orientation)
{
    // Zero stands for a list without a selection; both settings are needed.
    if (size == 0 || orientation == 0)
        return;
    // Only the custom size lets the sides be typed. The constant counts from 1, the list from 0.
    const bool custom = m_pageSize->currentIndex() == PageCustom - 1;
    for (QWidget* control : std::initializer_list<QWidget*>{m_height, m_width, m_widthLabel, m_heightLabel})
        control->setEnabled(custom);
    m_canvas->setPageSize(size);
    m_canvas->setPageOrientation(orientation);
    // The boxes show whole millimetres: taking them back unchanged keeps the page's own size.
    const auto height = typedMillimetresToTwips(m_height->text());
    // A page of 279.4 mm shows as 279. Comparing with what the box would show for the present page
    // finds no difference, so the page is not cut to 279. Text that gives no size is skipped.
    if (height && *height != typedMillimetresToTwips(QString::number(shownMillimetres(m_canvas->PageHeight()))))
        m_canvas->setPageHeight(*height);
    const auto width = typedMillimetresToTwips(m_width->text());
    if (width && *width != typedMillimetresToTwips(QString::number(shownMillimetres(m_canvas->PageWidth()))))
        m_canvas->setPageWidth(*width);
    // Puts what the canvas really holds back into the boxes, whether or not it took the typed
    // sides.
    showPageSize();
    // The viewport is measured in pixels and the page in twips, so both are brought to twips
    // before the steps are worked out.
    const double viewportWidth = m_viewport->width() * CtrlDesingTool::TwipsPerPixel;
    const double viewportHeight = m_viewport->height() * CtrlDesingTool::TwipsPerPixel;
    m_scrollStepY = scrollStep(m_canvas->PageHeight(), viewportHeight);
    m_scrollStepX = scrollStep(m_canvas->PageWidth(), viewportWidth);
    // The bars keep their values while the steps have changed, so the canvas has to be placed
    // again.
    scrollTo();
}

void frmDesignTool::showPageSize()
{
    m_width->setText(QString::number(shownMillimetres(m_canvas->PageWidth())));
    m_height->setText(QString::number(shownMillimetres(m_canvas->PageHeight())));
}

void frmDesignTool::takeTypedSide(QLineEdit* box, bool width)
{
    // Cleared before the text is tried: if it is wrong, the report may take the focus away, and
    // the FocusOut would otherwise take the same text a second time.
    box->setModified(false);
    runReported(WindowName, [&] {
        const auto twipsTyped = typedMillimetresToTwips(box->text());
        // Thrown inside runReported, so bad text ends in a report and the page keeps its side.
        if (!twipsTyped)
            throw NvError::runtime(rt::TypeMismatch, WindowName);
        if (width)
            m_canvas->setPageWidth(*twipsTyped);
        else
            m_canvas->setPageHeight(*twipsTyped);
    });
}

void frmDesignTool::scrollTo()
{
    // A bar at 50 with a step of 74 is 3700 twips, or 246.67 pixels, so the canvas goes to -247
    // and, sideways, one pixel back to -246.
    const double left = -(m_horizontal->value() * m_scrollStepX) / CtrlDesingTool::TwipsPerPixel;
    const double top = -(m_vertical->value() * m_scrollStepY) / CtrlDesingTool::TwipsPerPixel;
    m_canvas->move(qRound(left) + 1, qRound(top));
}

namespace {

// The scroll value that brings [from, to) into a view of `view` twips scrolled
// by `step` twips a unit; the value kept when it already shows.
int valueToShow(int value, int step, double from, double to, double view)
{
    // The page is no larger than the view, so there is nowhere to scroll; this also keeps zero out
    // of the divisions below.
    if (step <= 0)
        return value;
    // The start is hidden above or to the left. Rounding down keeps it in view: from 1000 at step
    // 74 gives 13, an offset of 962.
    if (from < value * step)
        return static_cast<int>(std::floor(from / step));
    // The end is hidden. Rounding up brings all of it in: to 12000 in a view of 9000 at step 74
    // gives 40.54, so 41, and the view ends at 12034.
    if (to > value * step + view)
        return static_cast<int>(std::ceil((to - view) / step));
    return value;
}

}  // namespace

void frmDesignTool::scrollToShow(QRect item)
{
    const double twips = CtrlDesingTool::TwipsPerPixel;
    // QRect's bottom is the last pixel inside, so one is added to get the edge after it. Setting a
    // new value fires valueChanged, and scrollTo then moves the canvas; an unchanged value moves
    // nothing.
    m_vertical->setValue(valueToShow(m_vertical->value(), m_scrollStepY, item.top() * twips,
                                     (item.bottom() + 1) * twips, m_viewport->height() * twips));
    m_horizontal->setValue(valueToShow(m_horizontal->value(), m_scrollStepX, item.left() * twips,
                                       (item.right() + 1) * twips, m_viewport->width() * twips));
}

bool frmDesignTool::save()
{
    // The false result matters to reject, which then keeps the window open.
    if (!m_canvas->Save())
        return false;
    m_keys->tell(QStringLiteral("Formulario %1 guardado.").arg(m_canvas->layoutName().trimmed()));
    return true;
}

void frmDesignTool::reject()
{
    // A side typed and not yet taken is a change of the page as well.
    for (QLineEdit* box : {m_width, m_height})
        if (box->isEnabled() && box->isModified())
            takeTypedSide(box, box == m_width);
    // A canvas without a layout (a name of blanks) has nowhere to store its items.
    if (m_canvas->model().modified() && m_canvas->canSave()) {
        // Keep returns to the window, and so does a save that stored nothing, so the changes are
        // not lost. Discard and a finished save go on to close.
        switch (askAboutUnsaved(windowTitle())) {
        case UnsavedChoice::Save:
            if (!save())
                return;
            break;
        case UnsavedChoice::Discard: break;
        case UnsavedChoice::Keep: return;
        }
    }
    QDialog::reject();
}

bool frmDesignTool::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_viewport && event->type() == QEvent::Resize) {
        // The contents rectangle leaves out the panel's frame, so the page never paints over the
        // border.
        m_clip->setGeometry(m_viewport->contentsRect());
        // The viewport still has to handle its own resize, so the event is not swallowed.
        return false;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && (box == m_width || box == m_height)) {
        // Only an edited box is taken; tabbing through leaves the page alone. The event then goes
        // on, as the box needs it too.
        if (event->type() == QEvent::FocusOut && box->isModified())
            takeTypedSide(box, box == m_width);
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                if (box->isModified())
                    takeTypedSide(box, box == m_width);
                // The side was taken above and the box is no longer modified, so the FocusOut this
                // causes does not take it again.
                focusNextChild();  // Enter moves on
                // Ends the key here, so that neither the box nor the dialog acts on Enter as well.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace nv::forms
