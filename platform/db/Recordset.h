#pragma once

#include "runtime/Value.h"
#include "platform/db/Types.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace nv::db {

class Command;

// Rows of a query, read one at a time, with the current row editable. Two kinds:
//
// Keyset (updatable, one table): the SELECT must read one table,
// "SELECT * | <columns> FROM <table> [WHERE ...] [ORDER BY ...]". Opening runs
// "SELECT rowid FROM ..." once and keeps the row ids (KeysetRead::AtOpen), or
// runs it when the ids are first wanted (a count, a move, an edit) and keeps
// those that existed at the open (KeysetRead::WhenFirstWanted: a large table
// opens at the cost of one lookup; a row deleted before the ids are read is
// simply not part of the set). A whole table, without condition or order,
// comes in the order of its primary key (the index "<table>.PrimaryKey"),
// or in the order its rows were stored when it has none. Rows are read in windows of up to 256 by id,
// one statement each, a window growing while the rows are visited in order.
// A row is taken from its window on its first visit only, and only while
// nothing was written on the connection since the window was read; a row
// visited again is read again, so others' committed changes are seen,
// others' inserts only after requery(), and a row another deleted raises
// dberr::RowDeleted when its fields are read. The bookmark is the rowid.
//
// Static (read-only, any SELECT): the rows are read at open.
//
// No statement stays open between calls. Fields are found by name without
// regard to case; a Null column reads as Value::null(), distinct from "".
// Columns declared CURRENCY read as Currency, BOOLEAN as Boolean, DATE as Date.
//
// Moving, addNew() or requery() with a pending edit saves it first (update()).
class Recordset {
public:
    enum class Kind { Keyset, Static };
    enum class KeysetRead { AtOpen, WhenFirstWanted };

    Recordset();
    ~Recordset();
    Recordset(Recordset&& other) noexcept;
    Recordset& operator=(Recordset&& other) noexcept;

    // Opens on the command's connection, positioned on the first row.
    void openKeyset(const Command& select, KeysetRead read = KeysetRead::AtOpen);
    void openStatic(const Command& select);
    // Closing with a pending edit raises; call update() or cancelUpdate() first.
    void close();
    bool isOpen() const;
    Kind kind() const;
    // Reads the rows again and positions on the first.
    void requery();

    bool eof() const;
    bool bof() const;
    void moveFirst();
    void moveNext();
    void movePrevious();
    void moveLast();
    qint64 recordCount() const;

    // Keyset: the rowid of the current row; static: its position from 1.
    qint64 bookmark() const;
    // Positions on the row of a bookmark; an unknown one raises rt::InvalidArgument.
    void setBookmark(qint64 bookmark);

    int fieldCount() const;
    QStringList fieldNames() const;
    bool hasField(const QString& name) const;
    // The value of the current row (or of the pending edit). Raises
    // dberr::ItemNotFound for an unknown name, rt::NoCurrentRecord at BOF/EOF.
    // The reference holds until the next call on the set: copy what is kept.
    const Value& field(const QString& name) const;
    const Value& field(int index) const;
    // The position of a field, for the reads and writes by position of rows
    // taken one after another; raises dberr::ItemNotFound for an unknown name.
    int fieldIndex(const QString& name) const;

    // Keyset only. Assigning starts an edit of the current row when none is
    // pending; the value is converted and checked for the column's type now.
    void setField(const QString& name, const Value& value);
    void setField(int index, const Value& value);
    // Starts a new row, current (neither BOF nor EOF) until update() or
    // cancelUpdate(); columns not assigned read Null and take the table's defaults.
    void addNew();
    // Writes the assigned columns: INSERT (the new row becomes current, its
    // bookmark and autonumber readable) or UPDATE of the current row.
    void update();
    void cancelUpdate();
    // Deletes the current row; it stays current (fields raise) until a move.
    void deleteCurrent();
    EditMode editMode() const;

private:
    class Impl;
    class KeysetImpl;
    class StaticImpl;
    Impl& impl() const;
    // The set, for a call that changes it.
    Impl& changing();

    std::unique_ptr<Impl> d;
};

}  // namespace nv::db
