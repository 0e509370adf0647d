// The database opened beside the start: while a damaged one's documents are carried, the repair
// window says so and counts them, and the user who closes it ends the start as a log-out does.

#include "frame/database_opening.h"
#include "frame/repair_window.h"

#include "english_texts.h"
#include "utility/unix_signal_handler.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <future>
#include <string>

namespace {

// Looks through all top-level widgets because the test is never handed the window. A hidden one
// counts as absent, so nullptr means that the user sees none.
frame::RepairWindow* shown_repair_window()
{
    for (auto* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<frame::RepairWindow*>(widget); window != nullptr && window->isVisible())
            return window;
    return nullptr;
}

// The whole text of a label must match, so a wrong number in the count is noticed.
bool shows_text(QWidget const& window, QString const& text)
{
    for (auto const* label : window.findChildren<QLabel*>())
        if (label->text() == text)
            return true;
    return false;
}

TEST(DatabaseOpening, TheRepairWindowCountsTheCarryAndClosingItEndsTheStart)
{
    kivo::test::EnglishTexts const english;
    utility::UnixSignalHandler const handler;
    std::promise<void> go;
    std::promise<void> release;
    // The opening waits on two gates. The first holds back progress until the test has connected
    // to the signal; the second keeps the work unfinished while the window is being closed.
    frame::DatabaseOpeningAside opening(
        [go = go.get_future().share(), released = release.get_future().share()](
            data::database::CarryProgress const& progress) -> frame::DatabaseOpening {
            go.wait();
            progress(0);
            progress(200);
            released.wait();
            return std::unexpected(std::string("not opened"));
        });
    bool counted = false;
    QObject::connect(&opening, &frame::DatabaseOpeningAside::carried, &opening, [&counted](std::size_t documents) {
        auto* window = shown_repair_window();
        // The report of 0 documents is passed over; only the one of 200 checks the texts and
        // presses the button.
        if (documents != 200 || window == nullptr)
            return;
        counted = shows_text(*window, QStringLiteral("200 documents carried into the new database so far."))
            && shows_text(*window, QStringLiteral("Kivo is repairing its database"));
        auto* quit = window->findChild<QPushButton*>();
        ASSERT_NE(quit, nullptr);
        EXPECT_EQ(quit->text(), QStringLiteral("Quit"));
        QTest::mouseClick(quit, Qt::LeftButton);
    });
    go.set_value();

    // This must return although the opener is still held at its second gate, so quitting does not
    // wait for the carry to finish.
    auto const opened = opening.wait(handler);

    EXPECT_FALSE(opened.has_value());
    EXPECT_TRUE(counted);
    EXPECT_EQ(shown_repair_window(), nullptr);
    // The opener has to be let go before get(), which would otherwise wait for a result that
    // cannot come.
    release.set_value();
    EXPECT_FALSE(opening.get().has_value());
}

} // namespace
