/*
 * Sizes windows from the primary screen's available geometry, so the cases hold on any screen, and
 * checks that fitting shrinks only the side that is too large, brings the window fully into that
 * area and leaves a fitting one alone.
 */
#include "frame/window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

using frame::fit_to_screen;

namespace {

QRect room()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST(WindowFit, AWindowLargerThanTheScreenShrinksToItsRoomAndShowsWhole)
{
    QWindow window;
    window.resize(room().width() + 600, room().height() + 200);
    fit_to_screen(window);
    EXPECT_EQ(window.size(), room().size());
    EXPECT_TRUE(room().contains(window.geometry()));
}

TEST(WindowFit, AWindowTooWideOnlyKeepsItsHeight)
{
    QWindow window;
    window.resize(room().width() + 600, room().height() / 2);
    fit_to_screen(window);
    EXPECT_EQ(window.size(), QSize(room().width(), room().height() / 2));
    EXPECT_TRUE(room().contains(window.geometry()));
}

TEST(WindowFit, AWindowThatFitsStaysWhereAndAsItIs)
{
    QWindow window;
    // Offset from the corner, so that a needless move to the origin or the centre would show.
    window.setGeometry(room().x() + 10, room().y() + 20, room().width() / 2, room().height() / 2);
    auto const before = window.geometry();
    fit_to_screen(window);
    EXPECT_EQ(window.geometry(), before);
}

} // namespace
