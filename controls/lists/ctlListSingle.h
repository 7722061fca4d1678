#pragma once

#include "controls/lists/RecordListBase.h"

namespace nv {

// The record list without tab strips: one command event carrying the button's
// command key and the selected key; a double click on a row is "Open".
class ctlListSingle : public RecordListBase {
    Q_OBJECT

public:
    explicit ctlListSingle(QWidget* parent = nullptr);

    // No tab conditions: empty for 0 and 1, run-time error 9 for other indexes.
    ListFilter lrTabFilter(qint16 Index) const;

signals:
    void cmdClick(const QString& pCmdKey, const QString& pItem);
    void ClickMenuContextual();

protected:
    bool withTabs() const override { return false; }
    void buttonCommand(const QString& key) override { emit cmdClick(key, lrSelectedKey()); }
    void rowDoubleClicked() override { emit cmdClick(QStringLiteral("Open"), lrSelectedKey()); }
    void contextReleased() override { emit ClickMenuContextual(); }
};

}  // namespace nv
