#pragma once

class QDialog;

// How the program ends when it is told to: SIGTERM, SIGINT and SIGHUP (a desktop logging out,
// a terminal closed) leave every event loop at once, modal ones included, and the handler that
// opened a modal box stops there (it throws ProgramEnds). The main window is then destroyed as
// on "Выход", which saves its position.
void QuitOnTerminationSignals();

// Ends the program from within the event loop.
void EndProgram();
bool ProgramEnding();

// Runs the dialog's modal loop and returns its result; closed, the dialog hands the keyboard
// back to the window beneath. Throws ProgramEnds instead when the program is ending, before the
// dialog opens or while it is open.
int RunModal(QDialog& dialog);
