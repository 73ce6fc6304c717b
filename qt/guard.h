#pragma once

#include <QWidget>
#include <exception>
#include <utility>

#include "app/platform.h"

// Shows an error a handler raised, in the application's error box; the program goes on.
void ReportError(QWidget* parent, const char* message);

// Runs one event handler of the logic; what it throws is reported, never lost or fatal.
template <class F>
void Guarded(QWidget* parent, F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const ProgramEnds&) {
        // The program is ending; the handler has stopped where it was.
    } catch (const std::exception& e) {
        ReportError(parent, e.what());
    }
}
