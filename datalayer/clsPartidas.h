#pragma once

#include "datalayer/YearContext.h"
#include "platform/errors/DataEnums.h"

#include <QObject>
#include <memory>

namespace nv {

namespace db {
class Connection;
class Recordset;
}  // namespace db

// The journal entries of a working year (table Partidas). What opening a year
// needs of it: connect and Refresh.
class clsPartidas : public QObject, public DataParent {
    Q_OBJECT
public:
    explicit clsPartidas(QObject* parent = nullptr);
    ~clsPartidas() override;

    StatusObjectEnum Status() const { return m_status; }
    YearContext& yearContext() override;

    // Once (later calls answer true at once): keeps the year, takes its
    // connection and opens the journal rows. A failure drops the connection,
    // is reported, leaves Status SOProcessCancel and answers false.
    bool connect(YearContext& year);
    // Reads the journal rows again.
    void Refresh();

private:
    YearContext* m_year = nullptr;
    std::shared_ptr<db::Connection> m_connection;
    std::unique_ptr<db::Recordset> m_rows;
    bool m_connected = false;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
