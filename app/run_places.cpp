/*
 * Derives the history's options from the settings and the file system: a named class server turns
 * the outbox on, and either path lying on a network file system sets that flag.
 */
#include "app/run_places.h"

#include <exception>

#include "history/network_file_system.h"
#include "profiles/private_files.h"
#include "profiles/profile_store.h"

RunPlaces RunPlacesFor(const std::string& settingsPath, const std::string& historyPath) {
    RunPlaces places;
    try {
        places.classServer = ProfileStore(settingsPath).ClassServer();
    } catch (const std::exception&) {
        places.classServer.clear();
    }
    places.history.outbox = !places.classServer.empty();
    places.history.networkFileSystem =
        OnNetworkFileSystem(ParentFolder(settingsPath)) || OnNetworkFileSystem(historyPath);
    return places;
}
