#pragma once

#include "runtime/KeyedList.h"
#include "runtime/Value.h"

#include <QString>
#include <memory>

namespace nv {

// One named value carried between components. DataType, ParType and Size are
// codes agreed between the components that fill and read the bag; the bag does
// not interpret them. A value that holds an object is read back as that same
// object.
class clsParameter {
public:
    qint16 DataType() const { return m_dataType; }
    void setDataType(qint16 dataType) { m_dataType = dataType; }
    const QString& ParName() const { return m_parName; }
    void setParName(const QString& parName) { m_parName = parName; }
    nv::Value Value() const { return m_value; }
    void setValue(const nv::Value& value) { m_value = value; }
    qint16 ParType() const { return m_parType; }
    void setParType(qint16 parType) { m_parType = parType; }
    nv::Value DefaultValue() const { return m_defaultValue; }
    void setDefaultValue(const nv::Value& value) { m_defaultValue = value; }
    qint16 Size() const { return m_size; }
    void setSize(qint16 size) { m_size = size; }

private:
    qint16 m_dataType = 0;
    QString m_parName;
    nv::Value m_value;
    qint16 m_parType = 0;
    nv::Value m_defaultValue;
    qint16 m_size = 0;
};

using ParameterRef = std::shared_ptr<clsParameter>;

// The parameter bag: parameters in the order of adding, each under the key that
// was its ParName when it was added (letter case ignored). Positions count from
// 1. Look-ups that find nothing answer none instead of failing.
class clsParameters {
public:
    // Adds under the parameter's ParName; a name already in the bag raises the
    // duplicate-key error (457) and leaves the bag unchanged.
    void add(const ParameterRef& xItem);
    // A new parameter, not added to the bag. Without a value its Value is the
    // omitted-argument marker; a size outside 16 bits raises overflow (6).
    ParameterRef CreateParameter(const QString& xParname, qint16 xParType,
                                 const nv::Value& xParValue = nv::Value::missing(), qint32 xSize = 0,
                                 const QString& xDefaultValue = QString(), qint16 xDataType = 0) const;
    int Count() const { return m_items.count(); }
    // By position (a number) or by name (a text); none for anything else or when absent.
    ParameterRef Item(const nv::Value& xItem) const;
    ParameterRef Item(int position) const;
    ParameterRef Item(const QString& name) const;
    // Removes by position or name; nothing happens when there is no such parameter.
    void Remove(const nv::Value& xItem);

    // The parameters in the order of adding.
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    KeyedList<ParameterRef> m_items;
};

}  // namespace nv
