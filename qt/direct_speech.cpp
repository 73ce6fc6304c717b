#include "qt/direct_speech.h"

#include <dlfcn.h>

#include <cstdlib>

namespace {

// libspeechd's calls this class makes, with the values of its enums it passes.
struct SpeechLibrary {
    void* (*open)(const char*, const char*, const char*, int, const void*, int, char**) = nullptr;
    int (*say)(void*, int, const char*) = nullptr;
    int (*setLanguage)(void*, const char*) = nullptr;
    void (*close)(void*) = nullptr;
};
constexpr int kModeSingle = 0;  // SPD_MODE_SINGLE: each call waits for its answer
constexpr int kImportant = 1;   // SPD_IMPORTANT

const SpeechLibrary* Library() {
    static const SpeechLibrary loaded = [] {
        SpeechLibrary api;
        void* library = dlopen("libspeechd.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library != nullptr) {
            api.open = reinterpret_cast<decltype(api.open)>(dlsym(library, "spd_open2"));
            api.say = reinterpret_cast<decltype(api.say)>(dlsym(library, "spd_say"));
            api.setLanguage =
                reinterpret_cast<decltype(api.setLanguage)>(dlsym(library, "spd_set_language"));
            api.close = reinterpret_cast<decltype(api.close)>(dlsym(library, "spd_close"));
        }
        return api;
    }();
    const bool complete = loaded.open != nullptr && loaded.say != nullptr &&
                          loaded.setLanguage != nullptr && loaded.close != nullptr;
    return complete ? &loaded : nullptr;
}

}  // namespace

DirectSpeech::~DirectSpeech() { Close(); }

bool DirectSpeech::Say(const QString& message) {
    if (!Connect()) {
        return false;
    }
    if (Library()->say(connection_, kImportant, message.toUtf8().constData()) < 0) {
        Close();  // speech-dispatcher has gone; the next message tries it anew
        return false;
    }
    return true;
}

bool DirectSpeech::Connect() {
    if (connection_ != nullptr) {
        return true;
    }
    const SpeechLibrary* api = Library();
    if (api == nullptr) {
        return false;
    }
    char* error = nullptr;
    // The address the desktop gives (SPEECHD_ADDRESS or the user's socket); none is started.
    connection_ = api->open("tappalundo", "main", nullptr, kModeSingle, nullptr, 0, &error);
    std::free(error);
    if (connection_ != nullptr) {
        api->setLanguage(connection_, "ru");
    }
    return connection_ != nullptr;
}

void DirectSpeech::Close() {
    if (connection_ != nullptr) {
        Library()->close(connection_);
        connection_ = nullptr;
    }
}
