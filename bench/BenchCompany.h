#pragma once

// The company a benchmark works on: made on disk, so that commits are durable
// as on a workstation, with the production password-hash strength, opened by
// the first user, with its working year of the current calendar year.

#include "bench/BareStatement.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "security/PasswordHash.h"
#include "security/SecurityTypes.h"
#include "testsupport/DataFixtures.h"

#include <QDate>
#include <QTemporaryDir>
#include <memory>

namespace nv::bench {

struct BenchCompany {
    static constexpr int ProductionHashIterations = 120000;

    BenchCompany()
    {
        PasswordHash::setIterations(ProductionHashIterations);
        test::TestCompany::createFile(installation.paths(), path);
        company = clsEmpresa::create(installation.paths());
        if (!company->OpenEmpresa(path, supervisorCode(), test::TestInstallation::InitialPassword))
            fail("the company did not open");
        year = company->Annos()->Item(u'i' + QString::number(QDate::currentDate().year()));
        if (!year)
            fail("the company has no year of this calendar year");
    }

    // The year after the working one, made (`carryMasters`: with the working
    // year's catalogs) and opened.
    std::shared_ptr<clsAnno> openNextYear(bool carryMasters) const
    {
        const QString next = QString::number(year->Year() + 1);
        company->Annos()->CreateAnnos(path, next, *company->Connection(), carryMasters);
        std::shared_ptr<clsAnno> opened =
            company->Annos()->OpenAnnos(path, next, company->ConnectionString(), company->User());
        if (!opened)
            fail("the next year did not open");
        return opened;
    }

    // Reports the data layer logs stay out of the figures.
    ErrorReporterScope quiet{std::make_shared<RecordingErrorReporter>()};
    test::TestInstallation installation;
    QTemporaryDir disk;
    QString path = disk.filePath(QStringLiteral("Medida.nv1"));
    std::shared_ptr<clsEmpresa> company;
    std::shared_ptr<clsAnno> year;
};

}  // namespace nv::bench
