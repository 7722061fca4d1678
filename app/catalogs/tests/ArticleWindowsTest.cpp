#include "app/catalogs/CatalogTargets.h"
#include "app/catalogs/frmListArticulos.h"
#include "app/catalogs/frmListCuentaClientes.h"
#include "app/catalogs/frmOpenArticulos.h"
#include "app/catalogs/tests/CatalogsFixture.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "controls/widgets/AutoText.h"
#include "platform/errors/DataErrors.h"
#include "runtime/NvError.h"
#include "testsupport/DataFixtures.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QBrush>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeView>

namespace nv::test {
namespace {

using Answer = Prompter::Answer;

// Articles of the fixture's year: code, type, line, minimum and stock in ten-thousandths.
class ArticleWindows : public CatalogsTest {
protected:
    ArticleWindows()
    {
        sql(u"INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, Linea, Marca, Grupo, ExistenciaMinima, CostoPromedio)"
            " VALUES ('             A', 'Arandela', 1, '00', '00', '00', 0, 5.0),"
            "        ('             B', 'Broca', 1, '00', '00', '00', 100000, 0),"
            "        ('             C', 'Clavo', 1, '00', '00', '00', 50000, 0),"
            "        ('             D', 'Diesel', 2, '00', '00', '00', 0, 0),"
            "        ('             E', 'Escuadra', 1, '01', '00', '00', 0, 0);"
            "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia)"
            " VALUES ('             A', '01', -10000), ('             B', '01', 60040), ('             B', '02', 40000),"
            "        ('             C', '01', 200000);"_qs);
        m_editor.setMainCatalog(documents());
    }

    template <class T>
    T* control(const QString& name) const
    {
        return m_editor.findChild<T*>(name);
    }
    AutoText* box(const QString& name) const { return control<AutoText>(name); }
    void click(const QString& button) const { control<QPushButton>(button)->click(); }

    frmOpenArticulos m_editor;
};

TEST_F(ArticleWindows, ANewArticleGetsItsCodeCheckedAndItsTypedGroupOnlyWithTheSave)
{
    m_editor.Add();
    ASSERT_TRUE(m_editor.isShown());
    m_prompter->thenAnswer(Answer::Ok);
    box(u"txtCodigoArticulo"_qs)->setText(u"A"_qs);
    EXPECT_FALSE(box(u"txtCodigoArticulo"_qs)->allowDeparture());
    EXPECT_EQ(box(u"txtCodigoArticulo"_qs)->text(), QString());
    box(u"txtCodigoArticulo"_qs)->setText(u" x1 "_qs);
    EXPECT_TRUE(box(u"txtCodigoArticulo"_qs)->allowDeparture());
    EXPECT_EQ(box(u"txtCodigoArticulo"_qs)->text(), u"x1"_qs) << "shown from the box's left edge";

    m_prompter->thenAnswer(Answer::Ok);
    click(u"Command1"_qs);
    EXPECT_EQ(messages(), (QStringList{u"CODIGO YA FUE INGRESADO"_qs, u"Debe ingresar la descripción del artículo"_qs}));
    EXPECT_EQ(number(u"SELECT count(*) FROM Grupos"_qs), 0) << "a refused save creates no group";

    control<QComboBox>(u"txtNombre"_qs)->setEditText(u"Tuerca"_qs);
    click(u"Command1"_qs);
    EXPECT_FALSE(m_editor.isShown());
    EXPECT_EQ(text(u"SELECT g.Grupo || ' ' || g.Nombre FROM Articulos a JOIN Grupos g ON g.Grupo = a.Grupo"
                   " WHERE a.CodigoArticulo = '            x1'"_qs),
              u"01 Ninguna");
    EXPECT_EQ(number(u"SELECT count(*) FROM ControlBodegas WHERE CodigoArticulo = '            x1'"_qs), 2);
    EXPECT_EQ(text(u"SELECT Linea FROM Articulos WHERE CodigoArticulo = '            x1'"_qs), u"00");
}

TEST_F(ArticleWindows, ATypedNameInAnotherCaseTakesTheExistingLine)
{
    const struct {
        const char* code;
        const char* typed;
        const char* line;
    } cases[] = {{"n1", "ferreteria", "01"}, {"n2", "FERRETERIA", "01"}, {"n3", "Ferretería", "02"}};
    for (const auto& c : cases) {
        m_editor.Add();
        box(u"txtCodigoArticulo"_qs)->setText(QString::fromLatin1(c.code));
        ASSERT_TRUE(box(u"txtCodigoArticulo"_qs)->allowDeparture());
        control<QComboBox>(u"txtNombre"_qs)->setEditText(u"Tuerca"_qs);
        auto* lines = control<QComboBox>(u"cmbLineas"_qs);
        lines->setCurrentIndex(-1);
        lines->setEditText(QString::fromUtf8(c.typed));
        click(u"Command1"_qs);
        EXPECT_FALSE(m_editor.isShown()) << c.typed;
        EXPECT_EQ(text(u"SELECT Linea FROM Articulos WHERE trim(CodigoArticulo) = '"_qs + QString::fromLatin1(c.code)
                       + u"'"_qs),
                  QString::fromLatin1(c.line))
            << c.typed;
    }
    // Only the accented name, another word, became a line of its own.
    EXPECT_EQ(number(u"SELECT count(*) FROM Lineas"_qs), 3);
}

TEST_F(ArticleWindows, TheNameHasItsCaptionAndRoomForItsText)
{
    m_editor.Add();
    auto* name = control<QComboBox>(u"txtNombre"_qs);
    const auto labels = m_editor.findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [name](const QLabel* label) {
        return label->buddy() == name && label->text() == u"Nombre:"_qs;
    }));
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(QString(30, u'0')));
    const QWidget* code = box(u"txtCodigoArticulo"_qs);
    EXPECT_GE(code->width(), code->fontMetrics().horizontalAdvance(QString(14, u'0')));
}

TEST_F(ArticleWindows, AmountsShowTheirFormatTypedAndReopened)
{
    m_editor.Add();
    const struct {
        const char* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {"txtPrecio1", "8.5", "8.50"},         {"txtPrecio2", "1234.5", "1,234.50"},
        {"txtPrecio3", "0.1234", "0.1234"},   {"txtPorComision", "8.5", "8.50"},
        {"txtCostoEstimado", "2", "2.0000"},  {"txtExiMinima", "1500", "1,500.00"},
    };
    for (const auto& c : cases) {
        box(QString::fromLatin1(c.box))->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(box(QString::fromLatin1(c.box))->editBox()->text(), QString::fromLatin1(c.shown)) << c.box;
    }
    box(u"txtCodigoArticulo"_qs)->setText(u"P1"_qs);
    ASSERT_TRUE(box(u"txtCodigoArticulo"_qs)->allowDeparture());
    control<QComboBox>(u"txtNombre"_qs)->setEditText(u"Pintura"_qs);
    click(u"Command1"_qs);
    ASSERT_FALSE(m_editor.isShown());
    m_editor.Edit(documents().Articulos().Item(u"            P1"_qs));
    for (const auto& c : cases)
        EXPECT_EQ(box(QString::fromLatin1(c.box))->editBox()->text(), QString::fromLatin1(c.shown)) << "reopened " << c.box;
}

TEST_F(ArticleWindows, SavingKeepsTheAverageCostAndLastMovementsPostedMeanwhile)
{
    m_editor.Edit(documents().Articulos().Item(u"             A"_qs));
    EXPECT_FALSE(box(u"txtCodigoArticulo"_qs)->isEnabled());
    // A purchase posted after the article was opened.
    sql(u"UPDATE Articulos SET CostoPromedio = 12.5, ValorUltCompra = 13.0, FechaUltCompra = '2026-03-04'"
        " WHERE CodigoArticulo = '             A'"_qs);
    box(u"txtPrecio1"_qs)->setText(u"9.5"_qs);
    click(u"Command1"_qs);
    EXPECT_FALSE(m_editor.isShown());
    EXPECT_EQ(text(u"SELECT CostoPromedio || ' ' || ValorUltCompra || ' ' || FechaUltCompra || ' ' || Precio1"
                   " FROM Articulos WHERE CodigoArticulo = '             A'"_qs),
              u"12.5 13.0 2026-03-04 9.5");
}

TEST_F(ArticleWindows, ADeleteOfAnArticleChangedElsewhereSinceItWasReadIsRefusedAsItsSave)
{
    const ArticuloPtr shown = documents().Articulos().Item(u"             D"_qs);
    ASSERT_TRUE(shown);
    inspect(m_company.yearConnection().path())
        ->executeScript(u"UPDATE Articulos SET Nombre = 'Diesel premium' WHERE trim(CodigoArticulo) = 'D'"_qs);
    m_prompter->thenAnswer(Answer::Ok).thenAnswer(Answer::Ok);
    m_editor.Remove(shown);
    ASSERT_EQ(messages().size(), 2);
    EXPECT_EQ(messages().last(), NvError::shownText(QString::fromUtf16(dataerr::ChangedElsewhere.text)));
    EXPECT_EQ(m_prompter->asked().last().icon, Prompter::Icon::Warning);
    EXPECT_EQ(text(u"SELECT Nombre FROM Articulos WHERE trim(CodigoArticulo) = 'D'"_qs).trimmed(), u"Diesel premium");
    EXPECT_TRUE(m_reporter->reports().isEmpty());
}

TEST_F(ArticleWindows, AnUnofferedTypeLeavesNoOptionOnAndIsKept)
{
    sql(u"UPDATE Articulos SET Tipo = 4 WHERE CodigoArticulo = '             E'"_qs);
    m_editor.Edit(documents().Articulos().Item(u"             D"_qs));
    EXPECT_TRUE(control<QAbstractButton>(u"Option4"_qs)->isChecked());
    m_editor.Edit(documents().Articulos().Item(u"             E"_qs));
    for (const char* option : {"Option3", "Option4", "Option5"})
        EXPECT_FALSE(control<QAbstractButton>(QString::fromLatin1(option))->isChecked()) << option;
    click(u"Command1"_qs);
    EXPECT_EQ(number(u"SELECT Tipo FROM Articulos WHERE CodigoArticulo = '             E'"_qs), 4);
}

TEST_F(ArticleWindows, TheBarCodeShowsItsEan13Digits)
{
    struct Case {
        QString barcode;
        QString shown;
    };
    const QList<Case> cases{{u"978020137962"_qs, u"9780201379624"_qs},
                            {u"9780201379621"_qs, u"9780201379624"_qs},
                            {u"97802013796"_qs, QString()},
                            {u"97802013796A"_qs, QString()}};
    m_editor.Add();
    auto* barcode = control<QLineEdit>(u"txtCodigoBarra"_qs);
    for (const Case& c : cases) {
        barcode->setText(c.barcode);
        emit barcode->editingFinished();
        EXPECT_EQ(control<QLineEdit>(u"txtEAN13"_qs)->text(), c.shown) << c.barcode.toStdString();
    }
}

class ArticleList : public ArticleWindows {
protected:
    ArticleList() { m_list.ListCatalog(documents()); }

    // Each row as "code stock colour".
    QStringList shown() const
    {
        QStringList rows;
        const QAbstractItemModel* model = m_list.listView()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QVariant brush = model->index(row, 0).data(Qt::ForegroundRole);
            const QString colour = !brush.isValid()                                   ? u"text"_qs
                                   : brush.value<QBrush>().color() == QColor(Qt::red) ? u"red"_qs
                                                                                      : u"blue"_qs;
            rows << model->index(row, 0).data().toString().trimmed() + u' ' + model->index(row, 2).data().toString()
                        + u' ' + colour;
        }
        return rows;
    }

    frmListArticulos m_list;
};

TEST_F(ArticleList, RowsShowTheStockOfTheSelectedTabsMarkedByColour)
{
    QStringList captions;
    for (int i = 0; i < m_list.subStrip()->count(); ++i)
        captions << m_list.subStrip()->tabText(i);
    EXPECT_EQ(captions, (QStringList{u"Ninguna"_qs, u"Ferreteria"_qs, u"Todas"_qs}));
    EXPECT_EQ(shown(), (QStringList{u"A -1.00 red"_qs, u"B 10.00 blue"_qs, u"C 20.00 text"_qs}));

    m_list.subStrip()->setCurrentIndex(2);
    EXPECT_EQ(shown().size(), 4) << "every line of type 1";
    m_list.typeStrip()->setCurrentIndex(1);
    EXPECT_EQ(shown(), QStringList{u"D 0.00 blue"_qs});
}

TEST_F(ArticleList, TheTypeTabsRunDownTheLeftOfTheListAndTheOtherTabsBelowIt)
{
    m_list.show();
    QApplication::processEvents();
    const QRect list = m_list.listView()->geometry();
    const QRect types = m_list.typeStrip()->geometry();
    const QRect others = m_list.subStrip()->geometry();
    EXPECT_LE(types.right(), list.left());
    EXPECT_LE(types.top(), list.top() + types.width());
    EXPECT_GE(others.top(), list.bottom());
    EXPECT_GE(list.width(), m_list.width() / 2);
    // Opened again, the window keeps every type tab whole.
    m_list.ListCatalog(documents());
    QApplication::processEvents();
    EXPECT_GE(m_list.typeStrip()->height(), m_list.typeStrip()->sizeHint().height());
}

TEST_F(ArticleList, TheFilterMatchesTheShownStockAndTypedTextLiterally)
{
    struct Case {
        int field;
        int op;
        QString value;
        QStringList codes;
    };
    const QList<Case> cases{{15, 1, u"0"_qs, {u"A"_qs}},
                            {1, 0, u"ro"_qs, {u"B"_qs}},
                            {1, 0, u"' OR 1=1 --"_qs, {}}};
    for (const Case& c : cases) {
        onModal([c](QWidget& dialog) {
            dialog.findChild<QComboBox*>(u"Filtro1"_qs)->setCurrentIndex(c.field);
            dialog.findChild<QComboBox*>(u"Condicion1"_qs)->setCurrentIndex(c.op);
            dialog.findChild<QCheckBox*>(u"Check2"_qs)->setChecked(false);
            dialog.findChild<QLineEdit*>(u"Text1"_qs)->setText(c.value);
            dialog.findChild<QPushButton*>(u"OKButton"_qs)->click();
        });
        m_list.Filter();
        QStringList codes;
        for (const QString& row : shown())
            codes << row.section(u' ', 0, 0);
        EXPECT_EQ(codes, c.codes) << c.value.toStdString();
    }
    EXPECT_TRUE(m_reporter->reports().isEmpty());
}

TEST_F(ArticleList, EqualOnTextFollowsTheFirstOperatorOfItsOwnField)
{
    // Operators: 0 "Igual", 3 "Mayor", 5 "Diferente", 1 "Menor"; -1 leaves the condition out.
    struct Condition {
        int field;
        int op1;
        QString text1;
        int op2;
        QString text2;
    };
    struct Case {
        Condition first;
        Condition second;
        qint16 answer;
        QStringList codes;
    };
    const Condition none{-1, -1, {}, -1, {}};
    const QList<Case> cases{
        {{1, 0, u"a"_qs, 0, u"av"_qs}, none, 0, {u"C"_qs}},
        {{1, 3, u"B"_qs, 0, u"Clavo"_qs}, none, 0, {u"C"_qs}},
        {{1, 3, u"B"_qs, 0, u"Cla"_qs}, none, 0, {}},
        {{1, 3, u"A"_qs, -1, {}}, {1, 0, u"lav"_qs, -1, {}}, 0, {u"C"_qs}},
        {{1, 5, u"Broca"_qs, -1, {}}, {1, 3, u"A"_qs, 0, u"Clavo"_qs}, 0, {u"C"_qs}},
        // A condition that cannot be written, passed over: the others still hold.
        {{15, 1, u"abc"_qs, -1, {}}, {1, 0, u"ro"_qs, -1, {}}, 1, {u"B"_qs}},
    };
    const auto set = [](QWidget& dialog, int tab, const Condition& c) {
        const QString n1 = QString::number(tab * 2 + 1);
        const QString n2 = QString::number(tab * 2 + 2);
        dialog.findChild<QComboBox*>(u"Filtro"_qs + QString::number(tab + 1))->setCurrentIndex(c.field);
        dialog.findChild<QComboBox*>(u"Condicion"_qs + n1)->setCurrentIndex(c.op1);
        dialog.findChild<QLineEdit*>(u"Text"_qs + n1)->setText(c.text1);
        dialog.findChild<QCheckBox*>(u"Check"_qs + n2)->setChecked(c.op2 >= 0);
        dialog.findChild<QComboBox*>(u"Condicion"_qs + n2)->setCurrentIndex(c.op2);
        dialog.findChild<QLineEdit*>(u"Text"_qs + n2)->setText(c.text2);
    };
    for (const Case& c : cases) {
        if (c.answer)
            m_reporter->thenAnswer(c.answer);
        onModal([&](QWidget& dialog) {
            set(dialog, 0, c.first);
            set(dialog, 1, c.second);
            dialog.findChild<QPushButton*>(u"OKButton"_qs)->click();
        });
        m_list.Filter();
        QStringList codes;
        for (const QString& row : shown())
            codes << row.section(u' ', 0, 0);
        EXPECT_EQ(codes, c.codes) << c.first.text1.toStdString() << " " << c.first.text2.toStdString();
    }
    EXPECT_EQ(m_reporter->reports().size(), 1);
}

TEST_F(ArticleList, AddingAndRemovingInTheEditorReachTheList)
{
    m_list.typeStrip()->setCurrentIndex(1);
    m_list.Add();
    ASSERT_TRUE(m_list.editor().isShown());
    EXPECT_TRUE(m_list.editor().findChild<QAbstractButton*>(u"Option4"_qs)->isChecked()) << "the tab's type";
    m_list.editor().findChild<AutoText*>(u"txtCodigoArticulo"_qs)->setText(u"F"_qs);
    m_list.editor().findChild<QComboBox*>(u"txtNombre"_qs)->setEditText(u"Fertilizante"_qs);
    m_list.editor().findChild<QPushButton*>(u"Command1"_qs)->click();
    EXPECT_EQ(shown(), (QStringList{u"D 0.00 blue"_qs, u"F 0.00 blue"_qs}));

    m_list.selectKey(u"i             D"_qs);
    m_prompter->thenAnswer(Answer::Ok);
    m_list.Remove();
    EXPECT_EQ(shown(), QStringList{u"F 0.00 blue"_qs});
}

// What an import or another workstation stored shows on F9 (and on the
// import's end, which reads every shown list again): a new line as a tab of
// its own, with its article, and the tab chosen stays chosen.
TEST_F(ArticleList, ReadAgainTheListShowsANewLineAsATabAndKeepsTheChosenTab)
{
    const auto captions = [this] {
        QStringList texts;
        for (int i = 0; i < m_list.subStrip()->count(); ++i)
            texts << m_list.subStrip()->tabText(i);
        return texts;
    };
    m_list.subStrip()->setCurrentIndex(1);
    ASSERT_EQ(m_list.subStrip()->tabText(1), u"Ferreteria"_qs);
    sql(u"INSERT INTO Lineas (Linea, Nombre) VALUES ('02', 'HERRAMIENTAS');"
        "INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, Linea, Marca, Grupo) VALUES"
        " ('             H', 'Martillo', 1, '02', '00', '00')"_qs);
    m_list.Refresh();
    EXPECT_EQ(captions(), (QStringList{u"Ninguna"_qs, u"Ferreteria"_qs, u"HERRAMIENTAS"_qs, u"Todas"_qs}));
    EXPECT_EQ(m_list.subStrip()->tabText(m_list.subStrip()->currentIndex()), u"Ferreteria"_qs);
    EXPECT_EQ(shown(), QStringList{u"E 0.00 blue"_qs});
    m_list.subStrip()->setCurrentIndex(2);
    EXPECT_EQ(shown(), QStringList{u"H 0.00 blue"_qs});
}

TEST_F(ArticleList, TheMenusReachBothLists)
{
    registerCatalogTargets();
    for (const QString& name : {target::ListArticulos, target::ListCuentaClientes})
        targetRegistry().run(name, {});
    ASSERT_NE(openArticleList(), nullptr);
    ASSERT_NE(openAccountList(), nullptr);
    EXPECT_TRUE(openArticleList()->isShown());
    EXPECT_EQ(openAccountList()->listView()->model()->rowCount(), 2);
    delete openArticleList();
    delete openAccountList();
}

}  // namespace
}  // namespace nv::test
