/*
 * Exercises the setup window's model without a widget. The fixture makes a company, loads a form
 * from it, changes texts, ticks or months in that form, and then looks at what save left in the
 * setup row, the settings table and the year rows. load has to come before save, because the form
 * also carries stored values that no control can show. Where a save is refused, the tests look at
 * the company object in memory as well as at its file, since both must stay as they were. The
 * field rules at the end are free functions and need no company.
 */
#include "app/admin/company/CompanySetupModel.h"

#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "runtime/NvError.h"
#include "testsupport/DataFixtures.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using test::TestCompany;
using test::TestInstallation;

class CompanySetupModelTest : public testing::Test {
protected:
    CompanySetupModel::Form loaded() { return m_model.load(m_workstation); }
    // Ordering by rowid gives the rows in the order they were inserted, so a comparison with this
    // list checks the writing order as well as the contents.
    QStringList settingRows() const
    {
        return test::column(m_company.path(), QStringLiteral("SELECT \"Section\" || '/' || \"Property\" || '=' || "
                                                             "\"Value\" FROM settings ORDER BY rowid"));
    }
    // Reads the file and not the company object, so a value that was changed in memory alone does
    // not pass. The column name is pasted into the SQL as it stands.
    QString setupValue(const QString& column) const
    {
        return test::scalar(m_company.companyConnection(), QStringLiteral("SELECT %1 FROM setup").arg(column))
            .toString();
    }

    // The order of these members matters: the company is made inside the installation, and the
    // model takes the company's pointer, so each needs the one declared before it.
    TestInstallation m_installation;
    TestCompany m_company{m_installation};
    // The 2 is the number of currencies: with it, a stored currency of 5 loads as -1, no choice.
    CompanySetupModel m_model{m_company.companyPtr(), 2};
    // The three margins differ on purpose, so that a mix-up shows: 15 loads as the bottom margin
    // and 20 comes back as the left one.
    WorkstationValues m_workstation{QStringLiteral("/datos"), true, 10, 15, 20};
};

TEST_F(CompanySetupModelTest, AnUntouchedSaveKeepsTheSetupAndWritesEverySettingWithItsDefault)
{
    const SetupFields before = SetupFields::of(m_company.company());
    CompanySetupModel::Form form = loaded();
    EXPECT_EQ(form.texts.value(u"txtID"_qs), QString());
    // The default of an account setting is one blank, not an empty text, and the blank is stored
    // again as it is.
    EXPECT_EQ(form.texts.value(u"txtECUseCuentaIfNotDefine"_qs), u" "_qs);
    EXPECT_EQ(form.texts.value(u"txtAutoPrecPorcVal"_qs), u"0.00"_qs);
    EXPECT_EQ(form.texts.value(u"txtMargenInferior"_qs), u"15"_qs);
    EXPECT_EQ(form.autoPrecOption, 0);
    // The window shows the first base chosen when nothing is stored.
    form.autoPrecOption = 1;

    const WorkstationValues saved = m_model.save(form);

    EXPECT_EQ(saved.iniPath, m_workstation.iniPath);
    EXPECT_EQ(saved.leftMargin, 20);
    EXPECT_TRUE(saved.defaultButton);
    const SetupFields after = SetupFields::of(m_company.company());
    EXPECT_EQ(after.nombre, before.nombre);
    EXPECT_EQ(after.tazaImpuesto, before.tazaImpuesto);
    EXPECT_EQ(after.attrib, before.attrib);
    // The settings table starts empty, yet an untouched form writes ten rows: ticks that are off
    // as 0, the empty branch ID as an empty value, and the option as 1 because the form was set to
    // it above.
    EXPECT_EQ(settingRows(), (QStringList{u"System/ID="_qs, u"Security/SecBindDayLock=0"_qs,
                                          u"EnlaceContable/UseCuentaIfNotDefine= "_qs,
                                          u"EnlaceContable/UseCuentaPartidaNoCuadra= "_qs,
                                          u"ControlSeries/UnloadByPhone=0"_qs, u"Facturacion/AutoPrecPorc=0"_qs,
                                          u"Facturacion/AutoPrecPorcOpt=1"_qs, u"Facturacion/AutoPrecPorcVal=0.00"_qs,
                                          u"MaestroArticulos/AutoSenseNombre=0"_qs,
                                          u"Facturacion/ActiveResLimiteCredito=0"_qs}));
}

TEST_F(CompanySetupModelTest, TextsThatCannotBeStoredAreNamedBeforeAnythingIsWritten)
{
    const struct {
        const char16_t* control;
        const char16_t* text;
        const char16_t* message;  // none: accepted
    } cases[] = {
        {u"txtID", u"A1", nullptr},
        {u"txtID", u"Ñ", nullptr},
        {u"txtID", u"a/", u"ID de sucursal no valido"},
        {u"txtID", u". ", u"ID de sucursal no valido"},
        {u"txtMargenSuperior", u"2.5", nullptr},
        {u"txtMargenSuperior", u"abc", u"Margen Superior no valido"},
        {u"txtMargenIzquierdo", u"-32769", u"Margen Izquierdo no valido"},
        {u"txtMargenInferior", u"", u"Margen Inferior no valido"},
        {u"txtTazaImpuesto", u"13.5", nullptr},
        {u"txtTazaImpuesto", u"100", nullptr},
        {u"txtTazaImpuesto", u"-1", u"Taza de impuesto no valida"},
        {u"txtTazaImpuesto", u"100.01", u"Taza de impuesto no valida"},
        {u"txtTazaImpuesto", u"", u"Taza de impuesto no valida"},
        {u"txtAutoPrecPorcVal", u"2,500.00", nullptr},
        {u"txtAutoPrecPorcVal", u"abc", u"Porcentaje de utilidad no valido"},
    };
    // Loaded once and copied for each case, so one case's bad text cannot raise the problem
    // expected of another.
    CompanySetupModel::Form form = loaded();
    // The percentage is checked while this tick is on. Without it "abc" would pass, as the end of
    // this test shows with "n/a".
    form.ticks[u"chkAutoPrecPorc"_qs] = 1;
    for (const auto& c : cases) {
        CompanySetupModel::Form edited = form;
        edited.texts[QString::fromUtf16(c.control)] = QString::fromUtf16(c.text);
        const auto problem = m_model.check(edited);
        const QString label = QString::fromUtf16(c.control) + u'=' + QString::fromUtf16(c.text);
        if (!c.message) {
            EXPECT_FALSE(problem) << label.toStdString();
            continue;
        }
        ASSERT_TRUE(problem) << label.toStdString();
        EXPECT_EQ(problem->control, QString::fromUtf16(c.control));
        EXPECT_EQ(problem->message, QString::fromUtf16(c.message));
        // save refuses the same form by itself, so a caller that skips check still cannot store
        // it.
        EXPECT_THROW(m_model.save(edited), NvError) << label.toStdString();
    }
    EXPECT_TRUE(settingRows().isEmpty());

    // Without the automatic price the percentage is not asked for: a stored text stays as it was.
    m_company.company().GlobalPropertySet(u"Facturacion"_qs, u"AutoPrecPorcVal"_qs, u"n/a"_qs);
    CompanySetupModel::Form off = loaded();
    EXPECT_FALSE(m_model.check(off));
    m_model.save(off);
    EXPECT_EQ(m_company.company().GlobalPropertyGet(u"Facturacion"_qs, u"AutoPrecPorcVal"_qs), u"n/a"_qs);
}

TEST_F(CompanySetupModelTest, ValuesAreConvertedOnTheirWayIn)
{
    CompanySetupModel::Form form = loaded();
    form.texts[u"txtMargenSuperior"_qs] = u"2.5"_qs;
    form.texts[u"txtMargenInferior"_qs] = u"3.5"_qs;
    form.texts[u"txtTazaImpuesto"_qs] = u"7.25"_qs;
    form.texts[u"txtAutoPrecPorcVal"_qs] = u"2,500.5"_qs;
    const WorkstationValues saved = m_model.save(form);
    // A half goes to the even neighbour: 2.5 becomes 2, while 3.5 below becomes 4.
    EXPECT_EQ(saved.topMargin, 2);
    EXPECT_EQ(saved.bottomMargin, 4);
    // A raw Currency counts ten-thousandths, so 7.25 is 72500.
    EXPECT_EQ(m_company.company().TazaImpuesto(), Currency::fromRaw(72500));
    EXPECT_EQ(setupValue(u"TazaImpuesto"_qs), u"7.25"_qs);
    // The stored text has two decimals and no grouping: "2,500.5" becomes "2500.50", and loading
    // puts the comma back.
    EXPECT_EQ(m_company.company().GlobalPropertyGet(u"Facturacion"_qs, u"AutoPrecPorcVal"_qs), u"2500.50"_qs);
    // Stored legacy text, grouped or not, shows in the window's format.
    EXPECT_EQ(loaded().texts.value(u"txtAutoPrecPorcVal"_qs), u"2,500.50"_qs);
}

TEST_F(CompanySetupModelTest, StoredValuesTheControlsCannotShowTravelUnchanged)
{
    clsEmpresa& company = m_company.company();
    company.setAttrib(13, 7);   // a tick other than 0 and 1
    company.setAttrib(14, 9);   // no classification
    company.setAttrib(20, 33);  // a slot the window does not bind
    company.setMoneda(5);       // beyond the two currencies
    company.Update(company);
    company.GlobalPropertySet(u"ControlSeries"_qs, u"UnloadByPhone"_qs, u"7"_qs);
    company.GlobalPropertySet(u"Inventarios"_qs, u"Otro"_qs, u"x"_qs);

    CompanySetupModel::Form form = loaded();
    EXPECT_EQ(form.ticks.value(u"chkAttrib13"_qs), 7);
    EXPECT_EQ(form.ticks.value(u"chkSeriesUnloadByPhone"_qs), 7);
    // -1 means that no button or entry matches the stored value. save takes it as "leave the
    // stored value", so the 9 and the currency 5 survive.
    EXPECT_EQ(form.clasificacion, -1);
    EXPECT_EQ(form.moneda, -1);
    m_model.save(form);
    EXPECT_EQ(company.Attrib(13), 7);
    EXPECT_EQ(company.Attrib(14), 9);
    EXPECT_EQ(setupValue(u"Attrib20"_qs), u"33"_qs);
    EXPECT_EQ(company.Moneda(), 5);
    EXPECT_EQ(company.GlobalPropertyGet(u"ControlSeries"_qs, u"UnloadByPhone"_qs), u"7"_qs);
    EXPECT_EQ(company.GlobalPropertyGet(u"Inventarios"_qs, u"Otro"_qs), u"x"_qs);

    // A company without a currency takes the first one.
    company.setMoneda(0);
    form = loaded();
    m_model.save(form);
    EXPECT_EQ(company.Moneda(), 1);
    // The form counts currencies from 0 and the company from 1, so index 1 is stored as 2. The
    // classification is stored without a shift.
    form.moneda = 1;
    form.clasificacion = 2;
    m_model.save(form);
    EXPECT_EQ(company.Moneda(), 2);
    EXPECT_EQ(company.Attrib(14), 2);
}

TEST_F(CompanySetupModelTest, OnlyTheMonthsTheUserChangedAreWritten)
{
    const qint16 year = m_company.year().Year();
    CompanySetupModel::Form form = loaded();
    ASSERT_EQ(form.years.size(), 1);
    // Another workstation locks May meanwhile; this one locks March.
    test::runScript(m_company.companyConnection(), QStringLiteral("UPDATE Annos SET ROM5 = 1"));
    // The months of a form count from 0 and the ROM columns from 1: index 2 is March, ROM3.
    form.years[0].readOnly[2] = true;
    EXPECT_EQ(m_model.changedMonths(form).size(), 1);
    m_model.save(form);
    EXPECT_TRUE(m_company.year().ROM(3));
    // The sum is 2 when both locks stand. Writing the whole year back from the form would reopen
    // May and give 1.
    EXPECT_EQ(test::scalar(m_company.companyConnection(),
                           QStringLiteral("SELECT ROM3 + ROM5 FROM Annos WHERE Year = %1").arg(year))
                  .toInt64(),
              2);
    // The next load reads the file again.
    EXPECT_TRUE(loaded().years[0].readOnly[4]);
}

TEST_F(CompanySetupModelTest, AFailureMidSaveChangesNothing)
{
    clsEmpresa& company = m_company.company();
    const SetupFields before = SetupFields::of(company);
    CompanySetupModel::Form form = loaded();
    form.texts[u"txtNombre"_qs] = u"Otra"_qs;
    form.texts[u"txtTazaImpuesto"_qs] = u"15"_qs;
    form.ticks[u"chkCuentaTitulo"_qs] = 1;
    form.years[0].readOnly[0] = true;
    // The refused setting is the fifth one written, so the failure comes when earlier rows have
    // already gone in and must be taken back.
    test::runScript(m_company.companyConnection(),
        QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.\"Property\" = "
                       "'UnloadByPhone' BEGIN SELECT RAISE(ABORT, 'lleno'); END"));
    EXPECT_THROW(m_model.save(form), NvError);
    EXPECT_EQ(SetupFields::of(company).nombre, before.nombre);
    EXPECT_EQ(company.TazaImpuesto(), before.tazaImpuesto);
    EXPECT_EQ(company.Attrib(1), 0);
    EXPECT_FALSE(m_company.year().ROM(1));
    EXPECT_TRUE(settingRows().isEmpty());
    EXPECT_EQ(setupValue(u"Empresa"_qs), before.nombre);
}

TEST_F(CompanySetupModelTest, AUserWithoutTheEditRightStoresNothing)
{
    m_company.storeRights({});
    CompanySetupModel::Form form = loaded();
    form.years[0].readOnly[0] = true;
    form.texts[u"txtNombre"_qs] = u"Otra"_qs;
    // Without the right, a ticked month does not count as a change at all, and save throws instead
    // of skipping the fields.
    EXPECT_TRUE(m_model.changedMonths(form).isEmpty());
    EXPECT_THROW(m_model.save(form), NvError);
    EXPECT_NE(m_company.company().Nombre().trimmed(), u"Otra"_qs);
    EXPECT_FALSE(m_company.year().ROM(1));
}

TEST(CompanyFieldRules, AccountCodesRatesAndPercentages)
{
    using namespace companyfields;
    // An account code is brought to twelve characters: shorter ones are filled with blanks on the
    // right, longer ones are cut.
    EXPECT_EQ(accountCode(u"7"_qs), u"7           "_qs);
    EXPECT_EQ(accountCode(u"1234567890123"_qs), u"123456789012"_qs);
    EXPECT_EQ(accountCode(QString()), QString(12, u' '));
    // A step keeps the fraction and drops trailing zeros, and unreadable text counts as 0. There
    // is no lower limit here: 0 goes down to -1, which check refuses later.
    const std::tuple<const char16_t*, int, const char16_t*> steps[] = {
        {u"13.00", -1, u"12"}, {u"13.5", -1, u"12.5"}, {u"0", 1, u"1"}, {u"0", -1, u"-1"}, {u"abc", 1, u"1"}};
    for (const auto& [text, step, expected] : steps)
        EXPECT_EQ(stepRate(QString::fromUtf16(text), step), QString::fromUtf16(expected));
    EXPECT_EQ(percentageShown(u"1234.5"_qs), u"1,234.50"_qs);
    EXPECT_EQ(percentageShown(u"15"_qs), u"15.00"_qs);
    // Unreadable text comes back as typed, so the user's entry is still there when check names it.
    EXPECT_EQ(percentageShown(u"abc"_qs), u"abc"_qs);
}

}  // namespace
}  // namespace nv
