#pragma once

#include <functional>

class QToolButton;
class QWidget;
class TForm1;

// The menu of the statistics tool button: the statistics, the two courses, the drill and the
// adaptive lessons, each with its key. `form` gives the window's logic when an entry is chosen.
void AddCourseMenu(QToolButton* button, QWidget* guardParent, std::function<TForm1*()> form);
