#pragma once

#include "reports/addons/gdDialogBox.h"
#include "reports/engine/ReportServices.h"
#include "reports/engine/ReportWriter.h"

#include <functional>
#include <memory>

namespace nv::report::addons {

// What an add-on run reads of the program: the run's context (company,
// margins, layouts, today) and where its pages go.
struct AddonServices {
    std::function<ReportContext()> context;
    std::function<ReportOutput*()> output;
    std::function<int()> workingYear;
};

enum TypeCommandGroup : qint16 { TableCommand = 0, SQLTmpTable = 1 };

// One data level of a report: its name (the layout's member), the column
// relating it to the level before, and its source.
class srGroup {
public:
    QString Group;
    QString Relate;
    QString SQL;
    qint16 Index = 0;
    qint16 TypeCommand = TableCommand;
};
using srGroupRef = std::shared_ptr<srGroup>;

// The data levels of a report, outermost first, keyed by `Group`.
class srGroups {
public:
    // A new level, not added.
    static srGroupRef Create(const QString& Group, qint16 TypeCommand, const QString& Relate = {},
                             const QString& SQL = {}, qint16 Index = 0);
    // Raises 457 on a name already there.
    void add(const srGroupRef& xItem);
    void Remove(const Value& xItem);
    qint32 Count() const { return m_items.count(); }
    srGroupRef Item(const Value& xItem) const;
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedList<srGroupRef> m_items;
};

// One report run over the report engine: an optional dialog, the levels read
// from the caller's connection, the labels, the page setup, then the preview
// or the printer. `TableCommand` sources (a table, a stored query or a
// parenthesised select) are read where they stand, a stored query copied with
// the run's data parameters; `SQLTmpTable` heads read the source at `Index`,
// counted from the last level. Failures are reported once by the engine.
class srReport {
public:
    explicit srReport(AddonServices services);
    ~srReport();
    srReport(const srReport&) = delete;
    srReport& operator=(const srReport&) = delete;

    QString TitleReport;
    // The pages' name, as reportDocumentName() gives it; empty: none.
    QString DocumentName;
    QString NombreEmpresa;
    QString MonedaEnCurso;
    // The shell's margin settings, applied by the engine's margin rule.
    qint32 TopMargin = 0;
    qint32 LeftMargin = 0;
    qint32 BottomMargin = 0;
    std::shared_ptr<gdDialogBox> DialogBox;
    QString Report;  // the layout's name
    std::shared_ptr<db::Connection> ActiveConnection;
    srGroups Groups;
    bool PrintCurrentDate = false;
    qint16 Orientation = 1;  // 1 portrait, 2 landscape
    std::shared_ptr<clsParameters> DataParameters;
    std::shared_ptr<clsParameters> Parameters;  // label texts; never changed by a run

    // Scratch tables for the levels' sources, on `ActiveConnection`; dropped
    // when `Execute` ends, whatever way, or with the report.
    ScratchStore& Scratch();

    // 1 previews, 2 prints, anything else previews; with a dialog its button
    // decides and "Cerrar" ends the run with nothing shown.
    RunEnd Execute(qint16 xDefaultDest = 1);

    // The bands the last run laid out, as text (empty before one).
    const QString& LastBands() const { return m_bands; }

private:
    std::vector<GroupDef> levels(ScratchStore& copies, const ReportCommand& command) const;

    AddonServices m_services;
    std::unique_ptr<ScratchStore> m_scratch;
    QString m_bands;
};

}  // namespace nv::report::addons
