#pragma once

#include "platform/errors/ErrorReporter.h"
#include "platform/writes/WriteCore.h"
#include "platform/errors/DataErrors.h"

namespace nv {

// Runs one operation of the document collection: its refusals go to the
// caller as raised; any other failure is reported under `procedure`, leaves
// SOProcessCancel and is raised again with `procedure` added to its source.
template <class Work>
auto runDocumentOperation(StatusObjectEnum& status, const QString& procedure, Work&& work)
{
    try {
        return work();
    } catch (const WriteRefusal& refusal) {
        // A rule that refused the write inside its transaction rolled it back.
        if (status == StatusObjectEnum::SOProcessing || status == StatusObjectEnum::SOBeginTrans)
            status = StatusObjectEnum::SOProcessCancel;
        throw refusal.error;
    } catch (const NvError& error) {
        errorReporter()->report(error, procedure, true);
        status = StatusObjectEnum::SOProcessCancel;
        throw withMethodSource(error, procedure);
    }
}

}  // namespace nv
