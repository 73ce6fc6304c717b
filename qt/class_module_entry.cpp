// The class module's entry, loaded by the program when a class server is named.
#include "class/class_commands.h"
#include "class/class_upload.h"
#include "class/server_class_reader.h"
#include "qt/class_module.h"

namespace {

std::unique_ptr<RunUpload> MakeUpload(const std::string& conninfo) {
    return std::make_unique<ClassUpload>(conninfo);
}

std::shared_ptr<ClassReader> MakeReader(const std::string& conninfo) {
    return std::make_shared<ServerClassReader>(conninfo);
}

const ClassModule kModule{MakeUpload, MakeReader, SetUpClassCommand, ClassReportCommand};

}  // namespace

extern "C" __attribute__((visibility("default"))) const ClassModule* tappalundo_class_module() {
    return &kModule;
}
