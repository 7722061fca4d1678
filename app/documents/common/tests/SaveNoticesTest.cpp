#include "app/documents/common/SaveNotices.h"

#include "controls/lists/SelectedRow.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "platform/prompts/ScriptedPrompter.h"

#include <QDate>
#include <gtest/gtest.h>

namespace nv {
namespace {

// A refusal for a date is told in plain words with one button, naming the date and where it is opened
// again; any other error is left to the caller's report, with its number and source.
TEST(SaveNotices, ARefusalForADateIsToldPlainlyWithWhereItIsOpened)
{
    struct Case {
        NvError error;
        QString told;  // the start of the message; empty: not told here
        QString where;
    };
    const QDate day(2026, 12, 15);
    const QList<Case> cases = {
        {dataError(dataerr::ReadOnlyPeriod, u"clsPartidas.add"_qs),
         u"El periodo es solo de lectura: el mes Diciembre 2026 no admite cambios."_qs,
         u"Herramientas > Opciones > Seguridad"_qs},
        {dataError(dataerr::DateClosed, u"clsTransacciones.add"_qs),
         u"Esta fecha esta cerrada, no se admiten cambios: el día 15/12/2026 está cerrado."_qs,
         u"Herramientas > Opciones > Bloqueos diarios"_qs},
        {dataError(dataerr::DailyCloseMissing, u"clsTransacciones.add"_qs),
         u"El cierre diario correspondiente no se ha realizado"_qs, u"Herramientas > Cierre diario"_qs},
        {dataError(dataerr::DateOutsideYear, u"clsPartidas.add"_qs, u" (fecha: 15/12/2025, año de trabajo: 2026)"_qs),
         QString(), QString()},
        {dataError(dataerr::RecordNotFound, u"clsTransacciones.Update"_qs), QString(), QString()},
    };
    for (const Case& c : cases) {
        for (const RefusedWrite write : {RefusedWrite::Save, RefusedWrite::Change}) {
            auto prompter = std::make_shared<ScriptedPrompter>();
            PrompterScope scope{prompter};
            if (!c.told.isEmpty())
                prompter->thenAnswer(Prompter::Answer::Ok);
            EXPECT_EQ(tellClosedDate(c.error, day, write), !c.told.isEmpty()) << c.error.description().toStdString();
            if (c.told.isEmpty()) {
                EXPECT_TRUE(prompter->asked().isEmpty());
                continue;
            }
            ASSERT_EQ(prompter->asked().size(), 1);
            const auto& asked = prompter->asked().first();
            EXPECT_TRUE(asked.text.startsWith(c.told)) << asked.text.toStdString();
            EXPECT_TRUE(asked.text.contains(c.where)) << asked.text.toStdString();
            EXPECT_TRUE(asked.text.endsWith(write == RefusedWrite::Save
                                                ? u"No se guardó nada; lo escrito sigue en la ventana."_qs
                                                : u"No se cambió nada."_qs))
                << asked.text.toStdString();
            EXPECT_EQ(asked.icon, Prompter::Icon::Warning);
            EXPECT_EQ(asked.buttons, Prompter::Buttons::Ok);
        }
    }
}

// A write refused because the record moved since the list showed it is told
// in the list's own words, whichever road the write took.
TEST(SaveNotices, ARecordMovedSinceShownIsToldInTheListsWords)
{
    auto prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope prompts{prompter};
    const NvError moved = dataError(dataerr::ChangedSinceShown, u"clsTransacciones.Anular"_qs);
    prompter->thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok);
    EXPECT_TRUE(tellClosedDate(moved, QDate(2026, 3, 2), RefusedWrite::Change));
    EXPECT_EQ(runDatedWrite(u"frmFacturacion"_qs, QDate(2026, 3, 2), [&] { throw moved; }).end, StepOutcome::Leave);
    ASSERT_EQ(prompter->asked().size(), 2);
    for (const auto& asked : prompter->asked())
        EXPECT_EQ(asked.text, SelectedRow::ChangedText);
}

// A removal or void refused for its date is told once, never offered to retry; any other failure is
// reported as ever.
TEST(SaveNotices, ADatedWriteRefusedForItsDateIsNotOfferedARetry)
{
    auto prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope prompts{prompter};
    auto reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope reports{reporter};
    int tries = 0;
    prompter->thenAnswer(Prompter::Answer::Ok);
    const StepOutcome refused = runDatedWrite(u"frmFacturacion"_qs, QDate(2026, 3, 2), [&] {
        ++tries;
        throw dataError(dataerr::ReadOnlyPeriod, u"clsTransacciones.Remove"_qs);
    });
    EXPECT_EQ(refused.end, StepOutcome::Leave);
    EXPECT_EQ(tries, 1);
    EXPECT_TRUE(reporter->reports().isEmpty());
    ASSERT_EQ(prompter->asked().size(), 1);
    EXPECT_TRUE(prompter->asked().first().text.contains(u"Marzo 2026"_qs));

    reporter->thenAnswer(ErrorReporter::Leave);
    const StepOutcome failed = runDatedWrite(u"frmFacturacion"_qs, QDate(2026, 3, 2), [&] {
        throw dataError(dataerr::RecordRelated, u"clsTransacciones.Remove"_qs);
    });
    EXPECT_TRUE(failed.failed());
    ASSERT_EQ(reporter->reports().size(), 1);
    EXPECT_EQ(reporter->reports().first().number, dataerr::RecordRelated.number);
    EXPECT_EQ(prompter->asked().size(), 1);
    EXPECT_TRUE(runDatedWrite(u"frmFacturacion"_qs, QDate(2026, 3, 2), [] {}).ran());
}

}  // namespace
}  // namespace nv
