// The start-up reference a user would compare with: a plain Qt main window
// with as many widgets as the program's, of the same kinds, in its fonts, and
// a dialog of its notice's size with as much text in the notice's font.
#pragma once

#include <QDialog>
#include <QMainWindow>
#include <memory>

namespace lorvane::bench {

// Built and not shown, as the program's window is while its notice shows.
std::unique_ptr<QMainWindow> makePlainWindow();

std::unique_ptr<QDialog> makePlainNotice(QWidget* owner);

} // namespace lorvane::bench
