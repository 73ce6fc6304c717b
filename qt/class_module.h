#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "class/class_commands.h"
#include "class/class_reader.h"
#include "history/run_upload.h"

// The class server's code lives in a module of its own, loaded only when a class server is named
// or a command-line task needs it: libpq and what it brings (TLS, Kerberos, LDAP) would otherwise
// be loaded at every start.

// What the module gives the program; every text is UTF-8.
struct ClassModule {
    std::unique_ptr<RunUpload> (*makeUpload)(const std::string& conninfo);
    std::shared_ptr<ClassReader> (*makeReader)(const std::string& conninfo);
    ClassCommandResult (*setUp)(const std::string& conninfo);
    ClassCommandResult (*report)(const std::string& settingsPath, const std::string& csvPath,
                                 std::int64_t now);
};

// The module's one entry.
using ClassModuleEntry = const ClassModule* (*)();
inline constexpr const char* kClassEntry = "tappalundo_class_module";
inline constexpr const char* kClassModule = "libtappalundo-class.so";

// Loads the module (once, from any thread) and gives its table; nothing, with `error` set to a
// message for the learner, when it cannot be found or loaded. Needs no QCoreApplication.
const ClassModule* LoadClassModule(std::string* error);

// The same, from the given folders only and each time anew.
const ClassModule* LoadClassModuleFrom(const std::vector<std::filesystem::path>& places,
                                       std::string* error);

// A server that refuses every run with `error`: what the outbox sends to without the module.
std::unique_ptr<RunUpload> ModuleLessUpload(std::string error);

// The outbox's way to the server: through the module, or, without it, a server that refuses
// with the module's error, so that runs wait and the learner is told once.
std::unique_ptr<RunUpload> MakeClassUpload(const std::string& conninfo);
