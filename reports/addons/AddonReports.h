#pragma once

#include "reports/addons/srReport.h"

namespace nv {
class ComponentRegistry;
}

namespace nv::report::addons {

// How a book's rows reach its layout: the account (or day, or entry) level
// selects its distinct columns from the detail rows, related by one column;
// the detail rows come from the prepared table with its filter and order.
struct BookLevels {
    QString parentHead;  // "Select Distinct ..."
    QString relate;
    QString detailTail;  // " Where ... Order By ..." after the table's name
};

// Hands a prepared table to a new report builder configured from the run's
// context and the caller's bag, and runs it.
class BookRun {
public:
    BookRun(const AddonServices& services, const std::shared_ptr<db::Connection>& connection,
            const clsParameters& caller);
    srReport& report() { return m_report; }
    RunEnd execute(const QString& table, const BookLevels& levels, qint16 destination);

private:
    srReport m_report;
};

// The common run of an add-on book: its dialog shown until closed, and at each
// "Vista Previa" or "Imprimir" its data in a scratch table of the run, laid out
// on the report engine and previewed or printed. Closing does nothing else.
class AddonReportFrame : public AddonReport {
public:
    explicit AddonReportFrame(AddonServices services) : m_services(std::move(services)) {}
    void Showme(const std::shared_ptr<db::Connection>& connection, const clsParameters& parameters,
                qint16 destination) override;
    // The button of the last run: 0 closed, 1 preview, 2 print.
    qint16 lastChoice() const { return m_choice; }
    // The bands the last run laid out, as text.
    const QString& lastBands() const { return m_bands; }

protected:
    virtual std::unique_ptr<gdDialogBox> dialog() const = 0;
    virtual QString title(const clsParameters& data) const = 0;
    virtual QString layout() const = 0;
    virtual BookLevels levels() const = 0;
    // Whether the date of issue prints.
    virtual bool printsIssueDate() const { return false; }
    // The line under the title; empty when the title says it all.
    virtual QString heading(const clsParameters&) const { return {}; }
    // Fills the run's scratch table; answers its name.
    virtual QString generate(ScratchStore& scratch, const clsParameters& data, const clsParameters& caller) const = 0;

    const AddonServices& services() const { return m_services; }

private:
    void runChosen(const gdDialogBox& box, const std::shared_ptr<db::Connection>& connection,
                   const clsParameters& parameters);

    AddonServices m_services;
    qint16 m_choice = 0;
    QString m_bands;
};

class repNVCHQLibroBancos : public AddonReportFrame {
public:
    using AddonReportFrame::AddonReportFrame;

protected:
    std::unique_ptr<gdDialogBox> dialog() const override;
    QString title(const clsParameters&) const override { return QStringLiteral("LIBRO DE BANCOS"); }
    QString layout() const override { return QStringLiteral("rptCHQLibroBancos"); }
    BookLevels levels() const override;
    bool printsIssueDate() const override { return true; }
    QString heading(const clsParameters& data) const override;
    QString generate(ScratchStore& scratch, const clsParameters& data, const clsParameters& caller) const override;
};

class repNVCXCAntiguedadAFecha : public AddonReportFrame {
public:
    using AddonReportFrame::AddonReportFrame;

protected:
    std::unique_ptr<gdDialogBox> dialog() const override;
    QString title(const clsParameters& data) const override;
    QString layout() const override { return QStringLiteral("rptCXCAntiguedadAFecha"); }
    BookLevels levels() const override;
    QString generate(ScratchStore& scratch, const clsParameters& data, const clsParameters& caller) const override;
};

class repNVCONCajaDiarioMayor : public AddonReportFrame {
public:
    using AddonReportFrame::AddonReportFrame;

protected:
    std::unique_ptr<gdDialogBox> dialog() const override;
    QString title(const clsParameters&) const override { return QStringLiteral("LIBRO CAJA - DIARIO - MAYOR"); }
    QString layout() const override { return QStringLiteral("rptCONCajaDiarioMayor"); }
    BookLevels levels() const override;
    bool printsIssueDate() const override { return true; }
    QString heading(const clsParameters& data) const override;
    QString generate(ScratchStore& scratch, const clsParameters& data, const clsParameters& caller) const override;
};

// The print of one journal entry, "PARTIDA CONTABLE", without a dialog: the
// entry's accounts and their higher accounts by side. The entry's key and the
// account format of the last bag stay for later runs without one.
class repNVConPartidaContable : public AddonReport {
public:
    explicit repNVConPartidaContable(AddonServices services) : m_services(std::move(services)) {}
    void Showme(const std::shared_ptr<db::Connection>& connection, const clsParameters& parameters,
                qint16 destination) override;
    const QString& lastBands() const { return m_bands; }

private:
    AddonServices m_services;
    QString m_control;
    QString m_format;
    QString m_bands;
};

// Registers the add-on books the catalogue creates by name.
void registerAddonReports(ComponentRegistry& registry, const AddonServices& services);

}  // namespace nv::report::addons
