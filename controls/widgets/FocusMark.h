#pragma once

#include <QProxyStyle>

namespace nv {

// The control that has the focus shows it, in every window, from the moment
// the window opens: Qt's own style marks a focused list box, option or check
// box only once a person has pressed Tab in that window, so a box the window
// focused itself (a dialog's first list, the box a grid hands the focus to)
// looked like every other. A focused text box gets a frame a person sees at
// a glance, not only its caret. A push button looks focused only while it has
// the focus: Enter presses the focused button, and a default button drawn as
// focused told a person that the focus was elsewhere than it was.
class FocusMarkStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Puts the style over the application's own, once; later calls do nothing.
    static void install();

    explicit FocusMarkStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

}  // namespace nv
