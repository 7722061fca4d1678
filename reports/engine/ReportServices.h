#pragma once

#include "library/clsParameters.h"
#include "printing/preview/clsVirtualPrinter.h"
#include "reports/engine/ReportCommand.h"
#include "reports/layouts/ReportData.h"
#include "reports/layouts/ReportPages.h"

#include <QDate>
#include <QHash>
#include <QObject>

#include <functional>
#include <memory>

namespace nv::db {
class Connection;
}

namespace nv::report {

class ScratchStore;

// A report's parameter dialog: `choice` (0 closed, 1 preview or "Continuar",
// 2 print, 3 "Cerrar") and the items it built.
class ReportDialog {
public:
    // What a dialog's "Vista previa", "Continuar" or "Imprimir" runs.
    using Run = std::function<void()>;

    virtual ~ReportDialog() = default;
    // The report's name, for the window's title; a dialog without one keeps its own.
    virtual void setTitle(const QString& title) { (void)title; }
    // Shown modally until "Cerrar", Esc or the close box. Each accepting
    // button sets `choice` and the items, then calls `run` with the window
    // still open, so a person can change a value and run the report again.
    virtual void showModal(const Run& run) = 0;
    virtual qint16 choice() const = 0;
    virtual const clsParameters& Parameters() const = 0;
};

// A dialog answered already, elsewhere: showing it runs once when its answer
// was "Vista previa", "Continuar" or "Imprimir".
class AnsweredDialog : public ReportDialog {
public:
    AnsweredDialog(qint16 choice, clsParameters bag) : m_choice(choice), m_bag(std::move(bag)) {}
    void showModal(const Run& run) override
    {
        if (m_choice == 1 || m_choice == 2)
            run();
    }
    qint16 choice() const override { return m_choice; }
    const clsParameters& Parameters() const override { return m_bag; }

private:
    qint16 m_choice;
    clsParameters m_bag;
};

// What a data preparation hands back: its scratch tables (the first is the
// detail's), and report-level figures a report footer prints by name.
struct PreparedData {
    QStringList tables;
    QHash<QString, Value> reportValues;
};

// A data preparation: fills scratch tables from the command's parameters; it
// may change the command and add items to the bag (a heading, for instance).
using ReportProcedure = std::function<PreparedData(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch)>;
using DialogFactory = std::function<std::unique_ptr<ReportDialog>()>;
// What a preparation writes with the program's own rights before the stored
// queries a person may replace run under their limits: the month balances it
// reads, brought up to what is posted.
using ProgramStep = std::function<void(const ReportCommand& command, db::Connection& year)>;

// The dialogs and data preparations reports use, registered by name by the
// subsystems that build them.
class ReportRegistry {
public:
    void addDialog(const QString& name, DialogFactory factory) { m_dialogs.insert(name, std::move(factory)); }
    void addProcedure(const QString& name, ReportProcedure procedure) { m_procedures.insert(name, std::move(procedure)); }
    void addProgramStep(const QString& name, ProgramStep step) { m_programSteps.insert(name, std::move(step)); }
    bool hasDialog(const QString& name) const { return m_dialogs.contains(name); }
    bool hasProcedure(const QString& name) const { return m_procedures.contains(name); }
    std::unique_ptr<ReportDialog> dialog(const QString& name) const
    {
        const auto it = m_dialogs.constFind(name);
        return it == m_dialogs.cend() ? nullptr : (*it)();
    }
    const ReportProcedure* procedure(const QString& name) const
    {
        const auto it = m_procedures.constFind(name);
        return it == m_procedures.cend() ? nullptr : &*it;
    }
    // The step the procedure of that name takes first; none for most.
    const ProgramStep* programStep(const QString& name) const
    {
        const auto it = m_programSteps.constFind(name);
        return it == m_programSteps.cend() ? nullptr : &*it;
    }
    void clear()
    {
        m_dialogs.clear();
        m_procedures.clear();
        m_programSteps.clear();
    }

private:
    QHash<QString, DialogFactory> m_dialogs;
    QHash<QString, ReportProcedure> m_procedures;
    QHash<QString, ProgramStep> m_programSteps;
};

// The program's registry.
ReportRegistry& reportRegistry();

// Where finished pages go: a preview that keeps them (the run returns while it
// stays open) or the current printer, as one job.
class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    virtual void preview(std::shared_ptr<clsVirtualPrinter> pages, const QString& title) = 0;
    virtual void print(clsVirtualPrinter& pages) = 0;
};

// What a run reads of the company, the year and the workstation.
struct ReportContext {
    std::shared_ptr<db::Connection> year;
    QString companyName;
    QString currencyText;   // "( En ... )", empty when the company has no currency
    bool printIssueDate = false;
    qint16 topMarginMm = 0;
    qint16 bottomMarginMm = 0;
    qint16 leftMarginMm = 0;
    QDate today;
    int workingYear = 0;  // the year the connection holds; 0 when unknown
    QString layoutFolder;
    PrintServices printServices;
};

// The statement printer of the financial-statement designs, created by name.
class StatementPrinter : public QObject {
public:
    // The name the catalogue creates it by.
    static inline const QString ComponentName = QStringLiteral("KXEFD10.clsDEEFPrintEF");

    qint16 CLEAR_EMPTY_ROW = 0;
    // The company printed above the heading, and the pages' name with their period.
    QString companyName;
    QString documentName;
    virtual void PrintPreview(const QString& design, const DataLevel& rows, const QString& heading,
                              PageOrientation orientation) = 0;
};

// A report of the report add-ons, created by name; it asks, prepares and shows by itself.
class AddonReport : public QObject {
public:
    virtual void Showme(const std::shared_ptr<db::Connection>& connection, const clsParameters& parameters,
                        qint16 destination) = 0;
    // The report's name as the person chose it ("Libro de Bancos"): with its
    // period, the name of its pages and of the file they print to.
    void setDocumentName(const QString& name) { m_documentName = name; }
    const QString& documentName() const { return m_documentName; }

private:
    QString m_documentName;
};

}  // namespace nv::report
