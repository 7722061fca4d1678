/*
 * Describes the security tables as plain values; nothing here opens or changes a database. Small
 * helpers fill in column and index definitions, and securityTables() assembles them into a new
 * list at each call.
 */
#include "security/SecuritySchema.h"

#include "platform/db/Types.h"

namespace nv {

namespace {

// Size and attributes stay 0 unless given: text() passes a size, and only the ID column of
// UserRoles passes an attribute.
db::FieldDef field(const QString& name, db::FieldType type, int size = 0, int attributes = 0)
{
    db::FieldDef f;
    f.name = name;
    f.type = static_cast<int>(type);
    f.size = size;
    f.attributes = attributes;
    return f;
}

db::FieldDef text(const QString& name, int size)
{
    return field(name, db::FieldType::Text, size);
}

// The fixed false is the flag that the PrimaryKey indexes set to true, so those are written out as
// db::IndexDef instead.
db::IndexDef index(const QString& name, bool unique, const QStringList& fields)
{
    return db::IndexDef{name, false, unique, fields};
}

}  // namespace

QList<db::TableDef> securityTables()
{
    using T = db::FieldType;
    // Shared by the four tables so that the User column has the same width everywhere; UserLast
    // repeats the 10 by hand.
    const auto user = [] { return text(QStringLiteral("User"), 10); };

    // Password is far wider than the 15 characters a password may have because it holds the salted
    // digest with its iteration count and salt.
    db::TableDef users{
        QStringLiteral("Users"),
        {user(), text(QStringLiteral("Password"), 128), text(QStringLiteral("UserName"), 50),
         field(QStringLiteral("IniTime"), T::Date), field(QStringLiteral("EndTime"), T::Date),
         field(QStringLiteral("RightAppend"), T::Boolean), field(QStringLiteral("RightEdit"), T::Boolean),
         field(QStringLiteral("RightDelete"), T::Boolean), text(QStringLiteral("UserLast"), 10),
         field(QStringLiteral("DateEdit"), T::Date)},
        {db::IndexDef{QStringLiteral("PrimaryKey"), true, true, {QStringLiteral("User")}}}};

    // Uniqueness rests on (User, Action): a user cannot have the same action twice, while several
    // rows may share one (User, Code).
    db::TableDef restrictions{
        QStringLiteral("UserRestric"),
        {user(), field(QStringLiteral("Code"), T::Integer), text(QStringLiteral("Action"), 50),
         field(QStringLiteral("Type"), T::Integer)},
        {index(QStringLiteral("UserCode"), false, {QStringLiteral("User"), QStringLiteral("Code")}),
         index(QStringLiteral("UserAction"), true, {QStringLiteral("User"), QStringLiteral("Action")})}};

    // With no unique index, a user can have many events, even two with the same time and text.
    db::TableDef history{QStringLiteral("UserHistory"),
                         {user(), field(QStringLiteral("timeevent"), T::Date), text(QStringLiteral("Event"), 50)},
                         {index(QStringLiteral("User"), false, {QStringLiteral("User")})}};

    // Only ID is unique, so a user may hold several rows for the same collection and action, for
    // example with different filters.
    db::TableDef roles{QStringLiteral("UserRoles"),
                       {field(QStringLiteral("ID"), T::Long, 0, db::FieldDef::AutoIncrement), user(),
                        text(QStringLiteral("Collection"), 25), text(QStringLiteral("Keyword"), 15),
                        field(QStringLiteral("Status"), T::Integer), field(QStringLiteral("Attrib"), T::Integer),
                        text(QStringLiteral("Filter"), 15)},
                       {db::IndexDef{QStringLiteral("PrimaryKey"), true, true, {QStringLiteral("ID")}},
                        index(QStringLiteral("UserCollection"), false,
                              {QStringLiteral("User"), QStringLiteral("Collection"), QStringLiteral("Attrib")})}};

    return {users, restrictions, history, roles};
}

}  // namespace nv
