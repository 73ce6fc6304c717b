#pragma once

// Ends the application through its event loop on SIGTERM, SIGINT and SIGHUP (a desktop
// logging out, a terminal closed), so the window position is saved as on a normal exit.
void QuitOnTerminationSignals();
