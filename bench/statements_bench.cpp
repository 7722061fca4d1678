// Financial statements: a full design evaluated over a chart of accounts, laid
// out on the page model, and a full design saved; each beside bare work: the
// same codes hashed, summed and formatted by hand, and the same rows inserted
// with one prepared statement in one transaction.

#include "bench/BenchSize.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"
#include "platform/db/Connection.h"
#include "printing/preview/QtPainting.h"
#include "printing/statements/DesignStore.h"
#include "printing/statements/clsDEEFPrintEF.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>

namespace nv::bench {
namespace {

using namespace nv::statements;

constexpr int FormulaColumns = 4;

QString codeOf(int account)
{
    return QString::number(100000 + account);
}

std::vector<BalanceRow> accounts(int count)
{
    std::vector<BalanceRow> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        rows.push_back({codeOf(i).leftJustified(12), QStringLiteral("Cuenta %1").arg(i),
                        Currency::fromRaw(qint64(i % 997) * 12345 - 4000000), Currency::fromRaw(qint64(i % 13) * 5000)});
    return rows;
}

// 99 rows of four formula cells, three operands each.
std::vector<StoredCell> fullDesign(int accountCount)
{
    std::vector<StoredCell> cells;
    for (int row = 1; row <= DesignRows; ++row) {
        for (int column = 1; column <= FormulaColumns; ++column) {
            const int seed = row * 31 + column * 7;
            StoredCell cell;
            cell.row = row;
            cell.column = column;
            cell.columnWidth = 2000;
            cell.currentY = (column - 1) * 2000;
            cell.format.alignment = AlignRight;
            cell.valuecell = QStringLiteral("=%1+%2-%3")
                                 .arg(codeOf(seed % accountCount), codeOf((seed * 7) % accountCount),
                                      codeOf((seed * 13) % accountCount));
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

QString groupedAmount(qint64 tenThousandths)
{
    const qint64 cents = (std::llabs(tenThousandths) + 50) / 100;
    QString whole = QString::number(cents / 100);
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, QLatin1Char(','));
    const QString text = whole + QLatin1Char('.') + QString::number(cents % 100).rightJustified(2, QLatin1Char('0'));
    return tenThousandths < 0 ? QLatin1Char('(') + text + QLatin1Char(')') : text;
}

// By hand: the rows hashed by code, every formula's digit runs summed with
// their signs, each result formatted.
QStringList bareEvaluate(const std::vector<BalanceRow>& rows, const std::vector<StoredCell>& cells)
{
    QHash<QString, qint64> balances;
    balances.reserve(qsizetype(rows.size()));
    for (const BalanceRow& row : rows)
        balances.insert(row.code, row.balance.raw());
    QStringList texts;
    for (const StoredCell& cell : cells) {
        qint64 sum = 0;
        int sign = 1;
        QString code;
        const auto add = [&] {
            sum += sign * balances.value(code.leftJustified(12));
            code.clear();
        };
        for (qsizetype i = 1; i < cell.valuecell.size(); ++i) {
            const QChar ch = cell.valuecell.at(i);
            if (ch.isDigit()) {
                code += ch;
            } else {
                add();
                sign = ch == QLatin1Char('-') ? -1 : 1;
            }
        }
        add();
        texts << (sum == 0 ? QString() : groupedAmount(sum));
    }
    return texts;
}

DesignGrid fullGrid()
{
    DesignGrid grid;
    for (int row = 1; row <= DesignRows; ++row) {
        for (int column = 1; column <= DesignColumns; ++column)
            grid.cell(row, column).text = QStringLiteral("=%1+%2").arg(row * 100 + column).arg(column);
    }
    return grid;
}

void bareSave(sqlite3* db, const DesignGrid& grid)
{
    auto exec = [db](const char* sql) {
        if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql, db);
    };
    exec("BEGIN IMMEDIATE");
    {
        BareStatement remove(db, "DELETE FROM frmEstados WHERE \"Report\" = ?");
        remove.text(1, QStringLiteral("Balance")).run();
        BareStatement insert(db, "INSERT INTO frmEstados (\"Report\", \"Row\", Col, ColWidth, CurrentY, FontName, "
                                 "FontSize, FontBold, FontItalic, FontUnderline, Alignment, \"Static\", valuecell) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0, 0, ?, 0, ?)");
        for (int column = 1; column <= DesignColumns; ++column)
            insert.text(1, QStringLiteral("Balance")).integer(2, 0).integer(3, column).integer(4, grid.columnWidth(column))
                .integer(5, 0).text(6, QString()).real(7, 0).integer(8, 0).text(9, QString()).run();
        for (int row = 1; row <= DesignRows; ++row) {
            for (int column = 1; column <= DesignColumns; ++column) {
                const DesignCell& cell = grid.cell(row, column);
                insert.text(1, QStringLiteral("Balance")).integer(2, row).integer(3, column)
                    .integer(4, grid.columnWidth(column)).integer(5, grid.leftOf(column)).text(6, cell.format.fontName)
                    .real(7, cell.format.fontSize).integer(8, cell.format.alignment).text(9, cell.text).run();
            }
        }
    }
    exec("COMMIT");
}

}  // namespace
}  // namespace nv::bench

int main(int argc, char** argv)
{
    using namespace nv;
    using namespace nv::bench;
    QApplication app(argc, argv);
    BenchCompany bench;
    const PrintServices standard = PrintServices::standard();
    const QtTextMeasurer measurer;
    const StdFont font;

    std::printf("Financial statements: %d rows of %d formula cells, three operands each\n", DesignRows, FormulaColumns);
    for (const int accountCount : {int(bench::sized(5000, 50)), int(bench::sized(50000, 100))}) {
        const std::vector<BalanceRow> rows = accounts(accountCount);
        const std::vector<StoredCell> cells = fullDesign(accountCount);
        QStringList projectTexts;
        QStringList bareTexts;
        const double evaluated = bestOf(5, [&] {
            const Balances balances(rows);
            const StatementEvaluator evaluator(balances);
            projectTexts.clear();
            for (const StoredCell& cell : cells)
                projectTexts << evaluator.evaluate(cell.valuecell).text;
        });
        const double bareEvaluated = bestOf(5, [&] { bareTexts = bareEvaluate(rows, cells); });
        if (projectTexts != bareTexts)
            fail("the evaluator and the bare loop disagree");
        printFigure(qPrintable(QStringLiteral("evaluate, %1 accounts (best of 5)").arg(accountCount)), evaluated,
                    bareEvaluated);

        clsDEEFPrintEF printer(standard);
        printer.setCLEAR_EMPTY_ROW(1);
        const double composed = bestOf(5, [&] {
            clsVirtualPrinter page(standard);
            printer.compose(page, cells, Balances(rows), QStringLiteral("Balance General"), VPOrientationLandscape);
        });
        const double bareComposed = bestOf(5, [&] {
            double width = 0;
            for (const QString& text : bareEvaluate(rows, cells))
                width += measurer.width(font, text);
            if (width < 0)
                fail("negative width");
        });
        printFigure(qPrintable(QStringLiteral("print into the page model, %1 accounts").arg(accountCount)), composed,
                    bareComposed);
    }

    const DesignGrid grid = fullGrid();
    DesignStore store(bench.company->Connection());
    const double saved = bestOf(5, [&] { store.save(QStringLiteral("Balance"), grid); });
    const double bareSaved = bestOf(5, [&] { bareSave(bench.company->Connection()->nativeHandle(), grid); });
    printFigure("save a full 99 x 24 design (best of 5)", saved, bareSaved);
    return 0;
}
