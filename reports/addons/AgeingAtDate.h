#pragma once

#include "runtime/Currency.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace nv::report {
class ScratchStore;
}

namespace nv::report::addons {

// An open credit document as the documents query gives it: `valor` signed
// (+ for nature 2, - otherwise), including the amount for other accounts.
struct AgeingDocument {
    qint32 naturaleza = 2;
    QString control;
    QString numero;
    QString cuenta;
    QDate fecha;
    Currency valor;
    qint32 dias = 0;
    QString fpago;
    QString nombreCuenta;
};

// The applications to one document up to the cut-off, summed with the sign
// of the document's `valor`.
struct AgeingApplication {
    QString control;
    Currency abonos;
};

struct AgeingRow {
    qint32 naturaleza = 2;
    QString control;
    QString numero;
    QString cuenta;
    QDate fecha;
    Currency valor;
    Currency abonos;
    std::array<std::optional<Currency>, 5> buckets;  // 0-30, 31-45, 46-60, 61-90, over 90 days
    Currency saldo;
    QString nombreCuenta;
    QString fpago;
    QString status;
};

// The bucket of a document that many days old: 0 to 4.
int ageBucket(qint64 days);

// One row per document, in query order; applications of documents not listed
// are ignored. Each application moves the balance towards zero, so with none
// after the cut-off the balance is the document's posted one.
std::vector<AgeingRow> ageing(const std::vector<AgeingDocument>& documents,
                              const std::vector<AgeingApplication>& applications, const QDate& cutOff);

// The account pattern of the queries: "%" for every account, else the
// trimmed code right-aligned to 10 (a longer one cut to its first 10).
QString ageingAccountPattern(const QString& choice);

// The rows written once, in order, to a new scratch table of the run; answers its name.
QString writeAgeing(ScratchStore& scratch, const std::vector<AgeingRow>& rows);

}  // namespace nv::report::addons

namespace nv {
class clsParameters;
}

namespace nv::report::addons {

// Fills the ageing table of a run from the dialog's "FECHA" and "CUENTA":
// the documents and applications queries, each read once. Answers the table's name.
class stoProcAntiguedadAFecha {
public:
    QString GenerateDataforReport(ScratchStore& scratch, const clsParameters& parameters) const;
};

}  // namespace nv::report::addons
