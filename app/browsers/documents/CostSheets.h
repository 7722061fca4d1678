#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace nv {

class clsAnno;
class clsEmpresa;

// What the cost-sheet list asks of the optional cost-sheet component, which
// registers its service and window classes with the component registry.

// One cost sheet; its ID is the list's key.
class clsRetaceo {
public:
    virtual ~clsRetaceo() = default;
    virtual qint32 ID() const = 0;
};
using RetaceoPtr = std::shared_ptr<clsRetaceo>;

// The cost sheets of the service's year; the events follow every write.
class clsRetaceos : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // None when the year holds no cost sheet of that ID.
    virtual RetaceoPtr Item(qint32 id) = 0;
    virtual void Remove(const RetaceoPtr& item) = 0;

signals:
    void NewItem(const nv::RetaceoPtr& item);
    void ChangeItem(const nv::RetaceoPtr& item);
    void RemoveItem(const nv::RetaceoPtr& item);
};

class clsRetaceoService : public QObject {
    Q_OBJECT

public:
    static inline const QString ComponentName = QStringLiteral("TQRET16.clsRetaceoService");

    using QObject::QObject;
    virtual void Connect(const std::shared_ptr<clsAnno>& anno, const std::shared_ptr<clsEmpresa>& empresa) = 0;
    virtual clsRetaceos* Retaceos() = 0;
    virtual std::shared_ptr<clsAnno> Anno() const = 0;
};

// The component's own windows: creating, editing and printing a cost sheet.
class clsRetaceoUI : public QObject {
    Q_OBJECT

public:
    static inline const QString ComponentName = QStringLiteral("TQRET16.clsRetaceoUI");

    using QObject::QObject;
    virtual void SetOwner(QWidget* owner) = 0;
    virtual void Add() = 0;
    virtual void Edit(const RetaceoPtr& item) = 0;
    virtual void PrintItem(const RetaceoPtr& item) = 0;
};

}  // namespace nv
