/*
 * Reads and writes the posting templates of one company, each an Estilos row with its EstiloItems
 * lines. Connect must succeed before any database call, and openFor does that and then loads the
 * company's linking options. Adding, updating and removing follow one path: the user's right is
 * checked, a transaction does the work, and a signal to announce the change is handed to the
 * transaction as one of its effects. Line ids are the delicate part, because the in-memory lines
 * change inside the transaction and must return to their old ids if it rolls back.
 */
#include "accounting/link/clsEstilos.h"

#include "datalayer/company/clsEmpresa.h"
#include "datalayer/frame/DataCollection.h"
#include "datalayer/frame/WritePath.h"
#include "library/clsLibraryString.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowDigest.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/Prompter.h"
#include "security/clsUser.h"

namespace nv {

namespace {

const QString EstilosTable = QStringLiteral("Estilos");

// The code is bound as a parameter, so quotes in it cannot alter the statement.
db::Recordset rowsOf(db::Connection& connection, const QString& sql, const QString& code)
{
    db::Command select(connection, sql);
    select.bind(QStringLiteral("estilo"), Value(code));
    return staticRows(select);
}

// The fallback replaces only a null column; an empty text comes back as it is.
QString textOf(const db::Recordset& rows, const QString& name, const QString& fallback = {})
{
    const Value value = rows.field(name);
    return value.isNull() ? fallback : value.toString();
}

// Lines are appended in the order of the rows, so the caller's ORDER BY decides their positions in
// the template.
void readLines(clsEstilo& estilo, db::Recordset& rows)
{
    for (; !rows.eof(); rows.moveNext()) {
        auto line = std::make_shared<clsEstiloItem>();
        line->setID(rows.field(QStringLiteral("ID")).toInt32());
        line->setEstilo(textOf(rows, QStringLiteral("Estilo")));
        line->setCuenta(textOf(rows, QStringLiteral("Cuenta")));
        line->setConcepto(textOf(rows, QStringLiteral("Concepto")));
        line->setCargos(textOf(rows, QStringLiteral("Cargos")));
        line->setAbonos(textOf(rows, QStringLiteral("Abonos")));
        line->setUser(textOf(rows, QStringLiteral("User")));
        const Value edited = rows.field(QStringLiteral("DateEdit"));
        // A null date leaves the line with the invalid QDate it was created with.
        if (!edited.isNull())
            line->setDateEdit(edited.toDate());
        estilo.EstiloItems()->add(line);
    }
}

// The values of a line row: its template, four formulas and the audit columns.
void bindLine(db::Command& command, const clsEstiloItem& line, const QString& user, const QDate& today)
{
    // The template code comes from the line, not from the header being written, so a line must
    // carry its template's code or Item will not find it under that template. The id is not bound
    // here, since only the UPDATE has that parameter.
    command.bind(QStringLiteral("estilo"), Value(line.Estilo()));
    command.bind(QStringLiteral("cuenta"), Value(line.Cuenta()));
    command.bind(QStringLiteral("concepto"), Value(line.Concepto()));
    command.bind(QStringLiteral("cargos"), Value(line.Cargos()));
    command.bind(QStringLiteral("abonos"), Value(line.Abonos()));
    command.bind(QStringLiteral("user"), Value(user));
    command.bind(QStringLiteral("edit"), Value(today));
}

// Reports a failure of a data operation; the service's answer is not followed.
void reportDataFailure(const NvError& error, const QString& procedure)
{
    errorReporter()->report(error, procedure, true);
}

}  // namespace

clsEstilos::clsEstilos(QObject* parent) : QObject(parent) {}

clsEstilos::~clsEstilos() = default;

bool clsEstilos::Connect(const std::shared_ptr<clsEmpresa>& company)
{
    // A connected store stays with its company: a second call answers false and changes nothing.
    if (m_connection)
        return false;
    try {
        // Raised inside the try, so a missing company is reported and answered with false like any
        // other failure to connect.
        if (!company || !company->Connection())
            throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsEstilos.connect"));
        readRoundingSetting();
        m_company = company;
        m_connection = company->Connection();
        return true;
    } catch (const NvError& error) {
        // Both members are cleared together, so a failed attempt leaves the store unconnected and
        // Connect can be called again.
        m_company.reset();
        m_connection.reset();
        reportDataFailure(error, QStringLiteral("clsEstilos.connect"));
        return false;
    }
}

std::shared_ptr<clsEstilos> clsEstilos::openFor(const std::shared_ptr<clsEmpresa>& company)
{
    auto store = std::make_shared<clsEstilos>();
    if (!store->Connect(company))
        return nullptr;
    // Connect has refused a null company by now, so the dereference is valid.
    store->readCompanySettings(*company);
    return store;
}

void clsEstilos::readCompanySettings(const clsEmpresa& company)
{
    const QString section = QStringLiteral("EnlaceContable");
    setUseCuentaIfNotDefine(
        company.GlobalPropertyGet(section, QStringLiteral("UseCuentaIfNotDefine"), QStringLiteral(" ")));
    setUseCuentaPartidaNoCuadra(
        company.GlobalPropertyGet(section, QStringLiteral("UseCuentaPartidaNoCuadra"), QStringLiteral(" ")));
    // A text that is no number counts as 0, the same as a missing setting.
    setTipoCorrelativoEfectivo(static_cast<qint16>(
        company.GlobalPropertyGet(section, QStringLiteral("TipoCorrelativoEfectivo"), QStringLiteral("0"))
            .trimmed()
            .toInt()));
}

void clsEstilos::readRoundingSetting()
{
    bool ok = false;
    // This setting belongs to the installation, not to the company, so it is the same for the
    // stores of all companies.
    const int rounding = SettingsStore(installPaths())
                             .value(QStringLiteral("Settings"), QStringLiteral("EnlaceEmuleBadRound"),
                                    QStringLiteral("0"))
                             .trimmed()
                             .toInt(&ok);
    m_emuleBadRound = ok ? static_cast<qint16>(rounding) : 0;
}

db::Connection& clsEstilos::connection() const
{
    // Database methods get the connection through here, so using a store before Connect raises
    // ObjectNotSet instead of dereferencing null.
    if (!m_connection)
        throw NvError::runtime(rt::ObjectNotSet);
    return *m_connection;
}

UserRights clsEstilos::rights() const
{
    // The company is held weakly; once it is closed, default-constructed rights are answered.
    const auto owner = m_company.lock();
    return owner ? owner->StoredRights() : UserRights{};
}

QString clsEstilos::userCode() const
{
    const auto owner = m_company.lock();
    // Unlike rights(), this raises when the company or its user is gone, because the code is
    // written into the audit column of each saved row.
    if (!owner || !owner->User())
        throw NvError::runtime(rt::ObjectNotSet);
    return owner->User()->User();
}

// Must run inside the caller's transaction, since it issues one statement for the header and more
// for the lines. It does not touch the line objects: ids of inserted rows are collected in newIds
// for the caller to assign. The pairs hold bare pointers, so xItem must outlive them.
void clsEstilos::writeTemplate(const clsEstilo& xItem, bool insert, QList<std::pair<clsEstiloItem*, qint32>>& newIds)
{
    const QString user = userCode();
    const QDate today = QDate::currentDate();
    db::Command header(connection(),
                       insert ? QStringLiteral("INSERT INTO Estilos (Estilo, Nombre, Congra, ShowMe, User, DateEdit) "
                                               "VALUES (:estilo, :nombre, :congra, :showme, :user, :edit)")
                              : QStringLiteral("UPDATE Estilos SET Nombre = :nombre, Congra = :congra, "
                                               "ShowMe = :showme, User = :user, DateEdit = :edit "
                                               "WHERE Estilo = :estilo"));
    header.bind(QStringLiteral("estilo"), Value(xItem.Estilo()));
    header.bind(QStringLiteral("nombre"), Value(xItem.Nombre()));
    header.bind(QStringLiteral("congra"), Value(xItem.Congra()));
    // ShowMe is a text in the class but is stored as a number; the setter has already limited it
    // to the 16-bit range.
    header.bind(QStringLiteral("showme"), Value(xItem.ShowMe().toInt()));
    header.bind(QStringLiteral("user"), Value(user));
    header.bind(QStringLiteral("edit"), Value(today));
    header.execute();

    for (const auto& line : *xItem.EstiloItems()) {
        if (line->isRemoved()) {
            // A line blanked before it was ever stored has no row to delete. A stored one stays in
            // the object with its id, so a later save repeats the DELETE, which then finds no row.
            if (line->ID() != 0) {
                db::Command remove(connection(), QStringLiteral("DELETE FROM EstiloItems WHERE ID = :id"));
                remove.bind(QStringLiteral("id"), Value(line->ID())).execute();
            }
            continue;
        }
        bool stored = false;
        if (line->ID() != 0) {
            db::Command update(connection(),
                               QStringLiteral("UPDATE EstiloItems SET Estilo = :estilo, Cuenta = :cuenta, "
                                              "Concepto = :concepto, Cargos = :cargos, Abonos = :abonos, "
                                              "User = :user, DateEdit = :edit WHERE ID = :id"));
            update.bind(QStringLiteral("id"), Value(line->ID()));
            bindLine(update, *line, user, today);
            // An id whose row no longer exists updates 0 rows. The line is then inserted below as
            // if new and receives another id, so its text is not lost.
            stored = update.execute() > 0;
        }
        if (stored)
            continue;
        db::Command append(connection(),
                           QStringLiteral("INSERT INTO EstiloItems (Estilo, Cuenta, Concepto, Cargos, Abonos, User, "
                                          "DateEdit) VALUES (:estilo, :cuenta, :concepto, :cargos, :abonos, :user, "
                                          ":edit)"));
        bindLine(append, *line, user, today);
        append.execute();
        newIds.append({line.get(), static_cast<qint32>(append.lastInsertId())});
    }
}

namespace {

// The line ids a write gives: set once it commits, the old ones back after a rollback.
WriteEffects lineIdEffects(QObject* owner, const QList<std::pair<clsEstiloItem*, qint32>>& newIds,
                           std::function<void()> announce)
{
    // Reads the ids the lines have now, so it has to be called before the new ones are assigned. A
    // line never stored gets 0 back on rollback, and the next save inserts it again instead of
    // updating a row that was undone.
    QList<std::pair<clsEstiloItem*, qint32>> oldIds;
    for (const auto& [line, id] : newIds)
        oldIds.append({line, line->ID()});
    return {owner, std::move(announce), [oldIds] {
                for (const auto& [line, id] : oldIds)
                    line->setID(id);
            }};
}

}  // namespace

clsEstilos::EstiloPtr clsEstilos::add(const EstiloPtr& xItem)
{
    WriteCore write(m_status, QStringLiteral("clsEstilos.add"));
    write.run([&] {
        if (!xItem)
            throw NvError::runtime(rt::ObjectNotSet);
        // The right is tested before the transaction opens, so a refused user causes no database
        // work.
        if (!rights().append)
            write.refuse(dataerr::NoAppendRight);
        QList<std::pair<clsEstiloItem*, qint32>> newIds;
        // Starts empty and is filled inside the work, because the ids to restore are known only
        // after the rows are written.
        WriteEffects effects{this, {}, {}};
        write.transact(connection(), effects, [&] {
            // Checked in the same transaction as the insert, so a code already in use raises
            // DuplicateKey before any row is written.
            if (Find(xItem->Estilo()))
                throw NvError::runtime(rt::DuplicateKey);
            writeTemplate(*xItem, true, newIds);
            // The effects are built before the loop below changes the ids. If writeTemplate
            // raises, no line has been changed yet and there is nothing to restore. The captured
            // xItem also keeps the template alive for as long as the effects are.
            effects = lineIdEffects(this, newIds, [this, xItem] { Q_EMIT NewItem(xItem); });
            for (const auto& [line, id] : newIds)
                line->setID(id);
        });
    });
    m_status = StatusObjectEnum::SONormal;
    return xItem;
}

void clsEstilos::Append(const QString& xNombre)
{
    auto estilo = std::make_shared<clsEstilo>();
    // The code is chosen before add opens its transaction; if it is taken in between, add raises
    // DuplicateKey and does not overwrite the other template.
    estilo->setEstilo(getCorrelat());
    estilo->setNombre(xNombre);
    add(estilo);
}

bool clsEstilos::Update(const EstiloPtr& xItem)
{
    WriteCore write(m_status, QStringLiteral("clsEstilos.Update"));
    write.run([&] {
        if (!xItem)
            throw NvError::runtime(rt::ObjectNotSet);
        if (!rights().edit)
            write.refuse(dataerr::NoEditRight);
        QList<std::pair<clsEstiloItem*, qint32>> newIds;
        WriteEffects effects{this, {}, {}};
        write.transact(connection(), effects, [&] {
            // Without this check the header UPDATE would match no row, yet the lines would still
            // be inserted, leaving them without a template.
            if (!Find(xItem->Estilo()))
                throw dataError(dataerr::RecordNotFound, write.source());
            writeTemplate(*xItem, false, newIds);
            effects = lineIdEffects(this, newIds, [this, xItem] { Q_EMIT ChangeItem(xItem); });
            for (const auto& [line, id] : newIds)
                line->setID(id);
        });
    });
    m_status = StatusObjectEnum::SONormal;
    return true;
}

// Describes a template as its Estilos row plus the EstiloItems rows that share its code; Remove
// passes this to the check against the version the user was shown.
db::RecordSource clsEstilos::records()
{
    return {QStringLiteral("Estilos"), QStringLiteral("Estilo"), {{QStringLiteral("EstiloItems"), QStringLiteral("Estilo")}}};
}

qint16 clsEstilos::Remove(const QString& xItem, const QByteArray& shown)
{
    WriteCore write(m_status, QStringLiteral("clsEstilos.remove"));
    write.run([&] {
        if (!rights().remove)
            write.refuse(dataerr::NoDeleteRight);
        WriteEffects effects{this, {}, {}};
        write.transact(connection(), effects, [&] {
            // Compared inside the transaction and before the deletes, so the comparison and the
            // removal belong to one unit of work.
            refuseUnlessAsShown(write, connection(), records(), xItem, shown);
            // Loaded in full before its rows go, because RemoveItem hands the template to its
            // listeners and it could not be read afterwards.
            const EstiloPtr removed = Item(xItem);
            if (!removed)
                throw dataError(dataerr::RecordNotFound, write.source());
            // Lines go before their header, so no line is left pointing at a deleted template at
            // any step.
            for (const QString& sql : {QStringLiteral("DELETE FROM EstiloItems WHERE Estilo = :estilo"),
                                       QStringLiteral("DELETE FROM Estilos WHERE Estilo = :estilo")}) {
                db::Command remove(connection(), sql);
                remove.bind(QStringLiteral("estilo"), Value(xItem)).execute();
            }
            effects.announce = [this, removed] { Q_EMIT RemoveItem(removed); };
        });
    });
    m_status = StatusObjectEnum::SONormal;
    return 1;
}

clsEstilos::EstiloPtr clsEstilos::Item(const QString& xItem)
{
    try {
        db::Recordset header =
            rowsOf(connection(), QStringLiteral("SELECT * FROM Estilos WHERE Estilo = :estilo"), xItem);
        // An unknown code is an ordinary answer, not an error; callers must test for null.
        if (header.eof())
            return nullptr;
        auto estilo = std::make_shared<clsEstilo>();
        estilo->setEstilo(textOf(header, QStringLiteral("Estilo")));
        estilo->setNombre(textOf(header, QStringLiteral("Nombre")));
        estilo->setCongra(textOf(header, QStringLiteral("Congra")));
        // A null column is read as "0" because setShowMe raises on an empty text.
        estilo->setShowMe(textOf(header, QStringLiteral("ShowMe"), QStringLiteral("0")));
        estilo->setUser(textOf(header, QStringLiteral("User")));
        const Value edited = header.field(QStringLiteral("DateEdit"));
        if (!edited.isNull())
            estilo->setDateEdit(edited.toDate());
        // Ordering by ID keeps the lines in the order they were inserted, so positions are the
        // same on each load.
        db::Recordset lines = rowsOf(
            connection(), QStringLiteral("SELECT * FROM EstiloItems WHERE Estilo = :estilo ORDER BY ID"), xItem);
        readLines(*estilo, lines);
        return estilo;
    } catch (const NvError& error) {
        reportDataFailure(error, QStringLiteral("clsEstilos.item"));
        // This one error is reported and then answered like an unknown code. Others are reported
        // and raised again, so a failed read is not mistaken for a missing template.
        if (error.number() == rt::InvalidArgument)
            return nullptr;
        throw;
    }
}

bool clsEstilos::Find(const QString& xString)
{
    // Errors are left to the caller, so a failing query inside add or Update ends their
    // transaction work and is not taken for "not found".
    return !rowsOf(connection(), QStringLiteral("SELECT Estilo FROM Estilos WHERE Estilo = :estilo"), xString).eof();
}

QList<QString> clsEstilos::storedCodes()
{
    db::Command select(connection(), QStringLiteral("SELECT Estilo FROM Estilos ORDER BY Estilo"));
    db::Recordset rows = staticRows(select);
    QList<QString> codes;
    for (; !rows.eof(); rows.moveNext())
        codes << rows.field(0).textOr();
    return codes;
}

QString clsEstilos::getCorrelat()
{
    try {
        const QList<QString> codes = storedCodes();
        int next = 1;
        // A code that is no number converts to 0 and so never raises the result. With "01", "07"
        // and "A1" stored, next is 8 and the code is "08"; with none stored it is "01".
        for (const QString& code : codes)
            next = std::max(next, code.trimmed().toInt() + 1);
        if (next <= 99)
            return clsLibraryString::padl(QString::number(next), 2, QStringLiteral("0"));
        // Past "99": the first code nobody holds.
        for (int candidate = 1; candidate <= 99; ++candidate) {
            const QString code = clsLibraryString::padl(QString::number(candidate), 2, QStringLiteral("0"));
            if (!codes.contains(code))
                return code;
        }
        // With all of "01" to "99" taken, there is no code left to give and the caller gets an
        // error that names the table.
        throw dataError(NoFreeCode, {}, QStringLiteral(" <%1>").arg(EstilosTable));
    } catch (const NvError& error) {
        // Number and text are kept and only the source is replaced, so a failed query also appears
        // under this method's name.
        throw NvError(error.number(), error.description(), QStringLiteral("clsEstilos.Correlativo"));
    }
}

QList<EstiloListRow> clsEstilos::GETRecordSet()
{
    // Reads code and name only, so a list can be shown without loading formulas or lines.
    db::Command select(connection(), QStringLiteral("SELECT Estilo, Nombre FROM Estilos ORDER BY Estilo"));
    db::Recordset rows = staticRows(select);
    QList<EstiloListRow> list;
    for (; !rows.eof(); rows.moveNext())
        list.append({rows.field(0).textOr(), rows.field(1).textOr()});
    return list;
}

bool clsEstilos::CheckRight(const QString& action) const
{
    const UserRights granted = rights();
    // An action other than the three exact, case-sensitive names stays denied.
    bool allowed = false;
    if (action == QStringLiteral("Add"))
        allowed = granted.append;
    else if (action == QStringLiteral("Edit"))
        allowed = granted.edit;
    else if (action == QStringLiteral("Del"))
        allowed = granted.remove;
    // A denial shows a message box, so this suits a user's action, not a silent query. The writing
    // methods test the rights themselves and do not depend on this call.
    if (!allowed)
        prompter()->message(QStringLiteral("No tiene suficientes derechos"), QString(), Prompter::Icon::Information);
    return allowed;
}

}  // namespace nv
