#pragma once

#include "frame/translation.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace kivo::test {

// The application's English catalogue, installed while the object lives: user texts read as the
// user sees them.
class EnglishTexts {
public:
    EnglishTexts()
    {
        frame::load_translation(translator_, QLocale(QLocale::English));
        QCoreApplication::installTranslator(&translator_);
    }
    ~EnglishTexts() { QCoreApplication::removeTranslator(&translator_); }
    EnglishTexts(EnglishTexts const&) = delete;
    EnglishTexts& operator=(EnglishTexts const&) = delete;

private:
    QTranslator translator_;
};

} // namespace kivo::test
