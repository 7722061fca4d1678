#pragma once

#include "printing/statements/designer/FontChooser.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace nv {
class clsEmpresa;
struct UserRights;
namespace db {
class Connection;
}
}  // namespace nv

namespace nv::statements {

// Opens the statement designer on one design ("Balance", "Resultado") of
// the company file whose connection it is given.
class clsDEEFDesignEF : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deFileDesign READ deFileDesign WRITE setdeFileDesign)
public:
    static const QString ComponentName;

    explicit clsDEEFDesignEF(QObject* parent = nullptr);

    const QString& deFileDesign() const { return m_design; }
    void setdeFileDesign(const QString& name) { m_design = name; }
    const std::shared_ptr<db::Connection>& deConnection() const { return m_connection; }
    void setdeConnection(std::shared_ptr<db::Connection> connection) { m_connection = std::move(connection); }
    // The company's connection, with saves checked against its logged-in
    // user's stored rights.
    void setdeCompany(const std::shared_ptr<clsEmpresa>& company);
    void setFontChooser(std::shared_ptr<FontChooser> fonts) { m_fonts = std::move(fonts); }

    // Shows the designer modally over `parent`; returns when it is closed.
    // Opens nothing without an open connection or a design name.
    void OpenDesignEF(QWidget* parent = nullptr);

private:
    QString m_design;
    std::shared_ptr<db::Connection> m_connection;
    std::function<UserRights()> m_rights;
    std::shared_ptr<FontChooser> m_fonts = std::make_shared<QtFontChooser>();
};

}  // namespace nv::statements
