#include "app/ledger/frmListCuentaContable.h"

#include "app/browsers/FilterChoices.h"
#include "app/browsers/frmdlgEstadisticas.h"
#include "app/ledger/LedgerWindows.h"
#include "app/ledger/frmOpenCuenta.h"
#include "app/shell/AppClipboard.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/LedgerListings.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsCollTipoCuenta.h"
#include "datalayer/ledger/clsPartidas.h"

#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace nv {

namespace {

// The clipboard code of ledger accounts.
constexpr qint16 AccountClip = 99;

const QList<FilterField>& accountFilterFields()
{
    static const QList<FilterField> fields{
        {QStringLiteral("Tipo Cuenta"), QStringLiteral("TipoCuenta"), browsers::frmdlgFilter::Text, {}, false},
        {QStringLiteral("Tipo Movimiento"), QStringLiteral("TipoMovimiento"), browsers::frmdlgFilter::Number, {}, false},
        {QStringLiteral("Codigo Cuenta"), QStringLiteral("CodigoCuenta"), browsers::frmdlgFilter::Text, {}, false},
        {QStringLiteral("Nombre Cuenta"), QStringLiteral("NombreCuenta"), browsers::frmdlgFilter::Text, {}, false},
        {QStringLiteral("Usuario"), QStringLiteral("User"), browsers::frmdlgFilter::Text, {}, false},
        {QStringLiteral("Fecha Edicion"), QStringLiteral("DateEdit"), browsers::frmdlgFilter::Date, {}, false},
    };
    return fields;
}

}  // namespace

frmListCuentaContable::frmListCuentaContable(QWidget* parent) : BrowserWindow(parent)
{
    setObjectName(QStringLiteral("frmListCuentaContable"));
    setButtons({{QStringLiteral("Command1"), QStringLiteral("Adicionar"), [this] { Add(); }},
                {QStringLiteral("Command2"), QStringLiteral("Abrir"), [this] { Edit(); }},
                {QStringLiteral("Command3"), QStringLiteral("Eliminar"), [this] { Remove(); }},
                {QStringLiteral("Command4"), QStringLiteral("Cerrar"), [this] { hideWindow(); }}});
    setMinimumTwips(7236 - 100, 5000 - 400);
    setRecordSource({QStringLiteral("Catalogo"), QStringLiteral("CodigoCuenta")});
}

frmListCuentaContable::~frmListCuentaContable()
{
    if (m_editor)
        m_editor->disposeLater();
}

void frmListCuentaContable::ListCatalog(clsPartidas* journal)
{
    bind(journal);
    setWindowTitle(QStringLiteral("Catalogo de cuentas"));
    showIn(basMainSystem().gMainWindow);
    resizeTwips(7236, 5000);
    setColumns({{{}, QStringLiteral("Cuenta"), 20, 0}, {{}, QStringLiteral("Nombre"), 63, 0}, {{}, QStringLiteral("Tipo"), 12, 0}});
    // The chart reads in code order: an account added later takes its place among them, not the end.
    rows().sort(0, Qt::AscendingOrder);
    FillList();
}

void frmListCuentaContable::bind(clsPartidas* journal)
{
    if (m_chart)
        disconnect(m_chart, nullptr, this, nullptr);
    m_journal = journal;
    m_chart = &journal->catalogo();
    connect(m_chart, &clsCollCuenta::NewItem, this,
            [this](const std::shared_ptr<clsItemCuenta>& account) { putAccount(account, false); });
    connect(m_chart, &clsCollCuenta::ChangeItem, this,
            [this](const std::shared_ptr<clsItemCuenta>& account) { putAccount(account, true); });
    connect(m_chart, &clsCollCuenta::RemoveItem, this,
            [this](const QString& code) { rows().removeRowOf(rowKey(accountCode(code))); });
    if (!m_editor) {
        m_editor = new frmOpenCuenta;
        if (const frmMainSystem* main = basMainSystem().gMainWindow)
            m_editor->attachTo(main->mdiArea());
    }
    m_editor->setMainCatalog(journal);
}

QString frmListCuentaContable::typeName(const QString& typeCode) const
{
    const auto type = m_chart->TipoCuenta().Item(typeCode);
    return type ? type->Descripcion() : QString();
}

ListRow frmListCuentaContable::rowOf(const QString& code, const QString& name, const QString& shownType,
                                        bool title) const
{
    return {rowKey(code), {code, name, shownType}, title, false};
}

void frmListCuentaContable::FillList()
{
    const QList<ChartAccountRow> accounts = accountListRows(*m_chart);
    FillProgress progress(int(accounts.size()));
    std::vector<ListRow> shown;
    shown.reserve(size_t(accounts.size()));
    // A chart has a handful of account types: each is read once per fill, not once per account.
    QHash<QString, QString> typeNames;
    for (const ChartAccountRow& account : accounts) {
        auto known = typeNames.constFind(account.typeCode);
        if (known == typeNames.cend())
            known = typeNames.insert(account.typeCode, typeName(account.typeCode));
        shown.push_back(rowOf(account.code, account.name, *known, account.kind == 1));
        progress.step();
    }
    rows().setRows(std::move(shown));
}

void frmListCuentaContable::putAccount(const std::shared_ptr<clsItemCuenta>& account, bool onlyListed)
{
    const QString key = rowKey(account->CodigoCuenta());
    // A changed account without a row (the list was filtered) stays out of it.
    if (onlyListed && rows().rowOf(key) < 0)
        return;
    rows().putRow(rowOf(*account));
}

ListRow frmListCuentaContable::rowOf(const clsItemCuenta& account) const
{
    const auto& type = account.TipoCuenta();
    return rowOf(account.CodigoCuenta(), account.NombreCuenta(), typeName(type ? type->TipoCuenta() : QString()),
                 account.TipoMovimiento() == QStringLiteral("1"));
}

std::shared_ptr<clsItemCuenta> frmListCuentaContable::selectedAccount() const
{
    const QString key = commandKey();
    return key.isEmpty() || !m_chart ? nullptr : m_chart->Item(recordKey(key));
}

void frmListCuentaContable::Add()
{
    if (m_editor)
        m_editor->Add();
}

void frmListCuentaContable::Edit()
{
    if (const auto account = selectedAccountAsShown())
        m_editor->Edit(account);
}

void frmListCuentaContable::Remove()
{
    if (const auto account = selectedAccountAsShown())
        m_editor->Remove(account);
}

std::shared_ptr<clsItemCuenta> frmListCuentaContable::selectedAccountAsShown()
{
    const QString key = selectedKey();
    const auto account = selectedAccount();
    if (key.isEmpty() || !m_editor || !stillAsShown(key, account ? std::optional(rowOf(*account)) : std::nullopt))
        return nullptr;
    return account;
}

void frmListCuentaContable::Copy()
{
    const auto& clipboard = basMainSystem().gClipboard;
    if (!clipboard || !m_chart)
        return;
    clipboard->Clear();
    for (const QString& key : selectedKeys()) {
        if (const auto account = m_chart->Item(recordKey(key)))
            clipboard->Append(AppClipboard::MakeItem(AccountClip, account));
    }
}

void frmListCuentaContable::Filter()
{
    browsers::frmdlgFilter& dialog = browsers::frmdlgFilter::of(this);
    offerFilterFields(dialog, accountFilterFields());
    if (dialog.showModal() != 1)
        return;
    const ListFilter filter = filterOfChoices(dialog, accountFilterFields(), TextEquality::BeginsWith);
    // The chart is shared with the other windows of the year: its filter lasts for this fill only.
    struct Unfilter {
        clsCollCuenta* chart;
        ~Unfilter() { chart->Filter({}); }
    } unfilter{m_chart};
    m_chart->Filter(filter);
    FillList();
}

void frmListCuentaContable::Totalizar()
{
    const qint16 month = qint16(workingPeriod().workingDate().month());
    Currency total;
    qint64 count = 0;
    for (const QString& key : selectedKeys()) {
        const QString code = rows().row(rows().rowOf(key)).cells.value(0);
        if (!code.isEmpty())
            total += m_chart->Saldos(month, code);
        ++count;
    }
    frmdlgEstadisticas box(this);
    box.setRow(2, QStringLiteral("Registros Totalizados: "), countText(count));
    box.setRow(4, QStringLiteral("Total Saldo del mes"), amountText(total));
    box.exec();
}

void frmListCuentaContable::yearChanged(const std::shared_ptr<clsEmpresa>&, const std::shared_ptr<clsAnno>& anno)
{
    if (!anno)
        return;
    if (m_editor)
        m_editor->hideWindow();
    bind(&clsPartidas::of(*anno));
    FillList();
}

bool frmListCuentaContable::mayClose()
{
    return !m_editor || m_editor->settleUnsaved();
}

}  // namespace nv
