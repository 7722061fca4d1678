/*
 * Checks the defaults of DocumentEditor through a minimal subclass, then the registry of editors
 * by view and the entry the document browser offers. The registry and the current selections are
 * shared by the whole process, so the tests that set them also clear them before they end. In the
 * selection tests a tab's key and name become one text, which is offered only if the view asked
 * for fits.
 */
#include "app/documents/common/BrowserSelection.h"
#include "app/documents/common/DocumentEditor.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "runtime/NvError.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

// An editor with only the required operations.
class PlainEditor : public DocumentEditor {
public:
    void setMainCatalog(clsTransacciones*) override { ++binds; }
    void Add() override {}
    void Edit(const TransaccionPtr&) override {}
    void Remove(const TransaccionPtr&) override {}
    void Anular(const TransaccionPtr&) override {}
    void ChangeHeader(const TransaccionPtr&) override {}
    void PrintItem(const TransaccionPtr&) override {}
    bool isShown() const override { return shown; }
    void hideEditor() override { shown = false; }

    int binds = 0;
    bool shown = true;
};

TEST(DocumentEditorTest, OptionalOperationsFailWithTheirNameWhenMissing)
{
    PlainEditor editor;
    EXPECT_FALSE(editor.hasCambiarNumero());
    EXPECT_FALSE(editor.hasSerialAnnex());
    const auto document = std::make_shared<clsTransaccion>();
    // Each operation is paired with the name its error must carry as source; wrapping the calls
    // lets both run through the same check.
    for (const auto& [name, call] : std::initializer_list<std::pair<QString, std::function<void()>>>{
             {QStringLiteral("CambiarNumero"), [&] { editor.CambiarNumero(document); }},
             {QStringLiteral("PRINT_DETALLE_SERIES_RANGOS"), [&] { editor.PRINT_DETALLE_SERIES_RANGOS(document); }}}) {
        try {
            call();
            ADD_FAILURE() << name.toStdString() << " did not fail";
        } catch (const NvError& error) {
            EXPECT_EQ(error.number(), 438);
            EXPECT_EQ(error.source(), name);
        }
    }
}

TEST(DocumentEditorTest, AChangeOfYearHidesAndRebinds)
{
    PlainEditor editor;
    // PlainEditor ignores the catalog it is given, so null arguments are enough to check the
    // hiding and the single bind.
    editor.yearChanged(nullptr, nullptr);
    EXPECT_FALSE(editor.shown);
    EXPECT_EQ(editor.binds, 1);
}

TEST(DocumentEditorTest, AViewWithoutEditorHasNone)
{
    PlainEditor editor;
    // The registered function refers to a local editor, so it must be gone before this test ends;
    // adding an empty function below removes it.
    DocumentEditors::add(DocumentView::Inventory, [&] { return &editor; });
    EXPECT_EQ(DocumentEditors::of(DocumentView::Inventory), &editor);
    EXPECT_EQ(DocumentEditors::of(DocumentView::Sales), nullptr);
    DocumentEditors::add(DocumentView::Inventory, {});
    EXPECT_FALSE(DocumentEditors::contains(DocumentView::Inventory));

    auto prompts = std::make_shared<ScriptedPrompter>();
    prompts->thenAnswer(Prompter::Answer::Ok);
    PrompterScope scope(prompts);
    DocumentEditors::notAvailable();
    ASSERT_EQ(prompts->asked().size(), 1);
    EXPECT_EQ(prompts->asked().front().text, QStringLiteral("Opción no disponible todavía"));
}

TEST(BrowserSelectionTest, OffersTheSelectedTabOnlyWhileShownOnAType)
{
    struct Case {
        bool shown;
        DocumentView view;
        QString key;
        DocumentView asked;
        QString offered;
    };
    // Key "i01" loses its "i" and joins the name as "01 Factura". Asking with DocumentView::None
    // takes the Sales tab, while asking for Cash refuses it; the key "tab0" offers nothing even
    // when shown.
    const QList<Case> cases{
        {true, DocumentView::Sales, QStringLiteral("i01"), DocumentView::None, QStringLiteral("01 Factura")},
        {true, DocumentView::Cash, QStringLiteral("i01"), DocumentView::Cash, QStringLiteral("01 Factura")},
        {true, DocumentView::Sales, QStringLiteral("i01"), DocumentView::Cash, QString()},
        {true, DocumentView::Sales, QStringLiteral("tab0"), DocumentView::None, QString()},
        {false, DocumentView::Sales, QStringLiteral("i01"), DocumentView::None, QString()},
    };
    for (const Case& c : cases) {
        const BrowserSelection selection{c.shown, c.view, c.key, QStringLiteral("Factura")};
        EXPECT_EQ(selection.offeredEntry(c.asked), c.offered) << c.key.toStdString();
    }
}

TEST(BrowserSelectionTest, TheSettlementsCashTabIsOfferedWhileTheBrowserIsHidden)
{
    const BrowserSelection settlement{true, DocumentView::Cash, QStringLiteral("iE1"), QStringLiteral("Caja")};
    BrowserSelection::setSettlement(settlement);
    // An empty selection stands for a hidden browser, so the settlement's tab is the one offered,
    // and for its own view only.
    BrowserSelection::set({});
    EXPECT_EQ(BrowserSelection::offered(DocumentView::Cash), QStringLiteral("E1 Caja"));
    EXPECT_EQ(BrowserSelection::offered(DocumentView::Sales), QString());
    BrowserSelection::set({true, DocumentView::Cash, QStringLiteral("tab0"), QStringLiteral("Todos")});
    EXPECT_EQ(BrowserSelection::offered(DocumentView::Cash), QString()) << "the shown browser's tab wins";
    // Both selections are emptied so that neither reaches a later test; with none shown, nothing
    // is offered.
    BrowserSelection::set({});
    BrowserSelection::setSettlement({});
    EXPECT_EQ(BrowserSelection::offered(DocumentView::Cash), QString());
}

}  // namespace
}  // namespace nv
