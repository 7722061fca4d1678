/*
 * Keeps the list of open companies and, beside it, the current entry, company, year and posting
 * store. Opening a company appends an entry and makes it current, SetDefault moves the current
 * pointers to another entry, and closing removes the entry without touching them. Key lookups go
 * through entry, which raises when nothing matches; Item turns that into a report and a null
 * result. The currency and parameter lists are read during construction, and empty lists replace
 * them on failure so that they are never null.
 */
#include "app/shell/clsNorvanta.h"

#include "datalayer/company/CompanyFile.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsMonedas.h"
#include "library/IniFile.h"
#include "library/clsLibraryString.h"
#include "library/clsParameters.h"
#include "runtime/Numbers.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/install/InstallationSecrets.h"
#include "security/clsUser.h"
#include "security/clsUsers.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace nv {

namespace {

const QString ItemSource = QStringLiteral("clsNorvanta.item");

// The function-local static is built on first use and shared by all instances, so the factory can
// be installed before a clsNorvanta exists.
clsNorvanta::PostingStoreFactory& postingStoreFactory()
{
    static clsNorvanta::PostingStoreFactory factory;
    return factory;
}

// The entries "Item1" to "Item<n>" of a section, n its key "Items"; entries
// that are absent are skipped. Raises when "Items" is not a number.
QStringList listEntries(const QString& iniFile, const QString& section)
{
    // A missing "Items" key reads as "0", so an absent section gives an empty list and raises
    // nothing.
    const qint32 count = toInt32Strict(IniFile::readString(iniFile, section, QStringLiteral("Items"),
                                                           QStringLiteral("0")));
    QStringList entries;
    for (qint32 i = 1; i <= count; ++i) {
        // The default "*" marks an absent key, so gaps in the numbering are allowed: with Items=3
        // and no Item2, entries 1 and 3 are returned. An entry whose own text is "*" is skipped
        // too.
        const QString value = IniFile::readString(iniFile, section, QStringLiteral("Item") + QString::number(i),
                                                  QStringLiteral("*"));
        if (value != QStringLiteral("*"))
            entries.append(value);
    }
    return entries;
}

std::shared_ptr<clsMonedas> readCurrencies(const QString& iniFile)
{
    auto currencies = std::make_shared<clsMonedas>();
    for (const QString& entry : listEntries(iniFile, QStringLiteral("Coins"))) {
        auto currency = std::make_shared<clsMoneda>();
        currency->setName(clsLibraryString::ReadParameter(entry, 1));
        currency->setDescription(clsLibraryString::ReadParameter(entry, 2));
        currency->setSymbol(clsLibraryString::ReadParameter(entry, 3));
        currency->setSource(clsLibraryString::ReadParameter(entry, 4));
        currencies->add(currency);
    }
    return currencies;
}

std::shared_ptr<clsParameters> readDocumentParameters(const QString& iniFile)
{
    auto parameters = std::make_shared<clsParameters>();
    for (const QString& entry : listEntries(iniFile, QStringLiteral("ItemsByDocument"))) {
        auto parameter = std::make_shared<clsParameter>();
        parameter->setParName(clsLibraryString::ReadParameter(entry, 1));
        parameter->setValue(Value(val(clsLibraryString::ReadParameter(entry, 2))));
        // Halves go to the even neighbour, as the run time converts.
        const double type = std::nearbyint(val(clsLibraryString::ReadParameter(entry, 3)));
        // The range is tested after rounding, so 32767.4 passes as 32767 while 32767.5 rounds to
        // 32768 and raises. The exception drops the entries gathered so far, and readProgramLists
        // then installs an empty list.
        if (type < -32768.0 || type > 32767.0)
            throw NvError::runtime(rt::Overflow, QStringLiteral("clsNorvanta"));
        parameter->setParType(static_cast<qint16>(type));
        parameters->add(parameter);
    }
    return parameters;
}

// One file however its path is written (relative, through a link): its one shared handle.
QString fileIdentity(const QString& path)
{
    const QFileInfo info(path);
    // Qt gives an empty canonical path for a file that does not exist; the absolute path then
    // serves for the comparison.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Position 1 of the company's years; none for a company without an opened year.
std::shared_ptr<clsAnno> firstYear(const clsEmpresa& company)
{
    const auto& years = company.Annos();
    return years && years->Count() > 0 ? years->Item(1) : nullptr;
}

}  // namespace

clsNorvanta::clsNorvanta(const InstallPaths& paths, QObject* parent) : QObject(parent), m_paths(paths)
{
    readProgramLists();
}

clsNorvanta::~clsNorvanta() = default;

void clsNorvanta::setPostingStoreFactory(PostingStoreFactory factory)
{
    postingStoreFactory() = std::move(factory);
}

void clsNorvanta::readProgramLists()
{
    const QString iniFile = m_paths.resourceFile(QStringLiteral("Norvanta.INI"));
    // A list that cannot be read is left empty, never missing: its readers need not test for none.
    try {
        m_monedas = readCurrencies(iniFile);
    } catch (const NvError&) {
        m_monedas = std::make_shared<clsMonedas>();
    }
    // A try block of its own, so that a failure in the parameters does not cost the currencies
    // already read.
    try {
        m_itemsDocument = readDocumentParameters(iniFile);
    } catch (const NvError&) {
        m_itemsDocument = std::make_shared<clsParameters>();
    }
}

void clsNorvanta::setItemsDocument(std::shared_ptr<clsParameters> value)
{
    // A null argument becomes an empty list, which keeps the promise that the getter never gives
    // none.
    m_itemsDocument = value ? std::move(value) : std::make_shared<clsParameters>();
}

void clsNorvanta::setMonedas(std::shared_ptr<clsMonedas> value)
{
    m_monedas = value ? std::move(value) : std::make_shared<clsMonedas>();
}

bool clsNorvanta::OpenBussines(const QString& file, const QString& user, const QString& password)
{
    if (file.isEmpty())
        return false;
    // A second company object would share the file's one handle and close it under
    // the first one: an open file is chosen again, for the user working in it only.
    if (const ItemPtr open = openEntry(file)) {
        const auto& working = open->EMPRESA()->User();
        // The typed name matches regardless of case and outer blanks: " ana " is the same user as
        // "ANA".
        const bool sameUser = working && working->User().compare(user.trimmed(), Qt::CaseInsensitive) == 0;
        clsUsers& users = *open->EMPRESA()->Users();
        // The password is checked only when the name matches the working user. A refusal is
        // written to the open company's history and leaves the current entry unchanged.
        if (!sameUser || !users.CheckPassword(user, password)) {
            users.History(nullptr, QStringLiteral("Intento de Acesso fallido Usuario:") + user);
            return false;
        }
        // Chosen again, it lists its years as its file holds them now.
        open->EMPRESA()->openYearsMadeElsewhere();
        // This path announces itself through defaultChanged; bussinesOpened is not emitted because
        // no entry was added.
        SetDefault(open->key(), QString());
        return true;
    }
    auto company = clsEmpresa::create(m_paths);
    if (!company->OpenEmpresa(file, user, password))
        return false;

    std::shared_ptr<clsEstilos> store;
    try {
        if (postingStoreFactory())
            store = postingStoreFactory()(*company);
    } catch (...) {
        // The company is already open here but no entry holds it yet, so it is closed before the
        // exception goes on to the caller. None of this object's members have changed at this
        // point.
        company->CloseEmpresa();
        throw;
    }
    auto item = std::make_shared<clsItemTavex>();
    item->setEMPRESA(company);
    item->setENLACE_CONTABLE(store);
    m_currentItem = item;
    m_currentEmpresa = company;
    m_currentAnno = firstYear(*company);
    m_currentEnlace = store;
    // The counter only rises: after "i2" is closed, the next company opened in a run of two
    // becomes "i3". The number is set before the entry joins the list, so its key is valid from
    // the start.
    item->setID(++m_counter);
    m_items.push_back(item);
    // Emitted last, because the signal carries no arguments: receivers that ask for the current
    // company or the entries find the new one in place.
    emit bussinesOpened();
    return true;
}

// The new company enters neither m_items nor the current pointers; working in it takes a separate
// OpenBussines call.
std::shared_ptr<clsEmpresa> clsNorvanta::CreateBussines(const QString& file)
{
    if (file.isEmpty())
        return nullptr;
    auto company = clsEmpresa::create(m_paths);
    company->setFileName(file);
    company->setYears(0);
    company->setNombre(clsLibraryString::GetFileNameTrim(file));
    return company->Create(company);
}

void clsNorvanta::CloseBussiness(const std::shared_ptr<clsEmpresa>& company)
{
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(),
                                    [&](const ItemPtr& item) { return item->EMPRESA() == company; });
    if (found == m_items.cend())
        throw NvError::runtime(rt::InvalidArgument, QStringLiteral("clsNorvanta.CloseBussiness"));
    // Copies the shared pointer instead of keeping a reference, since removeEntry erases the list
    // element that the iterator points to.
    const ItemPtr item = *found;
    item->EMPRESA()->CloseEmpresa();
    removeEntry(item);
    emit bussinesClosed();
}

void clsNorvanta::CloseBussinessA(qint16 id)
{
    // An unknown number raises here, before anything is closed or any signal is sent.
    const ItemPtr item = entry(clsItemTavex::keyOf(id));
    item->EMPRESA()->CloseEmpresa();
    removeEntry(item);
    emit bussinesClosed();
}

void clsNorvanta::SetDefault(const QString& key, const QString& year)
{
    // Looked up first, so a missing key raises while the current pointers are still untouched.
    const ItemPtr item = entry(key);
    m_currentItem = item;
    m_currentEmpresa = item->EMPRESA();
    // Cleared so that a year of the company current before cannot remain when the new one has no
    // matching year. It stays null if the company has no years at all.
    m_currentAnno.reset();
    if (const auto& years = m_currentEmpresa->Annos()) {
        for (const auto& anno : *years) {
            if (QString::number(anno->Year()) == year)
                m_currentAnno = anno;
        }
    }
    if (!m_currentAnno)
        m_currentAnno = firstYear(*m_currentEmpresa);
    m_currentEnlace = item->ENLACE_CONTABLE();
    // Sent after all four current pointers agree, and sent even when the entry was already the
    // current one.
    emit defaultChanged(m_currentEmpresa, m_currentAnno);
}

void clsNorvanta::SetDefaultA(qint16 id, const QString& year)
{
    SetDefault(clsItemTavex::keyOf(id), year);
}

QStringList clsNorvanta::GetUsers(const QString& file) const
{
    // The file's shared handle: a company open in this program keeps working on it.
    const auto company = CompanyFile::open(file, InstallationSecrets::loadOrCreate(m_paths).databasePassword());
    // Tested before the user table is read, so a file of another kind raises error 5 here.
    if (!CompanyFile::isCompanyFile(*company))
        throw NvError::runtime(rt::InvalidArgument, QStringLiteral("clsNorvanta.GetUsers"));
    return clsUsers::userCodes(*company);
}

clsNorvanta::ItemPtr clsNorvanta::openEntry(const QString& file) const
{
    if (file.isEmpty())
        return nullptr;
    const QString wanted = fileIdentity(file);
    for (const ItemPtr& item : m_items) {
        // Both paths are resolved at each lookup, so a relative path and a link to the same file
        // find the same entry.
        if (fileIdentity(item->EMPRESA()->FileName()) == wanted)
            return item;
    }
    return nullptr;
}

clsNorvanta::ItemPtr clsNorvanta::entry(const QString& key) const
{
    for (const ItemPtr& item : m_items) {
        // Keys match in either case: "I3" finds the entry "i3".
        if (item->key().compare(key, Qt::CaseInsensitive) == 0)
            return item;
    }
    throw NvError::runtime(rt::InvalidArgument, QStringLiteral("clsNorvanta"));
}

clsNorvanta::ItemPtr clsNorvanta::Item(const QString& key) const
{
    try {
        return entry(key);
    } catch (const NvError& error) {
        // The error is rebuilt with the same number and description but with ItemSource as its
        // source, so the report names Item and not the private lookup.
        errorReporter()->report(NvError(error.number(), error.description(), ItemSource), ItemSource, false);
        return nullptr;
    }
}

clsNorvanta::ItemPtr clsNorvanta::Item(int position) const
{
    // Positions start at 1 while the vector starts at 0. Closing a company shifts the later
    // positions down, so a key is the stable way to refer to an entry.
    if (position >= 1 && position <= Count())
        return m_items.at(static_cast<size_t>(position - 1));
    errorReporter()->report(NvError::runtime(rt::SubscriptOutOfRange, ItemSource), ItemSource, false);
    return nullptr;
}

void clsNorvanta::removeEntry(const ItemPtr& item)
{
    // Compares shared pointers, so exactly this entry goes and the others keep their opening
    // order. Holders of the pointer, such as m_currentItem, keep the object alive.
    m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
}

}  // namespace nv
