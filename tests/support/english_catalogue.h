#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

// The English texts of the ids the number formats translate, and of any further ids a test gives,
// installed for one test, with the default locale set to en_US and restored afterwards.
class EnglishCatalogue : public QTranslator {
public:
    EnglishCatalogue() = default;
    explicit EnglishCatalogue(QHash<QString, QString> const& more) { texts_.insert(more); }

    QString translate(char const*, char const* id, char const*, int) const override
    {
        return texts_.value(QString::fromUtf8(id));
    }
    bool isEmpty() const override { return false; }

private:
    QHash<QString, QString> texts_{
        {QStringLiteral("quantity-out-of-range"), QStringLiteral("Out of Range")},
        {QStringLiteral("unit-hours-short"), QStringLiteral("hrs")},
        {QStringLiteral("unit-minutes-short"), QStringLiteral("mins")},
    };
};

class EnglishTest : public testing::Test {
protected:
    EnglishTest() = default;
    explicit EnglishTest(QHash<QString, QString> const& more)
        : catalogue_(more)
    {
    }

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        QCoreApplication::installTranslator(&catalogue_);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&catalogue_);
        QLocale::setDefault(default_locale_);
    }

private:
    QLocale default_locale_;
    EnglishCatalogue catalogue_;
};
