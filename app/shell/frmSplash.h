#pragma once

#include <QWidget>

namespace nv {

// The window shown while the program starts: the product's name "NORVANTA",
// "Sistema Administrativo", the platform and "Version " with the program's
// version. A key or a click hides it.
class frmSplash : public QWidget {
    Q_OBJECT

public:
    explicit frmSplash(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace nv
