#include "frame/repair_window.h"

#include "log/identity.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace frame {

namespace {

QLabel* heading_label()
{
    //% "Kivo is repairing its database"
    auto* heading = new QLabel(qtTrId("repair-window-heading"));
    auto font = heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    heading->setFont(font);
    return heading;
}

QLabel* wrapping_label(QString const& text = {})
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

RepairWindow::RepairWindow()
{
    setWindowTitle(QString::fromUtf8(identity::application));
    // The start goes on once it is closed by the start itself; only the user's close ends it.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_label());
    carried_ = wrapping_label();
    layout->addWidget(carried_);
    auto* busy = new QProgressBar;
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    layout->addWidget(busy);
    //% "You may quit Kivo now: it goes on with the repair when it next starts."
    layout->addWidget(wrapping_label(qtTrId("repair-window-may-quit")));
    auto* buttons = new QDialogButtonBox;
    //% "Quit"
    buttons->addButton(qtTrId("repair-window-quit"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &RepairWindow::reject);
    layout->addWidget(buttons);
    setMinimumWidth(480);
    show_carried(0);
}

void RepairWindow::show_carried(std::size_t documents)
{
    // Qt's plural forms count in int.
    auto const count = static_cast<int>(std::min<std::size_t>(documents, std::numeric_limits<int>::max()));
    //% "%n documents carried into the new database so far."
    carried_->setText(qtTrId("repair-window-carried", count));
}

void RepairWindow::reject()
{
    QDialog::reject();
    Q_EMIT quit_requested();
}

} // namespace frame
