#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

class QCheckBox;
class QDateEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QWidget;

namespace nv {

struct BatchProgress;

// The dialog "Generacion de partidas": the date range of a batch run, the
// choice to remove and add again, and the run's log and progress. One run per
// opening: after it only "Cerrar" remains.
class frmDlgGenerarPartidas : public QDialog {
    Q_OBJECT
public:
    // Runs the batch for from..to (both included), reporting to the progress.
    // A document's former shares are removed on whatever day they lie, so the
    // remove-and-add box changes nothing of the run.
    using Run = std::function<void(const QDate& from, const QDate& to, const BatchProgress& progress)>;

    frmDlgGenerarPartidas(Run run, QWidget* parent = nullptr);
    ~frmDlgGenerarPartidas() override;

    // Proposes the month of `currentDate` and shows the dialog modally.
    void GUIGeneratePartidas(const QDate& currentDate);

    void AddItemLog(const QString& text);
    void SetupProgressBar(int minimum, int maximum);
    void IncrProgressBar(int n);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void start();
    void fitExplanation();

    Run m_run;
    bool m_running = false;
    QDateEdit* m_from;
    QDateEdit* m_to;
    QCheckBox* m_removeByLink;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QWidget* m_details;
    QPlainTextEdit* m_log;
    QProgressBar* m_progress;
    QPlainTextEdit* m_info = nullptr;
};

}  // namespace nv
