#include "reports/addons/srReport.h"

#include "platform/db/QueryStore.h"
#include "reports/addons/KeyedItems.h"
#include "reports/engine/ScratchStore.h"
#include "runtime/NvError.h"

#include <array>

namespace nv::report::addons {

namespace {

const QString Source = QStringLiteral("srReport.Execute");
constexpr int ListSize = 11;

NvError noData()
{
    return NvError(1170, QStringLiteral("La consulta de datos no genero ningun registro"), Source);
}

// Puts a parameter into the run's bag, replacing one of the same name.
void put(clsParameters& bag, const clsParameter& item, std::optional<qint16> parType = std::nullopt)
{
    auto own = std::make_shared<clsParameter>(item);
    if (parType)
        own->setParType(*parType);
    if (bag.Item(item.ParName()))
        bag.Remove(Value(item.ParName()));
    bag.add(own);
}

void putAll(clsParameters& bag, const std::shared_ptr<clsParameters>& from, std::optional<qint16> parType = std::nullopt)
{
    if (!from)
        return;
    for (int i = 1; i <= from->Count(); ++i)
        put(bag, *from->Item(i), parType);
}

QString textOf(const clsParameters& bag, const QString& name)
{
    const ParameterRef item = bag.Item(name);
    return item ? item->Value().textOr() : QString();
}

qint16 clampedMargin(qint32 value)
{
    return qint16(std::clamp(value, 0, 32767));
}

}  // namespace

srGroupRef srGroups::Create(const QString& Group, qint16 TypeCommand, const QString& Relate, const QString& SQL,
                            qint16 Index)
{
    auto group = std::make_shared<srGroup>();
    group->Group = Group;
    group->TypeCommand = TypeCommand;
    group->Relate = Relate;
    group->SQL = SQL;
    group->Index = Index;
    return group;
}

void srGroups::add(const srGroupRef& xItem)
{
    m_items.add(xItem, xItem->Group);
}

void srGroups::Remove(const Value& xItem)
{
    removeFrom(m_items, xItem);
}

srGroupRef srGroups::Item(const Value& xItem) const
{
    return itemOf<KeyedList<srGroupRef>, srGroupRef>(m_items, xItem);
}

srReport::srReport(AddonServices services) : m_services(std::move(services)) {}

srReport::~srReport() = default;

ScratchStore& srReport::Scratch()
{
    if (!ActiveConnection)
        throw NvError::runtime(rt::ObjectNotSet, Source);
    if (!m_scratch)
        m_scratch = std::make_unique<ScratchStore>(*ActiveConnection);
    return *m_scratch;
}

std::vector<GroupDef> srReport::levels(ScratchStore& copies, const ReportCommand& command) const
{
    const int count = Groups.Count();
    if (count == 0)
        throw noData();
    std::array<QString, ListSize> list;
    std::vector<GroupDef> out(static_cast<size_t>(count));
    const db::QueryStore stored(*ActiveConnection, db::QueryStore::Layout::DataFile);
    // From the last level to the first: a head reads a source listed after it.
    for (int p = 0; p < count; ++p) {
        const srGroup& group = *Groups.Item(Value(qint32(count - p)));
        QString sql = group.SQL;
        if (group.TypeCommand == TableCommand) {
            if (p >= ListSize)
                throw NvError::runtime(rt::SubscriptOutOfRange, Source);
            const QString source = group.SQL.trimmed();
            list[size_t(p)] = stored.exists(source)
                                  ? ScratchStore::quoted(copies.copyQuery(source, command))
                                  : source;
            sql = QStringLiteral("Select * from ") + list[size_t(p)];
        } else if (group.TypeCommand == SQLTmpTable) {
            if (group.Index < 0 || group.Index >= ListSize)
                throw NvError::runtime(rt::SubscriptOutOfRange, Source);
            if (list[size_t(group.Index)].isEmpty())
                throw noData();
            sql = group.SQL.trimmed() + QStringLiteral(" From ") + list[size_t(group.Index)];
        }
        out[size_t(count - 1 - p)] = GroupDef{group.Group, {}, {}, group.Relate, sql, {}, {}, 1};
    }
    return out;
}

RunEnd srReport::Execute(qint16 xDefaultDest)
{
    // The run's scratch tables go whatever way it ends.
    struct DropAtEnd {
        std::unique_ptr<ScratchStore>& store;
        ~DropAtEnd() { store.reset(); }
    } dropAtEnd{m_scratch};
    // Labels and data parameters go into a bag of this run only.
    clsParameters bag;
    putAll(bag, Parameters);
    putAll(bag, DataParameters, 1);
    qint16 choice = xDefaultDest == gdButtonPrint ? gdButtonPrint : gdButtonPreview;
    if (DialogBox) {
        DialogBox->OpenDialog();
        choice = qint16(DialogBox->ButtonChoice().toInt());
        if (choice != gdButtonPreview && choice != gdButtonPrint)
            return RunEnd::Cancelled;
        putAll(bag, DialogBox->Parameters());
        putAll(bag, DialogBox->DataParameters(), 1);
    }
    // The layouts' page-header lines take the texts meant for them.
    for (int i = 1; i <= 3; ++i) {
        clsParameter line;
        line.setParName(QStringLiteral("Etiqueta%1").arg(i));
        line.setValue(textOf(bag, QStringLiteral("lblPageHeader%1").arg(i)));
        put(bag, line);
    }

    WriterSettings settings;
    settings.title = TitleReport;
    settings.name = DocumentName;
    settings.layout = Report;
    settings.procedure = Source;
    settings.orientation = Orientation == 2 ? PageOrientation::Landscape : PageOrientation::Portrait;
    ReportContext context = m_services.context();
    context.year = ActiveConnection;
    context.companyName = NombreEmpresa;
    context.currencyText = MonedaEnCurso;
    context.printIssueDate = PrintCurrentDate;
    context.topMarginMm = clampedMargin(TopMargin);
    context.bottomMarginMm = clampedMargin(BottomMargin);
    context.leftMarginMm = clampedMargin(LeftMargin);
    // The levels are settled inside the run, so a failing source is reported like any failure of it.
    const ReportProcedure procedure = [this, &settings](ReportCommand& command, clsParameters&, ScratchStore& copies) {
        settings.groups = levels(copies, command);
        QStringList read;
        for (const GroupDef& group : settings.groups)
            read << group.sql;
        return PreparedData{read, {}};
    };
    AnsweredDialog answered(choice, std::move(bag));
    m_bands.clear();
    return executeReport(settings, answered, procedure, context, *m_services.output(), &m_bands);
}

}  // namespace nv::report::addons
