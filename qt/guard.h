#pragma once

#include <QWidget>
#include <exception>
#include <string>
#include <utility>

#include "app/platform.h"
#include "text/utf8_message.h"

// Shows an error a handler raised (UTF-8), in the application's error box; the program goes on.
void ReportError(QWidget* parent, const char* message);

// Runs one event handler of the logic; what it throws is reported, never lost or fatal.
template <class F>
void Guarded(QWidget* parent, F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const ProgramEnds&) {
        // The program is ending; the handler has stopped where it was.
    } catch (const UserMessage& e) {
        ReportError(parent, e.what());
    } catch (const std::exception& e) {
        // A fault of the program's, not meant for the user, but never lost.
        ReportError(parent, (std::string("Внутренняя ошибка: ") + e.what()).c_str());
    }
}
