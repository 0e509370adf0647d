/*
 * Keeps the variables a formula can use as stored columns of plain cells and replaces them as a
 * whole when a source signals a change. The constructor connects the signals and builds once; each
 * later signal runs rebuild(), which calls build() for new columns, swaps them in between the two
 * reset calls and reports the names that vanished. build() picks a readout table or a plate table
 * by the kind of protocol. The cell reads and the lookups by formula name work on the stored
 * columns and do not ask the protocol.
 */
#include "data/protocol/formula/editing/formula_variable_table_model.h"

#include "data/protocol/formula/formula.h"
#include "data/protocol/plate/plate_protocol.h"
#include "data/protocol/protocol_kinds.h"
#include "utility/language_change.h"

#include "highlight/text_color.h"
#include "highlight/theme_color.h"

#include <QSet>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace data::protocol::formula::editing {

namespace detail {

// One cell of the table: a variable a formula may use.
struct TableVariable {
    // Equal to name for plate variables; with several readouts it carries the readout's number in
    // front.
    QString display_name;
    QString name;
    // The key of the lookups, compared without regard to case. The other two texts may repeat
    // between cells, so they cannot identify a variable.
    QString formula_name;
    QColor foreground;
    QColor background;
};

} // namespace detail

namespace {

using plate::PlateProtocol;
using osr::highlight::theme_color;
using osr::highlight::ThemeColor;

using Variable = detail::TableVariable;
using Column = std::vector<Variable>;

// The dilution is no cell of any table, but the lookups know it.
QString const& dilution_formula_name()
{
    // Must stay the same text as DILUTION_VARIABLE in formula_text_rules.h, or pasting and the
    // lookups would know different names.
    static QString const name = QStringLiteral("DILUTION[0]");
    return name;
}

Variable make_variable(QString display_name, QString name, QString formula_name, QColor background)
{
    // The text colour is worked out from the background, so a caller chooses only one colour.
    auto foreground = osr::highlight::text_color(background, QColor());
    return {std::move(display_name), std::move(name), std::move(formula_name), foreground, background};
}

// "%0. %1" with a number and a text: "2. Blank".
QString numbered(int number, QString const& text)
{
    // Each arg() fills the lowest marker still left, so the number has to go in before the text.
    return QStringLiteral("%0. %1").arg(number).arg(text);
}

// A formula without automatic blank correction offers the blank; a missing formula is taken as a
// new one, which corrects the blank automatically.
bool auto_blank(std::shared_ptr<Formula> const& formula)
{
    return formula == nullptr || formula->blank_auto_processing();
}

// Gives each readout a column with the same cells in the same order: blank if offered, the
// standards, then the sample. The columns must stay equally high, because rowCount() measures only
// the first one and data() uses that row in any of them.
std::vector<Column> readout_table(ReadoutVariables const& variables, FormulaVariableTableModel::VariableSet set,
                                  std::shared_ptr<Formula> const& formula)
{
    auto const readouts = variables.readouts;
    // Without readouts there is no column at all, so row and column counts are both 0.
    if (readouts < 1)
        return {};
    auto const single = readouts == 1;
    auto const standards = variables.standards;
    // A missing formula counts as automatic, so it is offered no blank even when the protocol has
    // one.
    auto const with_blank = variables.with_blank && !auto_blank(formula);
    // The translated texts are stored in the cells, which is why a change of language has to
    // rebuild the table.
    auto const blank = qtTrId("well-label-blank");
    auto const standard = qtTrId("well-label-standard");
    auto const sample = qtTrId("well-label-sample");

    std::vector<Column> columns;
    for (int i = 0; i < readouts; ++i) {
        // Shown numbers start at 1, indexes in formula names at 0: the second readout is "2." on
        // screen and BK[1] in the formula.
        auto const number = i + 1;
        Column column;
        if (with_blank)
            column.push_back(make_variable(single ? blank : numbered(number, blank), blank,
                                           QStringLiteral("BK[%1]").arg(i),
                                           theme_color(ThemeColor::ComponentControlBlank)));
        for (std::size_t j = 0; j < standards; ++j) {
            // With several readouts the number is the readout's. With one readout it is the
            // standard's, left out when there is only one: of two standards, the second (j = 1)
            // gets "2." in front.
            auto const display = !single            ? numbered(number, standard)
                                 : standards == 1 ? standard
                                                  : numbered(static_cast<int>(j) + 1, standard);
            // The standard comes first and the readout stands in brackets: the second standard of
            // the third readout is ST_1[2].
            column.push_back(make_variable(display, single ? display : standard,
                                           QStringLiteral("ST_%1[%2]").arg(j).arg(i),
                                           theme_color(ThemeColor::ComponentKnown)));
        }
        // A validation criterion gets no sample cell, so its columns end with the standards.
        if (set == FormulaVariableTableModel::EvaluationFormula)
            column.push_back(make_variable(single ? sample : numbered(number, sample), sample,
                                           QStringLiteral("OD[%1]").arg(i),
                                           theme_color(ThemeColor::ComponentUnknown)));
        columns.push_back(std::move(column));
    }
    return columns;
}

// The component's own colour, or the category's when it has none that reads as a colour.
QColor component_color(PlateProtocol::Component const& component, ThemeColor fallback)
{
    auto const color = QColor::fromString(component.color_hex);
    return color.isValid() ? color : theme_color(fallback);
}

// Used for shown texts only. Formula names are built from the label, so renaming a component does
// not change them.
QString base_name(PlateProtocol::Component const& component)
{
    return QString::fromStdString(component.name.empty() ? component.label : component.name);
}

// Puts all variables into one column: a cell for each table row of the known components, then the
// controls. That column is returned even when it is empty, so a plate has one column and perhaps
// no rows.
std::vector<Column> plate_table(PlateProtocol const& protocol, std::shared_ptr<Formula> const& formula)
{
    Column column;
    for (auto const& component : protocol.known_components()) {
        if (!component)
            continue;
        auto const base = base_name(*component);
        auto const label = QString::fromStdString(component->label);
        auto const background = component_color(*component, ThemeColor::ComponentKnown);
        auto const count = component->table.rows.size();
        // A component without table rows adds no cell.
        for (std::size_t r = 0; r < count; ++r) {
            // Only a component with several rows gets numbers. With label S, name Std and three
            // rows, the second row (r = 1) is shown as "Std 2" and written S_1. Both texts go into
            // one arg() call, so a "%2" inside a component's name is not taken for a marker.
            auto const name = count < 2 ? base : QStringLiteral("%1 %2").arg(base, QString::number(r + 1));
            auto formula_name = QStringLiteral("%1_%2").arg(label, QString::number(r));
            column.push_back(make_variable(name, name, std::move(formula_name), background));
        }
    }
    // BK is left out only if the protocol uses blank correction and the formula leaves it
    // automatic; with either one off it is offered like the other controls.
    for (auto const& component : protocol.control_components()) {
        if (!component)
            continue;
        // The blank is corrected automatically: the formula does not see it.
        if (component->label == "BK" && protocol.use_blank_correction() && auto_blank(formula))
            continue;
        auto const base = base_name(*component);
        column.push_back(make_variable(base, base, QString::fromStdString(component->label),
                                       component_color(*component, ThemeColor::ComponentControlBlank)));
    }
    std::vector<Column> columns;
    columns.push_back(std::move(column));
    return columns;
}

} // namespace

namespace detail {

// The sources are fixed at construction, so a model serves one protocol and one formula for its
// whole life; only the columns change.
class FormulaVariableTableModelPrivate {
public:
    FormulaVariableTableModelPrivate(FormulaVariableTableModel* model, FormulaVariableTableModel::VariableSet set,
                                     std::weak_ptr<BaseProtocol const> protocol, std::shared_ptr<Formula> formula)
        : model(model), set(set), protocol(std::move(protocol)), formula(std::move(formula))
    {
    }

    // To be called once: a second call would connect everything again and double each rebuild.
    void connect_sources();
    void rebuild();
    [[nodiscard]] std::vector<Column> build() const;
    // The pointer leads into columns and is valid only until the next rebuild(); null when no cell
    // has the name.
    [[nodiscard]] Variable const* find(QString const& formula_name) const;

    FormulaVariableTableModel* model;
    FormulaVariableTableModel::VariableSet const set;
    std::weak_ptr<BaseProtocol const> const protocol;
    // Indexed by column first, then by row.
    std::vector<Column> columns;
    std::shared_ptr<Formula> const formula;
};

// The model is the context object of the connections made here, so Qt drops them when the model is
// destroyed.
void FormulaVariableTableModelPrivate::connect_sources()
{
    auto const rebuild = [this] { this->rebuild(); };
    // If the protocol is already gone, only the formula and the language are watched.
    if (auto const locked = protocol.lock()) {
        auto const* base = locked.get();
        QObject::connect(base, &BaseProtocol::evaluation_changed, model, rebuild);
        QObject::connect(base, &BaseProtocol::analysis_changed, model, rebuild);
        QObject::connect(base, &BaseProtocol::use_blank_correction_changed, model, rebuild);
        // A record taken in place brings its own standards or components and says nothing else.
        QObject::connect(base, &BaseProtocol::record_replaced, model, rebuild);
        // Asks for the kinds in the same order as build(), so the signals watched belong to the
        // table that is built.
        if (auto const* cuvette = capability_of<CuvetteEvaluation>(base))
            cuvette->watch_readout_variables(*base, model, rebuild);
        else if (auto const* plate = dynamic_cast<PlateProtocol const*>(base)) {
            QObject::connect(plate, &PlateProtocol::known_components_changed, model, rebuild);
            QObject::connect(plate, &PlateProtocol::control_components_changed, model, rebuild);
        }
    }
    if (formula)
        QObject::connect(formula.get(), &Formula::blank_auto_processing_changed, model, rebuild);
    utility::on_language_change(model, rebuild);
}

std::vector<Column> FormulaVariableTableModelPrivate::build() const
{
    // The shared pointer keeps the protocol alive until the table is finished.
    auto const locked = protocol.lock();
    if (auto const* cuvette = capability_of<CuvetteEvaluation>(locked.get()))
        return readout_table(cuvette->readout_variables(*locked), set, formula);
    if (auto const* plate = dynamic_cast<PlateProtocol const*>(locked.get()))
        return plate_table(*plate, formula);
    // A protocol of neither kind offers no variables.
    return {};
}

void FormulaVariableTableModelPrivate::rebuild()
{
    // The old names have to be taken before the columns are replaced; afterwards nothing remembers
    // them.
    auto const old_names = model->vector_variables();
    // Number and height of the columns may both change, so the whole model is reset instead of
    // inserting or removing rows.
    model->beginResetModel();
    columns = build();
    model->endResetModel();

    // What is left of the old names after taking out the new ones: BK[0], ST_0[0], OD[0] before
    // and ST_0[0], OD[0] after leaves BK[0]. A set has no fixed order, so receivers must not rely
    // on one.
    auto removed = QSet<QString>(old_names.begin(), old_names.end());
    for (auto const& name : model->vector_variables())
        removed.remove(name);
    // Sent after the reset has ended, so a receiver that reads the model sees the new table.
    Q_EMIT model->removed_variable_names(QStringList(removed.begin(), removed.end()));
}

Variable const* FormulaVariableTableModelPrivate::find(QString const& formula_name) const
{
    for (auto const& column : columns)
        for (auto const& variable : column)
            if (variable.formula_name.compare(formula_name, Qt::CaseInsensitive) == 0)
                return &variable;
    return nullptr;
}

} // namespace detail

FormulaVariableTableModel::FormulaVariableTableModel(VariableSet set, std::weak_ptr<BaseProtocol const> protocol,
                                                     std::shared_ptr<Formula> formula)
    : d(std::make_unique<detail::FormulaVariableTableModelPrivate>(this, set, std::move(protocol), std::move(formula)))
{
    // Nobody can be connected to the model's own signals yet, so the report of this first rebuild
    // reaches no receiver.
    d->connect_sources();
    d->rebuild();
}

// Defined here because the unique_ptr needs the complete private class to delete it.
FormulaVariableTableModel::~FormulaVariableTableModel() = default;

int FormulaVariableTableModel::rowCount(QModelIndex const& parent) const
{
    // Cells have no children, so a valid parent has no rows. The check for no columns must come
    // before front().
    return parent.isValid() || d->columns.empty() ? 0 : static_cast<int>(d->columns.front().size());
}

int FormulaVariableTableModel::columnCount(QModelIndex const& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(d->columns.size());
}

QVariant FormulaVariableTableModel::data(QModelIndex const& index, int role) const
{
    // Compares the index with the present size, so one kept from before a rebuild gives an empty
    // value instead of reading past the columns.
    if (!hasIndex(index.row(), index.column(), index.parent()))
        return {};
    auto const& variable =
        d->columns[static_cast<std::size_t>(index.column())][static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole:
        return variable.name;
    case FormulaNameRole:
        return variable.formula_name;
    case ForegroundRole:
        return variable.foreground;
    case BackgroundRole:
        return variable.background;
    // Qt's own roles, the display role among them, end here; a view has to ask for the roles named
    // in roleNames().
    default:
        return {};
    }
}

QVariant FormulaVariableTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // A lone column needs no title, be it a single readout or a plate.
    if (columnCount() == 1 || orientation != Qt::Horizontal || section < 0 || section >= columnCount() ||
        role != NameRole)
        return {};
    return qtTrId("formula-variable-column-title-readout").arg(section + 1);
}

QHash<int, QByteArray> FormulaVariableTableModel::roleNames() const
{
    return {{NameRole, "name"}, {FormulaNameRole, "formulaName"}, {ForegroundRole, "foreground"},
            {BackgroundRole, "background"}};
}

QStringList FormulaVariableTableModel::vector_variables() const
{
    QStringList names;
    for (auto const& column : d->columns)
        for (auto const& variable : column)
            names.push_back(variable.formula_name);
    return names;
}

QString FormulaVariableTableModel::display_name(QString const& formula_name) const
{
    // The table is asked first, then the dilution; an unknown name comes back as it was written.
    if (auto const* variable = d->find(formula_name))
        return variable->display_name;
    if (formula_name.compare(dilution_formula_name(), Qt::CaseInsensitive) == 0)
        return qtTrId("formula-variable-dilution");
    return formula_name;
}

QColor FormulaVariableTableModel::background_color(QString formula_name, QColor const& fallback) const
{
    if (auto const* variable = d->find(formula_name))
        return variable->background;
    // Fixed colours, as the dilution has no cell to take them from; this white pairs with the
    // black in foreground_color().
    if (formula_name.compare(dilution_formula_name(), Qt::CaseInsensitive) == 0)
        return QColor::fromString("white");
    return fallback;
}

QColor FormulaVariableTableModel::foreground_color(QString formula_name, QColor const& fallback) const
{
    if (auto const* variable = d->find(formula_name))
        return variable->foreground;
    if (formula_name.compare(dilution_formula_name(), Qt::CaseInsensitive) == 0)
        return QColor::fromString("black");
    return fallback;
}

} // namespace data::protocol::formula::editing
