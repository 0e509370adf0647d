#pragma once

// The window a start shows while it carries what can still be read of a damaged database into a
// new one, which on a lab's archive takes a minute or more before the application's window can
// come: that Kivo is repairing its database, and how many documents it has carried. The user may
// quit meanwhile, as a log-out may end the start: the carry is marked on the disk, and the next
// start goes on with it.

#include <QDialog>

#include <cstddef>

class QLabel;

namespace frame {

class RepairWindow : public QDialog {
    Q_OBJECT

public:
    RepairWindow();

    // The new database holds `documents` of the damaged one's so far.
    void show_carried(std::size_t documents);

    // Escape, the window's close button and its Quit button: the user ends the start.
    void reject() override;

Q_SIGNALS:
    void quit_requested();

private:
    QLabel* carried_ = nullptr;
};

} // namespace frame
