#pragma once

#include "class/class_connection.h"

// The class store's schema, in its own PostgreSQL schema "tappalundo":
//   runs            one row per run, keyed by its id, named by the role that sent it
//   schema_version  the version of the tables, so a newer program upgrades an older store
// and the group roles: tappalundo_learner (sends and reads back its own runs),
// tappalundo_teacher (reads the runs of the classes it is a member of) and tappalundo_class
// (a class is a group role that is a member of it). Row-level security on every table.
inline constexpr int kClassSchemaVersion = 1;

struct ClassSetup {
    int versionBefore = 0;  // 0: there were no tables
    int versionAfter = 0;
};

// Creates or upgrades the tables, roles and policies in one transaction; a store already at
// kClassSchemaVersion is left as it is. Throws ClassError.
ClassSetup SetUpClassStore(ClassConnection& connection);

// The version of the store the connection sees; 0 without tables. Throws ClassError.
int ClassStoreVersion(ClassConnection& connection);
