#pragma once

#include "platform/install/InstallPaths.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace nv {

class clsAnno;
class clsEmpresa;
class clsEstilos;
class clsMonedas;
class clsParameters;

// One open company: the company object, its posting-template store and its
// number in this run (1 for the first company opened, never reused).
class clsItemTavex {
public:
    const std::shared_ptr<clsEmpresa>& EMPRESA() const { return m_empresa; }
    void setEMPRESA(std::shared_ptr<clsEmpresa> value) { m_empresa = std::move(value); }
    const std::shared_ptr<clsEstilos>& ENLACE_CONTABLE() const { return m_enlaceContable; }
    void setENLACE_CONTABLE(std::shared_ptr<clsEstilos> value) { m_enlaceContable = std::move(value); }
    qint16 ID() const { return m_id; }
    void setID(qint16 value) { m_id = value; }

    // "i" followed by the number.
    QString key() const { return keyOf(m_id); }
    static QString keyOf(qint16 id) { return QStringLiteral("i") + QString::number(id); }

private:
    std::shared_ptr<clsEmpresa> m_empresa;
    std::shared_ptr<clsEstilos> m_enlaceContable;
    qint16 m_id = 0;
};

// The one application object of the main program: the companies open in this
// run with the current company, year and posting-template store, and the
// currencies and per-document parameters of the program's "Norvanta.INI".
// Its signals are delivered before the call that raises them returns.
class clsNorvanta : public QObject {
    Q_OBJECT

public:
    using ItemPtr = std::shared_ptr<clsItemTavex>;
    // Makes the posting-template store of an opened company, connected to the
    // company's file and user, with the company's settings of section
    // "EnlaceContable" copied in. The accounting link installs it; without it
    // the companies have no store.
    using PostingStoreFactory = std::function<std::shared_ptr<clsEstilos>(clsEmpresa& company)>;

    // Reads the currencies and parameters from "Norvanta.INI" of the resource folder.
    explicit clsNorvanta(const InstallPaths& paths = installPaths(), QObject* parent = nullptr);
    ~clsNorvanta() override;

    static void setPostingStoreFactory(PostingStoreFactory factory);

    // Never none: a section that is missing or cannot be read gives an empty list.
    const std::shared_ptr<clsParameters>& ItemsDocument() const { return m_itemsDocument; }
    void setItemsDocument(std::shared_ptr<clsParameters> value);
    const std::shared_ptr<clsMonedas>& Monedas() const { return m_monedas; }
    void setMonedas(std::shared_ptr<clsMonedas> value);

    const std::shared_ptr<clsEmpresa>& CurrentEmpresa() const { return m_currentEmpresa; }
    const std::shared_ptr<clsAnno>& CurrentAnno() const { return m_currentAnno; }
    const std::shared_ptr<clsEstilos>& CURRENT_ENLACE_CONTABLE() const { return m_currentEnlace; }
    const ItemPtr& CurrentItem() const { return m_currentItem; }

    // Opens the company file for the user and makes it current: false for an
    // empty path or a refused login (nothing changes then). Other failures are
    // raised. A file already open is not opened again: when the login is that
    // of the user working in it, its entry becomes current with its first year
    // (SetDefault); any other login is refused.
    bool OpenBussines(const QString& file, const QString& user, const QString& password);
    // Builds a new company file named after the file (not opened); none for an empty path.
    std::shared_ptr<clsEmpresa> CreateBussines(const QString& file);
    // Closes a company and removes its entry. The current company and year are
    // left as they are: the receivers of bussinesClosed choose the next.
    void CloseBussiness(const std::shared_ptr<clsEmpresa>& company);
    void CloseBussinessA(qint16 id);
    // Makes the entry of the key current with its year of that number, or its
    // first year when it has none of that number. A missing key raises 5.
    void SetDefault(const QString& key, const QString& year);
    void SetDefaultA(qint16 id, const QString& year);
    // The user codes of a company file, in the order of its table; raises when
    // the file cannot be read as a company file.
    QStringList GetUsers(const QString& file) const;
    // The entry whose company file is `file` (the same file whatever the
    // spelling of its path), or none.
    ItemPtr openEntry(const QString& file) const;

    int Count() const { return static_cast<int>(m_items.size()); }
    // The entry of a key ("i3") or a position from 1; none (after reporting)
    // when there is no such entry.
    ItemPtr Item(const QString& key) const;
    ItemPtr Item(int position) const;

    // The entries in opening order.
    std::vector<ItemPtr>::const_iterator begin() const { return m_items.cbegin(); }
    std::vector<ItemPtr>::const_iterator end() const { return m_items.cend(); }

signals:
    // A company was opened and added (the OpenBussines event).
    void bussinesOpened();
    // A company was closed and removed (the CloseBussines event).
    void bussinesClosed();
    // A company and year became current (the SetDefault event).
    void defaultChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno);

private:
    void readProgramLists();
    ItemPtr entry(const QString& key) const;
    void removeEntry(const ItemPtr& item);

    InstallPaths m_paths;
    std::vector<ItemPtr> m_items;
    ItemPtr m_currentItem;
    std::shared_ptr<clsEmpresa> m_currentEmpresa;
    std::shared_ptr<clsAnno> m_currentAnno;
    std::shared_ptr<clsEstilos> m_currentEnlace;
    std::shared_ptr<clsMonedas> m_monedas;
    std::shared_ptr<clsParameters> m_itemsDocument;
    qint16 m_counter = 0;
};

// The customisation hook of an installation: called once, as the last step of
// the main window's loading. The standard program does nothing there.
class clsCustomNorvanta {
public:
    virtual ~clsCustomNorvanta() = default;
    virtual void ConfigureNorvanta() {}
};

}  // namespace nv
