/*
 * Drives a button menu from outside: clicks and descriptors go in, and the cmdClick signal, the
 * shown captions and the enabled state come out. The first test fixes the defaults. The second
 * works on one menu throughout, so its later counts depend on the button hidden at its start.
 */
#include "controls/lists/ctlMenu.h"
#include "controls/lists/tests/ListsTestSupport.h"

#include <QSignalSpy>
#include <QToolButton>

namespace nv::test {
namespace {

QStringList shownCaptions(const ctlMenu& menu)
{
    QStringList captions;
    // The menu is never shown here, so isVisible() would be false for each button; isHidden()
    // tells whether the button itself was hidden.
    for (int i = 0; i < ctlMenu::ButtonCount; ++i)
        if (!menu.button(i)->isHidden())
            captions << menu.button(i)->text();
    return captions;
}

TEST(ctlMenuTest, EachButtonRaisesItsCommandKey)
{
    ctlMenu menu;
    QSignalSpy clicks(&menu, &ctlMenu::cmdClick);
    for (int i = 0; i < ctlMenu::ButtonCount; ++i)
        menu.button(i)->click();
    QStringList keys;
    for (const QVariantList& click : clicks)
        keys << click[0].toString();
    EXPECT_EQ(keys, (QStringList{u"Add"_qs, u"Open"_qs, u"Del"_qs, u"Anular"_qs, u"Print"_qs, u"Recodificar"_qs,
                                 u"Close"_qs}));
    EXPECT_EQ(shownCaptions(menu), (QStringList{u"Adicionar"_qs, u"Abrir"_qs, u"Eliminar"_qs, u"Anular"_qs,
                                                u"Imprimir"_qs, u"Recodificar"_qs, u"Cerrar"_qs}));
    EXPECT_EQ(menu.button(0)->objectName(), u"cmdButtom_0"_qs);
}

TEST(ctlMenuTest, DescriptorsHideRecaptionAndRekeyButtons)
{
    ctlMenu menu;
    clsButton hide;
    hide.Visible = false;
    menu.ConfigureButton(2, &hide);
    EXPECT_EQ(shownCaptions(menu), (QStringList{u"Adicionar"_qs, u"Abrir"_qs, u"Anular"_qs, u"Imprimir"_qs,
                                                u"Recodificar"_qs, u"Cerrar"_qs}));
    EXPECT_FALSE(menu.button(2)->isEnabled());
    EXPECT_EQ(menu.commandKey(2), u"Del"_qs);

    clsButton rekey;
    rekey.CmdKey = u"Nuevo"_qs;
    menu.ConfigureButton(0, &rekey);
    // Index 7 is one past the last button and, like a null descriptor, must change nothing,
    // whereas -1 must raise an error.
    menu.ConfigureButton(7, &hide);
    menu.ConfigureButton(1, nullptr);
    EXPECT_EQ(menu.button(0)->text(), u"Adicionar"_qs);
    QSignalSpy clicks(&menu, &ctlMenu::cmdClick);
    menu.button(0)->click();
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toString(), u"Nuevo"_qs);
    EXPECT_EQ(shownCaptions(menu).size(), 6);
    EXPECT_EQ(errorOf([&] { menu.ConfigureButton(-1, &hide); }).number(), rt::SubscriptOutOfRange);

    // Type 1 also hides Anular and Recodificar. Back at type 0 the count is six, not seven: the
    // hiding of button 2 outlasts the type change.
    menu.setMnuType(1);
    EXPECT_EQ(shownCaptions(menu), (QStringList{u"Adicionar"_qs, u"Abrir"_qs, u"Imprimir"_qs, u"Cerrar"_qs}));
    menu.setMnuType(0);
    EXPECT_EQ(shownCaptions(menu).size(), 6);
}

}  // namespace
}  // namespace nv::test
