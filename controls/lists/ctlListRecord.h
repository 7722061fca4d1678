#pragma once

#include "controls/lists/RecordListBase.h"

#include <array>

class QTabBar;

namespace nv {

// The record list: the rows of one query laid out by a list layout file, two
// tab strips whose tabs narrow the rows, a button bar whose commands reach the
// host as events carrying the selected key, and a filter the user builds.
class ctlListRecord : public RecordListBase {
    Q_OBJECT

public:
    explicit ctlListRecord(QWidget* parent = nullptr);

    // Loads the layout, selects again the tab each strip had, fills once.
    void Showme() override;
    // Fills the list again under the conditions in force.
    void lrListRefresh() { FillRows(); }
    // The condition and the value of tab strip `Index` (0 or 1; others raise run-time error 9).
    const ListFilter& lrTabFilter(qint16 Index) const;
    const QString& lrTabFieldValue(qint16 Index) const;
    // Gives button `pIndex` a new caption and shows it; false.
    bool ChangeCaptionButton(qint16 pIndex, const QString& pCaption);
    QTreeView* ActiveListView() const { return listView(); }
    QTabBar* tabStrip(int index) const { return m_strips[size_t(index)].bar; }

signals:
    void cmdAdd(const QString& pItem);
    void cmdOpen(const QString& pItem);
    void cmdDel(const QString& pItem);
    void cmdPrint(const QString& pItem);
    void cmdRecodificar(const QString& pItem);
    void cmdAnular(const QString& pItem);
    void cmdClose();
    void ClickMenuContextual();

protected:
    bool LoadLayout() override;
    bool withTabs() const override { return true; }
    ListFilter tabConditions() const override;
    void buttonCommand(const QString& key) override;
    void rowDoubleClicked() override { buttonCommand(QStringLiteral("Open")); }
    void contextReleased() override { emit ClickMenuContextual(); }

private:
    struct Strip {
        QTabBar* bar = nullptr;
        std::optional<TabDefinition> definition;
        int position = 0;  // the selected tab from 1; 0 before any selection
        ListFilter condition;
        QString value;
    };

    void selectTab(int index);
    const Strip& strip(qint16 index) const;

    std::array<Strip, 2> m_strips{};
    bool m_loading = false;
};

}  // namespace nv
