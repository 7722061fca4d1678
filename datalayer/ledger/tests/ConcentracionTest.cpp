/*
 * Tests how the journal gathers the documents of one type and day into one stored entry, and how
 * one document's part of it, its share, is read back, changed, moved and taken out. The fixture
 * builds a balanced or deliberately unbalanced document, hands it to the journal, then reads the
 * Partidas header and the Detalles rows with direct SQL. A row carries two keys: Control names the
 * shared entry and Enlace the document it came from. The header adds up the rows of all its
 * documents, so the expected totals are sums over the shares posted so far.
 */
#include "datalayer/ledger/tests/LedgerFixture.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/errors/DataErrors.h"

#include <QSignalSpy>

namespace nv::test {
namespace {

using PartidaPtr = std::shared_ptr<clsPartida>;

// Documents posted into the concentrated entries of their type and day.
class ConcentracionTest : public LedgerTest {
protected:
    // The last three characters of the key become the number, so "DOC-003" is numbered "003",
    // padded to eight places as the error text further down expects.
    static PartidaPtr document(const QString& key, const QDate& fecha, std::initializer_list<Line> lines,
                               const QString& tipo = QStringLiteral("3"))
    {
        PartidaPtr d = entry(fecha, lines, tipo);
        d->setCONTROL(key);
        d->setPartida(key.right(3));
        d->setCongra(QStringLiteral("Documento ") + key);
        return d;
    }
    // Builds the shared entry's key apart from the journal's own code: type 3 on 5 March gives
    // "3lnk0503" followed by the four-digit year. If the stored key format changes, this must
    // follow, or the queries find no rows.
    static QString keyOf(const QDate& fecha, const QString& tipo = QStringLiteral("3"))
    {
        return tipo + QStringLiteral("lnk") + fecha.toString(QStringLiteral("ddMMyyyy"));
    }
    static Currency headerCargos(const QString& key)
    {
        return money(QStringLiteral("SELECT Cargos FROM Partidas WHERE CONTROL = '%1'").arg(key));
    }
    static Currency headerAbonos(const QString& key)
    {
        return money(QStringLiteral("SELECT Abonos FROM Partidas WHERE CONTROL = '%1'").arg(key));
    }
    static int rowsOf(const QString& key, const QString& enlace)
    {
        return count(
            QStringLiteral("SELECT COUNT(*) FROM Detalles WHERE Control = '%1' AND Enlace = '%2'").arg(key, enlace));
    }
};

TEST_F(ConcentracionTest, DocumentsOfOneTypeAndDayShareOneEntryAndKeepTheirOwnRows)
{
    // The spy has to be connected before the first posting, because the counts below include the
    // event of the entry's creation.
    QSignalSpy added(&journal(), &clsPartidas::NewItem);
    const QString key = keyOf(day(3, 5));
    const PartidaPtr a =
        document(QStringLiteral("DOC-001"), day(3, 5), {{u"1101", u"100", u"0"}, {u"4101", u"0", u"100"}});
    // The caller gets back the very document it passed in, not the shared entry that was written.
    ASSERT_EQ(journal().addConcentracion(a), a);
    EXPECT_EQ(added.count(), 1);
    // The shared entry gets a number made from its month and day, padded to eight places, instead
    // of the document's own "001".
    EXPECT_EQ(text(QStringLiteral("SELECT Partida FROM Partidas WHERE CONTROL = '%1'").arg(key)),
              QStringLiteral("  C03-05"));
    EXPECT_EQ(text(QStringLiteral("SELECT Congra FROM Partidas WHERE CONTROL = '%1'").arg(key)),
              QStringLiteral("Documento DOC-001"));

    const PartidaPtr b =
        document(QStringLiteral("DOC-002"), day(3, 5), {{u"1101", u"20.5", u"0"}, {u"4101", u"0", u"20.5"}});
    journal().addConcentracion(b);
    EXPECT_EQ(added.count(), 1) << "the entry existed: no event";
    // 100 from the first document plus 20.5 from the second.
    EXPECT_EQ(headerCargos(key), amount(u"120.5"));
    EXPECT_EQ(headerAbonos(key), amount(u"120.5"));
    EXPECT_EQ(rowsOf(key, QStringLiteral("DOC-001")), 2);
    EXPECT_EQ(rowsOf(key, QStringLiteral("DOC-002")), 2) << "rows of the same accounts are not merged";
    EXPECT_EQ(text(QStringLiteral("SELECT Congra FROM Partidas WHERE CONTROL = '%1'").arg(key)),
              QStringLiteral("Documento DOC-001"));

    // Same day but type 2: the type is part of the key, so a second entry is created and a second
    // event fires. Both entries carry the number "  C03-05", so that number alone does not
    // identify one.
    const PartidaPtr other = document(QStringLiteral("DOC-003"), day(3, 5),
                                      {{u"1102", u"7", u"0"}, {u"4101", u"0", u"7"}}, QStringLiteral("2"));
    journal().addConcentracion(other);
    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(text(QStringLiteral("SELECT Partida FROM Partidas WHERE CONTROL = '%1'")
                       .arg(keyOf(day(3, 5), QStringLiteral("2")))),
              QStringLiteral("  C03-05"));

    EXPECT_EQ(journal().GetControlsByEnlace(QStringLiteral("DOC-002")), QStringList{key});
    // An unknown document gives a list holding one empty string, not an empty list, so a caller
    // has to test the first item and not the size.
    EXPECT_EQ(journal().GetControlsByEnlace(QStringLiteral("ninguno")), QStringList{QString()});
}

TEST_F(ConcentracionTest, AnUnbalancedDocumentLeavesTheEntryAsItWas)
{
    const QString key = keyOf(day(3, 6));
    journal().addConcentracion(
        document(QStringLiteral("DOC-001"), day(3, 6), {{u"1101", u"50", u"0"}, {u"4101", u"0", u"50"}}));
    // The two cases fail at different checks, and the expected status tells them apart. The first
    // has a header of 10 against 0. The second has lines of 10 against 9.
    struct Case {
        const char* name;
        PartidaPtr document;
        StatusObjectEnum status;
    } cases[] = {
        {"header debits differ from credits", document(QStringLiteral("DOC-002"), day(3, 6), {{u"1101", u"10", u"0"}}),
         StatusObjectEnum::SONormal},
        {"lines credit less than they debit",
         [] {
             PartidaPtr d =
                 document(QStringLiteral("DOC-003"), day(3, 6), {{u"1101", u"10", u"0"}, {u"4101", u"0", u"9"}});
             // Raises the header credits from the lines' 9 to 10, so the header balances by itself
             // and the refusal can come only from comparing it with the lines.
             d->setAbonos(d->Cargos());
             return d;
         }(),
         StatusObjectEnum::SOProcessing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NvError error = errorOf([&] { journal().addConcentracion(c.document); });
        EXPECT_EQ(error.number(), dataerr::EntryUnbalanced.number);
        EXPECT_EQ(error.source(), QStringLiteral("clsPartidas.addConcentracion"));
        EXPECT_EQ(journal().Status(), c.status);
        EXPECT_EQ(headerCargos(key), amount(u"50"));
        // Counts the whole table, not just this entry, so a row left behind under any key by a
        // refused posting would show up.
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Detalles")), 2);
    }
    EXPECT_EQ(errorOf([&] { journal().addConcentracion(cases[1].document); }).description(),
              QStringLiteral("Encabezado del documento no cuadra con el detalle Partida #     003 fecha: %1\r\n"
                             "Concepto: Documento DOC-003")
                  .arg(shortDate(day(3, 6))));
}

TEST_F(ConcentracionTest, AShareIsReadSavedInPlaceMovedAndRemovedExactly)
{
    const QString march5 = keyOf(day(3, 5));
    const QString march9 = keyOf(day(3, 9));
    journal().addConcentracion(
        document(QStringLiteral("DOC-001"), day(3, 5), {{u"1101", u"100", u"0"}, {u"4101", u"0", u"100"}}));
    journal().addConcentracion(
        document(QStringLiteral("DOC-002"), day(3, 5), {{u"1102", u"30", u"0"}, {u"4101", u"0", u"30"}}));

    // A share mixes two scopes: its key and lines are the document's own, but its totals are the
    // entry's, here 100 + 30 = 130.
    PartidaPtr share = journal().ItemConcentracion(march5, QStringLiteral("DOC-002"));
    ASSERT_TRUE(share);
    EXPECT_EQ(share->CONTROL(), QStringLiteral("DOC-002"));
    EXPECT_EQ(share->Cargos(), amount(u"130")) << "the whole entry's totals";
    ASSERT_EQ(share->Detalle()->Count(), 2);
    EXPECT_EQ(share->Detalle()->Item(1)->CodigoCuenta(), accountCode(QStringLiteral("1102")));
    EXPECT_FALSE(journal().ItemConcentracion(keyOf(day(3, 7)), QStringLiteral("DOC-002")));

    // Saved unchanged: the same rows, the header recomputed from all rows.
    const qint64 firstRow = share->Detalle()->Item(1)->Bookmark();
    // The share arrives with the entry's 130 while its own lines add up to 30, so the header is
    // set to the document's totals before saving. The stored header still ends at 130.
    share->setCargos(amount(u"30"));
    share->setAbonos(amount(u"30"));
    ASSERT_TRUE(journal().UpdateConcentracion(share));
    // The same bookmark shows that the row was updated in place, not deleted and inserted again.
    EXPECT_EQ(share->Detalle()->Item(1)->Bookmark(), firstRow);
    EXPECT_EQ(headerCargos(march5), amount(u"130"));

    // Changed and moved to another day: the rows follow, both headers add up.
    share = journal().ItemConcentracion(march5, QStringLiteral("DOC-002"));
    share->Detalle()->Item(1)->setCargos(amount(u"35"));
    share->Detalle()->Item(2)->setAbonos(amount(u"35"));
    share->setCargos(amount(u"35"));
    share->setAbonos(amount(u"35"));
    // The new date picks the target entry. No entry exists for 9 March yet, so the save creates it
    // with 35, and 5 March drops from 130 to 100.
    share->setFecha(day(3, 9));
    ASSERT_TRUE(journal().UpdateConcentracion(share));
    EXPECT_EQ(rowsOf(march5, QStringLiteral("DOC-002")), 0);
    EXPECT_EQ(rowsOf(march9, QStringLiteral("DOC-002")), 2);
    EXPECT_EQ(headerCargos(march5), amount(u"100"));
    EXPECT_EQ(headerCargos(march9), amount(u"35"));
    EXPECT_EQ(text(QStringLiteral("SELECT Partida FROM Partidas WHERE CONTROL = '%1'").arg(march9)),
              QStringLiteral("  C03-09"));

    // A blanked line loses its row; a new one is appended.
    share->Detalle()->Remove(2);
    share->Detalle()->add(line({u"4101", u"0", u"35"}));
    ASSERT_TRUE(journal().UpdateConcentracion(share));
    EXPECT_EQ(rowsOf(march9, QStringLiteral("DOC-002")), 2);
    EXPECT_EQ(headerAbonos(march9), amount(u"35"));

    // Taking the creator's share out leaves the header with the rest; the last share leaves totals 0.
    journal().RemoveConcentracion(QStringLiteral("DOC-001"),
                                  journal().ItemConcentracion(march5, QStringLiteral("DOC-001")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Partidas WHERE CONTROL = '%1'").arg(march5)), 1);
    EXPECT_EQ(headerCargos(march5), Currency());
    // The concept still names the document that created the entry, although none of its rows
    // remain.
    EXPECT_EQ(text(QStringLiteral("SELECT Congra FROM Partidas WHERE CONTROL = '%1'").arg(march5)),
              QStringLiteral("Documento DOC-001"));
}

TEST_F(ConcentracionTest, ReadOnlyMonthsRefuseEveryConcentratedWriteAndEveryMove)
{
    journal().addConcentracion(
        document(QStringLiteral("DOC-001"), day(3, 5), {{u"1101", u"10", u"0"}, {u"4101", u"0", u"10"}}));
    const PartidaPtr share = journal().ItemConcentracion(keyOf(day(3, 5)), QStringLiteral("DOC-001"));
    // March is closed only after the posting and the read above, which need it open or give the
    // share used below.
    year().setROM(3, true);
    // April is still open, so the refusal comes from the month the share leaves. The totals match
    // its lines, which rules out a balance error.
    const auto moveToApril = [&] {
        share->setFecha(day(4, 1));
        share->setCargos(amount(u"10"));
        share->setAbonos(amount(u"10"));
        journal().UpdateConcentracion(share);
    };
    // The move stands last because it changes the date of the captured share; run earlier, it
    // would hand the removal a share dated in April.
    const std::function<void()> writes[] = {
        [&] { journal().addConcentracion(document(QStringLiteral("DOC-002"), day(3, 6), {})); },
        [&] { journal().RemoveConcentracion(QStringLiteral("DOC-001"), share); },
        moveToApril,
    };
    for (const auto& write : writes) {
        EXPECT_EQ(errorOf(write).number(), dataerr::ReadOnlyPeriod.number);
        EXPECT_EQ(journal().Status(), StatusObjectEnum::SONotRight);
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Detalles WHERE Control = '%1'").arg(keyOf(day(3, 5)))), 2);
    EXPECT_TRUE(journal().ItemConcentracion(keyOf(day(3, 5)), QStringLiteral("DOC-001"))) << "reading still works";
}

}  // namespace
}  // namespace nv::test
