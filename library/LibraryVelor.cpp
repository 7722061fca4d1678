/*
 * Forwards calls of the older interface to the current library, fixing only what differs: the rule
 * by which a code advances and whether a parameter's value becomes text.
 */
#include "library/LibraryVelor.h"

namespace nv::velor {

QString clsLibraryString::SumarCadena(const QString& xString)
{
    return nv::clsLibraryString::SumarCadena(xString, CodeRule::ZeroCount);
}

ParameterRef clsParameters::CreateParameter(const QString& xParname, qint16 xParType, const nv::Value& xParValue,
                                            qint32 xSize, const QString& xDefaultValue, qint16 xDataType) const
{
    return nv::clsParameters::CreateParameter(xParname, xParType, nv::Value(xParValue.textOr()), xSize,
                                              xDefaultValue, xDataType);
}

ParameterRef clsParameters::Create_Parameter(const QString& xParname, qint16 xParType, const nv::Value& xParValue,
                                             qint32 xSize, const QString& xDefaultValue, qint16 xDataType) const
{
    // The base class is named because a plain CreateParameter would pick the one above, which
    // turns the value into text.
    return nv::clsParameters::CreateParameter(xParname, xParType, xParValue, xSize, xDefaultValue, xDataType);
}

}  // namespace nv::velor
