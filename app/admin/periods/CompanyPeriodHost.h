#pragma once

#include "app/admin/periods/PeriodCommands.h"

#include <QPointer>
#include <memory>

class QWidget;

namespace nv {

class clsAnno;
class clsEmpresa;

// The period commands' host over a company and one of its years: the
// program's dialogs, questions and wait services, and the company's years.
// What gives the company and the year is the subclass's.
class CompanyPeriodHost : public PeriodHost {
public:
    explicit CompanyPeriodHost(QWidget* owner) : m_owner(owner) {}

    virtual std::shared_ptr<clsEmpresa> company() const = 0;
    virtual std::shared_ptr<clsAnno> year() const = 0;

    YearRef currentYear() const override;
    QDate workingDate() const override;
    bool checkRight(const QString& action) override;

    QList<int> openYears() const override;
    YearRef openYear(int year) const override;
    bool yearFileExists(int year) const override;
    YearCreation createYear(int year, bool carryMasters) override;
    void refreshYear(const YearRef& year) override;

    MonthCloseChoice askMonthClose(const QString& caption) override;
    bool askRecalculation() override;
    bool openByOthers(const YearRef& year) const override;
    YearCloseChoice askYearClose() override;
    int askSourceYear(const QList<int>& years) override;
    NewYearChoice askNewYear() override;
    bool ask(const QString& question) override;
    void inform(const QString& text) override;
    void warn(const QString& text) override;
    void refuse(const QString& text) override;
    void showErrors(const QStringList& lines) override;

    void setBusy(bool busy) override;
    void showProgress(int done, int total) override;
    void showWait(const QString& clip, const QString& message) override;
    void stopWait() override;
    void showFailure(const ProcResult& result) override;

protected:
    QWidget* owner() const { return m_owner; }
    // A year made by a command was added to the company's years.
    virtual void yearAdded() {}

private:
    std::shared_ptr<clsAnno> openAnno(int year) const;
    // The owner takes no input while a process works; its control with the
    // focus keeps it (Qt would pass it to the first control of the window).
    void holdOwner(bool held);

    QPointer<QWidget> m_owner;
    QPointer<QWidget> m_focusWhileHeld;
};

}  // namespace nv
