#pragma once

#include <QByteArray>

namespace nv::dbf::test {

// The bytes of a FoxPro 2.6 table (version 0xF5) of a chart of accounts:
// CODIGO C(12), NOMBRE C(30), SALDO N(12,2), `records` records, end marker.
QByteArray foxproTable(quint32 records);

}  // namespace nv::dbf::test
