#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>

#include <gtest/gtest.h>

// Every test starts from an empty settings store of "Ostrel"/"Kivo" (in the test's private
// configuration folder) and the default locale it found.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Ostrel"));
        QCoreApplication::setApplicationName(QStringLiteral("Kivo"));
        QSettings().clear();
    }
    void TearDown() override
    {
        QSettings().clear();
        QLocale::setDefault(default_locale_);
    }

    static QVariant stored(QString const& key) { return QSettings().value(key); }
    static void store(QString const& key, QVariant const& value) { QSettings().setValue(key, value); }

private:
    QLocale default_locale_;
};
