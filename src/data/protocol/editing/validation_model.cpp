/*
 * Lists a protocol's validation criteria and gives each row a live formula object and a variables
 * model for QML to edit. Names and enabled flags are read from the protocol on demand, while the
 * formula text and blank flag exist twice, in the criterion and in the row's formula. These are
 * kept equal in both directions: refresh loads the formula from the criterion, and write_back
 * stores the user's edits. Inserting and removing only instruct the protocol, whose signals then
 * change the rows. All of this rests on row i standing for criterion i.
 */
#include "data/protocol/editing/validation_model.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/formula/formula.h"
#include "foundation/logging/logger.h"
#include "log/log_categories.h"

#include <boost/uuid/random_generator.hpp>

#include <QJSEngine>

#include <algorithm>
#include <utility>
#include <vector>

namespace data::protocol::editing {

namespace detail {

namespace {

auto logger()
{
    return osr::foundation::logging::detail::logger(log_c_app());
}

} // namespace

// Rows and criteria are matched by position alone. Between a change in the protocol and the
// handling of its signal the two lists can differ in length, which is why access by index is
// checked against both.
class ValidationModelPrivate {
public:
    using Formula = formula::Formula;
    using Row = std::pair<std::shared_ptr<Formula>, std::shared_ptr<QAbstractItemModel>>;

    ValidationModelPrivate(ValidationModel* model, std::shared_ptr<BaseProtocol> protocol,
                           ValidationModel::VariablesMaker make_variables)
        : model(model), protocol(std::move(protocol)), make_variables(std::move(make_variables))
    {
    }

    [[nodiscard]] Row make_row() const;
    void connect_row(Row const& row);
    void fill_rows();
    void connect_protocol();
    // Every row made again from the protocol's criteria, inside a model reset.
    void reset_rows();
    // Row i's formula from criterion i; the formula signals only real changes.
    void refresh(std::size_t i);
    // A row's formula changed: its text and blank flag go into the row's criterion.
    void write_back(Formula const* formula);
    // Tells only that i exists on both sides, not that the row was made for that criterion;
    // on_added and on_removed keep that true.
    [[nodiscard]] bool in_step(std::size_t i) const
    {
        return protocol && i < protocol->validation_criteria_count() && i < rows.size();
    }

    void on_updated(std::size_t i);
    void on_added(std::size_t i);
    void on_removed(std::size_t i);

    ValidationModel* model;
    std::shared_ptr<BaseProtocol> protocol;
    ValidationModel::VariablesMaker make_variables;
    std::vector<Row> rows;
};

// The formula is still empty on return. A caller puts the row into the list, then calls refresh,
// then connect_row. Both objects are marked as owned by C++ so that the QML engine's garbage
// collector does not delete what the shared pointers own.
ValidationModelPrivate::Row ValidationModelPrivate::make_row() const
{
    auto formula = std::make_shared<Formula>();
    auto variables = make_variables(protocol, formula);
    // QML gets bare pointers to both; the row owns them.
    QJSEngine::setObjectOwnership(formula.get(), QJSEngine::CppOwnership);
    QJSEngine::setObjectOwnership(variables.get(), QJSEngine::CppOwnership);
    return {std::move(formula), std::move(variables)};
}

void ValidationModelPrivate::connect_row(Row const& row)
{
    auto const* formula = row.first.get();
    // Captures the formula rather than a row number, because numbers shift when rows are added or
    // removed. The formula is also the sender, so the pointer is valid whenever this runs.
    auto const write = [this, formula] { write_back(formula); };
    QObject::connect(formula, &Formula::text_changed, model, write);
    QObject::connect(formula, &Formula::blank_auto_processing_changed, model, write);
}

// Filled before connected, so that loading writes nothing back.
void ValidationModelPrivate::fill_rows()
{
    rows.clear();
    auto const count = protocol ? protocol->validation_criteria_count() : 0U;
    for (std::size_t i = 0; i < count; ++i) {
        rows.push_back(make_row());
        // The row must already be in the list, or in_step would refuse it and the formula would
        // stay empty.
        refresh(i);
        connect_row(rows.back());
    }
}

// Called once by the constructor, and only with a protocol. The model is the context object, so
// the connections end with it.
void ValidationModelPrivate::connect_protocol()
{
    auto const* source = protocol.get();
    QObject::connect(source, &BaseProtocol::validation_criteria_updated, model,
                     [this](std::size_t i) { on_updated(i); });
    QObject::connect(source, &BaseProtocol::validation_criteria_added, model, [this](std::size_t i) { on_added(i); });
    QObject::connect(source, &BaseProtocol::validation_criteria_removed, model,
                     [this](std::size_t i) { on_removed(i); });
    QObject::connect(source, &BaseProtocol::record_replaced, model, [this] { reset_rows(); });
}

// A row's formula holds the criterion the row was made for: a row not in step with its criterion
// would write what it holds over the stored one at the next edit.
void ValidationModelPrivate::reset_rows()
{
    model->beginResetModel();
    fill_rows();
    model->endResetModel();
}

void ValidationModelPrivate::refresh(std::size_t i)
{
    if (!in_step(i))
        return;
    auto const criterion = protocol->validation_criteria(i);
    if (!criterion)
        return;
    auto const& formula = rows[i].first;
    // On a connected row these setters can call write_back, whose update comes round to refresh
    // again. The circle ends because setting an equal value signals nothing.
    formula->set_text(QString::fromStdString(criterion->formula.text));
    formula->set_blank_auto_processing(criterion->formula.use_blank_correction);
}

void ValidationModelPrivate::write_back(Formula const* formula)
{
    // Finds the row's present position by the formula's address. A formula that is no longer in
    // the list writes nothing.
    auto const found = std::ranges::find_if(rows, [formula](Row const& row) { return row.first.get() == formula; });
    if (found == rows.end())
        return;
    auto const i = static_cast<std::size_t>(found - rows.begin());
    if (!in_step(i))
        return;
    // The criterion is read afresh and only its two formula fields are replaced, so its name,
    // enabled flag and id are kept.
    auto criterion = protocol->validation_criteria(i);
    if (!criterion)
        return;
    criterion->formula.text = formula->text().toStdString();
    criterion->formula.use_blank_correction = formula->blank_auto_processing();
    protocol->update_validation_criteria(i, *criterion);
}

void ValidationModelPrivate::on_updated(std::size_t i)
{
    logger()->debug("ValidationModel criteria updated: {}", i);
    // The formula is brought up to date before the views are told, so that they read new values.
    // This also runs for the model's own edits, where the formula already matches.
    refresh(i);
    auto const at = model->index(static_cast<int>(i), 0);
    Q_EMIT model->dataChanged(at, at);
}

void ValidationModelPrivate::on_added(std::size_t i)
{
    logger()->debug("ValidationModel criteria added: {}", i);
    // The protocol's count already includes the new criterion, so it should be one more than the
    // rows. With two rows and a criterion added at 4, the protocol holds five, and 2 + 1 differs
    // from 5.
    if (i > rows.size() || rows.size() + 1 != static_cast<std::size_t>(model->rowCount())) {
        // The protocol filled a gap before the new criterion: start over from its criteria.
        reset_rows();
        return;
    }
    auto const row = static_cast<int>(i);
    model->beginInsertRows({}, row, row);
    // Same order as in fill_rows: in the list, loaded, then connected. Connecting earlier would
    // write the half-loaded formula back over the criterion.
    rows.insert(rows.begin() + row, make_row());
    refresh(i);
    connect_row(rows[i]);
    model->endInsertRows();
}

void ValidationModelPrivate::on_removed(std::size_t i)
{
    logger()->debug("ValidationModel criteria removed: {}", i);
    // The protocol's count has already dropped, so i may equal it: removing the last of three rows
    // gives i = 2 and a count of 2, which must pass.
    if (i >= rows.size() || i > static_cast<std::size_t>(model->rowCount()))
        return;
    auto const row = static_cast<int>(i);
    model->beginRemoveRows({}, row, row);
    // Drops the row's hold on its formula and variables model. It stands between begin and end so
    // that the views hear of the removal before the objects QML points to can go.
    rows.erase(rows.begin() + row);
    model->endRemoveRows();
}

} // namespace detail

ValidationModel::ValidationModel(std::shared_ptr<BaseProtocol> protocol, VariablesMaker make_variables, QObject* parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<detail::ValidationModelPrivate>(this, std::move(protocol), std::move(make_variables)))
{
    // Without a protocol the model stays empty for good, as nothing sets one later.
    if (!d->protocol)
        return;
    d->fill_rows();
    d->connect_protocol();
}

ValidationModel::~ValidationModel() = default;

int ValidationModel::rowCount(QModelIndex const& parent) const
{
    // Counts the protocol's criteria, not the rows, so it can be ahead of or behind the row list
    // while a signal is being handled.
    return parent.isValid() || !d->protocol ? 0 : static_cast<int>(d->protocol->validation_criteria_count());
}

QVariant ValidationModel::data(QModelIndex const& index, int role) const
{
    if (!d->protocol || !index.isValid() || index.row() >= rowCount())
        return {};
    auto const i = static_cast<std::size_t>(index.row());
    switch (role) {
    case NameRole: {
        auto const criterion = d->protocol->validation_criteria(i);
        return criterion ? QString::fromStdString(criterion->name) : QString();
    }
    case EnabledRole: {
        auto const criterion = d->protocol->validation_criteria(i);
        return criterion && criterion->enabled;
    }
    case FormulaRole:
        // The row list can be shorter than rowCount for a moment, hence the second bounds check;
        // the views then get an invalid value instead of a pointer.
        return i < d->rows.size() ? QVariant::fromValue(d->rows[i].first.get()) : QVariant();
    case FormulaVariablesRole:
        return i < d->rows.size() ? QVariant::fromValue(d->rows[i].second.get()) : QVariant();
    default:
        return {};
    }
}

bool ValidationModel::setData(QModelIndex const& index, QVariant const& value, int role)
{
    if (!d->protocol || !index.isValid() || index.row() >= rowCount())
        return false;
    auto const i = static_cast<std::size_t>(index.row());
    // The whole criterion is read, one field changed and the whole written back. The formula roles
    // cannot be set here: edits to the formula object arrive through write_back.
    auto criterion = d->protocol->validation_criteria(i);
    if (!criterion)
        return false;
    switch (role) {
    case EnabledRole:
        criterion->enabled = value.toBool();
        break;
    case NameRole:
        criterion->name = value.toString().toStdString();
        break;
    default:
        return false;
    }
    // The protocol's update signal tells the views.
    d->protocol->update_validation_criteria(i, *criterion);
    return true;
}

QHash<int, QByteArray> ValidationModel::roleNames() const
{
    return {{NameRole, "name"},
            {EnabledRole, "enabled"},
            {FormulaRole, "formula"},
            {FormulaVariablesRole, "formulaVariables"}};
}

bool ValidationModel::insertRows(int row, int count, QModelIndex const& /*parent*/)
{
    if (row < 0 || !d->protocol)
        return false;
    // Past the end appends: the protocol would fill the gap with criteria nobody asked for.
    auto const first = static_cast<std::size_t>(std::min(row, rowCount()));
    // Each call makes on_added announce one row, so announcing rows here as well would count them
    // twice. Row 5 in a list of two with a count of 2 adds at 2 and then at 3.
    for (int k = 0; k < count; ++k) {
        BaseProtocol::Criterion criterion;
        criterion.enabled = true;
        // Made inside the loop, so each new criterion gets its own id. The blank flag starts from
        // the protocol's own setting.
        criterion.id = boost::uuids::random_generator()();
        criterion.formula.use_blank_correction = d->protocol->use_blank_correction();
        d->protocol->add_validation_criteria(first + static_cast<std::size_t>(k), criterion);
    }
    return true;
}

bool ValidationModel::removeRows(int row, int count, QModelIndex const& /*parent*/)
{
    // Subtracting avoids the overflow that row + count could have. In a list of four, row 3 with
    // count 2 is refused, since only one row is left from there.
    if (row < 0 || !d->protocol || count > rowCount() - row)
        return false;
    // The same index is removed each time because the later criteria move up: row 1 with count 2
    // takes out the former 1 and 2.
    for (int k = 0; k < count; ++k)
        d->protocol->remove_validation_criteria(static_cast<std::size_t>(row));
    return true;
}

} // namespace data::protocol::editing
