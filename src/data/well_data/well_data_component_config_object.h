#pragma once

// The option objects of well-data components: one per component row of a component list model,
// whose QML property reads and writes the one option of the component's configuration kind (use
// as blank, allow override, subtract, apply B0). They hold no value of their own: every read and
// write goes through the list model to the component.

#include <QObject>

namespace data::well_data {

class WellDataComponentModel;

class WellDataComponentConfigObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(data::well_data::WellDataComponentConfigObject::ConfigType type READ type CONSTANT)

public:
    // The kind of configuration; Unknown is never derived from a stored configuration.
    enum class ConfigType : int { None = 0, Standard = 1, Sample = 2, Subtraction = 3, B0 = 4, Unknown = 5 };
    Q_ENUM(ConfigType)

    // The list model is also the parent.
    WellDataComponentConfigObject(WellDataComponentModel* model, int row, ConfigType type);

    [[nodiscard]] ConfigType type() const { return type_; }
    [[nodiscard]] int row() const { return row_; }
    [[nodiscard]] WellDataComponentModel const* model() const { return model_; }
    [[nodiscard]] WellDataComponentModel* editable_model() const { return model_; }

private:
    WellDataComponentModel* model_;
    int row_;
    ConfigType type_;
};

// A standard series: its zero-concentration standard corrects the blank.
class StandardWellDataComponentConfigObject : public WellDataComponentConfigObject {
    Q_OBJECT
    Q_PROPERTY(bool useAsBlank READ use_as_blank WRITE set_use_as_blank NOTIFY use_as_blank_changed)

public:
    StandardWellDataComponentConfigObject(WellDataComponentModel* model, int row);
    [[nodiscard]] bool use_as_blank() const;

public Q_SLOTS:
    void set_use_as_blank(bool use_as_blank);

Q_SIGNALS:
    void use_as_blank_changed(bool use_as_blank);
};

class SampleWellDataComponentConfigObject : public WellDataComponentConfigObject {
    Q_OBJECT
    Q_PROPERTY(bool allowOverride READ allow_override WRITE set_allow_override NOTIFY allow_override_changed)

public:
    SampleWellDataComponentConfigObject(WellDataComponentModel* model, int row);
    [[nodiscard]] bool allow_override() const;

public Q_SLOTS:
    void set_allow_override(bool allow_override);

Q_SIGNALS:
    void allow_override_changed(bool allow_override);
};

class SubtractionWellDataComponentConfigObject : public WellDataComponentConfigObject {
    Q_OBJECT
    Q_PROPERTY(bool subtract READ subtract WRITE set_subtract NOTIFY subtract_changed)

public:
    SubtractionWellDataComponentConfigObject(WellDataComponentModel* model, int row);
    [[nodiscard]] bool subtract() const;

public Q_SLOTS:
    void set_subtract(bool subtract);

Q_SIGNALS:
    void subtract_changed(bool subtract);
};

class B0WellDataComponentConfigObject : public WellDataComponentConfigObject {
    Q_OBJECT
    Q_PROPERTY(bool applyB0 READ apply_b0 WRITE set_apply_b0 NOTIFY apply_b0_changed)

public:
    B0WellDataComponentConfigObject(WellDataComponentModel* model, int row);
    [[nodiscard]] bool apply_b0() const;

public Q_SLOTS:
    void set_apply_b0(bool apply_b0);

Q_SIGNALS:
    void apply_b0_changed(bool apply_b0);
};

} // namespace data::well_data
