#pragma once

#include "reports/engine/ReportWriter.h"

#include <optional>

namespace nv {
class ComponentRegistry;
}

namespace nv::report {

// How an entry runs: through the writer, the statement printer, or an add-on.
enum class EntryKind { Writer, Statement, Addon };

// How an entry picks its layout.
enum class LayoutRule {
    Fixed,        // `layout`
    ByClass,      // `agentLayout` for withholding agents (class 2 or more), else `layout`
    Discount,     // `agentLayout` when the discount setting is 1, else `layout`
    ConsumerBook  // agents `agentLayout`; else `settingLayout` when the book setting is 1, else `layout`
};

enum class TitleRule { Fixed, WithNrc, LegalBook };

// One entry of the catalogue: a name of the Reports menu and how it runs.
struct CatalogueEntry {
    QString name;
    qint16 code = 0;
    EntryKind kind = EntryKind::Writer;
    QString title;
    TitleRule titleRule = TitleRule::Fixed;
    QString dialog;
    QString layout;
    LayoutRule layoutRule = LayoutRule::Fixed;
    QString agentLayout;
    QString settingLayout;
    QString procedure;
    QString chain;
    std::optional<PageOrientation> orientation;
    bool legalConcept = false;  // the detail's concept is the company's legal concept
    QString component;          // statement printer or add-on, by name
    QString design;             // statement design
};

// The company values the entries read.
struct CompanyFacts {
    qint16 withholdingClass = 0;  // Attrib14
    qint16 clearEmptyRows = 0;    // Attrib4
    QString nrc;
    QString legalBook;
    QString legalConcept;
    QString discountSetting = QStringLiteral("0");
    QString consumerBookSetting = QStringLiteral("0");
    QString companyName;
    QString currencyDescription;
    qint16 ledgerLevelEnd = 0;
    int workingYear = 0;
};

// The 54 entries, in dispatch order.
const std::vector<CatalogueEntry>& reportCatalogue();
// The entry of that name, compared exactly; none for any other text.
const CatalogueEntry* findReport(const QString& name);
// The groups of a chain, outermost first.
std::vector<GroupDef> chainGroups(const QString& chain);
QString entryTitle(const CatalogueEntry& entry, const CompanyFacts& facts);
QString entryLayout(const CatalogueEntry& entry, const CompanyFacts& facts);
WriterSettings writerSettings(const CatalogueEntry& entry, const CompanyFacts& facts);
// The layouts any entry may print with, once each.
QStringList catalogueLayouts();

// What `runReport` needs besides the entry.
struct CatalogueRun {
    const ReportRegistry& registry;
    const ComponentRegistry& components;
    ReportContext context;
    CompanyFacts facts;
    ReportOutput& output;
    // Says that a report's part is not built yet.
    std::function<void(const QString&)> notAvailable;
    // The report's name as the person chose it, the title of its dialog;
    // empty: the entry's title.
    QString name = {};
    // The name its pages and file take before their period, one no other
    // report shares; empty: the name above.
    QString documentName = {};
};

// Runs the report of that name; a name outside the catalogue does nothing.
// A writer entry without its dialog or data preparation, a statement without
// its printer and an add-on that is not installed say "Opción no disponible
// todavía" and show nothing else.
void runReport(const QString& name, CatalogueRun& run);

// "enero" to "diciembre"; empty outside 1 to 12.
QString monthName(int month);

// "Balance General al 31 de marzo del 2005", "Estado de resultados del 1/3/2005 al 31/3/2005".
QString statementHeading(const QString& reportName, int month, int year);

}  // namespace nv::report
