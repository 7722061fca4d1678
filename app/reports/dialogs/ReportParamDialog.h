#pragma once

#include "app/reports/dialogs/DialogSpec.h"
#include "reports/engine/ReportServices.h"

#include <QDate>
#include <QPointer>

#include <functional>

class QDialog;
class QWidget;

namespace nv {

// What the dialogs read of the shell and the working year; tests give a fake.
struct DialogContext {
    std::function<QDate()> workingDate;
    std::function<bool()> defaultButton;
    // The account picked from the pick list of customer and supplier accounts, "" for none.
    std::function<QString()> lookupAccount;
    std::function<int()> workingYear;
    std::function<QDate()> today;
    // A year's collection in its load order.
    std::function<QList<ListItem>(ListSource)> listItems;
};

// The one report parameter dialog: its window, defaults and parameters come
// from a `DialogSpec`. The instance lasts; each showing builds a fresh window,
// which stays open while its report runs, as often as the person asks.
class ReportParamDialog : public report::ReportDialog {
public:
    ReportParamDialog(DialogSpec spec, DialogContext context);
    ~ReportParamDialog() override;

    // The report's name replaces the designed caption from the next showing on.
    void setTitle(const QString& title) override { m_title = title; }
    void showModal(const Run& run) override;
    qint16 choice() const override { return m_choice; }
    const clsParameters& Parameters() const override { return m_parameters; }

    // Builds a fresh window with the defaults, not shown yet; `choice` goes back
    // to 0. Its accepting buttons set `choice` and the items and run what the
    // showing gave, none for a window only loaded.
    QDialog* load(QWidget* owner = nullptr);
    QDialog* window() const { return m_window; }
    const DialogSpec& spec() const { return m_spec; }

private:
    void accept(qint16 choice);
    // The typed "0" lookups of the account boxes; `leftOnly` skips the box that holds the focus.
    void runLookups(bool leftOnly);
    void runLookup(const QString& control);
    void close();
    clsParameters buildParameters() const;
    Value controlValue(const ParamRow& row) const;

    DialogSpec m_spec;
    DialogContext m_context;
    QString m_title;
    qint16 m_choice = 0;
    clsParameters m_parameters;
    Run m_run;
    QPointer<QDialog> m_window;
};

// Registers every dialog of `dialogSpecs()` by name, one instance each for the registry's life.
void registerReportDialogs(report::ReportRegistry& registry, const DialogContext& context);

}  // namespace nv
