#pragma once

#include "reports/addons/gdDialogBox.h"
#include "reports/engine/ReportGroups.h"
#include "reports/engine/ReportServices.h"

#include <functional>

namespace nv {
class ComponentRegistry;
}

namespace nv::report::addons {

// What an add-on run reads of the program: the run's context (company,
// margins, layouts, today) and where its pages go.
struct AddonServices {
    std::function<ReportContext()> context;
    std::function<ReportOutput*()> output;
    std::function<int()> workingYear;
};

// The common run of an add-on book: its dialog shown once, then for "Vista
// Previa" or "Imprimir" its data in a scratch table of the run, laid out on
// the report engine and previewed or printed. Closing does nothing else.
class AddonReportFrame : public AddonReport {
public:
    explicit AddonReportFrame(AddonServices services) : m_services(std::move(services)) {}
    void Showme(const std::shared_ptr<db::Connection>& connection, const clsParameters& parameters,
                qint16 destination) override;
    // The button of the last run: 0 closed, 1 preview, 2 print.
    qint16 lastChoice() const { return m_choice; }

protected:
    virtual std::unique_ptr<gdDialogBox> dialog() const = 0;
    virtual QString title(const clsParameters& data) const = 0;
    virtual QString layout() const = 0;
    virtual std::vector<GroupDef> groups() const = 0;
    // Whether the date of issue prints whatever the company's setting.
    virtual bool printsIssueDate() const { return false; }
    // Fills the run's scratch table; answers its name.
    virtual QString generate(ScratchStore& scratch, const clsParameters& data, const clsParameters& caller) const = 0;

    const AddonServices& services() const { return m_services; }

private:
    AddonServices m_services;
    qint16 m_choice = 0;
};

class repNVCHQLibroBancos : public AddonReportFrame {
public:
    using AddonReportFrame::AddonReportFrame;

protected:
    std::unique_ptr<gdDialogBox> dialog() const override;
    QString title(const clsParameters&) const override { return QStringLiteral("LIBRO DE BANCOS"); }
    QString layout() const override { return QStringLiteral("rptCHQLibroBancos"); }
    std::vector<GroupDef> groups() const override;
    bool printsIssueDate() const override { return true; }
    QString generate(ScratchStore& scratch, const clsParameters& data, const clsParameters& caller) const override;
};

class repNVCXCAntiguedadAFecha : public AddonReportFrame {
public:
    using AddonReportFrame::AddonReportFrame;

protected:
    std::unique_ptr<gdDialogBox> dialog() const override;
    QString title(const clsParameters& data) const override;
    QString layout() const override { return QStringLiteral("rptCXCAntiguedadAFecha"); }
    std::vector<GroupDef> groups() const override;
    QString generate(ScratchStore& scratch, const clsParameters& data, const clsParameters& caller) const override;
};

class repNVCONCajaDiarioMayor : public AddonReportFrame {
public:
    using AddonReportFrame::AddonReportFrame;

protected:
    std::unique_ptr<gdDialogBox> dialog() const override;
    QString title(const clsParameters&) const override { return QStringLiteral("LIBRO CAJA - DIARIO - MAYOR"); }
    QString layout() const override { return QStringLiteral("rptCONCajaDiarioMayor"); }
    std::vector<GroupDef> groups() const override;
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

private:
    AddonServices m_services;
    QString m_control;
    QString m_format;
};

// Registers the add-on books the catalogue creates by name.
void registerAddonReports(ComponentRegistry& registry, const AddonServices& services);

}  // namespace nv::report::addons
