#include "data/assay/view/detail/column_widths.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPromise>
#include <QSet>
#include <QStringList>
#include <QTextOption>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <vector>

namespace data::assay::view::detail {

namespace {

// The lines of a column's cells that its width is measured by: those within a few characters of
// the longest, each once. A cell's list of readings has hundreds of lines of one length.
QStringList widest_lines(ResultTableText const& table, int column)
{
    // How much shorter than the longest a line may be and still be the widest in a proportional
    // font.
    constexpr qsizetype slack = 3;
    QStringList lines;
    for (int row = 0; row < static_cast<int>(table.rows.size()); ++row)
        lines.append(table.cell_text(row, column, format::QuantityAffixMode::AppendSuffix).split(QLatin1Char('\n')));
    qsizetype longest = 0;
    for (auto const& line : lines)
        longest = std::max(longest, line.size());
    QStringList widest;
    QSet<QString> taken;
    for (auto const& line : lines)
        if (line.size() >= longest - slack && !taken.contains(line)) {
            taken.insert(line);
            widest.append(line);
        }
    return widest;
}

// Measures lines in one font as a text item lays them out (with the font's design metrics),
// keeping the advances of the characters met so far.
class LineMeasure {
public:
    explicit LineMeasure(QFont const& font)
        : metrics_(font)
    {
        layout_.setUseDesignMetrics(true);
    }

    [[nodiscard]] qreal width(QString const& line) const { return metrics_.horizontalAdvance(line, layout_); }

    // The width of the widest of `lines`. A line's width is first summed from its characters'
    // advances, and only the few widest by that sum are laid out whole: kerning moves a line's
    // width by a hair, and a kinetic run's column has a line per well, each laid out at a cost.
    [[nodiscard]] qreal widest(QStringList const& lines)
    {
        constexpr qsizetype laid_out = 8;
        std::vector<std::pair<qreal, qsizetype>> sums;
        sums.reserve(static_cast<std::size_t>(lines.size()));
        for (qsizetype index = 0; index < lines.size(); ++index) {
            qreal sum = 0;
            for (auto const character : lines[index])
                sum += advance(character);
            sums.emplace_back(sum, index);
        }
        auto const widest_sums = sums.begin() + std::min(laid_out, lines.size());
        std::partial_sort(sums.begin(), widest_sums, sums.end(), std::greater<>());
        qreal widest = 0;
        for (auto sum = sums.begin(); sum != widest_sums; ++sum)
            widest = std::max(widest, width(lines[sum->second]));
        return widest;
    }

private:
    qreal advance(QChar character)
    {
        auto known = advances_.constFind(character);
        if (known == advances_.cend())
            known = advances_.insert(character, width(QString(character)));
        return *known;
    }

    QFontMetricsF metrics_;
    QTextOption layout_;
    QHash<QChar, qreal> advances_;
};

// A measure under way: the widths as its shares of the columns come in, and the shares still
// measuring. The last share to end hands the widths over.
struct SharedMeasure {
    QPromise<QList<qreal>> promise;
    std::vector<qreal> widths;
    std::atomic<int> shares_left = 0;
};

void measure_share(SharedMeasure& measure, ResultTableText const& table, QFont const& title_font,
                   QFont const& cell_font, int first, int end)
{
    QFontMetricsF const titles(title_font);
    LineMeasure cells(cell_font);
    for (int column = first; column < end && !measure.promise.isCanceled(); ++column) {
        auto const title = column < static_cast<int>(table.header.size()) ? table.title(column) : QString();
        measure.widths[static_cast<std::size_t>(column)] =
            std::max(titles.horizontalAdvance(title), cells.widest(widest_lines(table, column)));
    }
    if (measure.shares_left.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        measure.promise.addResult(QList<qreal>(measure.widths.begin(), measure.widths.end()));
        measure.promise.finish();
    }
}

} // namespace

QFuture<QList<qreal>> measure_column_widths(QThreadPool& pool, std::shared_ptr<ResultTableText const> table,
                                            QFont const& title_font, QFont const& cell_font)
{
    auto const columns = table->column_count();
    // A share for each thread the pool may take.
    auto const shares = std::clamp(columns, 1, std::max(pool.maxThreadCount(), 1));
    auto measure = std::make_shared<SharedMeasure>();
    measure->widths.resize(static_cast<std::size_t>(columns));
    measure->shares_left = shares;
    measure->promise.start();
    for (int share = 0; share < shares; ++share) {
        pool.start([measure, table, title_font, cell_font, first = columns * share / shares,
                    end = columns * (share + 1) / shares] {
            measure_share(*measure, *table, title_font, cell_font, first, end);
        });
    }
    return measure->promise.future();
}

} // namespace data::assay::view::detail
