#pragma once

#include "platform/db/Catalogue.h"

#include <QList>

namespace nv {

// The company-file tables of the security library, in the schema's terms:
//   Users(User Text(10) unique, Password Text(128) [salted hash], UserName Text(50),
//         IniTime Date, EndTime Date, RightAppend, RightEdit, RightDelete Boolean,
//         UserLast Text(10), DateEdit Date)
//   UserRestric(User Text(10), Code Integer, Action Text(50), Type Integer),
//         index (User, Code), unique (User, Action)
//   UserHistory(User Text(10), timeevent Date, Event Text(50)) - column order is part of the format
//   UserRoles(ID Long autoincrement key, User Text(10), Collection Text(25), Keyword Text(15),
//         Status Integer, Attrib Integer, Filter Text(15)), index (User, Collection, Attrib)
QList<db::TableDef> securityTables();

}  // namespace nv
