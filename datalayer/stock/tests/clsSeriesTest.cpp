#include "datalayer/stock/clsSeries.h"
#include "datalayer/stock/tests/StockFixture.h"
#include "platform/db/Recordset.h"

#include "datalayer/frame/XmlNode.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/db/Connection.h"
#include "security/clsUser.h"

namespace nv::test {
namespace {

class SeriesTest : public StockTest {
protected:
    SeriesTest()
    {
        m_article = addArticle(u"A1"_qs);
        m_ranged = addArticle(u"R1"_qs);
        m_ranged->setUseSerial(3);
        m_articulos.Update(m_ranged);
    }

    clsSeries& series() { return m_articulos.Series(); }
    SeriePtr addSerial(const QString& serie, const ArticuloPtr& articulo = {})
    {
        auto s = std::make_shared<clsSerie>();
        s->setCodigoArticulo(articulo ? articulo : m_article);
        s->setSerie(serie);
        return series().add(s);
    }
    QString state(const SeriePtr& s) const
    {
        return text(u"SELECT Existe || '/' || ifnull(Bodega, '') FROM Series WHERE ID_SERIE = "_qs
                    + QString::number(s->ID_SERIE()));
    }
    QString rangeStates() const
    {
        return text(u"SELECT group_concat(Serie || ':' || Existe || ifnull(trim(Bodega), ''), ',') FROM "
                    u"(SELECT * FROM Series WHERE CodigoArticulo = 'R1' ORDER BY ID_SERIE)"_qs);
    }

    ArticuloPtr m_article;
    ArticuloPtr m_ranged;
};

TEST_F(SeriesTest, AddAndTheFinders)
{
    const SeriePtr s = addSerial(u"SN-1"_qs);
    EXPECT_GT(s->ID_SERIE(), 0);
    EXPECT_EQ(state(s), u"0/");
    const SeriePtr read = series().Item(s->ID_SERIE());
    ASSERT_TRUE(read);
    EXPECT_NE(read, s);
    EXPECT_EQ(read->Serie(), u"SN-1");
    EXPECT_EQ(read->CodigoArticulo()->CodigoArticulo(), u"A1");
    EXPECT_FALSE(series().Item(99999));

    EXPECT_TRUE(series().Find(u"A1"_qs, u"SN-1"_qs));
    EXPECT_FALSE(series().Find(u"R1"_qs, u"SN-1"_qs));
    EXPECT_EQ(series().FindIDBySerie(u"SN-1"_qs), s->ID_SERIE());
    EXPECT_EQ(series().FIND_ID(u"A1"_qs, u"XX"_qs), 0);
    read->setRemark(2, u"2222-3333"_qs);
    series().UpdateByOwner(read);
    EXPECT_EQ(series().FindIDByPhone(u"A1"_qs, u"2222-3333"_qs), s->ID_SERIE());

    // A serial without an article is refused.
    const NvError e = errorOf([&] { addSerial(u"X"_qs, std::make_shared<clsArticulo>()); });
    EXPECT_EQ(e.number(), dataerr::IncompatibleNature);
    EXPECT_EQ(e.source(), u"clsSeries.add");
}

TEST_F(SeriesTest, AnAddedSerialFollowsTheCallersTransaction)
{
    QStringList added;
    QObject::connect(&series(), &clsSeries::NewItem, [&](const SeriePtr& s) { added << s->Serie(); });
    for (const bool commit : {false, true}) {
        auto s = std::make_shared<clsSerie>();
        s->setCodigoArticulo(m_article);
        s->setSerie(commit ? u"KEPT"_qs : u"GONE"_qs);
        {
            db::Transaction caller(conn());
            series().add(s);
            EXPECT_TRUE(added.isEmpty()) << "nothing is announced before the outermost commit";
            if (commit)
                caller.commit();
        }
        EXPECT_EQ(s->ID_SERIE() > 0, commit) << "a rolled-back add leaves the serial without its row id";
    }
    EXPECT_EQ(added, QStringList{u"KEPT"_qs});
    EXPECT_EQ(text(u"SELECT group_concat(Serie) FROM Series"_qs), u"KEPT");
}

TEST_F(SeriesTest, EditorsSavesLeavePresenceWarehouseAndArticleToTheMovements)
{
    const SeriePtr s = addSerial(u"SN-1"_qs);
    const SeriePtr stale = series().Item(s->ID_SERIE());
    EXPECT_EQ(series().Transaction(*s, 1, u"01"_qs), 1);

    stale->setRemark(1, u"nota"_qs);
    stale->setAttrib(1, 5);
    stale->setSerie(u"SN-9"_qs);
    stale->setCodigoArticulo(m_ranged);
    EXPECT_TRUE(series().UpdateByOwner(stale));
    EXPECT_EQ(text(u"SELECT Serie || Remark1 || Attrib1 || CodigoArticulo FROM Series"_qs), u"SN-1nota5A1");
    EXPECT_TRUE(series().Update(stale));
    EXPECT_EQ(text(u"SELECT Serie || CodigoArticulo FROM Series"_qs), u"SN-9A1");
    EXPECT_EQ(state(s), u"1/01");

    // UpdateByOwner needs the append right only; Update the edit right.
    m_company.storeRights({true, false, true});
    EXPECT_TRUE(series().UpdateByOwner(stale));
    const NvError e = errorOf([&] { series().Update(stale); });
    EXPECT_EQ(e.number(), dataerr::NoEditRight);
    EXPECT_EQ(series().Status(), StatusObjectEnum::SONotRight);

    auto missing = std::make_shared<clsSerie>();
    missing->setID_SERIE(99999);
    EXPECT_EQ(errorOf([&] { series().UpdateByOwner(missing); }).number(), dataerr::RecordNotFound);
}

TEST_F(SeriesTest, MovementStateTable)
{
    const SeriePtr s = addSerial(u"SN-1"_qs);
    const QString balance = u"El saldo de la serie debe estar entre (1,0)"_qs;

    EXPECT_EQ(series().Transaction(*s, 1, u"01"_qs), 1);
    EXPECT_EQ(state(s), u"1/01");

    const NvError twice = errorOf([&] { series().Transaction(*s, 1, u"01"_qs); });
    EXPECT_EQ(twice.number(), dataerr::SerialBalance);
    EXPECT_EQ(twice.description(), balance + u" Referencia:A1/SN-1"_qs);
    EXPECT_EQ(twice.source(), u"clsSeries.Transaction");

    const NvError elsewhere = errorOf([&] { series().Transaction(*s, -1, u"02"_qs); });
    EXPECT_EQ(elsewhere.description(),
              balance + u"\r\nla serie no existen en la bodega respectiva \r\nRef: A1/SN-1"_qs);
    EXPECT_EQ(state(s), u"1/01");

    EXPECT_EQ(series().Transaction(*s, -1, u"01"_qs), 1);
    EXPECT_EQ(state(s), u"0/01");
    EXPECT_EQ(errorOf([&] { series().Transaction(*s, -1, u"01"_qs); }).description(),
              balance + u" Referencia:A1/SN-1"_qs);
    // Entries are not tested against the warehouse.
    EXPECT_EQ(series().Transaction(*s, 1, u"02"_qs), 1);
    EXPECT_EQ(state(s), u"1/02");

    clsSerie ghost;
    ghost.setID_SERIE(99999);
    EXPECT_EQ(series().Transaction(ghost, 1, u"01"_qs), -1);
}

TEST_F(SeriesTest, OnlyTheExactSettingOneLiftsTheSerialRules)
{
    for (const char16_t* value : {u" 1", u"true", u"1"}) {
        m_company.company().GlobalPropertySet(u"Inventarios"_qs, u"DisableValidateExistenciaSeries"_qs,
                                              QString::fromUtf16(value));
        clsArticulos articulos;
        ASSERT_TRUE(articulos.connect(m_company.year()));
        const SeriePtr s = addSerial(QString::fromUtf16(value));
        articulos.Series().Transaction(*s, 1, u"01"_qs);
        const bool lifted = errorNumberOf([&] { articulos.Series().Transaction(*s, 1, u"01"_qs); }) == 0;
        EXPECT_EQ(lifted, QString::fromUtf16(value) == u"1") << QString::fromUtf16(value).toStdString();
    }
}

TEST_F(SeriesTest, AddRangeChecksInOrderAndSkipsNumbersAlreadyStored)
{
    const auto detail = [&](const std::function<void()>& call) {
        const NvError e = errorOf(call);
        EXPECT_EQ(e.source(), u"clsSeries.add_range");
        return e.description().section(u"\r\n"_qs, 1);
    };
    EXPECT_EQ(detail([&] { series().add_range(nullptr, 1, 3); }), u"el articulo no existe");
    EXPECT_EQ(detail([&] { series().add_range(m_ranged, 5, 3); }), u"el rango a adicionar no es consistente");
    EXPECT_EQ(detail([&] { series().add_range(m_ranged, -5, 3); }), u"el rango a adicionar no es consistente");
    EXPECT_EQ(detail([&] { series().add_range(m_article, 1, 3); }), u"Este articulo no permite adicionar por rangos");

    EXPECT_TRUE(series().add_range(m_ranged, -2, 3));   // a negative start passes while the sum is not negative
    EXPECT_TRUE(series().add_range(m_ranged, 2.5, 4));  // starts at 2 (half to even); 2 and 3 are there
    EXPECT_EQ(rangeStates(), u"-2:0,-1:0,0:0,1:0,2:0,3:0,4:0");
    EXPECT_EQ(series().Status(), StatusObjectEnum::SONormal);

    series().Transaction_Range(m_ranged, 1, 2, 1, u"01"_qs);
    EXPECT_EQ(detail([&] { series().add_range(m_ranged, 2, 6); }),
              u"ya existe una serie con existencia en el rango seleccionado");
    m_company.storeRights({false, true, true});
    EXPECT_EQ(errorOf([&] { series().add_range(nullptr, 5, 3); }).number(), dataerr::NoAppendRight);
}

TEST_F(SeriesTest, RangeMovementsAreAllOrNothingAndKeepTheWarehouse)
{
    series().add_range(m_ranged, 10, 12);
    addSerial(u"11abc"_qs, m_ranged);  // not a number: never part of a range
    const QString total = u"el total de registros actualizados no concuerda con la existencia "_qs;

    EXPECT_EQ(series().Transaction_Range(m_ranged, 10, 12, 0, u"01"_qs), 1);
    EXPECT_EQ(rangeStates(), u"10:101,11:101,12:101,11abc:0");

    // Out of a warehouse the range is not in: nothing moves.
    NvError e = errorOf([&] { series().Transaction_Range(m_ranged, 10, 12, -1, u"02"_qs); });
    EXPECT_EQ(e.description().section(u"\r\n"_qs, 1), total);
    EXPECT_EQ(e.source(), u"clsSeries.transaction_range");

    // Inside an outer transaction, a refused range leaves the caller's earlier work and nothing of its own.
    {
        db::Transaction posting(conn());
        exec(u"UPDATE Series SET Existe = 0 WHERE Serie = '11'"_qs);
        e = errorOf([&] { series().Transaction_Range(m_ranged, 10, 12, -1, u"01"_qs); });
        EXPECT_EQ(e.description().section(u"\r\n"_qs, 1), total);
        EXPECT_EQ(rangeStates(), u"10:101,11:001,12:101,11abc:0");
        posting.rollback();
    }
    EXPECT_EQ(series().Transaction_Range(m_ranged, 10, 12, -1, u"01"_qs), 1);
    EXPECT_EQ(rangeStates(), u"10:001,11:001,12:001,11abc:0");
}

TEST_F(SeriesTest, RangeTestsAndTheRangeDelete)
{
    for (const char16_t* serie : {u"1", u"02", u"003", u"ABC", u"12abc"})
        addSerial(QString::fromUtf16(serie), m_ranged);
    EXPECT_TRUE(series().ExisteCompletoRange(m_ranged, 1, 3));
    EXPECT_FALSE(series().ExisteCompletoRange(m_ranged, 0, 3));
    addSerial(u"2"_qs, m_ranged);
    EXPECT_FALSE(series().ExisteCompletoRange(m_ranged, 1, 3));  // four rows of value 1 to 3

    series().Transaction(*series().Item(series().FIND_ID(u"R1"_qs, u"1"_qs)), 1, u"01"_qs);
    clsBodega principal;
    principal.setBodega(u"01"_qs);
    EXPECT_TRUE(series().ExisteRangoEnBodega(m_ranged, 1, 1, principal));
    EXPECT_FALSE(series().ExisteRangoEnBodega(m_ranged, 1, 2, principal));

    exec(u"INSERT INTO DetArticulos (ID_DETARTICULO, CodigoArticulo, Bodega) VALUES (7, 'R1', '01');"
         u"INSERT INTO DetSeries (ID_DETARTICULO, ID_SERIE) SELECT 7, ID_SERIE FROM Series WHERE Serie = '003'"_qs);
    EXPECT_FALSE(series().RangeIsEmpty(m_ranged, 1, 3));
    EXPECT_TRUE(series().RangeIsEmpty(m_ranged, 4, 5));
    EXPECT_EQ(errorOf([&] { series().RemoveRange(m_ranged, 3, 3); }).number(), dataerr::RecordRelated);

    exec(u"INSERT INTO DetRangoSeries (ID_DETARTICULO, SerieInicial, SerieFinal) VALUES (7, '20', '30')"_qs);
    EXPECT_EQ(errorOf([&] { series().RemoveRange(m_ranged, 25, 40); }).number(), dataerr::RecordRelated);

    // 0 to 2 takes "1", "02" and "2", never "ABC" or "12abc".
    EXPECT_EQ(series().RemoveRange(m_ranged, 0, 2), 1);
    EXPECT_EQ(text(u"SELECT group_concat(Serie, ',') FROM "
                   u"(SELECT Serie FROM Series WHERE CodigoArticulo = 'R1' ORDER BY ID_SERIE)"_qs),
              u"003,ABC,12abc");
}

TEST_F(SeriesTest, RemoveRefusesASerialADocumentLists)
{
    const SeriePtr listed = addSerial(u"L"_qs);
    const SeriePtr free = addSerial(u"F"_qs);
    series().Transaction(*free, 1, u"01"_qs);
    exec(u"INSERT INTO DetSeries (ID_DETARTICULO, ID_SERIE) VALUES (1, "_qs + QString::number(listed->ID_SERIE())
         + u")"_qs);
    EXPECT_EQ(errorOf([&] { series().Remove(listed); }).number(), dataerr::RecordRelated);
    EXPECT_TRUE(series().Item(listed->ID_SERIE()));
    EXPECT_EQ(series().Remove(free), 1);
    EXPECT_FALSE(series().Item(free->ID_SERIE()));
}

TEST_F(SeriesTest, WritesOverASerialAnotherWorkstationChangedSinceItWasReadAreRefused)
{
    struct Case {
        const char* name;
        const char16_t* elsewhere;  // what the other workstation writes; ? is the serial's identity
        std::function<void(const SeriePtr&)> write;
        bool refused;
    };
    const auto update = [this](const SeriePtr& s) {
        s->setRemark(3, u"aqui"_qs);
        series().Update(s);
    };
    const auto byOwner = [this](const SeriePtr& s) {
        s->setRemark(3, u"aqui"_qs);
        series().UpdateByOwner(s);
    };
    const auto remove = [this](const SeriePtr& s) { series().Remove(s); };
    const char16_t* remark = u"UPDATE Series SET Remark1 = 'ajena' WHERE ID_SERIE = ?";
    const char16_t* renamed = u"UPDATE Series SET Serie = 'AJENA-?' WHERE ID_SERIE = ?";
    const char16_t* moved = u"UPDATE Series SET Existe = 1, Bodega = '01' WHERE ID_SERIE = ?";
    const QList<Case> cases = {
        {"update, remark", remark, update, true},       {"update, serial", renamed, update, true},
        {"update, movement", moved, update, false},     {"by owner, remark", remark, byOwner, true},
        {"by owner, serial", renamed, byOwner, false},  {"by owner, movement", moved, byOwner, false},
        {"remove, remark", remark, remove, true},       {"remove, serial", renamed, remove, true},
        {"remove, movement", moved, remove, false},
    };
    const auto other = inspect(conn().path());
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qint32 id = addSerial(u"SN-"_qs + QString::number(++number))->ID_SERIE();
        const QString row = u"SELECT Serie || '/' || ifnull(Remark1, '') || '/' || ifnull(Remark3, '') FROM Series "
                            u"WHERE ID_SERIE = "_qs + QString::number(id);
        const SeriePtr here = series().Item(id);
        other->executeScript(QString::fromUtf16(c.elsewhere).replace(u'?', QString::number(id)));
        const QString before = text(row);
        if (c.refused) {
            EXPECT_EQ(errorOf([&] { c.write(here); }).number(), dataerr::ChangedElsewhere);
            EXPECT_EQ(series().Status(), StatusObjectEnum::SONormal);
            EXPECT_EQ(text(row), before);
            continue;
        }
        c.write(here);
        // Its own write leaves it able to write again.
        if (series().Item(id)) {
            here->setRemark(4, u"otra vez"_qs);
            EXPECT_TRUE(series().UpdateByOwner(here));
        }
    }
}

TEST_F(SeriesTest, XmlForm)
{
    const SeriePtr s = addSerial(u"SN-1"_qs);
    s->setRemark(5, u"cinco"_qs);
    s->setAttrib(3, 7);
    XmlNode xml;
    s->SaveXML(&xml);
    clsSerie back;
    XmlNode in;
    in.SetNodeXml(xml.NodeXml());
    back.LoadXML(&in);
    EXPECT_EQ(back.ID_SERIE(), s->ID_SERIE());
    EXPECT_EQ(back.Serie(), u"SN-1");
    EXPECT_EQ(back.Remark(5), u"cinco");
    EXPECT_EQ(back.Attrib(3), 7);
    EXPECT_EQ(back.CodigoArticulo()->CodigoArticulo(), u"A1");
}

TEST_F(SeriesTest, TheListOfSerialsTakesBoundConditionsAndNamesTheArticle)
{
    addSerial(u"SN-1"_qs);
    addSerial(u"x' OR 1=1 --"_qs);
    EXPECT_EQ(series().Count(), 0) << "serials are not held in memory";
    EXPECT_EQ(series().getCorrelat(), u"");

    ListFilter quoted;
    quoted.where(u"Serie"_qs, ListFilter::Equal, Value(u"x' OR 1=1 --"_qs));
    auto rows = series().GetRecordSet(quoted);
    ASSERT_FALSE(rows->eof());
    EXPECT_EQ(rows->field(u"Nombre"_qs).toString(), u"Articulo");
    rows->moveNext();
    EXPECT_TRUE(rows->eof()) << "the value is matched literally";

    ListFilter kept;
    kept.where(u"Serie"_qs, ListFilter::Like, Value(u"SN%"_qs));
    series().Filter(kept);
    EXPECT_EQ(series().GetRecordSet()->field(u"Serie"_qs).toString(), u"SN-1");
    ListFilter unknown;
    unknown.where(u"Clave"_qs, ListFilter::Equal, Value(u"1"_qs));
    EXPECT_EQ(errorOf([&] { series().GetRecordSet(unknown); }).number(), 5);
}

}  // namespace
}  // namespace nv::test
