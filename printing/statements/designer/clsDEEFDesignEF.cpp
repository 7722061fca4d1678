/*
 * Holds what the designer window needs (design name, connection, rights and font chooser) until
 * OpenDesignEF builds the window on the stack and runs it.
 */
#include "printing/statements/designer/clsDEEFDesignEF.h"

#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Connection.h"
#include "printing/statements/designer/frmDesignReport.h"

namespace nv::statements {

const QString clsDEEFDesignEF::ComponentName = QStringLiteral("VelorDesignEF.clsDEEFDesignEF");

clsDEEFDesignEF::clsDEEFDesignEF(QObject* parent) : QObject(parent) {}

void clsDEEFDesignEF::setdeCompany(const std::shared_ptr<clsEmpresa>& company)
{
    // A null company clears the connection, so OpenDesignEF then opens nothing.
    m_connection = company ? company->Connection() : nullptr;
    m_rights = clsEmpresa::storedRightsOf(company);
}

void clsDEEFDesignEF::OpenDesignEF(QWidget* parent)
{
    if (!m_connection || !m_connection->isOpen() || m_design.isEmpty())
        return;
    frmDesignReport window(parent, m_fonts);
    // The rights go in first: LoadFile returns after the window has closed.
    window.setRights(m_rights);
    window.LoadFile(m_design, m_connection);
}

}  // namespace nv::statements
