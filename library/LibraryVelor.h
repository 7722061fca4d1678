#pragma once

#include "library/clsLibraryAPI.h"
#include "library/clsLibraryFile.h"
#include "library/clsLibraryRegistry.h"
#include "library/clsLibraryString.h"
#include "library/clsLibrarySystem.h"
#include "library/clsListFileOpen.h"
#include "library/clsParameters.h"
#include "library/clsShowDialogs.h"

// The older interface of the general library, used by the data import: the
// classes it binds to and only the members it knew. Every member behaves as the
// current one except the two noted here.
namespace nv::velor {

class clsLibraryString : private nv::clsLibraryString {
public:
    using nv::clsLibraryString::BeginMonth;
    using nv::clsLibraryString::CheckSpell;
    using nv::clsLibraryString::Convert;
    using nv::clsLibraryString::EndMonth;
    using nv::clsLibraryString::GetFileName;
    using nv::clsLibraryString::GetFileNameTrim;
    using nv::clsLibraryString::GetFileTemp;
    using nv::clsLibraryString::GETListIndexCombo;
    using nv::clsLibraryString::GETParameter;
    using nv::clsLibraryString::GetPathInString;
    using nv::clsLibraryString::IsShared;
    using nv::clsLibraryString::LastDayMonth;
    using nv::clsLibraryString::NumberToString;
    using nv::clsLibraryString::OperateString;
    using nv::clsLibraryString::padl;
    using nv::clsLibraryString::Proper;
    using nv::clsLibraryString::ReadParameter;
    using nv::clsLibraryString::Round;
    using nv::clsLibraryString::SepararLineas;
    using nv::clsLibraryString::SepararParrafos;
    using nv::clsLibraryString::ValueInParameters;

    // A code with "-" (else ".") advances the number after it and writes before
    // the new number as many "0" as the old part had before its first digit 1
    // to 9 ("F-0099" -> "F-00100"); an unreadable number part gives the empty
    // text. Other codes advance as in the current interface.
    static QString SumarCadena(const QString& xString);
};

using clsParameter = nv::clsParameter;
using clsLibraryAPI = nv::clsLibraryAPI;
using clsLibraryFile = nv::clsLibraryFile;
using clsLibrarySystem = nv::clsLibrarySystem;
using clsLibraryRegistry = nv::clsLibraryRegistry;
using clsListFileOpen = nv::clsListFileOpen;
// clsShowDialogs of the older interface is declared with the current one.

class clsParameters : public nv::clsParameters {
public:
    // As the current CreateParameter, but the value is always kept as its text
    // (the number 5 arrives as "5"; no value is the empty text).
    ParameterRef CreateParameter(const QString& xParname, qint16 xParType, const nv::Value& xParValue = QString(),
                                 qint32 xSize = 0, const QString& xDefaultValue = QString(),
                                 qint16 xDataType = 0) const;
    // The current CreateParameter: the value keeps its type.
    ParameterRef Create_Parameter(const QString& xParname, qint16 xParType,
                                  const nv::Value& xParValue = nv::Value::missing(), qint32 xSize = 0,
                                  const QString& xDefaultValue = QString(), qint16 xDataType = 0) const;
};

}  // namespace nv::velor
