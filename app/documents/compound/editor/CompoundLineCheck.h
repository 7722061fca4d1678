#pragma once

#include "app/documents/compound/core/CompoundTransfer.h"
#include "app/documents/compound/editor/CompoundLineRules.h"

#include <array>
#include <functional>
#include <optional>

namespace nv {

// The check of an article-grid cell when it is left, on the sales editor's
// line rules with this editor's options.
class CompoundLineCheck {
public:
    struct Article {
        QString code;
        QString name;
        bool exento = false;
        int tipo = 1;
        double costoPromedio = 0;
        std::array<double, 5> precios{};
    };
    struct Customer {
        Currency descuento;
        int listaPrecios = 1;
        bool exento = false;
    };
    struct Options {
        bool priceAboveCost = false;  // "Verificar Precio de venta > 0"
        bool checkStock = false;      // "Verificar Existencia"
        bool pricesWithTax = false;   // "Extraer Valor Sin Impuesto Automaticamente"
        Currency taxRate;
        int gridRow = 0;  // the grid row checked, as its messages name it
    };
    struct Hooks {
        std::function<std::optional<Article>(const QString& code)> article;
        // What the row may take: the warehouse's stock, plus what the stored
        // invoice took of the article, less the other rows' quantities.
        std::function<Currency(const QString& code)> available;
        // The stock of the warehouse, for the label.
        std::function<Currency(const QString& code)> stock;
        // The article pick list; empty when none was chosen.
        std::function<QString()> pick;
    };
    struct Outcome {
        bool cancel = false;
        bool unlockPrice = false;
        bool lockColumn = false;  // the discount or price column locks again
        std::optional<StockLabel> stockLabel;
    };

    static constexpr int CodeWidth = 14;
    static inline const QString PricePattern = QStringLiteral("###,###,##0.0000");

    CompoundLineCheck(Customer customer, Options options, Hooks hooks)
        : m_customer(customer), m_options(options), m_hooks(std::move(hooks))
    {
    }

    // Columns 1, 4, 5 and 6; any other is accepted unchanged.
    Outcome check(CompoundGridRow& row, int column) const;

private:
    Outcome checkCode(CompoundGridRow& row) const;
    Outcome checkQuantity(CompoundGridRow& row) const;
    Outcome checkPrice(CompoundGridRow& row) const;
    std::optional<double> listPrice(const Article& article) const;
    // The row's total; one too large for an amount is told and its price taken back to 0.
    void rowTotal(CompoundGridRow& row) const;

    Customer m_customer;
    Options m_options;
    Hooks m_hooks;
};

}  // namespace nv
