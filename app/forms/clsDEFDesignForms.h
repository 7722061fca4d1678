#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace nv {
class clsEmpresa;
class clsParameters;
struct UserRights;
namespace db {
class Connection;
}
}  // namespace nv

namespace nv::forms {

// Opens the print-form designer on one layout: the company file, the layout's
// name (a document type's code, or "00" and a cash account's code) and the
// value names that may be placed.
class clsDEFDesignForms {
public:
    clsDEFDesignForms();
    ~clsDEFDesignForms();

    const std::shared_ptr<db::Connection>& dfDatabase() const { return m_database; }
    void setdfDatabase(std::shared_ptr<db::Connection> database) { m_database = std::move(database); }
    const QString& dfDesignForm() const { return m_designForm; }
    void setdfDesignForm(const QString& name) { m_designForm = name; }
    const std::shared_ptr<clsParameters>& dfListValues() const { return m_listValues; }
    void setdfListValues(std::shared_ptr<clsParameters> values) { m_listValues = std::move(values); }
    // Whose rights a store needs: the logged-in user's, read from what is stored.
    void setdfRights(std::function<UserRights()> rights) { m_rights = std::move(rights); }
    // The company's file and its logged-in user's stored rights at once.
    void setdfCompany(const std::shared_ptr<clsEmpresa>& company);

    // Shows the designer modally over `parent` and returns when it is closed.
    // Opens nothing without a database, a layout name or value names.
    void OpenForm(QWidget* parent = nullptr);

private:
    std::shared_ptr<db::Connection> m_database;
    QString m_designForm;
    std::shared_ptr<clsParameters> m_listValues;
    std::function<UserRights()> m_rights;
};

}  // namespace nv::forms
