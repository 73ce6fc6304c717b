#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "class/class_connection.h"
#include "class/class_schema.h"

// The private cluster tests/class/with_cluster.sh started: a socket folder, a superuser
// "postgres" trusted from it.
inline std::string ClusterFolder() {
    const char* folder = std::getenv("TAPPALUNDO_TEST_PGHOST");
    return folder != nullptr ? folder : "";
}

// A value inside a libpq connection string: quoted, with \ and ' escaped.
inline std::string ConninfoValue(const std::string& value) {
    std::string quoted = "'";
    for (const char c : value) {
        if (c == '\'' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "'";
}

inline std::string Conninfo(const std::string& database, const std::string& role) {
    return "host=" + ConninfoValue(ClusterFolder()) + " dbname=" + ConninfoValue(database) +
           " user=" + ConninfoValue(role);
}

// A database of its own for each test, set up as --class-setup does; roles are the cluster's
// and made once under the names the tests give them.
class ClassStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(ClusterFolder().empty()) << "run under tests/class/with_cluster.sh";
        static int made = 0;
        database_ = "test" + std::to_string(++made);
        ClassConnection admin(Conninfo("postgres", "postgres"));
        Do(admin, "SELECT format('DROP DATABASE IF EXISTS %I', $1::text)", {database_});
        Do(admin, "SELECT format('CREATE DATABASE %I', $1::text)", {database_});
        admin_ = std::make_unique<ClassConnection>(Conninfo(database_, "postgres"));
        SetUpClassStore(*admin_);
    }

    // Runs the statement that `maker` (a SELECT format(…) with parameters) makes: names go
    // through %I, never into the statement's text by hand.
    static void Do(ClassConnection& connection, const std::string& maker,
                   const std::vector<std::string>& values) {
        std::vector<ClassConnection::Param> params;
        for (const std::string& value : values) params.push_back(Text(value));
        connection.Exec(connection.Exec(maker, params).Text(0, 0));
    }

    // A group role for a class, once.
    void MakeClass(const std::string& name) {
        Do(*admin_,
           "SELECT CASE WHEN EXISTS (SELECT FROM pg_roles WHERE rolname = $1) THEN 'SELECT 1' "
           "ELSE format('CREATE ROLE %I NOLOGIN IN ROLE tappalundo_class', $1::text) END",
           {name});
    }
    // A login role in `group` (tappalundo_learner or tappalundo_teacher) and a class, once.
    void MakeMember(const std::string& name, const std::string& group, const std::string& cls) {
        Do(*admin_,
           "SELECT CASE WHEN EXISTS (SELECT FROM pg_roles WHERE rolname = $1) THEN 'SELECT 1' "
           "ELSE format('CREATE ROLE %I LOGIN IN ROLE %I, %I', $1::text, $2::text, $3::text) END",
           {name, group, cls});
    }
    std::string As(const std::string& role) const { return Conninfo(database_, role); }
    int Count(const std::string& query, const std::vector<std::string>& values = {}) {
        std::vector<ClassConnection::Param> params;
        for (const std::string& value : values) params.push_back(Text(value));
        return std::stoi(admin_->Exec(query, params).Text(0, 0));
    }

    std::string database_;
    std::unique_ptr<ClassConnection> admin_;
};
