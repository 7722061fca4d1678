#pragma once

#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>

class QListWidget;

namespace nv {

class clsAnno;
class clsLockDates;

// The closed days of a working year, shown inside the company window: one
// entry per day ("dd/MM/yyyy", the row's ID as its data) in the table's
// order, then in the order days are closed. "Adicion" closes a range of
// days, "Eliminar" reopens one and reads the list again.
class frmListLockDates : public QWidget {
    Q_OBJECT

public:
    explicit frmListLockDates(QWidget* parent = nullptr);

    // Follows `year`'s closed days; none empties the list.
    void bind(std::shared_ptr<clsAnno> year);
    void FillList();

    // The date the range dialog proposes (today by default).
    std::function<QDate()> today = [] { return QDate::currentDate(); };

private:
    void addItem(qint32 id, const QDate& day);
    void removeItem(qint32 id);
    // Runs a button's work when the user has `right`; a failure goes to the error service.
    void run(const QString& right, const std::function<void()>& work);

    std::shared_ptr<clsAnno> m_year;
    std::shared_ptr<clsLockDates> lLockDates;
    QListWidget* m_list;
};

}  // namespace nv
